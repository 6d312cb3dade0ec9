#pragma once
// The daily event as the level's end asks it: whether it is open for this level, dropping the
// progress collected in the level (a loss), or keeping it and saving (a win). The daily-event feature implements it.
namespace ombrix::gameplay::loop {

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
};

class DailyEventManager {
public:
    virtual ~DailyEventManager() = default;
    virtual DailyEventController& GetDailyEventController() = 0;
};

}  // namespace ombrix::gameplay::loop
