/*
 * Announces the outcome of a level to the rest of the game, mostly by firing one signal on the
 * shared bus and finishing at once. The lose trigger also changes the game state, and the win
 * event takes its values from the level-end record, so that record has to be filled earlier. One
 * tick additionally reports selected levels to analytics, after a milestone test and a check
 * against the stored won level.
 */
#include "gameplay/loop/ticks/LevelEventTicks.h"

#include <utility>

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::gameplay::loop {

namespace {

// From here on every multiple of this is a milestone too.
constexpr int32_t milestoneStep = 50;
// Level 50 is already in the fixed set, so the first level the step rule adds is 100.
constexpr int32_t firstSteppedMilestone = 51;

}  // namespace

platform::Routine TickLogGameWin::Tick() {
    _signalBus->Fire(signals::IGameplayEvents::OnGameWin{});
    platform::Log::info("Game Win!");
    co_return;
}

// Logs only: no signal is fired and the game state stays as it is, since the level may still turn
// into a win.
platform::Routine TickLogGameLose::Tick() {
    platform::Log::info(
        "Game Lose, but still can be win, will wait for existing actions (board not stable, mission in outs, exploding "
        "powerups etc.)");
    co_return;
}

void TickOnGameLoseTrigger::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<integration::GameStateManager> gameStateManager) {
    _signalBus = std::move(signalBus);
    _gameStateManager = std::move(gameStateManager);
}

platform::Routine TickOnGameLoseTrigger::Tick() {
    // The signal goes out before the state changes, so a listener called during Fire does not yet
    // find the Lose state set by this tick.
    _signalBus->Fire(signals::IGameplayEvents::OnGameLose{});
    _gameStateManager->SetGameState(integration::GameState::Lose);
    co_return;
}

void TickTriggerGameWinEvent::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                        std::shared_ptr<LevelEndDataCarrier> levelEndDataCarrier) {
    _signalBus = std::move(signalBus);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

platform::Routine TickTriggerGameWinEvent::Tick() {
    // Works on a copy of the record. With no record in the carrier a default one is used, so the
    // event is fired in either case.
    const LevelEndData ended = _levelEndDataCarrier->Data ? *_levelEndDataCarrier->Data : LevelEndData{};
    signals::IGameWinEvent::GameWinEvent event;
    event.LevelCode = signals::IGameWinEvent::GameWinEvent::LevelCodeOf(ended.level, ended.revisionNumber);
    event.remainigMove = ended.remainingMove;
    event.currentLevel = ended.level;
    _signalBus->Fire(event);
    co_return;
}

platform::Routine TickTriggerLevelLoseEvent::Tick() {
    _signalBus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents{});
    co_return;
}

platform::Routine TickTriggerDataSynchronizeEvent::Tick() {
    platform::Log::info("TickTriggerDataSynchronizeEvent Begin");
    _signalBus->Fire(signals::IUpdateNakamaUserData::UpdataNakamaUserData{});
    // Marks the return of Fire, not the end of any work a listener may have started and left
    // running.
    platform::Log::info("TickTriggerDataSynchronizeEvent End");
    co_return;
}

const std::set<int32_t>& TickSendGameWinEvent::milestoneLevels() {
    // Built on the first call and shared by later ones. The gaps count: 40 is not a milestone.
    static const std::set<int32_t> levels{1, 10, 20, 30, 50};
    return levels;
}

void TickSendGameWinEvent::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<AppsFlyerAnalyticsEvent> appsFlyerAnalyticsEvent,
                                     std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _signalBus = std::move(signalBus);
    _appsFlyerAnalyticsEvent = std::move(appsFlyerAnalyticsEvent);
    _coreDataModel = std::move(coreDataModel);
}

bool TickSendGameWinEvent::ShouldSendLevelEvent(int32_t level) {
    if (milestoneLevels().count(level) != 0) return true;
    // For example, 100 passes because 100 % 50 is 0, while 75 leaves 25 and fails. Level 50 never
    // gets this far, as the set has already accepted it.
    return level >= firstSteppedMilestone && level % milestoneStep == 0;
}

platform::Routine TickSendGameWinEvent::Tick() {
    // Fired for every win, ahead of the milestone test, which limits only the analytics event
    // below.
    _signalBus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
    const int32_t level = _coreDataModel->currentLevel();
    if (!ShouldSendLevelEvent(level)) co_return;
    // For anyone but a test user the stored won level must equal the current one: at level 20 a
    // stored 19 sends nothing. A missing preference reads as 0, which matches no milestone, since
    // the lowest is 1.
    if (!_coreDataModel->isTestUser() && platform::PlayerPrefs::GetInt(WonLevelsKey, 0) != level) co_return;
    using systems::analytics::analyticsevent::EventListsData;
    // The level is part of the event's name, so level 100 is sent as "VM_Level_100_Completed" and
    // each milestone is an event of its own.
    _appsFlyerAnalyticsEvent->adapter->SendEvent(systems::analytics::analyticsevent::EventData(
        "VM_Level_" + std::to_string(level) + "_Completed",
        std::make_shared<EventListsData::TextList>(EventListsData::TextList{{"DefaultValue", "1"}}), nullptr, nullptr));
}

void TickQALogs::ReadSettings(const platform::Json& entry) {
    const auto found = entry.find("tag");
    // A missing tag, or one that is not a string, leaves the present value in place instead of
    // failing.
    if (found != entry.end() && found->is_string()) tag = found->get<std::string>();
}

platform::Routine TickQALogs::Tick() {
    _qaLogger->CreateQALog("TickQALogs", tag);
    co_return;
}

void RegisterLevelEventTicks(TickRegistry& registry) {
    registry.Register<TickLogGameWin>("TickLogGameWin");
    registry.Register<TickLogGameLose>("TickLogGameLose");
    registry.Register<TickOnGameLoseTrigger>("TickOnGameLoseTrigger");
    registry.Register<TickTriggerGameWinEvent>("TickTriggerGameWinEvent");
    registry.Register<TickTriggerLevelLoseEvent>("TickTriggerLevelLoseEvent");
    registry.Register<TickTriggerDataSynchronizeEvent>("TickTriggerDataSynchronizeEvent");
    registry.Register<TickSendGameWinEvent>("TickSendGameWinEvent");
    registry.Register<TickQALogs>("TickQALogs");
}

}  // namespace ombrix::gameplay::loop
