/*
 * Decides whether a rewarded offer may show and carries out what a watched ad pays. On the counted
 * path CanWatchAd first clears an outdated count in the saved model, then compares the count with
 * the remote record's limit and asks the ads service; a success writes the new count and date back
 * to that model. The coin and campaign placements hand the base no model, and the pre-level one
 * does not use the base at all: it keeps its drawn piece in memory and reports through events.
 * Success actions do not check the offer again, so that question belongs before the ad.
 */
#include "store/ads/RewardedPlacements.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::store::ads {

namespace {

namespace ev = systems::analytics::analyticsevent;

// Negative seconds give dates before 1970, which is how NeverClaimed becomes the minimum date.
platform::DateTime FromUnixSeconds(int64_t seconds) {
    return platform::DateTime(platform::DateTime::UnixEpochTicks + seconds * platform::TimeSpan::TicksPerSecond,
                              platform::DateTimeKind::Utc);
}

// Sends an event whose only content is the text pair DefaultValue = 1. Without an analytics
// service it does nothing, so callers need no test.
void SendAttributionDefault(const std::shared_ptr<ev::IAnalyticsEvent>& attribution, const std::string& name) {
    if (!attribution) return;
    attribution->SendEvent(ev::EventData(
        name, std::make_shared<ev::EventListsData::TextList>(ev::EventListsData::TextList{{"DefaultValue", "1"}}),
        nullptr, nullptr));
}

}  // namespace

platform::DateTime RewardedAdDataModel::LastRewardClaimDate() const { return FromUnixSeconds(LastRewardClaimDateLong); }

void RewardedAdDataModel::SetLastRewardClaimDate(const platform::DateTime& date) {
    // Copied before the write so that listeners receive both the new and the old state. The copy
    // constructor leaves the handlers out, so this snapshot has no listeners of its own.
    const RewardedAdDataModel old(*this);
    // Whole seconds only: the division drops any fraction, so a date read back can be slightly
    // earlier than the one passed in.
    LastRewardClaimDateLong = (date.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
    onChanged_.raise(*this, old);
}

// Raises the change event even when the count stays the same, so callers that want silence must
// not call it needlessly.
void RewardedAdDataModel::SetWatchedRewardedAds(int32_t count) {
    const RewardedAdDataModel old(*this);
    WatchedRewardedAdsCount = count;
    onChanged_.raise(*this, old);
}

std::string RewardedAdDataModel::ToString() const {
    return "DailyRewardModel: " + std::to_string(LastRewardClaimDateLong) + "   |  " +
           std::to_string(WatchedRewardedAdsCount);
}

const platform::JsonFields<RewardedAdDataModel>& RewardedAdDataModel::jsonFields() {
    static const auto table = platform::JsonFields<RewardedAdDataModel>()
                                  .field("WatchedRewardedAdsCount", &RewardedAdDataModel::WatchedRewardedAdsCount)
                                  .field("LastRewardClaimDateLong", &RewardedAdDataModel::LastRewardClaimDateLong);
    return table;
}

const platform::JsonFields<RewardedAdRemoteDataBase>& RewardedAdRemoteDataBase::jsonFields() {
    static const auto table = platform::JsonFields<RewardedAdRemoteDataBase>()
                                  .field("version", &RewardedAdRemoteDataBase::versionValue)
                                  .field("maxRewardedCount", &RewardedAdRemoteDataBase::maxRewardedCount);
    return table;
}

const platform::JsonFields<RewardedAdRemoteDataPrePlay>& RewardedAdRemoteDataPrePlay::jsonFields() {
    // Takes version and maxRewardedCount from the base table, so a field added there is read for
    // this record too.
    static const auto table = platform::JsonFields<RewardedAdRemoteDataPrePlay>()
                                  .inherit(RewardedAdRemoteDataBase::jsonFields())
                                  .field("openingLevel", &RewardedAdRemoteDataPrePlay::openingLevel);
    return table;
}

int32_t RewardedAdLifeShopRecord::TotalRewardedCount() const {
    const auto& record = _initializer ? _initializer->CurrentData() : nullptr;
    // Zero stands for both a missing record and a limit of zero; callers cannot tell them apart.
    return record ? record->maxRewardedCount : 0;
}

RewardedAdBase::RewardedAdBase(std::shared_ptr<RewardedAdDataModel> rewardedAdModel,
                               std::shared_ptr<gameplay::loop::AdsController> adsController,
                               std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider)
    : _adsController(std::move(adsController)),
      dateTimeNowProvider(std::move(dateTimeNowProvider)),
      rewardedAdModel(std::move(rewardedAdModel)) {
    // The clock's parameter has the member's name and has already been moved from, so the test
    // must go through this->. The model is not tested, because placements without a count pass
    // null.
    if (!_adsController || !this->dateTimeNowProvider)
        throw std::invalid_argument("a rewarded placement needs the ads service and the clock");
}

// Not a pure query: the daily reset may write to the model and raise its change event, so a
// listener should not assume that asking changes nothing.
bool RewardedAdBase::CanWatchAd() {
    // Every question after the UTC date has moved on starts the day's count over, whether or not
    // yesterday's cap was reached.
    CheckAndResetWatchedRewardedCount();
    return IsRewardedEnabledOnRemote() && HasRemainingRewardedAd() && _adsController->IsRewardedAdReady();
}

void RewardedAdBase::CheckAndResetWatchedRewardedCount() {
    // A count of zero has nothing to reset. Leaving here also keeps repeated questions from
    // raising a change event each time.
    if (!rewardedAdModel || rewardedAdModel->watchedRewardedAdsCount() == 0) return;
    // Compares calendar days, not elapsed hours: a reward at 23:50 UTC is cleared by a question at
    // 00:10, twenty minutes later. Only a later day resets, so a clock moved back keeps the count.
    if (dateTimeNowProvider->utcNow().date().ticks() > GetLastWatchedDate().date().ticks()) ResetWatchedRewardedCount();
}

platform::DateTime RewardedAdBase::GetLastWatchedDate() const {
    return rewardedAdModel ? rewardedAdModel->LastRewardClaimDate() : platform::DateTime::MinValue();
}

void RewardedAdBase::ResetWatchedRewardedCount() {
    if (rewardedAdModel) rewardedAdModel->SetWatchedRewardedAds(0);
}

bool RewardedAdBase::HasRemainingRewardedAd() const {
    // With a limit of 3, a count of 2 still passes and 3 does not. A limit of 0 refuses even a
    // fresh count, and so does a missing model.
    return rewardedAdModel && rewardedAdModel->watchedRewardedAdsCount() < TotalRewardedCount();
}

RewardedAdPlayOnStep1::RewardedAdPlayOnStep1(
    std::shared_ptr<RewardedAdDataModel> rewardedAdModel, std::shared_ptr<gameplay::loop::AdsController> adsController,
    std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<RewardedAdPlayOnInitializer> initializer)
    : RewardedAdBase(std::move(rewardedAdModel), std::move(adsController), std::move(dateTimeNowProvider)),
      _signalBus(std::move(signalBus)),
      _initializer(std::move(initializer)) {
    // The base accepts a null model, but the success action here uses it unchecked, so it is
    // refused at construction.
    if (!this->rewardedAdModel) throw std::invalid_argument("the play-on placement needs its watch count");
}

int32_t RewardedAdPlayOnStep1::TotalRewardedCount() const {
    const auto& record = _initializer ? _initializer->CurrentData() : nullptr;
    return record ? record->maxRewardedCount : 0;
}

void RewardedAdPlayOnStep1::RewardedAdSuccessActions() {
    // Count and date are saved before the signal, so a receiver that asks CanWatchAd already finds
    // this reward counted. Each of the two writes raises its own change event.
    rewardedAdModel->IncreaseWatchedRewardedAds();
    rewardedAdModel->SetLastRewardClaimDate(dateTimeNowProvider->utcNow());
    if (_signalBus) _signalBus->TryFire(gameplay::match3::SignalPlayOnSuccess{false});
}

// The base gets a null model because this offer has no daily cap. The reset then returns at once,
// and the header's overrides answer without a count.
RewardedAdGameWinCoin::RewardedAdGameWinCoin(
    std::shared_ptr<ev::IAnalyticsEvent> appsFlyerAnalytics,
    std::shared_ptr<gameplay::loop::AdsController> adsController,
    std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
    std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::ConsumableData> gameWinRewards,
    std::shared_ptr<const gameplay::integration::GameWinRewardedManager> gameWinRewardedManager,
    std::shared_ptr<platform::SignalBus> signalBus)
    : RewardedAdBase(nullptr, std::move(adsController), std::move(dateTimeNowProvider)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      _playerData(std::move(playerData)),
      _gameWinRewards(std::move(gameWinRewards)),
      _gameWinRewardedManager(std::move(gameWinRewardedManager)),
      _signalBus(std::move(signalBus)) {
    if (!_playerData) throw std::invalid_argument("the win's coin placement needs the inventory");
}

void RewardedAdGameWinCoin::RewardedAdSuccessActions() {
    // Sent before anything is paid, so it records the watched ad even if the payment below fails.
    SendAttributionDefault(_appsFlyerAnalytics, RewardedShowLevelWin);
    if (!_gameWinRewards) {
        platform::Log::error("GameWin Video Rewarded Coin | no won level's rewards to pay into.");
        return;
    }
    const auto won = (*_gameWinRewards)[data::ConsumableItemNames::VirtualCurrency];
    // A level that won no coins has no entry to read; it counts as 0 and the extra becomes 0 as
    // well.
    const int64_t coins = won ? won->amount() : 0;
    int64_t extra = coins;
    float multiplier = DoubleMultiplier;
    // The plain offer adds the coins once more: 50 won, 50 extra, reported as 2. With the bar at
    // 2.5, 50 coins become 125 and the extra is 75; at 0.5 the difference would be -25, so the
    // extra is 0.
    if (_gameWinRewardedManager && _gameWinRewardedManager->IsBarMultiplierRewarded()) {
        multiplier = _gameWinRewardedManager->CurrentRewardedMultiplier();
        // In single precision, cut toward zero. A multiplier below 1 (or none chosen yet) would
        // take coins from the player: it pays nothing more.
        extra = std::max<int64_t>(0, static_cast<int64_t>(std::trunc(static_cast<float>(coins) * multiplier)) - coins);
    }
    // Holds only the extra, not the total. The same bundle is committed to the inventory, attached
    // to the earn signal and added to the level's rewards, so the three amounts agree.
    auto added = std::make_shared<data::ConsumableData>();
    added->ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, extra));
    const auto& inventory = _playerData->consumableData();
    // A missing inventory or a refused commit ends here, before the earn signal is fired or the
    // level's bundle grows.
    if (!inventory || !data::Transaction<data::ConsumableData>(*inventory).AddThenCommit(*added)) {
        platform::Log::error("GameWin Video Rewarded Coin | Transaction failed.");
        return;
    }
    if (_signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = EarnSource;
        earned.ConsumableData = added;
        earned.EventListsData = std::make_shared<ev::EventListsData>(
            std::make_shared<ev::EventListsData::TextList>(), std::make_shared<ev::EventListsData::LongList>(),
            std::make_shared<ev::EventListsData::DoubleList>(
                ev::EventListsData::DoubleList{{"Multiplier", multiplier}}));
        _signalBus->TryFire(earned);
    }
    platform::Log::info("GameWin Video Rewarded Coin | Transaction successful");
    // Comes after the commit, so the bundle that the win screen reads grows only by coins the
    // inventory has received.
    _gameWinRewards->Add(*added);
}

void RewardedAdGameWinCoin::RewardedAdFailActions() { platform::Log::info("GameWin Video Rewarded Coin | Fail."); }

RewardedAdCampaign::RewardedAdCampaign(std::shared_ptr<gameplay::loop::AdsController> adsController,
                                       std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                                       std::shared_ptr<platform::SignalBus> signalBus)
    : RewardedAdBase(nullptr, std::move(adsController), std::move(dateTimeNowProvider)),
      _signalBus(std::move(signalBus)) {}

// Replaces the base's whole check, so neither the daily reset nor a limit is consulted.
bool RewardedAdCampaign::CanWatchAd() { return _adsController && _adsController->IsRewardedAdReady(); }

// Pays nothing itself; the signal is its only effect, and without a bus the call does nothing.
void RewardedAdCampaign::RewardedAdSuccessActions() {
    if (_signalBus) _signalBus->TryFire(signals::ICampaignSystem::OnRewardedCampaignWatched{});
}

// Throws on no missing service: the methods below test each pointer before use and fall back to a
// default.
RewardedAdPrePlay::RewardedAdPrePlay(std::shared_ptr<RewardedAdPrePlayInitializer> initializer,
                                     std::shared_ptr<ev::IAnalyticsEvent> appsFlyerAnalytics,
                                     std::shared_ptr<const gameplay::loop::AdsController> adsController)
    : _initializer(std::move(initializer)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      adsController_(std::move(adsController)) {}

bool RewardedAdPrePlay::HasAdToOffer() const { return !adsController_ || adsController_->IsRewardedAdReady(); }

int32_t RewardedAdPrePlay::OpeningLevel() const {
    const auto& record = _initializer ? _initializer->CurrentData() : nullptr;
    // Until a record is there, the built-in default level applies, whereas the reward limit below
    // falls back to 0.
    return record ? record->openingLevel : DefaultOpeningLevel;
}

int32_t RewardedAdPrePlay::TotalRewardedCount() const {
    const auto& record = _initializer ? _initializer->CurrentData() : nullptr;
    return record ? record->maxRewardedCount : 0;
}

std::optional<std::vector<std::string>> RewardedAdPrePlay::ToBeSpawnedChips() const {
    // No grant is reported as nullopt, so a caller that gets a list can rely on at least one piece
    // in it.
    if (_toBeSpawnedChips.empty()) return std::nullopt;
    return _toBeSpawnedChips;
}

std::shared_ptr<qa::PreGamePlayObjects> RewardedAdPrePlay::PrePlayRewardedGifts() const {
    return _initializer ? _initializer->rewardedAdPrePlayRewards : nullptr;
}

void RewardedAdPrePlay::OnRewardedSuccess() {
    SendAttributionDefault(_appsFlyerAnalytics, "RewardedShow_PrePlay");
    const auto gifts = PrePlayRewardedGifts();
    if (!gifts || gifts->ObjectList.empty()) {
        platform::Log::error("Error at RewardedAdPrePlay: PrePlayRewardedGifts is null!");
        return;
    }
    // Cleared only once there is a gift to draw, so the list never holds more than one piece: a
    // second paid-out ad replaces the first piece.
    _toBeSpawnedChips.clear();
    prePlayAdsRewardName = utilities::common::extensions::ListExtensions::RandomElement(gifts->ObjectList);
    _toBeSpawnedChips.push_back(prePlayAdsRewardName);
    // Raised last, so that listeners can already read the piece's name and the list of chips.
    OnRewardClaim.raise();
}

void RewardedAdPrePlay::OnRewardedFail() {
    // A failed ad also drops a piece granted earlier. The list is emptied before the event, so
    // listeners find no grant, but prePlayAdsRewardName keeps the last piece's name.
    _toBeSpawnedChips.clear();
    OnRewardFailedToClaim.raise();
}

}  // namespace ombrix::store::ads
