#pragma once
// The player's daily event as saved ("det"): the type key the state belongs to, the progress
// toward the current step, the step, whether the target popup was viewed and the level the step
// started at. Every setter raises OnChanged, also for an unchanged value, so each one is a write
// of the file. The working record the rules play with is DailyEventPlayerData; the store
// (IDailyEventDB) moves it in and out of the saved model.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/LiveEventSaveModels.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents {

class DailyEventDataModel final : public data::IHasOnChangedEvent<DailyEventDataModel>,
                                  public gameplay::loop::DailyEventDataModel {
public:
    DailyEventDataModel() = default;
    DailyEventDataModel(const DailyEventDataModel& other);
    DailyEventDataModel& operator=(const DailyEventDataModel&) = delete;

    const std::string& EventType() const { return _eventType; }
    void SetEventType(const std::string& value);
    int32_t EventProgress() const { return _eventProgress; }
    void SetEventProgress(int32_t value);
    int32_t EventStep() const { return _eventStep; }
    void SetEventStep(int32_t value);
    int32_t EventHasPlayerViewed() const { return _eventHasPlayerViewed; }
    void SetEventHasPlayerViewed(int32_t value);
    int32_t EventStartLevel() const override { return _eventStartLevel; }
    void SetEventStartLevel(int32_t value) override;

    std::shared_ptr<DailyEventDataModel> Copy() const { return std::make_shared<DailyEventDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<DailyEventDataModel>& jsonFields();

private:
    template <class Edit>
    void Change(Edit&& edit);

    std::string _eventType;
    int32_t _eventProgress = 0;
    int32_t _eventStep = 0;
    int32_t _eventHasPlayerViewed = 0;
    int32_t _eventStartLevel = 0;
    OnChangeHandler onChanged_;
};

class DailyEventDataProvider final : public LiveEventDataProvider<DailyEventDataModel> {
public:
    static constexpr const char* FILE_NAME = "det";
    explicit DailyEventDataProvider(std::string fileName = FILE_NAME)
        : LiveEventDataProvider(std::move(fileName), "DailyEventDataHandler") {
        PrepareDataHandler();
    }
};

// The rules' working copy of the player's state (never saved as such).
struct DailyEventPlayerData {
    int32_t currentProgress = 0;
    int32_t currentStep = 0;
    int32_t hasPopupViewed = 0;
    std::string currentEvent;
};

class IDailyEventDB {
public:
    virtual ~IDailyEventDB() = default;
    virtual DailyEventPlayerData LoadData() = 0;
    virtual void SaveData(const DailyEventPlayerData& playerData) = 0;
};

// The store over the saved model: a save sets type, progress, step and viewed flag in that
// order (four writes); the start level is the analytics' own.
class DailyEventDBPlayerData final : public IDailyEventDB {
public:
    explicit DailyEventDBPlayerData(std::shared_ptr<DailyEventDataModel> model) : model_(std::move(model)) {}
    DailyEventPlayerData LoadData() override;
    void SaveData(const DailyEventPlayerData& playerData) override;

private:
    std::shared_ptr<DailyEventDataModel> model_;
};

}  // namespace ombrix::features::liveevents
