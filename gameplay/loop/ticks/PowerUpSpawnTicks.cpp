/*
 * Puts power-ups from three sources onto the board: those chosen before the level, the rewarded
 * ad's and the crown's. TickSpawnPowerUpsBase::Tick holds the common course: it waits for a still
 * board with room, takes its turn among the sources, pauses play, searches for cells and spawns,
 * while the subclasses fill in the steps through virtual hooks. The sources meet in one
 * coordinator, which holds a pending flag for each and the spawning flag. Each also joins a shared
 * interaction group, and whoever leaves it last gives the buttons and play back. The first two
 * finish inside the routine, the crown later through its own signal.
 */
#include "gameplay/loop/ticks/PowerUpSpawnTicks.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/field/WaitProcessor.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/ports/CameraConversionPort.h"
#include "match3/pieces/spawning/Match3CrownSpawn.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::loop {

namespace {

namespace m3 = match3;

double SpawnTickEngineTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

// The device's wall clock as the spawn logs show it.
std::string SpawnTickLocalTime() {
    const std::time_t seconds = static_cast<std::time_t>(platform::ambientClock().wallMicros() / 1000000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string SpawnTickSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

}  // namespace

void TickSpawnPowerUpsBase::ConstructBase(std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
                                          std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                                          std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                          std::shared_ptr<platform::SignalBus> signalBus,
                                          std::shared_ptr<ui::popups::PopupManager> popupManager,
                                          std::shared_ptr<integration::InteractionManager> interactionManager) {
    _canSpawnPowerUps = std::move(canSpawnPowerUps);
    // The same object is held twice: through the interface for the spawning flag, and as the
    // concrete coordinator for the pending flags and cell counts. If it is of another type the
    // cast gives null and Tick ends at its first check.
    _coordinator = std::dynamic_pointer_cast<m3::Match3CanSpawnPowerUps>(_canSpawnPowerUps);
    _powerUpSpawner = std::move(powerUpSpawner);
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _signalBus = std::move(signalBus);
    _popupManager = std::move(popupManager);
    _interactionManager = std::move(interactionManager);
}

std::shared_ptr<match3::Field> TickSpawnPowerUpsBase::CurrentField() const {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    return data ? data->CurrentField : nullptr;
}

platform::Routine TickSpawnPowerUpsBase::Tick() {
    // 1.
    if (!_coordinator || !HasSomethingToSpawn()) co_return;
    // A local owner keeps the coordinator alive across the yields of this routine.
    const auto coordinator = _coordinator;
    // Raised before the first wait, so the other sources already know of this one while it is
    // still waiting for the board.
    SetPending(true);
    _startTime = SpawnTickEngineTime();
    platform::Log::info(
        fmt::format(fmt::runtime("FTA   |   Started tick ({0}): {1}"), SpawnTickLocalTime(), ToString()));
    auto field = m3::PuzzleSpace::CurrentField();

    // 2. Three stable frames in a row on a board with room.
    int32_t stableFrames = 0;
    // The count starts at 0 and grows only after a yield, so even a board at rest is watched for
    // the full number of frames. Stable, stable, moving gives 1, 2, 0 and the count starts over.
    // Room is asked for anew in each round, so a board that is still but full goes on waiting.
    while (!coordinator->AnySpawnTargetFound(false, false) || stableFrames < StableFramesNeeded) {
        co_yield nullptr;
        // The field may not exist yet when the tick starts; it is looked up until found and then
        // kept for the rest of this wait.
        if (!field) field = m3::PuzzleSpace::CurrentField();
        stableFrames = field && field->gameplay && field->gameplay->IsStable() ? stableFrames + 1 : 0;
    }

    // 3.
    if (RefreshMaxCountAlways() || coordinator->SpawnTargetsMaxCount == 0) coordinator->SetSpawnTargetsMaxCount();
    // Nothing has been paused and no interaction joined up to here, so this exit has only the
    // pending flag to take back.
    if (!coordinator->WillEverSpawn(Source())) {
        platform::Log::info(
            fmt::format(fmt::runtime("FTA   |   Early finished tick because not enough space to spawn ({0}): {1}"),
                        SpawnTickLocalTime(), ToString()));
        // Nothing will come from this source: the others stop holding cells back for it.
        SetPending(false);
        co_return;
    }

    // 4.
    while (!coordinator->WillSpawn(Source()) || coordinator->IsSpawningPowerUps()) {
        coordinator->SetSpawnTargetsMaxCount();
        co_yield nullptr;
    }

    // 5.
    if (!Begin()) co_return;

    // 6.
    while (true) {
        // Pieces may have begun to move again before play was paused, so stillness is checked once
        // more. The field is read from the carrier each time, and a missing one keeps the routine
        // waiting.
        const auto played = CurrentField();
        if (played && played->gameplay && played->gameplay->IsStable()) break;
        co_yield nullptr;
    }

    // 7. No limit: the game stays paused until a cell frees.
    std::vector<std::shared_ptr<m3::Slot>> slots;
    while (true) {
        // Asked again on every try. No answer and an empty answer are treated alike: both lead to
        // the pause below, so Spawn is only ever called with at least one cell.
        const int32_t count = SlotsToAsk();
        if (const auto found = _powerUpSpawner
                                   ? _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(count, true, true, true)
                                   : std::nullopt;
            found && !found->empty()) {
            slots = *found;
            break;
        }
        auto pause = utilities::common::WaitFor::Seconds(SlotSearchInterval);
        co_yield pause;
    }

    // 8, 9.
    if (Spawn(slots)) {
        Finish();
        SetPending(false);
    }
}

// Finish gives back what is taken here once the interaction group is empty. The hint is stopped
// only on request, which the crown alone makes.
void TickSpawnPowerUpsBase::PauseAndSwitchButtonsOff(bool stopHintBeforeSettings) {
    if (!_signalBus) return;
    _signalBus->TryFire(signals::SignalPauseGameplay{});
    _signalBus->TryFire(signals::SignalEnableBoosterButton<m3::GPBooster>{false});
    if (stopHintBeforeSettings) {
        // The hint processor lives in the current puzzle space's context; with no space or no
        // processor there is no hint to stop.
        const auto space = m3::PuzzleSpace::Current();
        if (const auto hints = space ? space->context()->Get<m3::WaitProcessor>() : nullptr) hints->StopHint();
    }
    _signalBus->TryFire(signals::SignalEnableSettingsButton{false});
}

void TickSpawnPowerUpsBase::SetSpawningFlag() {
    if (_canSpawnPowerUps) _canSpawnPowerUps->SetIsSpawningPowerUps(true);
}

// Marks the state on the field's gameplay, apart from the coordinator's own flag; Finish clears
// both.
void TickSpawnPowerUpsBase::SetStateFlag() {
    if (const auto field = CurrentField(); field && field->gameplay)
        field->gameplay->SetState(m3::LevelGameplay::State::PowerUpSpawning, true);
}

void TickSpawnPowerUpsBase::JoinInteraction() {
    if (_interactionManager) _interactionManager->IncreaseInteractionCheck(InteractionGroup, InteractionId(), nullptr);
}

// Leaves the group before asking whether it still runs, since this source's own entry would
// otherwise keep it busy forever. With two members, the first to leave skips the block below and
// the second restores everything.
void TickSpawnPowerUpsBase::Finish() {
    if (_interactionManager) _interactionManager->DecreaseInteractionCheck(InteractionGroup, InteractionId(), nullptr);
    if (!_interactionManager || !_interactionManager->IsAnyInteractionRunning(std::string(InteractionGroup))) {
        if (_signalBus) {
            _signalBus->TryFire(signals::SignalEnableBoosterButton<m3::GPBooster>{true});
            _signalBus->TryFire(signals::SignalEnableSettingsButton{true});
        }
        if (_canSpawnPowerUps) _canSpawnPowerUps->SetIsSpawningPowerUps(false);
        if (const auto field = CurrentField(); field && field->gameplay)
            field->gameplay->SetState(m3::LevelGameplay::State::PowerUpSpawning, false);
        // An open popup keeps the game paused: the buttons come back, but play is not continued
        // from here.
        if (_signalBus && (!_popupManager || !_popupManager->ActivePopup()))
            _signalBus->TryFire(signals::SignalContinueGameplay{});
    }
    // The format string comes from the subclass at run time, hence fmt::runtime; argument 0 is the
    // local time and argument 1 the seconds since Tick took its start time.
    platform::Log::info(fmt::format(fmt::runtime(EndLine()), SpawnTickLocalTime(),
                                    SpawnTickSeconds(SpawnTickEngineTime() - _startTime)));
}

// ---- Pre-level power-ups ----

void TickSpawnMenuPlayPowerUps::Construct(
    std::shared_ptr<integration::MPPowerUpsToSpawnProviderBase> menuPlayPowerUpsToSpawnProvider,
    std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps, std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
    std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<integration::InteractionManager> interactionManager,
    std::shared_ptr<integration::MenuPlayPowerUpsCarrier> menuPlayPowerUps,
    std::shared_ptr<integration::IsMPPowerUpsSpawnedCarrier> isMPPowerUpsSpawned) {
    ConstructBase(std::move(canSpawnPowerUps), std::move(powerUpSpawner), std::move(fieldDataCarrier),
                  std::move(signalBus), std::move(popupManager), std::move(interactionManager));
    _provider = std::move(menuPlayPowerUpsToSpawnProvider);
    _menuPlayPowerUps = std::move(menuPlayPowerUps);
    _isMPPowerUpsSpawned = std::move(isMPPowerUpsSpawned);
    // Lowered for the new level as the tick is constructed and raised again in Spawn once the
    // power-ups are placed.
    if (_isMPPowerUpsSpawned) _isMPPowerUpsSpawned->Data = false;
    // The list is read once, here; both the number of cells asked for and the spawning work from
    // this copy.
    _ballsToBeSpawned = _provider ? _provider->GetBallsToBeSpawned() : std::nullopt;
}

void TickSpawnMenuPlayPowerUps::SetPending(bool value) {
    if (_coordinator) _coordinator->willSpawnMenuPlay = value;
}

int32_t TickSpawnMenuPlayPowerUps::SlotsToAsk() const {
    return _ballsToBeSpawned ? static_cast<int32_t>(_ballsToBeSpawned->size()) : 0;
}

bool TickSpawnMenuPlayPowerUps::Begin() {
    PauseAndSwitchButtonsOff(false);
    SetStateFlag();
    JoinInteraction();
    SetSpawningFlag();
    return true;
}

bool TickSpawnMenuPlayPowerUps::Spawn(const std::vector<std::shared_ptr<match3::Slot>>& slots) {
    const auto field = CurrentField();
    _powerUpSpawner->MarkTargetSlotsForPowerUpSpawns(slots);
    // The cells stay locked while the power-ups are placed, and the lock is given up at the end of
    // this method. Without a field there is no lock and the spawning still runs.
    auto lock = field && field->slots ? field->slots->Lock(slots) : nullptr;
    const auto& balls = *_ballsToBeSpawned;
    const auto chosen = _menuPlayPowerUps ? _menuPlayPowerUps->Data : nullptr;
    // Cells and balls are paired by index and the shorter list sets the end. With three balls and
    // two cells, two are spawned and the third is not marked as spawned.
    for (size_t i = 0; i < slots.size() && i < balls.size(); ++i) {
        _powerUpSpawner->SpawnPowerUp(balls[i].first, slots[i], true);
        if (chosen)
            for (auto& entry : *chosen)
                if (entry.ballType == balls[i]) {
                    entry.isSpawned = true;
                    break;
                }
    }
    // Set before the signal is fired, so a listener that reads the carrier already finds it true.
    if (_isMPPowerUpsSpawned) _isMPPowerUpsSpawned->Data = true;
    if (_signalBus) _signalBus->TryFire(signals::OmbSignalMPPowerUpsSpawned{});
    std::string line = "Spawned menuplay powerups on slots: ";
    for (size_t i = 0; i < slots.size() && i < balls.size(); ++i)
        line += fmt::format(fmt::runtime(i + 1 == balls.size() ? "{0}." : "{0}, "), slots[i]->coordinate.ToString());
    platform::Log::info(line);
    if (lock) lock->Dispose();
    return true;
}

// ---- The rewarded ad's power-up ----

void TickSpawnRewardedVideoPowerUps::Construct(std::shared_ptr<RewardedAdPrePlay> rewardedAdPrePlay,
                                               std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
                                               std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                                               std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                               std::shared_ptr<platform::SignalBus> signalBus,
                                               std::shared_ptr<ui::popups::PopupManager> popupManager,
                                               std::shared_ptr<integration::InteractionManager> interactionManager) {
    ConstructBase(std::move(canSpawnPowerUps), std::move(powerUpSpawner), std::move(fieldDataCarrier),
                  std::move(signalBus), std::move(popupManager), std::move(interactionManager));
    _rewardedAdPrePlay = std::move(rewardedAdPrePlay);
}

// The chips are read from the source each time and not stored, here and again in Spawn.
bool TickSpawnRewardedVideoPowerUps::HasSomethingToSpawn() {
    const auto chips = _rewardedAdPrePlay ? _rewardedAdPrePlay->ToBeSpawnedChips() : std::nullopt;
    return chips && !chips->empty();
}

void TickSpawnRewardedVideoPowerUps::SetPending(bool value) {
    if (_coordinator) _coordinator->willSpawnRewarded = value;
}

bool TickSpawnRewardedVideoPowerUps::Begin() {
    PauseAndSwitchButtonsOff(false);
    SetSpawningFlag();
    SetStateFlag();
    JoinInteraction();
    return true;
}

bool TickSpawnRewardedVideoPowerUps::Spawn(const std::vector<std::shared_ptr<match3::Slot>>& slots) {
    const auto chips = _rewardedAdPrePlay ? _rewardedAdPrePlay->ToBeSpawnedChips() : std::nullopt;
    // One power-up is placed however many cells were found. Taking the front is valid because Tick
    // leaves its search only with a non-empty list.
    const auto& slot = slots.front();
    _powerUpSpawner->MarkTargetSlotsForPowerUpSpawns(std::vector<std::shared_ptr<m3::Slot>>{slot});
    if (chips && !chips->empty()) _powerUpSpawner->SpawnPowerUp(chips->front(), slot, true);
    platform::Log::info("Spawned rewarded video powerups on slots: " +
                        fmt::format(fmt::runtime("{0}."), slot->coordinate.ToString()));
    return true;
}

// ---- The crown's gifts ----

void TickSpawnCrownBoosters::Construct(
    std::shared_ptr<match3::ICrown> crownManager, std::shared_ptr<platform::Instantiator> instantiator,
    std::shared_ptr<CrownSpawnScene> crownScene, std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<integration::InteractionManager> interactionManager,
    std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> levelDataCarrier,
    std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<match3::ICrown> crownDataModel,
    std::shared_ptr<audio::AudioController> audioController) {
    ConstructBase(std::move(canSpawnPowerUps), std::move(powerUpSpawner), std::move(fieldDataCarrier),
                  std::move(signalBus), std::move(popupManager), std::move(interactionManager));
    _crownManager = std::move(crownManager);
    _instantiator = std::move(instantiator);
    _crownScene = std::move(crownScene);
    _levelDataCarrier = std::move(levelDataCarrier);
    _crownDataModel = std::move(crownDataModel);
    _audioController = std::move(audioController);
}

void TickSpawnCrownBoosters::ReadSettings(const platform::Json& entry) {
    // A missing or non-numeric setting keeps the offset as it was.
    if (const auto found = entry.find("yPositionOffset"); found != entry.end() && found->is_number())
        yPositionOffset = found->get<float>();
}

// Needs a stage of at least 1 and a level that has reached the opening level. With an opening
// level of 20, level 20 passes and level 19 does not; stage 0 never passes.
bool TickSpawnCrownBoosters::WillSpawn() const {
    const int32_t stage = _crownDataModel ? _crownDataModel->Stage() : 0;
    const auto level = _levelDataCarrier ? _levelDataCarrier->Data : nullptr;
    const int32_t opening = _crownManager ? _crownManager->MinOpeningLevel() : m3::ICrown::DefaultMinOpeningLevel;
    return stage >= 1 && level && level->LevelNumber >= opening;
}

bool TickSpawnCrownBoosters::HasSomethingToSpawn() {
    if (!WillSpawn()) return false;
    // The stage is fixed at this moment, and Begin picks the crown's animation by it after all the
    // waiting.
    _stage = _crownDataModel->Stage();
    return true;
}

void TickSpawnCrownBoosters::SetPending(bool value) {
    if (_coordinator) _coordinator->willSpawnCrown = value;
}

// One cell more than the stage: stage 2 asks for 3. The cells found only prove that there is room,
// since this source's Spawn ignores the list.
int32_t TickSpawnCrownBoosters::SlotsToAsk() const { return (_crownDataModel ? _crownDataModel->Stage() : 0) + 1; }

bool TickSpawnCrownBoosters::Begin() {
    finished_.disconnect();
    // The signal belongs to the class and not to one crown, so it can be connected before the
    // crown object exists and its end cannot be missed. The old connection is dropped first, so
    // one end leads to one Finish.
    finished_ = m3::Match3CrownSpawn::OnCrownSpawnFinished.connect([this] { OnCrownSpawnFinished(); });
    const platform::Vector3 bar = _crownScene ? _crownScene->bottomBoostersBarPosition : platform::Vector3::zero();
    // The bar's position is given in UI space and converted for the board's camera; without a
    // converter it is used unchanged.
    _barPosition = _crownScene && _crownScene->convertUIWorldToWorldCameraPos
                       ? _crownScene->convertUIWorldToWorldCameraPos(bar)
                       : bar;
    // Cleared first, so a stage without an entry cannot pick up the animation of an earlier run.
    _template.reset();
    if (_crownScene)
        if (const auto found = _crownScene->animationPrefabs.find(_stage); found != _crownScene->animationPrefabs.end())
            _template = found->second;
    // No crown for the stage: nothing is paused, the crown stays pending.
    if (!_template) return false;
    if (_audioController) _audioController->PlayOneShot(ArrivalSoundBank, ArrivalSound);
    PauseAndSwitchButtonsOff(true);
    SetSpawningFlag();
    SetStateFlag();
    JoinInteraction();
    return true;
}

bool TickSpawnCrownBoosters::Spawn(const std::vector<std::shared_ptr<match3::Slot>>&) {
    // The crown's animation object chooses, marks and locks its own cells as it is made.
    auto* scene = _crownScene ? _crownScene->scene : nullptr;
    if (scene && _template) {
        platform::GameObject& crown = scene->instantiate(*_template);
        // The offset moves the crown in y only: a bar at y 3 with an offset of 0.5 places it at y
        // 3.5.
        crown.transform().setPosition(_barPosition + platform::Vector3(0.0f, yPositionOffset, 0.0f));
        if (_instantiator) {
            _instantiator->registerClass<m3::Match3CrownSpawn, m3::CrownSpawn>();
            // The search includes inactive children, and injection comes before setActive, so the
            // components have their services by the time the crown is switched on.
            for (auto* spawn : crown.getComponentsInChildren<m3::Match3CrownSpawn>(true))
                _instantiator->inject(typeid(m3::Match3CrownSpawn), spawn);
        }
        crown.setActive(true);
    }
    // The other sources need not hold cells back for the crown any longer, but its interaction and
    // the spawning flag stay until its animation reports the end.
    SetPending(false);
    return false;
}

// Runs from the crown's signal, after Tick has already returned. Disconnecting first keeps a later
// crown signal from leaving the interaction group a second time.
void TickSpawnCrownBoosters::OnCrownSpawnFinished() {
    finished_.disconnect();
    Finish();
}

void RegisterPowerUpSpawnTicks(TickRegistry& registry) {
    registry.Register<TickSpawnMenuPlayPowerUps>("TickSpawnMenuPlayPowerUps");
    registry.Register<TickSpawnRewardedVideoPowerUps>("TickSpawnRewardedVideoPowerUps");
    registry.Register<TickSpawnCrownBoosters>("TickSpawnCrownBoosters");
}

}  // namespace ombrix::gameplay::loop
