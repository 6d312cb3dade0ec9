/*
 * Runs one use of an in-level booster as nested coroutines, from selection until the board has its
 * taps back. Select puts the booster on the current board and starts InternalLogic, which waits
 * for Logic, takes the booster off the board and finishes once the board's processing has ended.
 * Logic polls until a tap fills TargetSlot or an abort clears _isActive, then takes a unit and
 * runs HitLogic. StrikeOnClip lets a hit time its strike by the events of the usage clip. The
 * callbacks and the routines meet only through shared fields, so the order in which those are set
 * and cleared matters.
 */
#include "match3/pieces/boosters/GPBooster.h"

#include <fmt/format.h>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/BoosterField.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

constexpr const char* UsageSource = "GPBooster_Logic";
constexpr const char* UsageClip = "Redeem";
constexpr const char* ReleaseEvent = "ReleaseLock";

}  // namespace

// These names also serve as the stock's keys in TryTake and GiveBack, so changing one changes
// which units a use takes. The return after the switch covers a value outside the enum.
std::string ToString(GPBoosterType type) {
    switch (type) {
        case GPBoosterType::GPBooster1: return "GPBooster1";
        case GPBoosterType::GPBooster2: return "GPBooster2";
        case GPBoosterType::GPBooster3: return "GPBooster3";
        case GPBoosterType::GPBooster4: return "GPBooster4";
        case GPBoosterType::None: return "None";
    }
    return "None";
}

// A body already in its pool is left alone, so a second release does nothing; a body without a
// pool is killed instead.
void BoosterAnimationBody::Release() {
    if (const auto pool = ParentPool(); pool && !isInPool) {
        pool->Release(*this);
        return;
    }
    if (!isInPool) Kill();
}

void GPBooster::Construct(std::shared_ptr<GameStateManager> gameStateManager,
                          std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<IBoosterStock> boosterStock,
                          std::shared_ptr<LevelContentObjectPoolContainers> objectPoolContainers,
                          std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                          std::shared_ptr<GameplayHapticController> gameplayHapticController) {
    _gameStateManager = std::move(gameStateManager);
    SignalBus = std::move(signalBus);
    BoosterStock = std::move(boosterStock);
    _objectPoolContainers = std::move(objectPoolContainers);
    PrefabsContainer = std::move(prefabsContainer);
    _gameplayHapticController = std::move(gameplayHapticController);
}

void GPBooster::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelContent::LoadData(data);
    std::shared_ptr<const dataholders::GPBoosterData> record;
    // A record that fails validation leaves the haptic, animation name and description as they
    // were.
    if (!ValidateData(data, record)) return;
    _gpBoosterData = record;
    if (record->ItemDestroyHapticData) DestroyGameHapticSo = record->ItemDestroyHapticData->DestroyGameHapticSo;
    _animationName = record->AnimationPrefabName;
    _descriptionText = record->Description;
}

void GPBooster::Init() {
    std::shared_ptr<dataholders::GPBoosterData> record;
    if (PrefabsContainer) PrefabsContainer->TryGetData(GetBoosterID(), record);
    LoadData(record);
}

bool GPBooster::Select() {
    // One use at a time: the flag stays set until the use is aborted or finished.
    if (_isActive) return false;
    const auto board = GPBoosterField::CurrentField.lock();
    if (!Alive(board)) {
        platform::Log::warning(
            fmt::format("Booster '{0}' selected while no board is shown; refused.", match3::ToString(BoosterType())));
        return false;
    }
    currentField = board;
    board->AddContent(std::static_pointer_cast<LevelContent>(shared_from_this()));
    RunRoutine(InternalLogic(std::static_pointer_cast<GPBooster>(shared_from_this())));
    return true;
}

// The routine's frame holds self, so the booster outlives its removal from the board in
// Deactivation and can still finish.
platform::Routine GPBooster::InternalLogic(std::shared_ptr<GPBooster> self) {
    if (self->_isActive) co_return;
    self->_isActive = true;
    platform::Log::info(self->_descriptionText);
    const auto board = self->currentField;
    // Fetched before the use starts, because the wait below comes after the booster has left the
    // board. Without a locker there is no wait.
    const auto locker = board && board->fieldContext ? board->fieldContext->GetArgument<ProcessLocker>() : nullptr;
    auto logic = self->Logic();
    co_yield logic;
    self->Deactivation();
    while (locker && locker->IsProcessing()) co_yield nullptr;
    self->_isActive = false;
    self->FinishUsage();
}

platform::Routine GPBooster::Logic() {
    const std::string name = match3::ToString(BoosterType());
    Announce(OmbSignalBoosterSelected{static_cast<int32_t>(BoosterType())});
    Subscribe();
    if (const auto mode = Mode()) mode->ClearControl();
    // A set control also marks that this use holds the taps; HandTapsBack gives them back only
    // while it is set.
    if (currentField && currentField->owner) control = currentField->owner->context()->GetArgument<TouchControl>();
    if (control)
        onTap = control->onTouchClick.connect([this](const std::shared_ptr<TouchStory>& touch) { OnClick(touch); });
    platform::Log::info(fmt::format("Booster '{0}' usage started, waiting for a target slot to be chosen...", name));
    while (_isActive && !TargetSlot) co_yield nullptr;
    if (!_isActive) {
        platform::Log::info(fmt::format("Booster '{0}' usage aborted by user...", name));
        co_return;
    }
    // From here the hit runs to its end: a pause no longer hands the taps back under it.
    Unsubscribe();
    if (const auto mode = Mode()) mode->HideHintAndStopCoroutine();
    unitTaken = false;
    // The unit is taken only after a target is chosen, so backing out earlier costs nothing.
    if (!DecrementCount()) {
        platform::Log::warning(fmt::format("Booster '{0}' could not take a unit from the stock; usage aborted.", name));
        AbortUse();
        co_return;
    }
    Announce(OmbSignalBoosterTargetSelected{});
    OnBoosterUsed.raise(name);
    std::shared_ptr<void> ticket;
    // The ticket lives in this routine's frame, so the pool stays in use until the hit and any
    // refund are over.
    if (const auto owner = context()) ticket = MatchingPool::Get(owner)->Use(UsageSource);
    _isRunning = true;
    // Cleared for each use, so a HitLogic that ends without setting it counts as a miss. With one
    // unit in stock, the take leaves 0 and the refund below brings it back to 1.
    hitLanded = false;
    auto hit = HitLogic(TargetSlot);
    co_yield hit;
    _isRunning = false;
    if (!hitLanded && unitTaken && BoosterStock) {
        platform::Log::warning(fmt::format("Booster '{0}' hit did not reach the board; its unit is given back.", name));
        BoosterStock->GiveBack(name);
    }
}

// Only records the choice; Logic sees TargetSlot at its next step and goes on from there. Taps
// over the UI, or while power-ups are being placed, are ignored and don't abort the use.
void GPBooster::OnClick(const std::shared_ptr<TouchStory>& touch) {
    const auto mode = Mode();
    if (!touch || touch->IsOverUI || (mode && HasFlag(mode->state(), State::PowerUpSpawning))) return;
    if (!currentField || !currentField->owner) return;
    const auto slot = currentField->owner->clickables.Cast<Slot>(touch->currentWorldPosition, Slot::Offset);
    if (!slot) {
        if (ShouldAbortOnNullSlotPicked()) AbortUse();
        return;
    }
    if (!currentField->IsInteractable(*slot)) {
        // GPBooster4 skips the warning but is still refused the slot.
        if (BoosterType() != GPBoosterType::GPBooster4) {
            const auto content = slot->GetCurrentContent();
            platform::Log::warning(
                fmt::format("Tried using booster '{0}' on a non-interactable slot! ({1}), content:{2}",
                            match3::ToString(BoosterType()), slot->coordinate.ToString(),
                            content ? content->ToString() : std::string("null")));
        }
        if (ShouldAbortOnNullSlotPicked()) AbortUse();
        return;
    }
    // A slot the filter turns down leaves the booster waiting for another tap, unlike an empty
    // spot, which may abort the use.
    if (FilterSlot(*slot)) TargetSlot = slot;
}

// Runs after each ending of Logic, whether the hit was made or not. TargetSlot is cleared here so
// that the next use starts its wait with no target.
void GPBooster::Deactivation() {
    onTap.disconnect();
    TargetSlot.reset();
    if (const auto mode = Mode()) mode->SetupControl();
    if (currentField) currentField->RemoveContent(*this);
}

// Signals the bus doesn't declare are skipped, so a booster also works on a bus that lacks them,
// or with no bus at all.
void GPBooster::Subscribe() {
    if (!SignalBus) return;
    if (SignalBus->IsSignalDeclared<SignalPauseGameplay>())
        onPause = SignalBus->Subscribe<SignalPauseGameplay>([this] { OnAbortSignal(); });
    if (SignalBus->IsSignalDeclared<OmbSignalForceAbortBoosterUsage>())
        onForceAbort = SignalBus->Subscribe<OmbSignalForceAbortBoosterUsage>([this] { OnAbortSignal(); });
    if (SignalBus->IsSignalDeclared<OmbSignalForceSetTargetSlotRandomly>())
        onForceTarget = SignalBus->Subscribe<OmbSignalForceSetTargetSlotRandomly>([this] { ForceSetTargetSlot(); });
}

void GPBooster::Unsubscribe() {
    onPause.unsubscribe();
    onForceAbort.unsubscribe();
    onForceTarget.unsubscribe();
}

void GPBooster::OnAbortSignal() {
    // Once a target is set the use is committed: a pause or a forced abort no longer stops it,
    // even before the hit begins.
    if (TargetSlot || _isRunning) return;
    AbortUse();
}

// Clearing control makes a second call stop early, so an abort followed by FinishUsage sets the
// mode's control up from here only once.
void GPBooster::HandTapsBack() {
    onTap.disconnect();
    if (!control) return;
    if (const auto mode = Mode()) mode->SetupControl();
    control.reset();
}

// Shared by real aborts and by FinishUsage, so it can run twice in one use. Clearing _isActive is
// what ends the wait in Logic.
void GPBooster::AbortUse() {
    Unsubscribe();
    // Only the Booster state steps back to Play; a pause or a loss that came in meanwhile is kept.
    if (_gameStateManager && _gameStateManager->CurrentGameState() == GameState::Booster)
        _gameStateManager->SetGameState(GameState::Play);
    Announce(OmbSignalBoosterUsageAborted{});
    TargetSlot.reset();
    HandTapsBack();
    _isActive = false;
}

// Goes through the abort path for its cleanup, so listeners hear the aborted signal before the
// completed one, after a successful hit too.
void GPBooster::FinishUsage() {
    AbortUse();
    Announce(OmbSignalBoosterUsageCompleted{});
}

// No stock counts as a failed take, which makes Logic abort the use.
bool GPBooster::DecrementCount() {
    unitTaken = BoosterStock && BoosterStock->TryTake(match3::ToString(BoosterType()));
    return unitTaken;
}

void GPBooster::PlayDestroyHaptic() {
    if (_gameplayHapticController)
        _gameplayHapticController->StartConstant(DestroyGameHapticSo, GameplayHapticSource::GPBooster);
}

// Passes the clip's events to the receiver and waits for the clip to end or for the watchdog time
// to run out. The receiver hears at least one call: an empty event stands in when there is no
// body, no clip or no event from it.
platform::Routine GPBooster::PlayUsageAnimation(std::function<void(const std::string&)> receiver) {
    // Shared with the callback, which sits on the body and not in this routine's frame.
    const auto called = std::make_shared<bool>(false);
    const auto deliver = [receiver, called](const std::string& event) {
        *called = true;
        if (receiver) receiver(event);
    };
    const auto pool = _objectPoolContainers && !_animationName.empty()
                          ? _objectPoolContainers->GetOrCreatePool(_animationName, _animationName)
                          : nullptr;
    const platform::Ref<SpaceObject> taken = pool ? pool->Get() : platform::Ref<SpaceObject>();
    auto* body = dynamic_cast<BoosterAnimationBody*>(taken.get());
    if (body) {
        body->SetFieldBooster(this);
        // The clip plays where the booster strikes, in the board's own space: under its root,
        // untouched by whatever placement the pooled body had before.
        if (currentField && currentField->root) {
            auto& placed = body->transform();
            placed.setParent(currentField->root.get(), false);
            placed.setLocalRotation(platform::Quaternion::identity());
            placed.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
            placed.setLocalPosition(platform::Vector3(position().x, position().y, 0.0f));
        }
        body->callback = deliver;
        auto* animator = body->gameObject().getComponent<ContentAnimator>();
        if (animator && animator->HasClip(UsageClip)) {
            animator->Play(UsageClip);
            float elapsed = 0.0f;
            // The clip plays to its end: a booster may wait on more than one of its events.
            while (animator->IsPlaying() && elapsed < UsageAnimationWatchdog) {
                co_yield nullptr;
                elapsed += EngineDeltaTime();
            }
            if (elapsed >= UsageAnimationWatchdog)
                platform::Log::warning(fmt::format("Booster '{0}' usage clip ran past {1} s; taken as ended.",
                                                   match3::ToString(BoosterType()), UsageAnimationWatchdog));
        }
    }
    if (!*called && receiver) receiver("");
    if (body) {
        // Cleared before the release, so a body back in its pool can't call into a use that is
        // over.
        body->callback = nullptr;
        body->Release();
    }
}

// Returns the running clip so that the caller can wait on it; OnFieldBoosterHit is raised after
// the clip is started, not when the strike lands.
CoroutineCore::RoutinePtr GPBooster::StartUsageAnimation(std::function<void(const std::string&)> receiver) {
    auto clip = RunRoutine(PlayUsageAnimation(std::move(receiver)));
    OnFieldBoosterHit.raise();
    return clip;
}

// Runs the strike exactly once and returns when both the strike and the release event have come,
// or when the clip is complete. The two events may arrive in either order.
platform::Routine GPBooster::StrikeOnClip(std::function<void()> strike) {
    struct Progress {
        bool released = false;
        bool struck = false;
    };
    // On the heap because the clip may play on after this routine has returned, and its later
    // events still reach the callback.
    const auto progress = std::make_shared<Progress>();
    const auto strikeOnce = [progress, strike] {
        if (progress->struck) return;
        progress->struck = true;
        if (strike) strike();
    };
    const auto clip = StartUsageAnimation([progress, strikeOnce](const std::string& event) {
        // Any event but the release one strikes, including the empty one sent for a missing clip.
        // For example, "ReleaseLock" alone sets released and leaves the wait going until another
        // event or the clip's end.
        if (event == ReleaseEvent)
            progress->released = true;
        else
            strikeOnce();
    });
    while (!(progress->released && progress->struck) && !clip->IsComplete()) co_yield nullptr;
    // Covers a clip that ended with only its release event; after an earlier strike it does
    // nothing.
    strikeOnce();
}

void GPBooster::PlayHitSound(const std::string& sound) const {
    // Without an audio controller the hit is silent.
    if (AudioController) AudioController->PlayOneShot(BoardSoundBank, sound);
}

}  // namespace ombrix::gameplay::match3
