#pragma once
// The daily reward's rules over its saved state, each run once when its service is made:
//   1. The day window (DailyRewardTimeController): the first run sets the early-opening date to
//      the next local midnight; a run at or after the window's end clears the claim. A window
//      not yet computed becomes today's, from local midnight to the next. Nothing re-evaluates it
//      while the services live: a reward claimed at 23:59 stays claimed past midnight until the
//      services are made again (the next start of the game).
//   2. The streak (DailyRewardStreakController): a streak of 30 starts again at 0 without a loss;
//      a streak whose last claim lies 48 h or more back is lost (kept in the slider's last value
//      for the track's drain). Each claim then moves the cycle index (0 to 6, wrapping) and the
//      streak one on.
//   3. The level gate and the one early opening (DailyRewardManager).
//   4. The big reward a claim pays (DailyRewardBigPackageController): the first big entry whose
//      level is the streak the claim reaches.
// Local days are the device's: a local date-time counts by the offset of its own moment, so a
// day with a daylight-saving change is 23 or 25 hours long.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/live_events/daily_reward/DailyRewardData.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class TutorialDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::map::tutorials {
class TutorialsContainerRemoteInitializer;
}  // namespace ombrix::map::tutorials

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardDataModel;

// Unix seconds of the instant a device-local (or UTC) date-time names.
int64_t UnixSecondsOf(platform::DateTime dateTime);

class DailyRewardEventHandler {
public:
    void AddRewardClaimedSub(std::function<void()> handler);
    void RemoveRewardClaimedSub() { claimed_.disconnect(); }
    // Raised by the claim; the streak controller is the one subscriber.
    void FireRewardClaimed() { OnRewardClaimed.raise(); }
    void AddInoutFinishedSub(std::function<void()> handler);
    void RemoveInoutFinishedSub() { inOutFinished_.disconnect(); }
    void FireInoutFinished() { OnRewardInOutFinished.raise(); }

    platform::Event<> OnRewardClaimed;
    platform::Event<> OnRewardInOutFinished;

private:
    platform::Connection claimed_;
    platform::Connection inOutFinished_;
};

class DailyRewardTimeController {
public:
    DailyRewardTimeController(std::shared_ptr<DailyRewardDataModel> model,
                              std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock);
    bool CanEarlyOpen() const;
    bool IsDailyRewardTimeAvailable() const;

private:
    void InitDailyDay();
    void CalculateNextEndDateTime();

    std::shared_ptr<DailyRewardDataModel> _model;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _clock;
    platform::DateTime startDate_;
    platform::DateTime endDate_;
    platform::DateTime earlyClaimDate_;
};

class DailyRewardStreakController {
public:
    static constexpr int32_t MaxDailyIndex = 30;
    static constexpr int32_t MinDailyIndex = 0;
    // Fewer whole seconds than these since the last claim keep the streak.
    static constexpr int64_t StreakHoldSeconds = 2 * 86400;

    DailyRewardStreakController(std::shared_ptr<DailyRewardDataModel> model,
                                std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                                std::shared_ptr<DailyRewardEventHandler> eventHandler);
    ~DailyRewardStreakController() { Dispose(); }
    void Dispose();

private:
    void SetDailyRewardStreakBorder();
    void CalculateDailyRewardStreak();
    bool IsDailyRewardStreakValid() const;
    void ResetDailyRewardStreak();
    void IncreaseDailyRewardStreak();

    std::shared_ptr<DailyRewardDataModel> _model;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _clock;
    std::shared_ptr<DailyRewardEventHandler> _eventHandler;
    platform::Connection claimed_;
};

class DailyRewardManager {
public:
    static constexpr const char* TutorialName = "DailyReward";

    DailyRewardManager(std::shared_ptr<DailyRewardTimeController> timeController,
                       std::shared_ptr<DailyRewardDataModel> model,
                       std::shared_ptr<const data::CoreDataModel> coreDataModel,
                       std::shared_ptr<const map::tutorials::TutorialsContainerRemoteInitializer> tutorialsRemote,
                       std::shared_ptr<gameplay::integration::TutorialDataModel> tutorialDataModel);

    // True once for a player below the gate, from the early-opening date on; it then marks the
    // tutorial shown and sets both early flags.
    bool EarlyOpenAction();
    // The current level has reached the tutorial's level (always, without the tutorial).
    bool IsLevelValid() const;
    bool IsDailyRewardClaimed() const;
    bool IsDailyRewardEarlyClaimed() const;
    // The level of the tutorial "DailyReward" in the remote schedule; 0 without it.
    int GateLevel() const;

private:
    std::shared_ptr<DailyRewardTimeController> _timeController;
    std::shared_ptr<DailyRewardDataModel> _model;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const map::tutorials::TutorialsContainerRemoteInitializer> _tutorialsRemote;
    std::shared_ptr<gameplay::integration::TutorialDataModel> _tutorialDataModel;
};

class DailyRewardBigPackageController {
public:
    DailyRewardBigPackageController(std::shared_ptr<const DailyRewardConsumableDataHandler> dataHandler,
                                    std::shared_ptr<const DailyRewardDataModel> model)
        : _dataHandler(std::move(dataHandler)), _model(std::move(model)) {}

    // Whether the claim about to be made (streak + 1) reaches a big level; the entry found stays
    // until the next successful lookup.
    bool CalculateBigPackageData();
    const DailyRewardBigConsumableData* GetAvailableBigDailyRewardData() const { return found_; }
    const Bundles& GetAvailableBigDailyReward() const;
    int GetBigDailyRewardLevel() const { return found_ ? found_->BigDailyRewardLevel : 0; }
    const std::vector<DailyRewardBigConsumableData>& GetBigRewardData() const;

private:
    std::shared_ptr<const DailyRewardConsumableDataHandler> _dataHandler;
    std::shared_ptr<const DailyRewardDataModel> _model;
    const DailyRewardBigConsumableData* found_ = nullptr;
};

}  // namespace ombrix::features::liveevents::dailyreward
