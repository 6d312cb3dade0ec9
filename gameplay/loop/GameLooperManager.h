#pragma once
// Plays one level of the game scene as seven ordered lists of ticks, copied from the template
// of the loop type the level asks for:
//   1. first-time actions, then the field creation (once per field), then the main loop, each
//      started by the end of the one before;
//   2. the main loop does not repeat by itself: one of its own ticks starts it again, which
//      drops the runner still alive and begins at the first tick;
//   3. the win, lose, play-on and no-possible-moves lists start on request, beside whatever
//      the main loop is doing, under the guards the start operations describe.
// A runner starts each tick's routine (its first step runs at once) and waits for it only when
// the tick asks to be waited for. Runners and tick routines run on the scheduler given at
// construction, belong to the manager and end with it.
//
// A main loop whose pass waits on nothing would restart itself without end inside one frame;
// the manager notices a restart asked for in the frame the pass began without the pass having
// waited, logs it, and lets the new pass begin in the next frame instead.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gameplay/loop/GameLoopBuilder.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/GameLoopType.h"
#include "gameplay/loop/LooperData.h"
#include "match3/model/ports/GameLoopPort.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {
class FrameLoop;
}  // namespace platform

namespace ombrix::gameplay::loop {

class TickRegistry;

// The seven lists, for those who watch which list ran.
enum class GameLoopList { FirstTime, FieldCreation, MainLoop, Win, Lose, PlayOnToGame, NoPossibleMoves };
const char* ToString(GameLoopList list);

// The match-3 scene's controller stops the manager through the board's port when the level is
// left for another scene.
class GameLooperManager final : public match3::GameLooperManager {
public:
    using TickList = GameLoopBuilder::TickList;
    using GameLooperInitializersDictionary = std::map<GameLoopType, GameLoopTemplate>;
    using Handle = std::shared_ptr<platform::Coroutine>;

    // The ticks of the templates are made from `registry` (the game's when none is given).
    GameLooperManager(platform::FrameLoop& loop, platform::RoutineScheduler& scheduler,
                      const TickRegistry* registry = nullptr);
    ~GameLooperManager() override;
    GameLooperManager(const GameLooperManager&) = delete;
    GameLooperManager& operator=(const GameLooperManager&) = delete;

    GameLooperInitializersDictionary gameLoopPrefabs;

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<match3::GameStateManager> gameStateManager);

    void SetGameLoop(GameLoopType gameMode);
    void BuildGameLoop();
    void ForceNewGivenLoopInitialization(GameLoopType gameMode);
    void InitAllTicks();

    void StartFirstTimeActions();
    void StartFieldCreationActions();
    void StartMainGameLoop();
    void StartWinActions();
    void StartLoseActions();
    void StopLoseActions();
    void StartNoPossibleMovesActions();
    void StartPlayOnToGameActions();

    LooperData& GetCurrentLoopData() { return looperData; }
    void SetCurrentLoopData(const LooperData& data) { looperData = data; }
    void ResetLooperData() { looperData.ResetData(); }
    bool GetIsManagerActive() const { return isManagerActive; }
    void SetIsManagerActive(bool active) { isManagerActive = active; }

    void DebugAllTickInfo() const;

    static void IncreaseInteractionLock() { ++_interactionLockCheck; }
    static void DecreaseInteractionLock() { --_interactionLockCheck; }
    static bool CheckIfInteractionsEnded() { return _interactionLockCheck < 1; }
    static int32_t GetInteractionLockValue() { return _interactionLockCheck; }

    // The scene is ending: no start is honoured any more, and every runner and tick routine of the
    // manager stops now rather than when the manager goes (others may still hold it).
    void EndLevel();
    // The scene is being left: the same as EndLevel.
    void StopAllCoroutines() override { EndLevel(); }

    // Releases the lose guard when play goes on.
    void HandleGameStateChange(match3::GameState state);

    // The lists as built from the current template.
    const TickList& loopList() const { return _loopList; }
    const TickList& firstOneTimeActionsList() const { return _firstOneTimeActionsList; }
    const TickList& fieldCreationActionsList() const { return _fieldCreationActionsList; }
    const TickList& winActionsList() const { return _winActionsList; }
    const TickList& loseActionsList() const { return _loseActionsList; }
    const TickList& playOnToGameActionsList() const { return _playOnToGameActionsList; }
    const TickList& noPossibleMovesActionsList() const { return _noPossibleMovesActionsList; }
    const GameLoopBuilder* currentBuilder() const { return currentGameLoopBuilder; }
    bool loseGuard() const { return _duplicateCheck; }

    // Raised as a list's runner starts.
    platform::Event<GameLoopList> onListStarted;

private:
    // One run of a list. A waited tick suspends it; the tick's routine resumes it in the pass in
    // which the routine ends, so a list goes on in the same frame as its waited tick finishes.
    struct RunState {
        GameLoopList which = GameLoopList::MainLoop;
        TickList ticks;
        size_t next = 0;
        bool stopped = false;
        bool suspended = false;
        // The routine that holds a deferred start until the next frame.
        Handle handle;
    };

    static std::shared_ptr<RunState> StartRunner(const TickList& ticks, GameLoopList which);
    void Advance(const std::shared_ptr<RunState>& state);
    static platform::Routine Deferred(std::weak_ptr<RunState> state, GameLooperManager* self);
    static platform::Routine Watched(platform::Routine tick, std::shared_ptr<RunState> state, GameLooperManager* self);
    void Stop(const std::shared_ptr<RunState>& state);
    void Finished(GameLoopList which);
    Handle* CurrentSlot(GameLoopList which);
    int64_t FrameNumber() const;
    std::function<bool()> AliveTest() const;

    static inline int32_t _interactionLockCheck = 0;

    platform::FrameLoop& loop_;
    platform::RoutineScheduler& scheduler_;
    const TickRegistry* registry_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    LooperData looperData;
    LooperData lastUsedLooperData;
    bool isManagerActive = true;
    std::unique_ptr<GameLoopBuilder> currentGameLoopBuilderObj;
    GameLoopBuilder* currentGameLoopBuilder = nullptr;
    std::vector<std::unique_ptr<GameLoopBuilder>> retiredBuilders_;

    TickList _loopList;
    TickList _firstOneTimeActionsList;
    TickList _fieldCreationActionsList;
    TickList _winActionsList;
    TickList _loseActionsList;
    TickList _playOnToGameActionsList;
    TickList _noPossibleMovesActionsList;

    Handle _currentLoopTick;
    Handle _currentPreActionTick;
    Handle _currentFieldCreationActionTick;
    Handle _currentWinTick;
    Handle _currentTick;
    Handle _currentPlayOnToGameTick;

    // Held weakly: the scene's container holds the manager, and a strong hold back would keep
    // the whole scene alive.
    std::weak_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<match3::GameStateManager> _gameStateManager;
    platform::Connection gameStateChange_;
    bool _isGameWinActionsStarted = false;
    std::shared_ptr<RunState> _mainGameLoop;
    bool _duplicateCheck = false;
    std::shared_ptr<RunState> _loseActionsCor;
    Handle _currentLoseActionCor;
    bool _isNoPossibleMovesActionsStarted = false;
    Handle _noPossibleMovesActionsCor;

    // The frame the current main-loop pass began in, and whether it has waited on a tick since.
    int64_t mainPassFrame_ = -1;
    bool mainPassWaited_ = false;
    bool endlessLoopReported_ = false;
};

}  // namespace ombrix::gameplay::loop
