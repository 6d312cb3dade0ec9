/*
 * Turns the state of the pacing rule into one line of text. Construct takes a snapshot of the
 * level, the rule and its settings block; SlowUpdate then reads only the spent time and the owned
 * items anew. Its checks have a fixed order: Remove Ads hides the opening-level message, which in
 * turn hides the time.
 */
#include "store/ads/AdTimerTextCounter.h"

#include <cmath>
#include <string>

#include "foundation/data/ConsumableItemNames.h"

namespace ombrix::store::ads {

namespace {

// Drops the fraction: 42.9 shows as 42.
std::string Whole(float seconds) { return std::to_string(static_cast<int64_t>(std::trunc(seconds))); }

}  // namespace

void AdTimerTextCounter::Construct(std::shared_ptr<data::PlayerData> playerData,
                                   std::shared_ptr<data::CoreDataModel> coreDataModel,
                                   std::shared_ptr<gameplay::loop::AdsController> adsController) {
    _playerData = std::move(playerData);
    _currentLevel = coreDataModel ? coreDataModel->currentLevel() : 0;
    // Asked once: the rule the ads service paces by does not change during a run.
    _interstitialShowPerTime = std::dynamic_pointer_cast<const InterstitialShowPerTime>(
        adsController ? adsController->InterstitialShowCondition() : nullptr);
    isPerTime = _interstitialShowPerTime != nullptr;
    if (isPerTime) _interstitialPerTime = _interstitialShowPerTime->GetPerTimeData();
}

void AdTimerTextCounter::SlowUpdate() {
    if (!isPerTime || !_interstitialPerTime || !textTimer) return;
    const auto owned = _playerData && _playerData->consumableData()
                           ? (*_playerData->consumableData())[data::ConsumableItemNames::RemoveAds]
                           : nullptr;
    if (owned && owned->amount() >= 1) {
        textTimer->text = "You have Remove Ads!";
        return;
    }
    const InterstitialPerTime& block = *_interstitialPerTime;
    if (_currentLevel < block.OpeningLevel) {
        textTimer->text = "Complete Opening Level";
        return;
    }
    const std::string spent = Whole(_interstitialShowPerTime->GetCalculatedAdsTime());
    if (block.LevelRanges.empty()) return;
    const LevelRange& last = block.LevelRanges.back();
    // With ranges 1-10 and 11-20, level 15 is searched for, while level 20 and beyond take the
    // last range's time directly. A level in a gap between ranges leaves the text as it was; where
    // ranges overlap, the later one wins.
    if (_currentLevel < last.EndRange) {
        for (const LevelRange& range : block.LevelRanges)
            if (range.StartRange <= _currentLevel && _currentLevel <= range.EndRange)
                textTimer->text = "Spent Time: " + spent + " / " + Whole(range.Time);
        return;
    }
    textTimer->text = "Spent Time: " + spent + " / " + Whole(last.Time);
}

}  // namespace ombrix::store::ads
