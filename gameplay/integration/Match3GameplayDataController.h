#pragma once
// The game scene's keeper of the level's counters. When the level initializer announces the
// record it makes the level's model with the record's move limit and starts counting play time
// (the game clock's time, popups included, until the controller goes). It keeps the level's fail count and
// the tap-to-skip flag, passes a new move count on to the board's move limit unless the level is
// won, and tells the in-level boosters whether they may be used now: only on a stable board of
// a level neither won nor lost.
//
// Everything that reads the model runs after the announcement; before it there is no model, and
// the readers answer as for a fresh one (0 moves, no tap to skip) rather than fail.
#include <cstdint>
#include <memory>

#include "gameplay/integration/GameplayData.h"
#include "gameplay/integration/LevelInitializer.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::integration {

class ICanUseBooster {
public:
    virtual ~ICanUseBooster() = default;
    virtual bool CanUseBooster() const = 0;
};

class Match3GameplayDataController : public ICanUseBooster {
public:
    // A level record without a move limit plays with the board's default count.
    static constexpr int32_t DefaultMoveCount = 15;

    Match3GameplayDataController() = default;
    ~Match3GameplayDataController() override;
    Match3GameplayDataController(const Match3GameplayDataController&) = delete;
    Match3GameplayDataController& operator=(const Match3GameplayDataController&) = delete;

    // Subscribes to the announcement and to the tap-to-skip signal (each service may be absent).
    void Construct(std::shared_ptr<ILevelInitializer<match3::ScriptableLevel>> levelInitializer,
                   std::shared_ptr<match3::GameStateManager> gameStateManager,
                   std::shared_ptr<platform::SignalBus> signalBus);
    // Ends both subscriptions and the play-time counter.
    void OnDestroy();

    void OnLevelDataLoaded(const match3::ScriptableLevel& level);
    virtual int32_t GetTotalMoveCount() const;
    virtual int32_t GetRemainingMoveCount() const;
    virtual void SetRemainingMoveCount(int32_t amount);
    virtual void TryIncreaseGameFailCountForLevel() { ++_levelFailCount; }
    int32_t GetLevelFailCount() const { return _levelFailCount; }
    void SetCoinWon(int32_t coins);
    void OnTapToSkipActivated() { SetTapToSkipActivated(true); }
    virtual bool GetTapToSkipActivated() const;
    virtual void SetTapToSkipActivated(bool value);
    bool CanUseBooster() const override;

    const std::shared_ptr<GameplayDataModel>& gameplayDataModel() const { return _gameplayDataModel; }

    platform::Event<int32_t> OnMoveAmountChanged;

private:
    void StopPlayTime();

    std::shared_ptr<GameplayDataModel> _gameplayDataModel;
    std::shared_ptr<ILevelInitializer<match3::ScriptableLevel>> _levelInitializer;
    std::shared_ptr<match3::GameStateManager> _gameStateManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    int32_t _levelFailCount = 0;

    platform::Connection levelLoaded_;
    platform::SignalSubscription tapToSkip_;
};

}  // namespace ombrix::gameplay::integration
