#pragma once
// The win streak's schedule, one instance for the whole run: whether a streak runs now, on which
// ladder, until when and under which name.
//
// 1. The week starts on Monday 08:00 UTC (before 08:00 on a Monday, later that day). A window
//    (start day, finish day) opens and closes that many whole days after it; both ends count.
// 2. The first window holding now starts the first streak. An ended streak (completed, or its
//    time up) with rewards left stays up for claiming under the first window's closing and name.
//    An ended, claimed streak gives way to a new one in the first window holding now, but not
//    in the middle of a window while the old streak's end is still ahead. A running streak
//    keeps its own end and name.
// 3. The active ladder is the record's, cut after the marked final step numbered by the
//    model's FinalStepIndex; a completed streak moves that index up one for the next, a streak
//    ended by time down one (never below 0).
// 4. A clock outside 2010 to 2077, a custom record, or no window holding now: nothing runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/win_streak/WinStreakData.h"
#include "foundation/time/IDateTimeNowProvider.h"

namespace ombrix::features::liveevents {

struct ActiveWinStreakModel {
    WinStreakData Data;
    std::vector<WinStreakStepData> CurrentStepDataList;
    int64_t FinishUnixSeconds = 0;
    std::string EventName;
};

class WinStreakDataController {
public:
    static constexpr int64_t DaySeconds = 86400;
    static constexpr int64_t WeekStartHourSeconds = 8 * 3600;
    // 2010-01-01 and 2077-01-01, 00:00 UTC.
    static constexpr int64_t EarliestClock = 1262304000;
    static constexpr int64_t LatestClock = 3376684800;

    // The record in use now: the loader's current one, which a newer remote record may replace
    // during the run.
    using RecordSource = std::function<std::shared_ptr<const WinStreak>()>;

    // Takes a copy of the record (none, or one the streak cannot run: nothing runs) and runs the
    // schedule.
    WinStreakDataController(RecordSource winStreakInitializer, std::shared_ptr<WinStreakDataModel> winStreakDataModel,
                            std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider);

    // Monday 08:00 UTC of the week holding `unixSeconds`, in Unix seconds.
    static int64_t WeekStartUnixSeconds(int64_t unixSeconds);

    void SetWinStreak();
    void SetDefaultWinStreak(const std::vector<WinStreakActiveDays>& activeDaysList);
    void InitSystemAfterFinishedOrCompleted();
    void InitData();

    bool CanWinStreakSystemActive() const { return _activeWinStreakData.has_value() && _canWinStreakSystemActivate; }
    // These four need an active streak.
    const WinStreakData& GetWinStreakData() const { return _activeWinStreakData->Data; }
    const std::string& GetWinStreakEventName() const { return _activeWinStreakData->EventName; }
    int64_t GetFinishTime() const { return _activeWinStreakData->FinishUnixSeconds; }
    const std::vector<WinStreakStepData>& GetWinStreakStepDataList() const { return _winStreakStepDataList; }
    bool IsStillRemaining(int64_t value) const;
    int64_t NowUnixSeconds() const { return _dateTimeNowProvider->utcNowTimestamp(); }

    int32_t GetPreviousTotalStreakCount(int32_t currentTotalStreak) const;
    int32_t GetPreviousClaimStepIndex(int32_t currentTotalStreak) const;
    static int32_t GetPreviousClaimStepIndex(const std::vector<WinStreakStepData>& list, int32_t currentTotalStreak);
    int32_t GetSmallestUnclaimedIndex(int32_t currentTotalStreak) const;
    int32_t GetNextTotalStreakCount(int32_t currentTotalStreak) const;
    // 0 for an empty ladder.
    int32_t GetLastTotalStreakCount() const;
    // Empty (logged) for a step the ladder lacks.
    std::shared_ptr<data::ConsumableData> GetConsumableRewards(int32_t dataIndex) const;
    std::shared_ptr<data::ConsumableData> GetAllUnclaimedRewards() const;
    int32_t GetAllUnclaimedRewardsCount() const;
    std::pair<int32_t, int32_t> GetNearestStartEndFinishProgress(int32_t progress) const;
    bool IsProgressClaimStep(int32_t progress) const;

    const std::shared_ptr<WinStreakDataModel>& Model() const { return _winStreakDataModel; }
    // Whether the step's reward is claimed (a step beyond the flags counts as claimed).
    bool IsClaimed(size_t step) const;

private:
    void SetUpStreak(int64_t end, const std::string& name, bool reset);
    void RebuildActiveLadder();

    RecordSource _winStreakInitializer;
    // The full ladder of the record taken at creation: the ladder used when the loader's current
    // record cannot run.
    std::vector<WinStreakStepData> _createdLadder;
    std::shared_ptr<WinStreakDataModel> _winStreakDataModel;
    std::optional<WinStreakData> _winStreakData;
    std::optional<ActiveWinStreakModel> _activeWinStreakData;
    std::vector<WinStreakStepData> _winStreakStepDataList;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _dateTimeNowProvider;
    bool _canWinStreakSystemActivate = true;
};

}  // namespace ombrix::features::liveevents
