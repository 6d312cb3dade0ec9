#pragma once
// The daily event as the game below it sees it. The level's end asks whether it is open for this
// level, drops the progress collected in the level (a loss) or keeps it and saves (a win); the
// analytics hear its steps start and complete, and keep the level a step started at. The
// daily-event feature implements it and raises the events.
#include <cstdint>
#include <string>

#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

// One step of the event as its start and completion report it.
struct DailyEventStep {
    // The player's current level when raised.
    int32_t CurrentLevel = 0;
    // The current event's type name.
    std::string EventType;
    // The step index, or 99 when it equals the number of steps.
    int32_t AnalyticsStep = 0;
    // The target amount of the step at the current index.
    int32_t TargetAmount = 0;
    int32_t StepIndex = 0;
};

class DailyEventController {
public:
    virtual ~DailyEventController() = default;
    virtual bool IsEventAvailable() const = 0;
    // Forgets what the level collected towards the event.
    virtual void ResetTempProgress() = 0;
    // Books what the level collected towards the event.
    virtual void SaveTempProgress() = 0;
    // Saves the controller's own player data of the event.
    virtual void SaveData() = 0;

    // A step starts (unless the event is complete).
    platform::Event<const DailyEventStep&> OnDailyEventStart;
    // A step's target is reached, before the controller moves to the next step.
    platform::Event<const DailyEventStep&> OnDailyEventStepComplete;
};

class DailyEventManager {
public:
    virtual ~DailyEventManager() = default;
    virtual DailyEventController& GetDailyEventController() = 0;
};

// The saved state of the event that the analytics read and write.
class DailyEventDataModel {
public:
    virtual ~DailyEventDataModel() = default;
    // The level at which the current step was started; setting it saves the model.
    virtual int32_t EventStartLevel() const = 0;
    virtual void SetEventStartLevel(int32_t level) = 0;
};

}  // namespace ombrix::gameplay::loop
