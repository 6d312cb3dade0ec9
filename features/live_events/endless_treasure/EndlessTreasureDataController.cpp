/*
 * Chooses the treasure in force from the live event's record and turns its finite list of steps
 * into a chain that can be read past its end. The constructor reads the record once, listens for
 * the store's restores and runs InitEndlessTreasureEndlessPart, whose stages build on each other:
 * the active treasure, the order where its tail starts, then the tail's steps. The getters that
 * take an order go through GetStepViaStepsOrder, which reads the configured list first and the
 * tail after it. Progress and the stored key and finish live in the shared model.
 */
#include "features/live_events/endless_treasure/EndlessTreasureDataController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "features/live_events/win_streak/WinStreakDataController.h"
#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

// 604800 seconds. Added to the week's start it gives the finish, with no daylight-saving
// correction because both are counted in UTC.
constexpr int64_t TreasureWeekSeconds = 7 * 86400;

// Static because the getters hand out references to this step or its fields, which must outlive
// the call.
const EndlessTreasureStepDataModel& NoTreasureStep() {
    static const EndlessTreasureStepDataModel none;
    return none;
}

}  // namespace

// Rounds down before the epoch as well as after it, where plain division would drop towards zero.
// With 10 ticks to a second, -1 gives -((1 + 10 - 1) / 10) = -1 and -11 gives -2.
int64_t EndlessTreasureDataController::UnixSeconds(const platform::DateTime& utc) {
    const int64_t ticks = utc.ticks() - platform::DateTime::UnixEpochTicks;
    const int64_t per = platform::TimeSpan::TicksPerSecond;
    return ticks >= 0 ? ticks / per : -((-ticks + per - 1) / per);
}

platform::DateTime EndlessTreasureDataController::FromUnixSeconds(int64_t seconds) {
    return platform::DateTime(platform::DateTime::UnixEpochTicks + seconds * platform::TimeSpan::TicksPerSecond,
                              platform::DateTimeKind::Utc);
}

// The clock and the model must be set. Without a live event there is no record and the feature
// turns itself off; without a store only the restores are missed.
EndlessTreasureDataController::EndlessTreasureDataController(
    std::shared_ptr<const EndlessTreasureLiveEvent> liveEvent, std::shared_ptr<EndlessTreasureDataModel> model,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock, std::shared_ptr<store::IAPStore> store)
    : _liveEvent(std::move(liveEvent)), _model(std::move(model)), _clock(std::move(clock)), _store(std::move(store)) {
    CanTreasureSystemActivate = true;
    _record = _liveEvent ? _liveEvent->CurrentData() : nullptr;
    // The handler captures this, so the connection must not outlive the controller: Dispose cuts
    // it, and the destructor calls Dispose.
    if (_store)
        restored_ = _store->OnRestoreSucceeded.connect(
            [this](const store::IAPStore::PackagePtr& package, const std::string& id, bool autoRestore) {
                OnRestoreSucceeded(package, id, autoRestore);
            });
    InitEndlessTreasureEndlessPart();
}

void EndlessTreasureDataController::Dispose() { restored_.disconnect(); }

// The tail's start must be found before the dictionary, which counts from it. A false from
// InitActiveTreasure leaves an earlier tail as it was.
void EndlessTreasureDataController::InitEndlessTreasureEndlessPart() {
    if (!InitActiveTreasure()) return;
    FindAndSetThirdFromLastPaidStep();
    InitEndlessPartDictionary();
}

// The result tells whether the system may run, not whether there is a treasure: a default key that
// the record lacks leaves the flag true and _active.Data null.
bool EndlessTreasureDataController::InitActiveTreasure() {
    if (!_record) {
        if (CanTreasureSystemActivate)
            platform::Log::error("EndlessTreasureDataController | No treasure record: the treasure stays closed.");
        CanTreasureSystemActivate = false;
        return false;
    }
    if (_record->EndlessTreasureDatas.size() == 2)
        SetDefaultEndlessTreasure();
    else
        SetCustomEndlessTreasure();
    return CanTreasureSystemActivate;
}

// The pointer leads into _record, which is set once in the constructor and held from then on, so
// it stays good while the controller lives. The caller must have checked _record.
const EndlessTreasureData* EndlessTreasureDataController::FindTreasure(const std::string& key) const {
    for (const auto& treasure : _record->EndlessTreasureDatas)
        if (treasure.Key == key) return &treasure;
    return nullptr;
}

void EndlessTreasureDataController::SetDefaultEndlessTreasure() {
    if (!CanTreasureSystemActivate) return;
    const int64_t now = _clock->utcNowTimestamp();
    // Checked before the model is written, so that a wrong clock cannot store a finish that would
    // hold one treasure for years.
    if (now < WinStreakDataController::EarliestClock || now > WinStreakDataController::LatestClock) {
        CanTreasureSystemActivate = false;
        const std::string clock = utilities::common::DateTimeSerializer::DateAndTime::ToString(_clock->utcNow());
        platform::Log::error("_dateTimeNowProvider.UtcNow Exception ---> " + clock +
                             " _dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception");
        return;
    }
    const int64_t weekStart = WinStreakDataController::WeekStartUnixSeconds(now);
    const int64_t weekEnd = weekStart + TreasureWeekSeconds;
    const std::string& storedKey = _model->CurrentDefaultKey();
    _active = {};
    _active.IsThisCustom = false;
    _active.StartDate = FromUnixSeconds(weekStart);
    // The stored finish decides, not this week's end. At the very second of the finish the
    // comparison fails and the next treasure is chosen.
    if (!storedKey.empty() && now < _model->CurrentDefaultFinishUtcUnixSeconds()) {
        _active.Key = storedKey;
        _active.Data = FindTreasure(storedKey);
        _active.FinishUnixSeconds = _model->CurrentDefaultFinishUtcUnixSeconds();
        _active.FinishDate = FromUnixSeconds(_active.FinishUnixSeconds);
        return;
    }
    if (storedKey.empty() && now < weekStart) {
        // A first start on a Monday before 08:00 UTC: the first treasure opens with the week.
        CanTreasureSystemActivate = false;
        return;
    }
    // Only the stored key counts: "Three" is followed by "Six", and "Six", no key or an unknown
    // key by "Three". Three weeks away with "Three" stored therefore still gives "Six".
    const std::string key = storedKey == ThreeKey ? SixKey : ThreeKey;
    _active.Key = key;
    _active.Data = FindTreasure(key);
    _active.FinishUnixSeconds = weekEnd;
    _active.FinishDate = FromUnixSeconds(weekEnd);
    // Stored even when the record has no treasure of this key, so the next choice alternates from
    // it.
    _model->SetNewDefaultData(key, weekEnd);
}

void EndlessTreasureDataController::SetCustomEndlessTreasure() {
    const auto& treasure = _record->EndlessTreasureDatas.front();
    // _liveEvent is set here, since _record came from it and InitActiveTreasure stops earlier
    // without a record.
    const auto start = _liveEvent->StartTime();
    const auto finish = _liveEvent->FinishTime();
    if (!start || !finish) {
        // The dated live event read at the start no longer covers now: nothing to count down to.
        if (CanTreasureSystemActivate)
            platform::Log::warning("EndlessTreasureDataController | The dated treasure \"" + treasure.Key +
                                   "\" has no dates now: it rests until the next start.");
        CanTreasureSystemActivate = false;
        _active.Data = nullptr;
        return;
    }
    const int64_t finishSeconds = UnixSeconds(*finish);
    // With a stored finish of 1000, the same key ending at 900 goes on and one ending at 1100
    // counts as new. Going on leaves the model unwritten, so it keeps 1000 while _active uses 900.
    const bool goesOn =
        treasure.Key == _model->CurrentCustomKey() && finishSeconds <= _model->CurrentCustomFinishUtcUnixSeconds();
    _active = {};
    _active.Key = treasure.Key;
    _active.Data = &treasure;
    _active.IsThisCustom = true;
    _active.StartDate = *start;
    _active.FinishDate = *finish;
    _active.FinishUnixSeconds = finishSeconds;
    if (!goesOn) _model->SetNewCustomData(treasure.Key, finishSeconds);
}

// Walks back from the end, overwriting the find each time. With paid steps at 2, 5, 7 and 9 of ten
// it meets 9, 7 and 5 and stops with StepOrder 5.
void EndlessTreasureDataController::FindAndSetThirdFromLastPaidStep() {
    _tailStart = {};
    if (!_active.Data) return;
    const auto& steps = _active.Data->TreasureDataModelList;
    int found = 0;
    for (int32_t order = static_cast<int32_t>(steps.size()) - 1; order >= 1 && found < 3; --order) {
        if (steps[static_cast<size_t>(order)].StepType != EndlessTreasureStepType::IAP) continue;
        _tailStart.StepOrder = order;
        _tailStart.Step = steps[static_cast<size_t>(order)].Copy();
        ++found;
    }
}

void EndlessTreasureDataController::InitEndlessPartDictionary() {
    // Clearing destroys the old tail's steps, so a reference got from GetStepViaStepsOrder must
    // not be kept across a new choice of treasure.
    _endlessPart.clear();
    if (!_active.Data) return;
    const auto& steps = _active.Data->TreasureDataModelList;
    const auto count = static_cast<int32_t>(steps.size());
    for (int32_t k = 0; k < count - _tailStart.StepOrder; ++k)
        _endlessPart.emplace(k, steps[static_cast<size_t>(_tailStart.StepOrder + k)]);
}

bool EndlessTreasureDataController::IsStillRemaining(int64_t value) const { return _clock->utcNowTimestamp() < value; }

std::string EndlessTreasureDataController::GetHeaderLocalizationKey() const {
    return _active.Data ? _active.Data->HeaderLocalizationKey : std::string();
}

std::string EndlessTreasureDataController::GetSloganLocalizationKey() const {
    return _active.Data ? _active.Data->SloganLocalizationKey : std::string();
}

int32_t EndlessTreasureDataController::GetLayoutType() const { return _active.Data ? _active.Data->LayoutType : 3; }

std::vector<platform::Color> EndlessTreasureDataController::GetActiveEndlessTreasureStepBgColorsList() const {
    return _active.Data ? _active.Data->StepBgColorsList : std::vector<platform::Color>{};
}

const std::vector<EndlessTreasureStepDataModel>& EndlessTreasureDataController::GetAllSteps() const {
    static const std::vector<EndlessTreasureStepDataModel> none;
    return _active.Data ? _active.Data->TreasureDataModelList : none;
}

// With ten steps and a tail of 5 to 9, order 9 comes straight from the list. Order 10 has offset 1
// and remainder 1, so key 0, step 5; order 14 has offset 5 and remainder 0, so key 4, step 9. The
// check for an empty tail also keeps the remainder from dividing by zero.
const EndlessTreasureStepDataModel& EndlessTreasureDataController::GetStepViaStepsOrder(int32_t stepProgress) const {
    if (!_active.Data || _endlessPart.empty()) return NoTreasureStep();
    const auto& steps = _active.Data->TreasureDataModelList;
    const int64_t order = std::max(0, stepProgress);
    const auto count = static_cast<int64_t>(steps.size());
    if (order <= count - 1) return steps[static_cast<size_t>(order)];
    const int64_t offset = order - count + 1;
    const auto size = static_cast<int64_t>(_endlessPart.size());
    const int64_t r = offset % size;
    return r == 0 ? _endlessPart.at(static_cast<int32_t>(size - 1)) : _endlessPart.at(static_cast<int32_t>(r - 1));
}

// The row runs on into the tail: in that chain of ten, a row of three from order 8 holds steps 8,
// 9 and 5.
std::vector<EndlessTreasureStepDataModel> EndlessTreasureDataController::GetStepsViaStepsOrder(
    int32_t stepProgress) const {
    std::vector<EndlessTreasureStepDataModel> row;
    for (int32_t i = 0; i < GetLayoutType(); ++i) row.push_back(GetStepViaStepsOrder(stepProgress + i));
    return row;
}

const data::ConsumableData& EndlessTreasureDataController::GetConsumableDataViaStepOrder(int32_t order) const {
    return GetStepViaStepsOrder(order).ConsumableDataRewards;
}

EndlessTreasureStepType EndlessTreasureDataController::GetEndlessTreasureStepType(int32_t order) const {
    return GetStepViaStepsOrder(order).StepType;
}

int64_t EndlessTreasureDataController::GetBeforeItBeginsDuration(int32_t order) const {
    return GetStepViaStepsOrder(order).BeforeItBeginsDuration;
}

std::string EndlessTreasureDataController::EndlessTreasureProductID(int32_t order) const {
    return GetStepViaStepsOrder(order).EndlessTreasureProductID.GetProductID();
}

bool EndlessTreasureDataController::IsItCovered(int32_t order) const { return GetStepViaStepsOrder(order).IsItCovered; }

bool EndlessTreasureDataController::DontShowTheCloseButton(int32_t order) const {
    return GetStepViaStepsOrder(order).DontShowTheCloseButton;
}

void EndlessTreasureDataController::OnRestoreSucceeded(const store::IAPStore::PackagePtr&, const std::string& productId,
                                                       bool) {
    try {
        // An empty id is turned away first, because it would match a step whose own product id is
        // empty and advance the progress.
        if (productId.empty() || !_active.Data) return;
        // Compared through the chain, so a paid step met again in the repeated tail is recognised
        // too.
        if (EndlessTreasureProductID(_model->CurrentStepProgress()) != productId) return;
        _model->SetCurrentStepProgress(_model->CurrentStepProgress() + 1);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Exception on EndlessTreasureDataController OnRestoreSuccess. ") +
                             error.what());
    }
}

}  // namespace ombrix::features::liveevents
