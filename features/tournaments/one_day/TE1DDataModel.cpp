/*
 * Copies, resets and serializes the tournament's saved state. CopyValues is the one place that
 * transfers the values, for the copy constructor and for Set, and it raises no event itself.
 * Change events carry the model and a snapshot taken before the change. A new saved field has to
 * be added to CopyValues, Reset and jsonFields alike.
 */
#include "features/tournaments/one_day/TE1DDataModel.h"

namespace ombrix::features::tournaments::endless1d {

// The base and onChanged_ start out fresh, so a copy has the values but none of the listeners. The
// setters and Set rely on this when they take a copy as the old state.
TE1DDataModel::TE1DDataModel(const TE1DDataModel& other) : IHasOnChangedEvent() { CopyValues(other); }

// A field left out here would show its default value in the old state given to listeners, and Set
// would not take it over.
void TE1DDataModel::CopyValues(const TE1DDataModel& other) {
    _firstAnimation = other._firstAnimation;
    _multiplierIndex = other._multiplierIndex;
    _multiplierIndexUI = other._multiplierIndexUI;
    _multiplierIndexButton = other._multiplierIndexButton;
    _multiplierIndexButtonUI = other._multiplierIndexButtonUI;
    _currentProgressIndex = other._currentProgressIndex;
    _currentProgressIndexUI = other._currentProgressIndexUI;
    _currentCollectableCount = other._currentCollectableCount;
    _currentCollectableCountUI = other._currentCollectableCountUI;
    _progressBarCurrentValue = other._progressBarCurrentValue;
    _progressBarCurrentValueUI = other._progressBarCurrentValueUI;
    _playerRank = other._playerRank;
    _playerRankUI = other._playerRankUI;
    _claimableRewardAmount = other._claimableRewardAmount;
    _rewardIndex = other._rewardIndex;
}

void TE1DDataModel::Set(const TE1DDataModel& other) {
    // Taken before the values are overwritten, since listeners get both the new and the old state.
    const auto old = Copy();
    CopyValues(other);
    onChanged_.raise(*this, *old);
}

// Listeners run between the assignments and see half-reset states: when the event for the progress
// index comes, the points still have their former value.
void TE1DDataModel::Reset() {
    SetFirstAnimation(false);
    SetMultiplierIndex(0);
    SetMultiplierIndexUI(0);
    SetMultiplierIndexButton(0);
    SetMultiplierIndexButtonUI(0);
    SetCurrentProgressIndex(0);
    SetCurrentProgressIndexUI(0);
    SetCurrentCollectableCount(0);
    SetCurrentCollectableCountUI(0);
    SetProgressBarCurrentValue(0);
    SetProgressBarCurrentValueUI(0);
    SetPlayerRank(0);
    SetPlayerRankUI(0);
    SetClaimableRewardAmount(0);
    SetRewardIndex(0);
}

// The keys, underscores included, are the names in the saved file, so a renamed key no longer
// matches files already written. onChanged_ is not listed and is never saved.
const platform::JsonFields<TE1DDataModel>& TE1DDataModel::jsonFields() {
    using M = TE1DDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("_firstAnimation", &M::_firstAnimation)
                                  .field("_multiplierIndex", &M::_multiplierIndex)
                                  .field("_multiplierIndexUI", &M::_multiplierIndexUI)
                                  .field("_multiplierIndexButton", &M::_multiplierIndexButton)
                                  .field("_multiplierIndexButtonUI", &M::_multiplierIndexButtonUI)
                                  .field("_currentProgressIndex", &M::_currentProgressIndex)
                                  .field("_currentProgressIndexUI", &M::_currentProgressIndexUI)
                                  .field("_currentCollectableCount", &M::_currentCollectableCount)
                                  .field("_currentCollectableCountUI", &M::_currentCollectableCountUI)
                                  .field("_progressBarCurrentValue", &M::_progressBarCurrentValue)
                                  .field("_progressBarCurrentValueUI", &M::_progressBarCurrentValueUI)
                                  .field("_playerRank", &M::_playerRank)
                                  .field("_playerRankUI", &M::_playerRankUI)
                                  .field("_claimableRewardAmount", &M::_claimableRewardAmount)
                                  .field("_rewardIndex", &M::_rewardIndex);
    return table;
}

}  // namespace ombrix::features::tournaments::endless1d
