/*
 * Runs the main loop's decisions as coroutines that a tick list steps through. One goal check,
 * IsLevelComplete, serves two ticks: TickCheckLevelWin asks it about a finished field to choose
 * between the win and the next field, and its subclass asks it again during a loss. The outcome is
 * passed on by calls to the loop manager, which the ticks hold weakly, so a check that finds the
 * manager gone ends without starting anything. The other ticks hold their list for a group of
 * interactions or fire the signal that continues play.
 */
#include "gameplay/loop/ticks/MainLoopTicks.h"

#include <cstdio>
#include <ctime>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/GameLooperManager.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::loop {

namespace {

constexpr const char* SwipeSound = "BoardSwipeSound";

// Gives 0.0 while there is no main frame loop, so a wait measured then is logged as 0.00 seconds.
double EngineTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

// The wall clock of the device as "HH:MM:SS".
std::string LocalTime() {
    // The clock counts microseconds and the division drops the fraction: 1,500,000 becomes second
    // 1.
    const std::time_t seconds = static_cast<std::time_t>(platform::ambientClock().wallMicros() / 1000000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return text;
}

}  // namespace

void TickWaitForInteraction::Construct(std::shared_ptr<InteractionGroups> interactionManager) {
    _interactionManager = std::move(interactionManager);
}

void TickWaitForInteraction::ReadSettings(const platform::Json& entry) {
    // A missing or non-string setting leaves the group name as it was.
    if (const auto found = entry.find("interactionString"); found != entry.end() && found->is_string())
        interactionString = found->get<std::string>();
}

// The group is asked before the first yield, so an idle group, or no manager at all, writes both
// log lines in the same step. Otherwise it is asked again each time the routine is resumed.
platform::Routine TickWaitForInteraction::Tick() {
    const double start = EngineTime();
    platform::Log::info("Starting to wait TickWaitForInteraction for interaction '" + interactionString + "'   |   (" +
                        LocalTime() + ")");
    while (_interactionManager && _interactionManager->IsAnyInteractionRunning(interactionString)) co_yield nullptr;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", EngineTime() - start);
    platform::Log::info("Finished waiting TickWaitForInteraction for interaction '" + interactionString + "'   |   (" +
                        LocalTime() + ")   |   (Total Duration: " + seconds + ")");
}

void TickCheckLevelWin::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                  std::shared_ptr<integration::ILevelDataProvider> levelDataProvider,
                                  std::shared_ptr<loop::GameLooperManager> gameLooperManager,
                                  std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<match3::AudioController> audioController) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _levelDataProvider = std::move(levelDataProvider);
    GameLooperManager = gameLooperManager;
    _signalBus = std::move(signalBus);
    _audioController = std::move(audioController);
}

// The field's place is found by pointer identity and must equal MaxFieldIndex before any goal is
// read. With three fields and MaxFieldIndex 2, a current field at place 1 gives false at once. One
// null or unfinished entry is enough to refuse the win.
bool TickCheckLevelWin::IsLevelComplete() const {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    if (!data || !data->CurrentField || !_levelDataProvider) return false;
    int32_t index = -1;
    for (size_t i = 0; i < data->AllFields.size(); ++i)
        if (data->AllFields[i] == data->CurrentField) {
            index = static_cast<int32_t>(i);
            break;
        }
    if (index != data->MaxFieldIndex) return false;
    const auto entries = _levelDataProvider->GetMissionEntries(index);
    if (!entries) return false;
    for (const auto& entry : *entries)
        if (!entry || !entry->IsMissionCompleted()) return false;
    return true;
}

platform::Routine TickCheckLevelWin::Tick() {
    // Fired before the level is judged, so listeners hear of the last field as well as of those
    // before it, even if the manager is gone.
    if (_signalBus) _signalBus->TryFire(signals::OmbSignalOnFieldWin{});
    const auto manager = GameLooperManager.lock();
    if (!manager) co_return;
    if (IsLevelComplete()) {
        platform::Log::info("All fields' goals are completed, starting win actions!");
        manager->StartWinActions();
        co_return;
    }
    platform::Log::info("Current field is completed, showing next field!");
    manager->StartFieldCreationActions();
    if (_audioController) _audioController->PlayOneShot(match3::BoardSoundBank, SwipeSound);
}

platform::Routine TickCheckIfLoseToWin::Tick() {
    // An incomplete level ends the tick silently and the lose list goes on to its next step.
    if (!IsLevelComplete()) co_return;
    const auto manager = GameLooperManager.lock();
    if (!manager) co_return;
    platform::Log::info(
        "Game was lose, but now it is win after we have waited for existing actions such as board not stable, flying "
        "mission inouts, exploding powerups or powerup mixes, etc... Starting win actions now!");
    // The win list is started first, because the second call stops the list this routine belongs
    // to; nothing that must still run may follow it.
    manager->StartWinActions();
    manager->StopLoseActions();
}

void TickFireContinueGameplayEvent::Construct(std::shared_ptr<platform::SignalBus> signalBus) {
    _signalBus = std::move(signalBus);
}

platform::Routine TickFireContinueGameplayEvent::Tick() {
    if (_signalBus) _signalBus->TryFire(signals::SignalContinueGameplay{});
    co_return;
}

void RegisterMainLoopTicks(TickRegistry& registry) {
    registry.Register<TickWaitForInteraction>("TickWaitForInteraction");
    registry.Register<TickCheckLevelWin>("TickCheckLevelWin");
    registry.Register<TickCheckIfLoseToWin>("TickCheckIfLoseToWin");
    registry.Register<TickFireContinueGameplayEvent>("TickFireContinueGameplayEvent");
}

}  // namespace ombrix::gameplay::loop
