/*
 * Keeps the daily reward's saved state in step with the clock and answers what may open and what a
 * claim pays. The time and streak controllers settle their part of the shared DailyRewardDataModel
 * in their constructors; after that the streak moves on only through the OnRewardClaimed event.
 * The manager and the big-reward lookup read the same model when they are asked. The big-reward
 * lookup has to run before that event is raised, because it looks one step past the saved streak.
 */
#include "features/live_events/daily_reward/DailyRewardRules.h"

#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"

namespace ombrix::features::liveevents::dailyreward {

int64_t UnixSecondsOf(platform::DateTime dateTime) {
    const auto utc = dateTime.kind() == platform::DateTimeKind::Utc ? dateTime : dateTime.ToUniversalTime();
    // Half a second before the epoch must give -1, where plain integer division would give 0.
    // Adding one tick less than a second before dividing rounds the size up, and the sign is put
    // back afterwards.
    const int64_t ticks = utc.ticks() - platform::DateTime::UnixEpochTicks;
    // Whole seconds toward the past, also before 1970.
    return ticks >= 0 ? ticks / platform::TimeSpan::TicksPerSecond
                      : -((-ticks + platform::TimeSpan::TicksPerSecond - 1) / platform::TimeSpan::TicksPerSecond);
}

namespace {

// Local midnight of the local date-time's day, marked local.
platform::DateTime LocalMidnightOf(platform::DateTime local) {
    return platform::DateTime::SpecifyKind(local.date(), platform::DateTimeKind::Local);
}

}  // namespace

// One connection is kept for this event, so RemoveRewardClaimedSub reaches the handler added last.
// The streak controller connects to the event directly and is not touched by it.
void DailyRewardEventHandler::AddRewardClaimedSub(std::function<void()> handler) {
    claimed_ = OnRewardClaimed.connect(std::move(handler));
}

void DailyRewardEventHandler::AddInoutFinishedSub(std::function<void()> handler) {
    inOutFinished_ = OnRewardInOutFinished.connect(std::move(handler));
}

DailyRewardTimeController::DailyRewardTimeController(
    std::shared_ptr<DailyRewardDataModel> model, std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock)
    : _model(std::move(model)), _clock(std::move(clock)) {
    // The order matters: InitDailyDay drops the ready flag of a finished window, and
    // CalculateNextEndDateTime does nothing while that flag is set.
    InitDailyDay();
    CalculateNextEndDateTime();
}

void DailyRewardTimeController::InitDailyDay() {
    const auto now = _clock->now();
    if (_model->DailyRewardEndDate() <= 0) {
        _model->SetIsDailyRewardReady(false);
        _model->SetIsDailyRewardClaimed(false);
        earlyClaimDate_ = LocalMidnightOf(now).AddDays(1);
        _model->SetDailyRewardEarlyClaimDate(UnixSecondsOf(earlyClaimDate_));
        return;
    }
    // The end second itself already belongs to the next day. A start before it leaves both flags
    // alone, so a claim made earlier the same day still counts.
    if (UnixSecondsOf(now) >= _model->DailyRewardEndDate()) {
        _model->SetIsDailyRewardReady(false);
        _model->SetIsDailyRewardClaimed(false);
    }
}

void DailyRewardTimeController::CalculateNextEndDateTime() {
    // A window still running keeps its saved dates. After several days away the new window starts
    // at today's midnight, not at the old window's end.
    if (_model->IsDailyRewardReady()) return;
    startDate_ = LocalMidnightOf(_clock->now());
    _model->SetDailyRewardStartDate(UnixSecondsOf(startDate_));
    endDate_ = startDate_.AddDays(1);
    _model->SetDailyRewardEndDate(UnixSecondsOf(endDate_));
    _model->SetIsDailyRewardReady(true);
}

bool DailyRewardTimeController::CanEarlyOpen() const {
    return UnixSecondsOf(_clock->now()) >= _model->DailyRewardEarlyClaimDate();
}

// Reads the saved flag without asking the clock, so the answer changes with a claim or when the
// controller is made again.
bool DailyRewardTimeController::IsDailyRewardTimeAvailable() const { return !_model->IsDailyRewardClaimed(); }

DailyRewardStreakController::DailyRewardStreakController(
    std::shared_ptr<DailyRewardDataModel> model, std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
    std::shared_ptr<DailyRewardEventHandler> eventHandler)
    : _model(std::move(model)), _clock(std::move(clock)), _eventHandler(std::move(eventHandler)) {
    // A full streak must go to 0 before the loss check. In the other order a streak of 30 last
    // claimed three days ago would be recorded as lost.
    SetDailyRewardStreakBorder();
    CalculateDailyRewardStreak();
    if (_eventHandler) claimed_ = _eventHandler->OnRewardClaimed.connect([this] { IncreaseDailyRewardStreak(); });
}

void DailyRewardStreakController::Dispose() { claimed_.disconnect(); }

void DailyRewardStreakController::SetDailyRewardStreakBorder() {
    if (_model->DailyRewardStreak() < MaxDailyIndex) return;
    _model->SetDailyRewardStreak(MinDailyIndex);
    _model->SetDailyRewardIndex(0);
}

void DailyRewardStreakController::CalculateDailyRewardStreak() {
    if (_model->DailyRewardStreak() == 0) {
        // Without a streak there is nothing to lose, so the date just follows the latest start
        // until the first claim writes its own.
        _model->SetDailyRewardLastDateTime(UnixSecondsOf(_clock->now()));
        return;
    }
    if (IsDailyRewardStreakValid()) {
        _model->SetDailyRewardLoseStreak(false);
        return;
    }
    // The streak is copied before the reset wipes it. A streak of 12 last claimed 50 hours ago
    // leaves 12 in the slider's last value, the loss flag set, and index and streak at 0.
    _model->SetDailyRewardSliderLastValue(_model->DailyRewardStreak());
    _model->SetDailyRewardLoseStreak(true);
    ResetDailyRewardStreak();
}

// The limit is 172800 seconds: 172799 since the last claim keeps the streak, 172800 loses it.
bool DailyRewardStreakController::IsDailyRewardStreakValid() const {
    // A last claim in the future (the clock was set back) also holds.
    return UnixSecondsOf(_clock->now()) - _model->DailyRewardLastDateTime() < StreakHoldSeconds;
}

void DailyRewardStreakController::ResetDailyRewardStreak() {
    _model->SetDailyRewardIndex(0);
    _model->SetDailyRewardStreak(0);
}

// The index wraps with the cycle while the streak runs on: index 6 and streak 13 become index 0
// and streak 14. A streak that reaches 30 stays there until the controller is next made.
void DailyRewardStreakController::IncreaseDailyRewardStreak() {
    _model->SetDailyRewardLastDateTime(UnixSecondsOf(_clock->now()));
    _model->SetDailyRewardIndex(_model->DailyRewardIndex() + 1);
    _model->SetDailyRewardStreak(_model->DailyRewardStreak() + 1);
    if (_model->DailyRewardIndex() >= DailyRewardData::DayCount) _model->SetDailyRewardIndex(0);
}

DailyRewardManager::DailyRewardManager(
    std::shared_ptr<DailyRewardTimeController> timeController, std::shared_ptr<DailyRewardDataModel> model,
    std::shared_ptr<const data::CoreDataModel> coreDataModel,
    std::shared_ptr<const map::tutorials::TutorialsContainerRemoteInitializer> tutorialsRemote,
    std::shared_ptr<gameplay::integration::TutorialDataModel> tutorialDataModel)
    : _timeController(std::move(timeController)),
      _model(std::move(model)),
      _coreDataModel(std::move(coreDataModel)),
      _tutorialsRemote(std::move(tutorialsRemote)),
      _tutorialDataModel(std::move(tutorialDataModel)) {}

int DailyRewardManager::GateLevel() const {
    return _tutorialsRemote ? _tutorialsRemote->GetTutorialLevel(TutorialName) : 0;
}

// Without the core data the level counts as 0, which passes only when the gate is not above 0.
bool DailyRewardManager::IsLevelValid() const {
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    return level >= GateLevel();
}

// Asking has a lasting effect: a true answer sets the early-open flag, which makes later calls
// return false. The tutorial mark and the early-claimed flag let DailyRewardOpeningRule go on
// opening the popup for a player still below the gate.
bool DailyRewardManager::EarlyOpenAction() {
    if (_model->DailyRewardEarlyOpen() || _model->IsDailyRewardClaimed() || IsLevelValid() ||
        !_timeController->CanEarlyOpen())
        return false;
    if (_tutorialDataModel) _tutorialDataModel->ShownTutorialsAdd(TutorialName);
    _model->SetDailyRewardEarlyOpen(true);
    _model->SetDailyRewardEarlyClaimed(true);
    return true;
}

bool DailyRewardManager::IsDailyRewardClaimed() const { return _model->IsDailyRewardClaimed(); }

bool DailyRewardManager::IsDailyRewardEarlyClaimed() const { return _model->DailyRewardEarlyClaimed(); }

// With a streak of 6 this looks for level 7. Callers must go by the returned bool, because after a
// miss the getters still give the entry of an earlier hit.
bool DailyRewardBigPackageController::CalculateBigPackageData() {
    const int32_t reached = _model->DailyRewardStreak() + 1;
    for (const auto& entry : GetBigRewardData())
        if (entry.BigDailyRewardLevel == reached) {
            // Points into the data handler's own list, so it holds only while that list is left
            // unchanged.
            found_ = &entry;
            return true;
        }
    return false;
}

const Bundles& DailyRewardBigPackageController::GetAvailableBigDailyReward() const {
    // Static, so that the returned reference stays valid when no entry has been found.
    static const Bundles none;
    return found_ ? found_->ConsumableDataReward : none;
}

const std::vector<DailyRewardBigConsumableData>& DailyRewardBigPackageController::GetBigRewardData() const {
    return _dataHandler->GetBigRewardConsumableDatas();
}

}  // namespace ombrix::features::liveevents::dailyreward
