/*
 * Plays the show after a won level: leftover moves become power-ups or coins, the power-ups are
 * set off, and the board is hidden and killed. Tick drives it as one routine; HitBombs and
 * TimeOutWatchDog run beside it on the scheduler, while tween, event and signal callbacks come
 * back into the same object. The main loops also watch the tap-to-skip flag, which is kept in the
 * shared data controller, and OnTapToSkipActivated clears what is in flight. Power-ups send coins
 * only if they were recorded in powerUpsToGrantCoinFor before the explosions began.
 */
#include "gameplay/loop/ticks/GameWinActions.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/gameplay/ExternalTask.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/ILevelScriptOrdered.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/ports/CameraConversionPort.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::loop {

namespace {

namespace m3 = match3;
using GameWinState = m3::LevelGameplay::State;

constexpr const char* WinSoundBank = "WinScreenSounds";
constexpr const char* MovesParticleSound = "MovesParticle";
constexpr const char* PowerUpSpawnSound = "PowerUpSpawn";
constexpr float FirstPassDelay = 0.2f;
constexpr float PassStableDuration = 0.25f;

double GameWinEngineTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

const char* GameWinBool(bool value) { return value ? "True" : "False"; }

// An explosion pass's hold on the board, released however the pass ends.
struct GameWinTaskRelease {
    explicit GameWinTaskRelease(std::shared_ptr<m3::ExternalTask> held) : task(std::move(held)) {}
    std::shared_ptr<m3::ExternalTask> task;
    GameWinTaskRelease(const GameWinTaskRelease&) = delete;
    GameWinTaskRelease& operator=(const GameWinTaskRelease&) = delete;
    ~GameWinTaskRelease() {
        if (task) task->Dispose();
    }
};

// The power-up view of a board content, taken once per question.
const m3::pieces::BombChipBase* GameWinPowerUp(const m3::SlotContent* content) {
    // A cast of a null pointer gives null, so empty cells need no test of their own in the
    // callers.
    return dynamic_cast<const m3::pieces::BombChipBase*>(content);
}

}  // namespace

void TickGameWinActions::Construct(
    std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
    std::shared_ptr<Match3GameplayDataController> gameplayDataController,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<GameWinActionsSceneObjects> sceneObjects,
    std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
    std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> convertController,
    std::shared_ptr<integration::GameWinCoinInOut::Pool> inOutPool,
    std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> calculateCoinsToGiveOnWin,
    std::shared_ptr<audio::AudioController> audioController, std::shared_ptr<OnGameWinGiveCoins> onGameWinGiveCoins,
    std::shared_ptr<WinCoinPoolsRoot> objectPoolsRoot) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _gameplayDataController = std::move(gameplayDataController);
    _signalBus = std::move(signalBus);
    _sceneObjects = std::move(sceneObjects);
    _powerUpSpawner = std::move(powerUpSpawner);
    _convertController = std::move(convertController);
    _inOutPool = std::move(inOutPool);
    _calculateCoinsToGiveOnWin = std::move(calculateCoinsToGiveOnWin);
    _audioController = std::move(audioController);
    _onGameWinGiveCoins = std::move(onGameWinGiveCoins);
    _objectPoolsRoot = std::move(objectPoolsRoot);
}

// Everything that could call back into this object is cut here: event, signal, both scheduled
// routines and the particle tweens. The routines and tweens are also tied to life_, so a late call
// finds the token expired.
TickGameWinActions::~TickGameWinActions() {
    destroyed_.disconnect();
    tapped_.unsubscribe();
    if (auto* scheduler = platform::RoutineScheduler::Main()) {
        if (_hitBombsCor) scheduler->Stop(_hitBombsCor);
        if (_timeoutWatchdog) scheduler->Stop(_timeoutWatchdog);
    }
    for (const auto& tween : particleTweens_)
        if (tween && !tween->isKilled()) tween->kill();
}

void TickGameWinActions::ReadSettings(const platform::Json& entry) {
    const auto read = [&entry](const char* name, float& into) {
        if (const auto found = entry.find(name); found != entry.end() && found->is_number()) into = found->get<float>();
    };
    read("maxDurationForRemainingMovesConversion", maxDurationForRemainingMovesConversion);
    read("particleFlightDuration", particleFlightDuration);
    read("waitBetweenParticleFlights", waitBetweenParticleFlights);
    read("waitBetweenBombExplosions", waitBetweenBombExplosions);
}

bool TickGameWinActions::IsTapToSkipActivated() const {
    // Read afresh at each call, so a skip takes effect at the next check of a waiting loop.
    // Without a controller there is no skip, and the calls that would set the flag are left out as
    // well.
    return _gameplayDataController && _gameplayDataController->GetTapToSkipActivated();
}

// Kept whole: one routine whose numbered steps share its waits and the tap-to-skip checks
// between them; split, every step would have to carry that state across frames.
platform::Routine TickGameWinActions::Tick() {
    // 1. The board just won.
    if (_sceneObjects && _sceneObjects->followCounters) _sceneObjects->followCounters();
    const auto fieldData = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    _field = fieldData ? fieldData->CurrentField : nullptr;
    // Both are kept in members because the helpers and the scheduled routines read them. A dead
    // field also yields no gameplay, so the log below then reports both as missing.
    _gameplay = _field && _field->IsAlive() ? _field->gameplay : nullptr;
    powerUpsToGrantCoinFor.clear();

    // 2.
    const bool fieldMissing = !_field || !_field->IsAlive();
    const bool gameplayMissing = !_gameplay || !_gameplay->IsAlive();
    if (fieldMissing || gameplayMissing) {
        platform::Log::exception(
            fmt::format(fmt::runtime("Exception! {0}: Field ({1})/gameplay({2}) is null..Returning..."),
                        "TickGameWinActions", GameWinBool(fieldMissing), GameWinBool(gameplayMissing)));
        if (_gameplayDataController) _gameplayDataController->SetTapToSkipActivated(true);
        co_return;
    }
    const auto field = _field;
    const auto gameplay = _gameplay;

    // 3.
    field->complete = true;
    const int32_t movesLeft = _gameplayDataController ? _gameplayDataController->GetRemainingMoveCount() : 0;
    // With no moves there is nothing to convert. The flag shuts the loops of steps 6, 10, 11, 12
    // and 15, while the coins are still given and the board is still hidden and killed.
    if (movesLeft == 0) {
        platform::Log::info("Won with 0 remaining moves. Will skip spawning powerups for remaining moves...");
        if (_gameplayDataController) _gameplayDataController->SetTapToSkipActivated(true);
    }

    // 4.
    if (const auto locker = field->fieldContext ? field->fieldContext->GetArgument<m3::ProcessLocker>() : nullptr) {
        auto unlocked = locker->WaitUnlock();
        co_yield unlocked;
    }

    // 5.
    if (_signalBus) {
        // Any earlier subscription goes first, so that a second run cannot leave two handlers
        // answering one signal.
        tapped_.unsubscribe();
        tapped_ = _signalBus->Subscribe<signals::OmbSignalTapToSkipActivated>([this] { OnTapToSkipActivated(); });
    }

    // 6.
    while (!gameplay->IsStable() && !IsTapToSkipActivated()) co_yield nullptr;

    // 7. The coins are the player's from here, whatever the show does.
    if (_onGameWinGiveCoins) _onGameWinGiveCoins->TryGiveCoins();
    const int32_t coinTotal = _calculateCoinsToGiveOnWin ? _calculateCoinsToGiveOnWin->GetCoinsToGive() : 0;
    // Static, so the reference bound to it below stays valid through every later wait.
    static const integration::LevelWinRemainingMovesToPowerUpConvertData noPlan;
    const auto& plan = _convertController ? _convertController->GetData() : noPlan;
    // Surplus moves pay by signal with no coin flying, so the pool needs no coins for them: a
    // total of 12 with 3 surplus moves warms 9.
    if (_inOutPool && _objectPoolsRoot && _objectPoolsRoot->frames)
        _inOutPool->PreWarm(coinTotal - plan.SurplusMovesLeft, _objectPoolsRoot->destroyed, *_objectPoolsRoot->frames);

    // 8. A plan entry without a cell locks nothing; a board without cells cannot be locked.
    std::shared_ptr<m3::Slots::SlotLock> slotsLock;
    try {
        // Thrown to reach the same handler as a failing lock. The routine then goes on without a
        // lock but with the skip flag set, so the conversion and explosion loops do not run.
        if (!field->slots) throw std::logic_error("the board has no slots");
        slotsLock = field->slots->Lock(plan.TargetSlots);
    } catch (const std::exception& error) {
        if (_gameplayDataController) _gameplayDataController->SetTapToSkipActivated(true);
        bool anyMissing = false;
        for (const auto& slot : plan.TargetSlots) anyMissing = anyMissing || !slot;
        platform::Log::exception(std::string("Exception in TickGameWinActions: SlotsLock exception. ") +
                                 fmt::format(fmt::runtime("TargetSlotsIsNull?: '{0}'   |   "), GameWinBool(false)) +
                                 fmt::format(fmt::runtime("Any slot in target slots is null?: {0}... {1}"),
                                             GameWinBool(anyMissing), error.what()));
    }

    // 9.
    CollectPowerUpsOnBoard();

    // 10. The countdown counts every planned move, whether or not its particle flies.
    const auto movements = m3::LevelMovements::GetInstance();
    for (int32_t i = 0; i < plan.MovesLeftToConvertToPowerUp && !IsTapToSkipActivated(); ++i) {
        // With 5 moves left and 3 to convert, the counter shows 4, 3, 2.
        if (movements) movements->SetMovesLeft(movesLeft - i - 1);
        auto target =
            static_cast<size_t>(i) < plan.TargetSlots.size() ? plan.TargetSlots[static_cast<size_t>(i)] : nullptr;
        // A move without a live cell has still taken one off the counter, but it starts no
        // particle and no pause.
        if (!target || !target->IsAlive()) continue;
        // The planned cell may have changed since the plan was made. If it no longer holds a
        // simple chip, one other cell is asked for, and without one the move passes with no
        // power-up.
        if (!std::dynamic_pointer_cast<m3::SimpleChip>(target->GetCurrentContent())) {
            const auto replacement =
                _powerUpSpawner ? _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(1, true, false, true) : std::nullopt;
            if (!replacement || replacement->empty()) continue;
            target = replacement->front();
            // Marked at once, because the power-up is placed only when the particle lands and the
            // next turn may ask for another cell before that.
            _powerUpSpawner->MarkTargetSlotsForPowerUpSpawns(replacement);
        }
        const std::string key = static_cast<size_t>(i) < plan.PowerUpsToSpawnAndCoinValues.size()
                                    ? plan.PowerUpsToSpawnAndCoinValues[static_cast<size_t>(i)].first
                                    : std::string();
        FlyParticle(target, key);
        // The pause spaces the launches and does not wait for the landing, so several particles
        // can be in the air; step 11 waits for their count to fall to zero.
        auto pause = utilities::common::WaitFor::Seconds(waitBetweenParticleFlights);
        co_yield pause;
    }

    // 11.
    while (_flyingParticleCount > 0 && !IsTapToSkipActivated()) co_yield nullptr;

    // 12. The surplus counts on from where the countdown left the counter.
    {
        const int32_t shown = movements ? movements->movesLeft : movesLeft - plan.MovesLeftToConvertToPowerUp;
        for (int32_t i = 0; i < plan.SurplusMovesLeft && !IsTapToSkipActivated(); ++i) {
            // In the case of 5 moves with 3 converted, shown is 2 and two surplus moves bring the
            // counter to 1 and 0.
            if (movements) movements->SetMovesLeft(shown - i - 1);
            if (_signalBus) _signalBus->TryFire(signals::OmbSignalOnConvertRemainingMoveToCoin{1});
            auto pause = utilities::common::WaitFor::Seconds(waitBetweenParticleFlights);
            co_yield pause;
        }
    }

    // 13.
    {
        auto pause = utilities::common::WaitFor::Seconds(waitBetweenParticleFlights);
        co_yield pause;
    }

    // 14. Coins fly for what goes off from here to the end of the first pass.
    if (slotsLock) slotsLock->Dispose();
    slotsLock.reset();
    destroyed_.disconnect();
    if (field->events)
        destroyed_ = field->events->onStartDestroying.Add(
            [this](m3::SlotContent& piece, m3::HitContext* hit) { OnSlotContentDestroyed(piece, hit); });
    {
        auto pause = utilities::common::WaitFor::Seconds(FirstPassDelay);
        co_yield pause;
    }

    // 15.
    bool firstPassEnded = false;
    // Power-ups can remain after a pass, so the board is asked again each time. AnyPowerUpOnBoard
    // also counts pieces that GetBomb passes over, hidden ones for example, so a pass may find
    // nothing to hit and the loop goes round again.
    while (AnyPowerUpOnBoard() && !IsTapToSkipActivated()) {
        {
            // Released however the pass ends, the routine's end included.
            const GameWinTaskRelease task{gameplay->NewExternalTask()};
            {
                auto access = task.task->WaitAccess();
                co_yield access;
            }
            auto* scheduler = platform::RoutineScheduler::Main();
            if (scheduler && !IsTapToSkipActivated()) {
                // Started on the scheduler and not yielded directly, so that the skip handler and
                // the destructor can stop it through the handle. The life token goes along as the
                // condition for running it on.
                _hitBombsCor = scheduler->Start(
                    HitBombs().share(), [life = std::weak_ptr<int>(life_)] { return !life.expired(); }, this);
                while (_hitBombsCor && !_hitBombsCor->done()) co_yield nullptr;
            }
            _hitBombsCor.reset();
        }
        // Started once and only after the first pass, so its limit covers neither the flights nor
        // that pass.
        if (!_timeoutWatchdog) {
            if (auto* scheduler = platform::RoutineScheduler::Main())
                _timeoutWatchdog = scheduler->Start(
                    TimeOutWatchDog().share(), [life = std::weak_ptr<int>(life_)] { return !life.expired(); }, this);
        }
        {
            // The predicate lets a skip end this wait early; otherwise the loop test could not see
            // the skip until the board had settled.
            auto settled = gameplay->WhileStateForDurationWithCancellation(
                GameWinState::Stable, false, [this] { return IsTapToSkipActivated(); }, PassStableDuration);
            co_yield settled;
        }
        // Cut after the settling wait, not right after HitBombs, so recorded pieces destroyed in
        // the aftermath of the first pass still send coins.
        if (!firstPassEnded) {
            firstPassEnded = true;
            destroyed_.disconnect();
        }
    }

    // 16.
    destroyed_.disconnect();
    const auto script = field->fieldContext ? field->fieldContext->GetArgument<m3::ILevelScriptOrdered>() : nullptr;
    if (_signalBus) _signalBus->TryFire(signals::SignalPauseGameplay{});
    // Stopped before the hiding, or a late timeout could fire the skip signal while the board is
    // leaving.
    StopWatchdog();
    {
        auto hiding = field->Hiding(platform::Vector3::up());
        co_yield hiding;
    }
    if (script)
        platform::Log::info(fmt::format(fmt::runtime("Level #{0} ({1}) is complete."), script->order(), script->ID()));
    field->Kill();
}

// Records the power-ups already on the board; those from the conversion are added as each one
// lands. Ones created by the explosions are in neither group and send no coins.
void TickGameWinActions::CollectPowerUpsOnBoard() {
    if (!_field || !_field->slots) return;
    for (const auto& [coordinate, slot] : _field->slots->all) {
        const auto content = slot->GetCurrentContent();
        if (GameWinPowerUp(content.get())) CountForCoins(content);
    }
}

void TickGameWinActions::CountForCoins(const std::shared_ptr<match3::SlotContent>& piece) {
    if (piece) powerUpsToGrantCoinFor[piece.get()] = piece;
}

bool TickGameWinActions::CountedForCoins(const match3::SlotContent& piece) const {
    const auto found = powerUpsToGrantCoinFor.find(&piece);
    // The map is keyed by address, and an address can be reused after a piece is gone. The expired
    // test keeps a new piece at that address from being paid for the old one.
    return found != powerUpsToGrantCoinFor.end() && !found->second.expired();
}

bool TickGameWinActions::AnyPowerUpOnBoard() const {
    if (!_field || !_field->slots) return false;
    for (const auto& [coordinate, slot] : _field->slots->all)
        if (GameWinPowerUp(slot->GetCurrentContent().get())) return true;
    return false;
}

std::shared_ptr<match3::SlotContent> TickGameWinActions::GetBomb() const {
    std::shared_ptr<m3::SlotContent> found;
    if (!_field || !_field->slots) return found;
    for (const auto& [coordinate, slot] : _field->slots->all) {
        auto content = slot->GetCurrentContent();
        if (!content || !content->visible() || !GameWinPowerUp(content.get())) continue;
        // A piece already being destroyed would otherwise be chosen again after the pause.
        if (content->destroying()) continue;
        // A bit test: a mask of 6 would admit emit types 2 and 4 and turn away 1 and 8.
        if ((static_cast<int32_t>(content->emitType) & hitBombMask) == 0) continue;
        // The search does not stop at the first match, so the last one in the map's order is
        // returned.
        found = std::move(content);
    }
    return found;
}

int32_t TickGameWinActions::CoinsFor(const match3::SlotContent& piece) {
    const auto* powerUp = GameWinPowerUp(&piece);
    if (!powerUp) return 0;
    // A disco and two rockets, for example, send 5 + 1 + 1 = 7 coins.
    switch (powerUp->powerUpKind()) {
        case m3::PowerUpKind::Disco: return 5;
        case m3::PowerUpKind::Bomb: return 2;
        case m3::PowerUpKind::Rocket: return 1;
        case m3::PowerUpKind::JumpingBomb: return 1;
        case m3::PowerUpKind::Other: return 0;
    }
    return 0;
}

platform::Routine TickGameWinActions::HitBombs() {
    const auto field = _field;
    if (!field || !field->fieldContext || !_gameplay) co_return;
    const auto pool = m3::MatchingPool::Get(field->fieldContext);
    // Closed with the pass, however it ends.
    const auto ticket = pool ? pool->Use(HitBombsSource) : nullptr;
    while (true) {
        // Asked anew after every pause, as one hit may set off other pieces. The loop relies on a
        // hit piece no longer qualifying in GetBomb, because it has left its slot, is hidden or is
        // being destroyed; otherwise the same piece could be returned again.
        const auto bomb = GetBomb();
        if (!bomb) break;
        const auto slot = bomb->currentSlot();
        bomb->HitAndScore(std::make_shared<m3::HitContext>(field->fieldContext, slot, m3::HitReason::Reaction));
        auto pause = utilities::common::WaitFor::Seconds(waitBetweenBombExplosions);
        co_yield pause;
    }
}

platform::Routine TickGameWinActions::TimeOutWatchDog() {
    const double start = GameWinEngineTime();
    while (true) {
        // Checked once a frame: with a limit of 10 and a start at 42, the signal goes out in the
        // first frame at 52 or later. It is the signal Tick subscribed to, so OnTapToSkipActivated
        // runs as it does for a tap.
        if (GameWinEngineTime() - start >= static_cast<double>(maxDurationForRemainingMovesConversion)) {
            if (_signalBus) _signalBus->TryFire(signals::OmbSignalTapToSkipActivated{});
            co_return;
        }
        co_yield nullptr;
    }
}

void TickGameWinActions::StopWatchdog() {
    if (!_timeoutWatchdog) return;
    if (auto* scheduler = platform::RoutineScheduler::Main(); scheduler && !_timeoutWatchdog->done())
        scheduler->Stop(_timeoutWatchdog);
}

// The explosions stop first, and the tweens are killed before the particles they move are
// destroyed. The flying count is not touched here; step 11 leaves through the skip flag.
void TickGameWinActions::OnTapToSkipActivated() {
    if (_hitBombsCor) {
        if (auto* scheduler = platform::RoutineScheduler::Main(); scheduler && !_hitBombsCor->done())
            scheduler->Stop(_hitBombsCor);
    }
    for (const auto& tween : particleTweens_)
        if (tween && !tween->isKilled()) tween->kill();
    particleTweens_.clear();
    for (const auto& particle : particleObjectsList)
        if (auto* object = particle.get()) object->destroy();
    for (const auto& coin : coinInOuts)
        if (auto* flying = coin.get()) flying->CancelAnimationAndReturnToPool();
    particleObjectsList.clear();
    // One skip is enough: the handler takes itself off, so a timeout after a tap does not run it
    // again.
    tapped_.unsubscribe();
}

void TickGameWinActions::OnSlotContentDestroyed(match3::SlotContent& piece, match3::HitContext*) {
    if (!CountedForCoins(piece)) return;
    const int32_t coins = CoinsFor(piece);
    if (coins <= 0 || !_inOutPool) return;
    platform::Vector3 start;
    const bool onLeft = OnLeftOfScreen(piece, start);
    const auto target = _sceneObjects ? _sceneObjects->targetCoinTransform : platform::Ref<platform::Transform>();
    for (int32_t i = 0; i < coins; ++i) {
        auto coin = _inOutPool->Get();
        auto* flying = coin.get();
        if (!flying) continue;
        // Each landing signals one coin, so a bomb's two flights signal 2 in all. The bus is held
        // weakly because a flight may outlast it.
        const std::weak_ptr<platform::SignalBus> bus = _signalBus;
        flying->StartFlight(start, onLeft, target, [bus] {
            if (const auto signals = bus.lock()) signals->TryFire(signals::OmbSignalOnConvertRemainingMoveToCoin{1});
        });
        coinInOuts.push_back(coin);
    }
}

platform::Vector3 TickGameWinActions::OnBoard(platform::Vector2 local) const {
    const auto* root = _field ? _field->root.get() : nullptr;
    return root ? root->TransformPoint({local.x, local.y, 0.0f}) : platform::Vector3(local.x, local.y, 0.0f);
}

platform::Vector3 TickGameWinActions::WorldOf(const match3::Slot& slot) const {
    return slot.SpriteRenderer ? slot.WorldPosition() : OnBoard(slot.position());
}

// start is filled in before anything in the try block can throw, so the caller has a place to fly
// from even when the answer comes from the handler.
bool TickGameWinActions::OnLeftOfScreen(const match3::SlotContent& piece, platform::Vector3& start) const {
    // A piece drawn without a body of its own stands at its place on the board.
    start = OnBoard(piece.position());
    try {
        if (const auto* body = piece.body()) start = body->gameObject().transform().position();
        const auto* camera = _sceneObjects ? _sceneObjects->mainCamera.get() : nullptr;
        if (!camera) throw std::runtime_error("there is no main camera");
        // On a screen 1080 wide the border is 540: x = 539 is left, 540 is right.
        return camera->WorldToScreenPoint(start).x < static_cast<float>(platform::Screen::width()) / 2.0f;
    } catch (const std::exception& error) {
        platform::Log::exception(std::string("EXCEPTION! ") + error.what());
        return true;
    }
}

// The slot's place is in world space while the particle moves in the UI camera's; without an
// exchanger the point is used unchanged.
platform::Vector3 TickGameWinActions::ToParticleSpace(platform::Vector3 world) const {
    const auto& exchanger = _sceneObjects ? _sceneObjects->uiAndWorldCameraPosExchanger : nullptr;
    return exchanger ? exchanger->ConvertWorldToUIWorldCameraPos(world) : world;
}

void TickGameWinActions::FlyParticle(const std::shared_ptr<match3::Slot>& target, const std::string& key) {
    auto* prefab = _sceneObjects ? _sceneObjects->flyParticlePrefab.get() : nullptr;
    auto* parent = _sceneObjects ? _sceneObjects->particleParent.get() : nullptr;
    auto* from = _sceneObjects ? _sceneObjects->movesLeftText.get() : nullptr;
    platform::Scene* scene = parent ? parent->gameObject().scene() : from ? from->gameObject().scene() : nullptr;
    if (!prefab || !scene) {
        // Nothing to fly: the piece lands at once.
        OnParticleFlyFinished(target, key);
        return;
    }
    const platform::Vector3 start = from ? from->position() : platform::Vector3::zero();
    platform::GameObject& particle = scene->instantiate(*prefab, parent ? &parent->gameObject() : nullptr);
    particle.setActive(true);
    particle.transform().setPosition(start);
    // A Ref turns empty when its object is destroyed, which the callbacks below test before they
    // touch the particle.
    const platform::Ref<platform::GameObject> flying(&particle);
    particleObjectsList.push_back(flying);
    ++_flyingParticleCount;
    if (_audioController) _audioController->PlayOneShot(WinSoundBank, MovesParticleSound);

    const platform::Vector3 end = ToParticleSpace(WorldOf(*target));
    // A weak copy of the token that dies with this object; the completion tests it before it uses
    // any member.
    const std::weak_ptr<int> life = life_;
    auto tween = platform::TweenManager::main().to<platform::Vector3>(
        [flying, start] { return flying ? flying->transform().position() : start; },
        [flying](const platform::Vector3& at) {
            if (flying) flying->transform().setPosition(at);
        },
        end, particleFlightDuration);
    tween->setEase(platform::Ease::Linear).onComplete([this, life, flying, target, key] {
        // A skip destroyed the particle: its piece is never placed.
        if (life.expired() || !flying) return;
        OnParticleFlyFinished(target, key);
        if (auto* object = flying.get()) object->destroy();
    });
    particleTweens_.push_back(std::move(tween));
}

void TickGameWinActions::OnParticleFlyFinished(const std::shared_ptr<match3::Slot>& target, const std::string& key) {
    // A power-up that was placed is recorded at once, which is how converted moves come to send
    // coins in the first pass.
    if (_powerUpSpawner)
        if (const auto placed = _powerUpSpawner->SpawnPowerUp(key, target, false)) CountForCoins(placed);
    if (_audioController) _audioController->PlayOneShot(WinSoundBank, PowerUpSpawnSound);
    // The test keeps the count from dropping below zero when a piece landed at once and never
    // raised it.
    if (_flyingParticleCount > 0) --_flyingParticleCount;
}

void RegisterGameWinActionsTicks(TickRegistry& registry) {
    registry.Register<TickGameWinActions>("TickGameWinActions");
}

}  // namespace ombrix::gameplay::loop
