#include "gameplay/loop/GameLooperManager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "gameplay/loop/TickRegistry.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::loop {

const char* ToString(GameLoopList list) {
    switch (list) {
        case GameLoopList::FirstTime: return "first-time";
        case GameLoopList::FieldCreation: return "field creation";
        case GameLoopList::MainLoop: return "main loop";
        case GameLoopList::Win: return "win";
        case GameLoopList::Lose: return "lose";
        case GameLoopList::PlayOnToGame: return "play-on back to game";
        case GameLoopList::NoPossibleMoves: return "no possible moves";
    }
    return "";
}

GameLooperManager::GameLooperManager(platform::FrameLoop& loop, platform::RoutineScheduler& scheduler,
                                     const TickRegistry* registry)
    : loop_(loop), scheduler_(scheduler), registry_(registry ? registry : &TickRegistry::Game()) {}

GameLooperManager::~GameLooperManager() {
    *alive_ = false;
    scheduler_.StopAll(this);
}

void GameLooperManager::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                                  std::shared_ptr<match3::GameStateManager> gameStateManager) {
    _instantiator = std::move(instantiator);
    _gameStateManager = std::move(gameStateManager);
    gameStateChange_.disconnect();
    if (_gameStateManager)
        gameStateChange_ = _gameStateManager->OnGameStateChange.connect(
            [this](match3::GameState state) { HandleGameStateChange(state); });
}

void GameLooperManager::SetGameLoop(GameLoopType gameMode) {
    const auto entry = gameLoopPrefabs.find(gameMode);
    if (entry == gameLoopPrefabs.end()) {
        platform::Log::error(fmt::format(
            "Given level mode's : {0} Game Looper Prefab is not added to GameLooperManager -> GameLooperPrefabs! "
            "Please add required Prefab!",
            ToString(gameMode)));
        return;
    }
    currentGameLoopBuilder = nullptr;
    // Routines of the old template's ticks may still be running: its ticks stay alive with the
    // manager rather than die under them.
    if (currentGameLoopBuilderObj) retiredBuilders_.push_back(std::move(currentGameLoopBuilderObj));
    try {
        const auto instantiator = _instantiator.lock();
        if (!instantiator) throw std::runtime_error("the manager was given no instantiator");
        currentGameLoopBuilderObj = entry->second.Instantiate(*registry_, *instantiator);
        currentGameLoopBuilder = currentGameLoopBuilderObj.get();
        currentGameLoopBuilder->CheckValidateAndInitializeBuilder();
    } catch (const std::exception& error) {
        platform::Log::error(fmt::format(
            "Error while gettin BaseGameLooper from CurrentGameLoopBuilderObj! CurrentGameLoopBuilderObj name is : "
            "{0}. Please check the prefab for corresponding Game Mode : {1}! Error : {2}",
            entry->second.name, ToString(gameMode), error.what()));
    }
}

void GameLooperManager::BuildGameLoop() {
    if (!currentGameLoopBuilder) {
        platform::Log::error("CurrentGameLoopBuilder is null! Cannot build GameLoop!");
        return;
    }
    for (auto* list : {&_loopList, &_firstOneTimeActionsList, &_fieldCreationActionsList, &_winActionsList,
                       &_loseActionsList, &_playOnToGameActionsList, &_noPossibleMovesActionsList})
        list->clear();
    currentGameLoopBuilder->BuildLooper(_loopList);
    currentGameLoopBuilder->BuildFirstTimeActions(_firstOneTimeActionsList);
    currentGameLoopBuilder->BuildFieldCreationActions(_fieldCreationActionsList);
    currentGameLoopBuilder->BuildWinActions(_winActionsList);
    currentGameLoopBuilder->BuildLoseActions(_loseActionsList);
    currentGameLoopBuilder->BuildPlayOnToGameActions(_playOnToGameActionsList);
    currentGameLoopBuilder->BuildNoPossibleMovesActions(_noPossibleMovesActionsList);
}

void GameLooperManager::ForceNewGivenLoopInitialization(GameLoopType gameMode) {
    SetGameLoop(gameMode);
    BuildGameLoop();
}

void GameLooperManager::InitAllTicks() {
    for (const auto* list : {&_loopList, &_firstOneTimeActionsList}) {
        for (const auto& tick : *list) {
            try {
                tick->InitTick();
            } catch (const std::exception& error) {
                platform::Log::error("Error while Initializing Tick : " + tick->ToString() +
                                     "! Error : " + error.what());
            }
        }
    }
}

int64_t GameLooperManager::FrameNumber() const { return loop_.time().frameCount(); }

GameLooperManager::Handle* GameLooperManager::CurrentSlot(GameLoopList which) {
    switch (which) {
        case GameLoopList::MainLoop: return &_currentLoopTick;
        case GameLoopList::FirstTime: return &_currentPreActionTick;
        case GameLoopList::FieldCreation: return &_currentFieldCreationActionTick;
        case GameLoopList::Win: return &_currentWinTick;
        // The lose and no-possible-moves lists share one slot.
        case GameLoopList::Lose:
        case GameLoopList::NoPossibleMoves: return &_currentTick;
        case GameLoopList::PlayOnToGame: return &_currentPlayOnToGameTick;
    }
    return &_currentTick;
}

std::function<bool()> GameLooperManager::AliveTest() const {
    const std::weak_ptr<bool> alive = alive_;
    return [alive] {
        const auto held = alive.lock();
        return held && *held;
    };
}

// A tick's routine as the manager runs it: when the tick's own routine ends, the list that waits
// for it goes on at once, in the same pass. The routine keeps its run alive while it waits.
platform::Routine GameLooperManager::Watched(platform::Routine tick, std::shared_ptr<RunState> state,
                                             GameLooperManager* self) {
    co_yield tick;
    if (state->stopped || !state->suspended) co_return;
    state->suspended = false;
    self->Advance(state);
}

platform::Routine GameLooperManager::Deferred(std::weak_ptr<RunState> state, GameLooperManager* self) {
    co_yield nullptr;
    if (const auto held = state.lock(); held && !held->stopped) self->Advance(held);
}

void GameLooperManager::Advance(const std::shared_ptr<RunState>& state) {
    if (state->next == 0) {
        if (state->which == GameLoopList::MainLoop) {
            mainPassFrame_ = FrameNumber();
            mainPassWaited_ = false;
        }
        onListStarted.raise(state->which);
    }
    while (!state->stopped && state->next < state->ticks.size()) {
        const auto tick = state->ticks[state->next++];
        const bool wait = tick->willWait();
        auto running = scheduler_.Start(Watched(tick->Tick(), state, this).share(), AliveTest(), this);
        *CurrentSlot(state->which) = running;
        if (state->which == GameLoopList::Lose) _currentLoseActionCor = running;
        if (state->which == GameLoopList::NoPossibleMoves) _noPossibleMovesActionsCor = running;
        // The tick's first step may have stopped this very run (a restart of the main loop, a win
        // stopping the lose list): nothing more of it runs then.
        if (state->stopped) return;
        if (wait && !running->done()) {
            if (state->which == GameLoopList::MainLoop) mainPassWaited_ = true;
            state->suspended = true;
            return;
        }
    }
    if (state->stopped) return;
    *CurrentSlot(state->which) = nullptr;
    state->stopped = true;  // the run is over: a late resume must not end it twice
    Finished(state->which);
}

void GameLooperManager::Finished(GameLoopList which) {
    switch (which) {
        case GameLoopList::FirstTime: StartFieldCreationActions(); return;
        case GameLoopList::FieldCreation: StartMainGameLoop(); return;
        case GameLoopList::MainLoop: lastUsedLooperData = LooperData(); return;
        default: return;
    }
}

std::shared_ptr<GameLooperManager::RunState> GameLooperManager::StartRunner(const TickList& ticks, GameLoopList which) {
    auto state = std::make_shared<RunState>();
    state->which = which;
    state->ticks = ticks;
    return state;
}

void GameLooperManager::Stop(const std::shared_ptr<RunState>& state) {
    if (!state) return;
    state->stopped = true;
    if (state->handle) scheduler_.Stop(state->handle);
}

void GameLooperManager::StartFirstTimeActions() {
    if (!isManagerActive) return;
    Advance(StartRunner(_firstOneTimeActionsList, GameLoopList::FirstTime));
}

void GameLooperManager::StartFieldCreationActions() {
    if (!isManagerActive) return;
    Advance(StartRunner(_fieldCreationActionsList, GameLoopList::FieldCreation));
}

void GameLooperManager::StartMainGameLoop() {
    if (!isManagerActive) return;
    // A pass that began in this frame and never waited would begin again at once, and so on
    // without end: its next pass waits for the next frame.
    const bool endless = _mainGameLoop && mainPassFrame_ == FrameNumber() && !mainPassWaited_;
    if (endless && !endlessLoopReported_) {
        platform::Log::error(
            "The main game loop restarted within one frame without waiting on any tick; "
            "its next pass starts in the next frame. The main loop needs a tick that waits.");
        endlessLoopReported_ = true;
    }
    if (!endless) endlessLoopReported_ = false;
    const auto previous = std::move(_mainGameLoop);
    _mainGameLoop = nullptr;
    Stop(previous);
    // Remembered before its first step runs, so a restart asked for in that step stops this one.
    auto state = StartRunner(_loopList, GameLoopList::MainLoop);
    _mainGameLoop = state;
    if (endless) {
        state->handle = scheduler_.Start(Deferred(state, this).share(), AliveTest(), this);
        return;
    }
    Advance(state);
}

void GameLooperManager::StartWinActions() {
    if (!isManagerActive) return;
    if (_isGameWinActionsStarted) {
        platform::Log::warning("Warning! Game win actions already started, returning...");
        return;
    }
    if (_gameStateManager && _gameStateManager->CurrentGameState() == match3::GameState::Win) {
        platform::Log::warning("Warning! Current game state is already Win, returning...");
        return;
    }
    _isGameWinActionsStarted = true;
    if (_gameStateManager) _gameStateManager->SetGameState(match3::GameState::Win);
    platform::Log::info("Starting Win Actions...");
    StopLoseActions();
    Advance(StartRunner(_winActionsList, GameLoopList::Win));
}

void GameLooperManager::StartLoseActions() {
    if (!isManagerActive || _duplicateCheck) return;
    _duplicateCheck = true;
    // Remembered before its first step runs, so a win asked for in that step stops it.
    _loseActionsCor = StartRunner(_loseActionsList, GameLoopList::Lose);
    Advance(_loseActionsCor);
}

void GameLooperManager::StopLoseActions() {
    if (_currentLoseActionCor) scheduler_.Stop(_currentLoseActionCor);
    _currentLoseActionCor = nullptr;
    _currentTick = nullptr;
    Stop(_loseActionsCor);
}

void GameLooperManager::StartNoPossibleMovesActions() {
    if (!isManagerActive || _isNoPossibleMovesActionsStarted) return;
    _isNoPossibleMovesActionsStarted = true;
    Advance(StartRunner(_noPossibleMovesActionsList, GameLoopList::NoPossibleMoves));
}

void GameLooperManager::StartPlayOnToGameActions() {
    if (!isManagerActive) return;
    StopLoseActions();
    _duplicateCheck = false;
    Advance(StartRunner(_playOnToGameActionsList, GameLoopList::PlayOnToGame));
}

void GameLooperManager::EndLevel() {
    isManagerActive = false;
    Stop(_mainGameLoop);
    Stop(_loseActionsCor);
    scheduler_.StopAll(this);
    // A stopped routine keeps what its step held (a board, a tick) while a handle holds it, and
    // the scene's container holds the manager: the level lets go of them all.
    for (Handle* handle :
         {&_currentLoopTick, &_currentPreActionTick, &_currentFieldCreationActionTick, &_currentWinTick, &_currentTick,
          &_currentPlayOnToGameTick, &_currentLoseActionCor, &_noPossibleMovesActionsCor})
        *handle = nullptr;
    _mainGameLoop = nullptr;
    _loseActionsCor = nullptr;
}

void GameLooperManager::HandleGameStateChange(match3::GameState state) {
    // Play goes on again either way: by the set-state tick (`Play`) or when the popups that
    // paused the level have closed, or a play-on has given moves back (`Resume`).
    if (state == match3::GameState::Play || state == match3::GameState::Resume) _duplicateCheck = false;
}

void GameLooperManager::DebugAllTickInfo() const {
    for (const auto& tick : _loopList) {
        try {
            platform::Log::error(tick->DebugInfo());
        } catch (const std::exception&) {
        }
    }
}

}  // namespace ombrix::gameplay::loop
