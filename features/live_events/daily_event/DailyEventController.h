#pragma once
// The daily event's rules over the schedule and the player's state.
//
// 1. The current entry is looked up again at every read, at the game clock's UTC now; nothing is
//    cached, so one operation may see two entries across a boundary.
// 2. A level collects into TempProgress (only while the event is open for the player's level
//    and not complete); a won level moves it into the progress (SaveTempProgress) and saves, a
//    lost one drops it (ResetTempProgress).
// 3. StepUp completes at most one step: the surplus carries into the next step, the last step
//    leaves no progress. It does not save.
// 4. TempPlayerData is the progress and step the map last showed; the map's bar animates the
//    difference to PlayerData and then copies it over (ResetTempData).
// The tricky case: SaveData records the current type key even when nothing is persisted, so a
// type check that runs after it finds no change; the manager checks before counting and saving.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/daily_event/DailyEventDataModel.h"
#include "features/live_events/daily_event/DailyEventEventData.h"
#include "features/live_events/daily_event/DailyEventTypes.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "platform/base/Event.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::features::liveevents {

class DailyEventController final : public gameplay::loop::DailyEventController {
public:
    struct Services {
        std::shared_ptr<data::CoreDataModel> coreDataModel;
        std::shared_ptr<DailyEventDataModel> dataModel;
        std::shared_ptr<DailyEventTypesPlaceHolder> types;
        std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock;
    };

    // The schedule is the initializer's record at this moment (cached or shipped); a newer
    // remote record is cached by the initializer and used from the next start.
    DailyEventController(Services services, const DailyEventInitializer& initializer);
    DailyEventController(Services services, std::shared_ptr<DailyEventEventData> eventData);

    const Event& CurrentEvent() const;
    const Event& NextEvent() const;
    std::shared_ptr<DailyEventType> CurrentEventType() const;
    bool IsEventAvailable() const override;
    bool LevelControl() const;
    bool IsEventAvailableForLevel(int32_t level) const;
    bool IsCurrentEventCompleted() const;
    bool IsCurrentStepCompleted() const;
    int32_t TempProgress() const { return tempProgress_; }
    platform::TimeSpan RemainingTime() const;
    // The target of the working step, or 0 when the event is complete.
    int32_t CurrentTarget() const;

    bool TryIncreaseTempProgress(int32_t tempProgress);
    void SaveTempProgress() override;
    void ResetTempProgress() override { tempProgress_ = 0; }
    void StepUp();
    // The gifts of the last `passedSteps` completed steps, newest first, merged. Negative is an
    // out-of-range error.
    std::shared_ptr<data::ConsumableData> PassedStepsGifts(int32_t passedSteps) const;
    bool CheckEventFinished();
    void SaveData(const DailyEventPlayerData& playerData);
    void SaveData() override { SaveData(PlayerData); }
    void LoadData();
    void ResetTempData();
    void ResetData();
    void SendDailyEventStartEvent();
    void TestPopupDataChange() { TestPopupDataChanged.raise(); }

    const std::shared_ptr<DailyEventEventData>& EventData() const { return eventData_; }
    const std::shared_ptr<DailyEventTypesPlaceHolder>& Types() const { return services_.types; }

    DailyEventPlayerData PlayerData;
    DailyEventPlayerData TempPlayerData;

    platform::Event<> OnValuesChange;
    platform::Event<> ProgressChange;
    platform::Event<> TestPopupDataChanged;
    platform::Event<> OnDailyEventFinish;

private:
    gameplay::loop::DailyEventStep StepReport(const Event& current) const;

    Services services_;
    std::shared_ptr<DailyEventEventData> eventData_;
    std::unique_ptr<IDailyEventDB> db_;
    int32_t tempProgress_ = 0;
};

}  // namespace ombrix::features::liveevents
