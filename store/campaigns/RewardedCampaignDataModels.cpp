/*
 * Implements the writes to two saved models and the tables that map their fields to JSON. Each
 * setter copies the model, changes the field and raises the change event with the new and the old
 * state, in that order. Equal values are not filtered out, so writing the same value again still
 * notifies the listeners.
 */
#include "store/campaigns/RewardedCampaignDataModels.h"

#include <utility>

namespace ombrix::store::campaigns {

// Copies the saved fields but not onChanged_, so a snapshot carries none of the original's
// listeners. A new field has to be added here and in jsonFields, or the old state in events would
// show its default.
RewardedCampaignDataModel::RewardedCampaignDataModel(const RewardedCampaignDataModel& other)
    : IHasOnChangedEvent(),
      _genericRewardedCampaignPopupCloseCounter(other._genericRewardedCampaignPopupCloseCounter),
      _isCurrentCampaignPopupShown(other._isCurrentCampaignPopupShown),
      _isCurrentRewardedCampaignWatched(other._isCurrentRewardedCampaignWatched),
      _lastUpdatedRewardedCampaignUnixSeconds(other._lastUpdatedRewardedCampaignUnixSeconds),
      _currentCampaignDescription(other._currentCampaignDescription) {}

void RewardedCampaignDataModel::SetGenericRewardedCampaignPopupCloseCounter(int32_t value) {
    const RewardedCampaignDataModel old(*this);
    _genericRewardedCampaignPopupCloseCounter = value;
    onChanged_.raise(*this, old);
}

void RewardedCampaignDataModel::SetIsCurrentCampaignPopupShown(bool value) {
    const RewardedCampaignDataModel old(*this);
    _isCurrentCampaignPopupShown = value;
    onChanged_.raise(*this, old);
}

// With the flag false and the counter at 3, writing true first raises the counter's event, with
// old state true and 3, then the flag's event, with old state false and 3. In both, the current
// state is already true and 0.
void RewardedCampaignDataModel::SetIsCurrentRewardedCampaignWatched(bool value) {
    const RewardedCampaignDataModel old(*this);
    _isCurrentRewardedCampaignWatched = value;
    // A new watch state starts the popup's count over.
    SetGenericRewardedCampaignPopupCloseCounter(0);
    onChanged_.raise(*this, old);
}

void RewardedCampaignDataModel::SetLastUpdatedRewardedCampaignUnixSeconds(int64_t value) {
    const RewardedCampaignDataModel old(*this);
    _lastUpdatedRewardedCampaignUnixSeconds = value;
    onChanged_.raise(*this, old);
}

void RewardedCampaignDataModel::SetCurrentCampaignDescription(std::string value) {
    const RewardedCampaignDataModel old(*this);
    _currentCampaignDescription = std::move(value);
    onChanged_.raise(*this, old);
}

// Built on the first call and shared afterwards. The keys are the names used in saved files, so
// renaming one cuts existing saves off from that field.
const platform::JsonFields<RewardedCampaignDataModel>& RewardedCampaignDataModel::jsonFields() {
    using M = RewardedCampaignDataModel;
    static const auto table =
        platform::JsonFields<M>()
            .field("_genericRewardedCampaignPopupCloseCounter", &M::_genericRewardedCampaignPopupCloseCounter)
            .field("_isCurrentCampaignPopupShown", &M::_isCurrentCampaignPopupShown)
            .field("_isCurrentRewardedCampaignWatched", &M::_isCurrentRewardedCampaignWatched)
            .field("_lastUpdatedRewardedCampaignUnixSeconds", &M::_lastUpdatedRewardedCampaignUnixSeconds)
            .field("_currentCampaignDescription", &M::_currentCampaignDescription);
    return table;
}

// Follows the same order as the campaign's setters: the snapshot must come before the write, or
// the old and new times would be equal.
void RewardedBannerDataModel::SetLastUpdatedRewardedLifeBannerUnixTimeSeconds(int64_t value) {
    const RewardedBannerDataModel old(*this);
    _lastUpdatedRewardedLifeBannerUnixTimeSeconds = value;
    onChanged_.raise(*this, old);
}

const platform::JsonFields<RewardedBannerDataModel>& RewardedBannerDataModel::jsonFields() {
    static const auto table = platform::JsonFields<RewardedBannerDataModel>().field(
        "_lastUpdatedRewardedLifeBannerUnixTimeSeconds",
        &RewardedBannerDataModel::_lastUpdatedRewardedLifeBannerUnixTimeSeconds);
    return table;
}

}  // namespace ombrix::store::campaigns
