#pragma once
// The end of a won board, played on the board itself:
//   1. once the board is stable, the win coins are granted in one transaction; everything after
//      that is show, which a tap on the tap-to-skip screen (or the watchdog) cuts short;
//   2. the moves counter counts down while each planned move flies as a particle from the
//      counter to its cell and turns the plain chip there into a bomb, rocket or propeller;
//   3. moves that found no cell count down one by one, each a coin on the counter;
//   4. every power-up piece on the board is set off, pass by pass, one piece at a time; each
//      counted piece that starts to go off during the conversion or the first pass flies its
//      coins (disco 5, bomb 2, rocket and propeller 1) to the coin counter;
//   5. the board is hidden upward and killed.
// The one tricky case: a piece that no pass sets off (emitted as Generated) keeps the passes
// going; the watchdog, started after the first pass, fires the skip 8 s later.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "gameplay/integration/win/WinCoins.h"
#include "gameplay/loop/OnGameWinGiveCoins.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ticks/WaitTicks.h"
#include "gameplay/loop/ticks/WinPresentationTicks.h"
#include "match3/model/contents/SlotContent.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace ombrix::gameplay::match3 {
class Field;
class HitContext;
class LevelGameplay;
class PowerUpSpawner;
class Slot;
class UIAndWorldCameraPosExchanger;
namespace pieces {
class BombChipBase;
}
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::loop {

// The scene's objects the win sequence flies between, bound once by the game scene: the moves
// counter the particles start from, the coin counter the coins land on, the particle template,
// the parent the particles are made under (the scene's root when none), the world camera that
// tells a piece's screen side, and the conversion from the board's camera to the particles'.
struct GameWinActionsSceneObjects {
    platform::Ref<platform::Transform> movesLeftText;
    platform::Ref<platform::Transform> targetCoinTransform;
    std::shared_ptr<const platform::GameObject> flyParticlePrefab;
    platform::Ref<platform::Transform> particleParent;
    platform::Ref<platform::Camera> mainCamera;
    // None: the particles fly in the board's own space.
    std::shared_ptr<match3::UIAndWorldCameraPosExchanger> uiAndWorldCameraPosExchanger;
    // Called as the win sequence begins: the two counters' places are read only from then on, so
    // whatever keeps them where the counters are drawn needs to work only from then on (none: they
    // stand where they were set).
    std::function<void()> followCounters;
};

class TickGameWinActions final : public TickBase, public ITickSettings {
public:
    // Every emit type but Generated: pieces of matches, scripts and spawners are set off here.
    static constexpr int32_t hitBombMask = -3;
    static constexpr const char* HitBombsSource = "TickGameWinActions_HitBombs";

    float maxDurationForRemainingMovesConversion = 8.0f;
    float particleFlightDuration = 0.5f;
    float waitBetweenParticleFlights = 0.035f;
    float waitBetweenBombExplosions = 0.05f;

    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                   std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<GameWinActionsSceneObjects> sceneObjects,
                   std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                   std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> convertController,
                   std::shared_ptr<integration::GameWinCoinInOut::Pool> inOutPool,
                   std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> calculateCoinsToGiveOnWin,
                   std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<OnGameWinGiveCoins> onGameWinGiveCoins,
                   std::shared_ptr<WinCoinPoolsRoot> objectPoolsRoot);
    ~TickGameWinActions() override;
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;

    bool IsTapToSkipActivated() const;
    // The next piece a pass sets off: the last visible power-up, in the board's slot order, that
    // is not going off already and whose emit type shares a bit with the mask; none when none.
    std::shared_ptr<match3::SlotContent> GetBomb() const;
    // The coins a counted piece flies: disco 5, bomb 2, rocket 1, propeller 1, others 0.
    static int32_t CoinsFor(const match3::SlotContent& piece);

    int32_t flyingParticleCount() const { return _flyingParticleCount; }
    size_t particleCount() const { return particleObjectsList.size(); }
    bool ListensForTap() const { return tapped_.active(); }
    bool WatchdogStarted() const { return static_cast<bool>(_timeoutWatchdog); }

private:
    void OnTapToSkipActivated();
    void OnSlotContentDestroyed(match3::SlotContent& piece, match3::HitContext* hit);
    void FlyParticle(const std::shared_ptr<match3::Slot>& target, const std::string& key);
    void OnParticleFlyFinished(const std::shared_ptr<match3::Slot>& target, const std::string& key);
    platform::Routine HitBombs();
    platform::Routine TimeOutWatchDog();
    void StopWatchdog();
    bool AnyPowerUpOnBoard() const;
    void CollectPowerUpsOnBoard();
    void CountForCoins(const std::shared_ptr<match3::SlotContent>& piece);
    bool CountedForCoins(const match3::SlotContent& piece) const;
    bool OnLeftOfScreen(const match3::SlotContent& piece, platform::Vector3& start) const;
    platform::Vector3 ToParticleSpace(platform::Vector3 world) const;
    // A place on the board in the world, through the board's root.
    platform::Vector3 OnBoard(platform::Vector2 local) const;
    // Where a cell stands: its renderer's place, or without one its place on the board.
    platform::Vector3 WorldOf(const match3::Slot& slot) const;

    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<Match3GameplayDataController> _gameplayDataController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<GameWinActionsSceneObjects> _sceneObjects;
    std::shared_ptr<match3::PowerUpSpawner> _powerUpSpawner;
    std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> _convertController;
    std::shared_ptr<integration::GameWinCoinInOut::Pool> _inOutPool;
    std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> _calculateCoinsToGiveOnWin;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<OnGameWinGiveCoins> _onGameWinGiveCoins;
    std::shared_ptr<WinCoinPoolsRoot> _objectPoolsRoot;

    std::shared_ptr<match3::Field> _field;
    std::shared_ptr<match3::LevelGameplay> _gameplay;
    // By address, held weakly: a piece made later at the address of a counted one that has gone
    // is not counted.
    std::map<const match3::SlotContent*, std::weak_ptr<match3::SlotContent>> powerUpsToGrantCoinFor;
    int32_t _flyingParticleCount = 0;
    std::vector<platform::Ref<platform::GameObject>> particleObjectsList;
    std::vector<std::shared_ptr<platform::Tween>> particleTweens_;
    std::vector<platform::Ref<integration::GameWinCoinInOut>> coinInOuts;
    std::shared_ptr<platform::Coroutine> _hitBombsCor;
    std::shared_ptr<platform::Coroutine> _timeoutWatchdog;
    platform::SignalSubscription tapped_;
    platform::Connection destroyed_;
    // Ends with the tick: what the tick started stops with it instead of outliving it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

void RegisterGameWinActionsTicks(TickRegistry& registry);

}  // namespace ombrix::gameplay::loop
