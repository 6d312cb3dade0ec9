/*
 * Answers whether a full-screen ad may be shown at this moment, by weighing purchases, the loaded
 * settings block and the gameplay seconds counted from a stored mark. The loader supplies the
 * block and calls back after a load, which takes over the record's version and may move the mark.
 * ShowInterstitial changes no state: whoever shows the ad must then call AdShownActions, or the
 * next request is measured from the old mark. Until a block is in force, every request is refused.
 */
#include "store/ads/InterstitialShowPerTime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/data/ConsumableItemNames.h"
#include "platform/base/Log.h"

namespace ombrix::store::ads {

// Built on the first call and shared by later ones. The strings are the keys in the JSON, so a
// member can be renamed freely, but a changed key no longer matches existing data.
const platform::JsonFields<LevelRange>& LevelRange::jsonFields() {
    static const auto table = platform::JsonFields<LevelRange>()
                                  .field("StartRange", &LevelRange::StartRange)
                                  .field("EndRange", &LevelRange::EndRange)
                                  .field("Time", &LevelRange::Time);
    return table;
}

const platform::JsonFields<InterstitialPerTime>& InterstitialPerTime::jsonFields() {
    static const auto table =
        platform::JsonFields<InterstitialPerTime>()
            .field("DeepLinkLabel", &InterstitialPerTime::DeepLinkLabel)
            .field("ShowInterstitial", &InterstitialPerTime::ShowInterstitial)
            .field("ShowInterstitialOnLevelFail", &InterstitialPerTime::ShowInterstitialOnLevelFail)
            .field("ShowInterstitialOnLevelWin", &InterstitialPerTime::ShowInterstitialOnLevelWin)
            .field("BlockedLevels", &InterstitialPerTime::BlockedLevels)
            .field("LevelRanges", &InterstitialPerTime::LevelRanges)
            .field("OpeningLevel", &InterstitialPerTime::OpeningLevel);
    return table;
}

const platform::JsonFields<InterstitialPerData>& InterstitialPerData::jsonFields() {
    static const auto table = platform::JsonFields<InterstitialPerData>()
                                  .field("version", &InterstitialPerData::versionValue)
                                  .field("InterstitialPerTime", &InterstitialPerData::Blocks);
    return table;
}

InterstitialShowPerTime::InterstitialShowPerTime(
    std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::CoreDataModel> coreDataModel,
    std::shared_ptr<InterstitialShowPerDataInitializer> interstitialPerData,
    std::shared_ptr<utilities::common::GamePlaySessionTimeSpentCounter> timeSpentCounter,
    std::shared_ptr<config::IRemoteConfig> remoteConfig, std::string gameWinTag, std::string gameLoseTag)
    : _playerData(std::move(playerData)),
      _coreDataModel(std::move(coreDataModel)),
      _interstitialPerData(std::move(interstitialPerData)),
      _timeSpentCounter(std::move(timeSpentCounter)),
      _gameWinTag(std::move(gameWinTag)),
      _gameLoseTag(std::move(gameLoseTag)),
      loader_(
          "Interstitial deeplink  ", [this] { return _interstitialPerData->InitializeAsync(); },
          [this]() -> const std::vector<InterstitialPerTime>* {
              const auto& record = _interstitialPerData->CurrentData();
              return record ? &record->Blocks : nullptr;
          },
          std::move(remoteConfig), [this] { OnLoaded(); }) {
    // The loader's callbacks use the record, the clock and the level without a check, so these are
    // tested before Start can set off a load. The loader is also the last member declared, so what
    // its lambdas reach is built before it.
    if (!_playerData || !_coreDataModel || !_interstitialPerData || !_timeSpentCounter)
        throw std::invalid_argument("InterstitialShowPerTime needs the player's data, the record and the clock");
    loader_.Start();
}

float InterstitialShowPerTime::Now() const { return _timeSpentCounter->TimeSpentInLevelSession(); }

// With the clock at 200 and the mark at 140 this gives 60. A mark set ahead of the clock through
// SetLastAdsShowTime gives a negative value and so a longer wait.
float InterstitialShowPerTime::GetCalculatedAdsTime() const { return Now() - _lastAdsShowtime; }

void InterstitialShowPerTime::OnLoaded() {
    // Without a record the version keeps its last value, 1 at the start.
    if (const auto& record = _interstitialPerData->CurrentData()) _dataVersion = record->versionValue;
    platform::Log::info("Interstitial data version   " + std::to_string(_dataVersion));
    ControlOpeningLevelForTimer();
}

void InterstitialShowPerTime::ControlOpeningLevelForTimer() {
    const auto& block = GetPerTimeData();
    // No ad may show on the opening level itself, so the count restarts here and the next level
    // does not inherit the seconds played before.
    if (block && block->OpeningLevel == _coreDataModel->currentLevel()) _lastAdsShowtime = Now();
    // An ad reported since the last load moves the mark once more, to the end of this load. Shown
    // at 100 with a load ending at 130, it makes a 60 second wait end at 190, not 160.
    if (_adShowed) {
        _lastAdsShowtime = Now();
        _adShowed = false;
    }
}

void InterstitialShowPerTime::AdShownActions() {
    _adShowed = true;
    _lastAdsShowtime = Now();
}

bool InterstitialShowPerTime::CanShowInterstitial() const {
    const auto& block = GetPerTimeData();
    return block && block->ShowInterstitial;
}

bool InterstitialShowPerTime::IsGivenLevelBlockedLevel(int32_t level) const {
    const auto& block = GetPerTimeData();
    return block &&
           std::find(block->BlockedLevels.begin(), block->BlockedLevels.end(), level) != block->BlockedLevels.end();
}

bool InterstitialShowPerTime::ShowInterstitial(const std::string& tag) {
    const auto refuse = [](const std::string& reason) {
        platform::Log::info(reason);
        return false;
    };
    const int32_t level = _coreDataModel->currentLevel();
    const auto removeAds = (*_playerData->consumableData())[data::ConsumableItemNames::RemoveAds];
    if ((removeAds && removeAds->amount() > 0) || _coreDataModel->isBuyer())
        return refuse("InterstitialShowPerTime | User has remove ads. Won't show interstitial.");
    const auto& block = GetPerTimeData();
    if (!block || !block->ShowInterstitial) return refuse("Interstitial show condition false!!!");
    if (level <= block->OpeningLevel)
        return refuse("InterstitialShowPerTime | Reach opening level opening level: " +
                      std::to_string(block->OpeningLevel));
    platform::Log::info("Interstitial tag = " + tag);
    // A tag that matches neither name skips both switches and is judged by the remaining rules.
    if (tag == _gameWinTag && !block->ShowInterstitialOnLevelWin)
        return refuse("Interstitial show condition false for level win!!!");
    if (tag == _gameLoseTag && !block->ShowInterstitialOnLevelFail)
        return refuse("Interstitial show condition false for level lose!!!");
    if (IsGivenLevelBlockedLevel(level)) return refuse("InterstitialShowPerTime | Blocked Level");
    const std::string elapsed = std::to_string(GetCalculatedAdsTime());
    if (!CheckCounterGreaterThanAdTime(level))
        return refuse("InterstitialShowPerTime | Game scene timer lower than formula : " + elapsed);
    platform::Log::info("InterstitialShowPerTime | Interstitial showed game timer : " + elapsed);
    return true;
}

bool InterstitialShowPerTime::CheckCounterGreaterThanAdTime(int32_t level) const {
    const auto& block = GetPerTimeData();
    // Calling back() on an empty list is undefined, so no ranges means no ad.
    if (!block || block->LevelRanges.empty()) return false;
    const LevelRange& last = block->LevelRanges.back();
    // The test against the last range does not depend on the current one, so the list must be in
    // ascending order. Take 1 to 20 at 60 seconds and 31 to 50 at 40: level 35 fails the first
    // range and matches the second, level 80 takes the last range's 40 on the first pass, and
    // level 25 runs out of the loop and gets false.
    for (const LevelRange& range : block->LevelRanges) {
        if (range.StartRange <= level && level <= range.EndRange && level >= block->OpeningLevel)
            return GetCalculatedAdsTime() >= range.Time;
        if (level >= last.EndRange) return GetCalculatedAdsTime() >= last.Time;
    }
    return false;
}

}  // namespace ombrix::store::ads
