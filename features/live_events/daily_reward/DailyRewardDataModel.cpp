/*
 * Holds the two member lists of the saved state that must be kept in step with its fields: the
 * copy constructor and the JSON table. Each setter goes through Assign, which copies the model,
 * changes one field and raises the change with both states, so the copy constructor runs on every
 * assignment.
 */
#include "features/live_events/daily_reward/DailyRewardDataModel.h"

namespace ombrix::features::liveevents::dailyreward {

// Copies the thirteen values but not the change handler, so a copy starts without the original's
// listeners. A field left out here would show its default in the old state: a streak going from 4
// to 5 would be announced as going from 0 to 5.
DailyRewardDataModel::DailyRewardDataModel(const DailyRewardDataModel& other)
    : IHasOnChangedEvent(),
      _dailyRewardLastDateTime(other._dailyRewardLastDateTime),
      _dailyRewardStartDate(other._dailyRewardStartDate),
      _dailyRewardEndDate(other._dailyRewardEndDate),
      _dailyRewardEarlyClaimDate(other._dailyRewardEarlyClaimDate),
      _isDailyRewardClaimed(other._isDailyRewardClaimed),
      _isDailyRewardReady(other._isDailyRewardReady),
      _isDailyRewardStreakActive(other._isDailyRewardStreakActive),
      _dailyRewardStreak(other._dailyRewardStreak),
      _dailyRewardIndex(other._dailyRewardIndex),
      _dailyRewardSliderLastValue(other._dailyRewardSliderLastValue),
      _dailyRewardLoseStreak(other._dailyRewardLoseStreak),
      _dailyRewardEarlyOpen(other._dailyRewardEarlyOpen),
      _dailyRewardEarlyClaimed(other._dailyRewardEarlyClaimed) {}

const platform::JsonFields<DailyRewardDataModel>& DailyRewardDataModel::jsonFields() {
    using M = DailyRewardDataModel;
    // Pairs each saved field with its key. The change handler has no entry because it is not part
    // of the saved state.
    static const auto table = platform::JsonFields<M>()
                                  .field("_dailyRewardLastDateTime", &M::_dailyRewardLastDateTime)
                                  .field("_dailyRewardStartDate", &M::_dailyRewardStartDate)
                                  .field("_dailyRewardEndDate", &M::_dailyRewardEndDate)
                                  .field("_dailyRewardEarlyClaimDate", &M::_dailyRewardEarlyClaimDate)
                                  .field("_isDailyRewardClaimed", &M::_isDailyRewardClaimed)
                                  .field("_isDailyRewardReady", &M::_isDailyRewardReady)
                                  .field("_isDailyRewardStreakActive", &M::_isDailyRewardStreakActive)
                                  .field("_dailyRewardStreak", &M::_dailyRewardStreak)
                                  .field("_dailyRewardIndex", &M::_dailyRewardIndex)
                                  .field("_dailyRewardSliderLastValue", &M::_dailyRewardSliderLastValue)
                                  .field("_dailyRewardLoseStreak", &M::_dailyRewardLoseStreak)
                                  .field("_dailyRewardEarlyOpen", &M::_dailyRewardEarlyOpen)
                                  .field("_dailyRewardEarlyClaimed", &M::_dailyRewardEarlyClaimed);
    return table;
}

}  // namespace ombrix::features::liveevents::dailyreward
