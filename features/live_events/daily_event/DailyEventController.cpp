/*
 * Tracks a player's progress through the steps of the event that the schedule gives for the
 * current UTC time. Progress gathered by TryIncreaseTempProgress waits in tempProgress_,
 * SaveTempProgress moves it into PlayerData, StepUp turns it into a finished step, and SaveData
 * hands the record to the database object. currentStep is an index into the event's steps and
 * equals their number once all are done, so it is checked before indexing. The event is looked up
 * anew on each call, so answers can change as time passes.
 */
#include "features/live_events/daily_event/DailyEventController.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

// A missing record is replaced by an empty one, so the rest of the class can use eventData_
// without null checks. Both kinds go through OnAfterDeserialize before their first use.
std::shared_ptr<DailyEventEventData> PreparedRecord(std::shared_ptr<DailyEventEventData> record) {
    if (!record) {
        platform::Log::error("DailyEvent || No schedule record: no event runs.");
        record = std::make_shared<DailyEventEventData>();
    }
    record->OnAfterDeserialize();
    return record;
}

}  // namespace

DailyEventController::DailyEventController(Services services, const DailyEventInitializer& initializer)
    : DailyEventController(std::move(services), initializer.CurrentData()) {}

// The database object takes the data model from services_, since the parameter has already been
// moved from.
DailyEventController::DailyEventController(Services services, std::shared_ptr<DailyEventEventData> eventData)
    : services_(std::move(services)),
      eventData_(PreparedRecord(std::move(eventData))),
      db_(std::make_unique<DailyEventDBPlayerData>(services_.dataModel)) {
    LoadData();
}

const Event& DailyEventController::CurrentEvent() const { return eventData_->GetEventData(services_.clock->utcNow()); }

// Asks the schedule which entry holds at the moment the current one ends.
const Event& DailyEventController::NextEvent() const { return eventData_->GetEventData(CurrentEvent().EndDate()); }

std::shared_ptr<DailyEventType> DailyEventController::CurrentEventType() const {
    return services_.types->GetEventObjectAsString(CurrentEvent().eventTypeString);
}

// A key the table does not know has no type to count or show: it is no event either.
bool DailyEventController::IsEventAvailable() const {
    const auto type = CurrentEventType();
    // The types are compared as pointers, so this relies on the table returning the same object
    // for the same key.
    if (!type || type == services_.types->GetEventObjectAsString(Event::BlankType)) return false;
    return LevelControl();
}

bool DailyEventController::LevelControl() const {
    return IsEventAvailableForLevel(services_.coreDataModel->currentLevel());
}

bool DailyEventController::IsEventAvailableForLevel(int32_t level) const { return level >= eventData_->openingLevel; }

// With three steps the indices are 0 to 2, so currentStep 3 means completed. An event without
// steps counts as completed at step 0.
bool DailyEventController::IsCurrentEventCompleted() const {
    return PlayerData.currentStep >= static_cast<int32_t>(CurrentEvent().eventSteps.size());
}

bool DailyEventController::IsCurrentStepCompleted() const {
    const auto& steps = CurrentEvent().eventSteps;
    if (PlayerData.currentStep < 0 || PlayerData.currentStep >= static_cast<int32_t>(steps.size())) return false;
    return PlayerData.currentProgress >= steps[static_cast<size_t>(PlayerData.currentStep)].targetAmount;
}

int32_t DailyEventController::CurrentTarget() const {
    const auto& steps = CurrentEvent().eventSteps;
    if (PlayerData.currentStep < 0 || PlayerData.currentStep >= static_cast<int32_t>(steps.size())) return 0;
    return steps[static_cast<size_t>(PlayerData.currentStep)].targetAmount;
}

platform::TimeSpan DailyEventController::RemainingTime() const {
    const platform::TimeSpan span = CurrentEvent().EndDate() - services_.clock->utcNow();
    if (span.ticks() >= 0) return span;
    // The entry came from a later cycle: count to the end of its repetition.
    const platform::TimeSpan cycle = eventData_->Cycle();
    if (cycle.totalDays() <= 0) return platform::TimeSpan::Zero();
    // Adds just enough whole cycles to bring the end back to now or later. With a 7-day cycle and
    // an end 10 days ago, 10 / 7 rounds up to 2, and -10 + 14 leaves 4 days.
    const double cycles = std::ceil(-span.totalDays() / cycle.totalDays());
    return span + platform::TimeSpan::FromDays(cycles * cycle.days());
}

// The return value tells the caller whether the progress was counted; below the opening level or
// after the last step it is refused.
bool DailyEventController::TryIncreaseTempProgress(int32_t tempProgress) {
    if (!LevelControl() || IsCurrentEventCompleted()) return false;
    tempProgress_ += tempProgress;
    return true;
}

// Changes PlayerData in memory only; neither the step nor the stored record moves until StepUp and
// SaveData are called.
void DailyEventController::SaveTempProgress() {
    if (!LevelControl() || IsCurrentEventCompleted()) return;
    PlayerData.currentProgress += tempProgress_;
    tempProgress_ = 0;
}

// The step must exist, as at() throws otherwise; the callers check the range first.
gameplay::loop::DailyEventStep DailyEventController::StepReport(const Event& current) const {
    gameplay::loop::DailyEventStep report;
    report.CurrentLevel = services_.coreDataModel->currentLevel();
    report.EventType = current.eventTypeString;
    report.AnalyticsStep = PlayerData.currentStep;
    report.TargetAmount = current.eventSteps.at(static_cast<size_t>(PlayerData.currentStep)).targetAmount;
    report.StepIndex = PlayerData.currentStep;
    return report;
}

// Finishes at most one step per call, so a surplus that also covers the next target needs another
// call. While the target is not reached, only ProgressChange is raised.
void DailyEventController::StepUp() {
    const Event& current = CurrentEvent();
    const auto steps = static_cast<int32_t>(current.eventSteps.size());
    if (PlayerData.currentStep < 0 || PlayerData.currentStep > steps - 1) return;
    if (!IsCurrentStepCompleted()) {
        ProgressChange.raise();
        return;
    }
    const int32_t target = current.eventSteps[static_cast<size_t>(PlayerData.currentStep)].targetAmount;
    // Raised before the index moves, so that the report names the step just finished.
    OnDailyEventStepComplete.raise(StepReport(current));
    PlayerData.currentStep += 1;
    // The surplus carries over: 13 points against a target of 10 start the next step at 3. After
    // the last step it is dropped to 0.
    PlayerData.currentProgress = PlayerData.currentStep >= steps ? 0 : PlayerData.currentProgress - target;
    OnValuesChange.raise();
    SendDailyEventStartEvent();
}

// Walks back from the step before the current one: with currentStep 3 and passedSteps 2 it adds
// the gifts of indices 2 and 1. Zero passed steps give an empty result.
std::shared_ptr<data::ConsumableData> DailyEventController::PassedStepsGifts(int32_t passedSteps) const {
    if (passedSteps < 0)
        throw std::out_of_range("passedSteps: passedSteps can not be negative " + std::to_string(passedSteps));
    auto gifts = std::make_shared<data::ConsumableData>();
    const auto& steps = CurrentEvent().eventSteps;
    for (int32_t back = 1; back <= passedSteps; ++back) {
        const int32_t index = PlayerData.currentStep - back;
        // Only steps that exist and were passed pay.
        if (index < 0) break;
        if (index >= static_cast<int32_t>(steps.size())) continue;
        if (const auto& gift = steps[static_cast<size_t>(index)].gift) gifts->Add(*gift);
    }
    return gifts;
}

// Keeps no note of having reported, so each call on a completed event raises the signal again.
bool DailyEventController::CheckEventFinished() {
    if (!IsCurrentEventCompleted()) return false;
    OnDailyEventFinish.raise();
    return true;
}

// ResetData passes PlayerData itself, so the event key set here reaches the database through the
// reference. Without an available event nothing is stored.
void DailyEventController::SaveData(const DailyEventPlayerData& playerData) {
    PlayerData.currentEvent = CurrentEvent().eventTypeString;
    if (!IsEventAvailable()) return;
    db_->SaveData(playerData);
}

void DailyEventController::LoadData() {
    PlayerData = db_->LoadData();
    TempPlayerData = db_->LoadData();
}

// Copies only progress and step; the other fields of TempPlayerData stay as they were.
void DailyEventController::ResetTempData() {
    TempPlayerData.currentProgress = PlayerData.currentProgress;
    TempPlayerData.currentStep = PlayerData.currentStep;
}

void DailyEventController::ResetData() {
    PlayerData.currentProgress = 0;
    PlayerData.currentStep = 0;
    PlayerData.hasPopupViewed = 0;
    // Must follow the zeroing above, because it copies from PlayerData.
    ResetTempData();
    SaveData(PlayerData);
}

// Also called at the end of StepUp, where the range check keeps a start from being reported after
// the last step.
void DailyEventController::SendDailyEventStartEvent() {
    const Event& current = CurrentEvent();
    if (PlayerData.currentStep < 0 || PlayerData.currentStep >= static_cast<int32_t>(current.eventSteps.size())) return;
    OnDailyEventStart.raise(StepReport(current));
}

}  // namespace ombrix::features::liveevents
