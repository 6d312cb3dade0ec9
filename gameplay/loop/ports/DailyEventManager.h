#pragma once
// The daily event as the lose flow asks it: whether it is open for this level, and dropping the
// progress collected in the level. The daily-event feature implements it.
namespace ombrix::gameplay::loop {

class DailyEventController {
public:
    virtual ~DailyEventController() = default;
    virtual bool IsEventAvailable() const = 0;
    // Forgets what the level collected towards the event.
    virtual void ResetTempProgress() = 0;
};

class DailyEventManager {
public:
    virtual ~DailyEventManager() = default;
    virtual DailyEventController& GetDailyEventController() = 0;
};

}  // namespace ombrix::gameplay::loop
