/*
 * Carries a chest reward from its landing to the last item's flight as a chain of steps, started
 * by clip events, a tap or the end of a routine: FallStep, TapStep, OpenStep,
 * ExitFromChestAnimation, CloseStep, LeaveStep, CompleteChestInoutCor. The steps share one
 * ChestRun with the flight, the screen, the chest and the flags that keep opening and leaving from
 * happening twice. Callbacks hold the controller and the run weakly, while routines hold them
 * strongly until they finish. A kill can arrive between two steps, so each step checks the
 * flight's killed flag first.
 */
#include "economy/flights/ChestInOutController.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/routine/Waits.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::economy::flights {

namespace {

using ombrix::utilities::common::WaitFor;
using platform::Ref;

}  // namespace

// ---- the chest's clip events ----

void ChestAnimationEventTriggering::onEnable() { chestAnimator = gameObject().getComponent<platform::Animator>(); }

void ChestAnimationEventTriggering::TriggerChestFallAction() {
    platform::Log::info("Chest fall invoke");
    // Calling an empty std::function throws, so a chest that lands with nothing wired to it is let
    // pass.
    if (OnChestFall) OnChestFall();
}

void ChestAnimationEventTriggering::TriggerChestOpenAnimation() {
    if (chestAnimator) chestAnimator->SetTrigger(kOpenTrigger);
}

void ChestAnimationEventTriggering::TriggerChestCloseAnimation() {
    if (chestAnimator) chestAnimator->SetTrigger(kCloseTrigger);
}

void ChestAnimationEventTriggering::PlayOpenSound() {
    if (_audioController) _audioController->PlayOneShot(ConsumableItemInOut::kSoundBank, kOpenSound);
}

// Matches the event's function name as exact text and answers whether it was known, so a name
// changed in a clip must change here too. "TriggerChestOpenAction", for example, raises
// OnChestOpen, which leads to OpenStep.
bool ChestAnimationEventTriggering::ReceiveAnimationEvent(const platform::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "TriggerChestFallAction")
        TriggerChestFallAction();
    else if (name == "TriggerChestOpenAction")
        TriggerChestOpenAction();
    else if (name == "TriggerChestLeaveAction")
        TriggerChestLeaveAction();
    else if (name == "PlayOpenSound")
        PlayOpenSound();
    else if (name == "PlayIdleSound")
        PlayIdleSound();
    else if (name == "PlayCloseSound")
        PlayCloseSound();
    else
        return false;
    return true;
}

// Passes each reference through the clone map, so that a copied screen works on its own places and
// not on the prefab's.
void ChestScreenReferenceHolder::onCloned(const platform::CloneMap& map) {
    for (auto& place : gridInoutPlaces) place = map.map(place);
    _inOutBackgroundController = map.map(_inOutBackgroundController);
    chestParent = map.map(chestParent);
}

// ---- the flight ----

void ChestInOutController::StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                              EndAction& onEnded, std::shared_ptr<InOutControllerReferences> references,
                                              const std::string& source, int layerOrder) {
    InOutController::StartInoutSequence(data, startPosition, onEnded, references, source, layerOrder);
    platform::GameObject* parent = ItemParent();
    platform::GameObject* screen = OpenScreen(chestClaimScreen, parent ? &parent->transform() : nullptr);
    _chestScreenReferenceHolder = screen ? screen->getComponent<ChestScreenReferenceHolder>() : nullptr;
    // Each start gets a fresh run. Callbacks left from an earlier flight hold that flight's run,
    // so they cannot change the flags of this one.
    run_ = std::make_shared<ChestRun>();
    run_->flight = flight_;
    // Copied, because the flight ends long after this call has returned and the caller's reference
    // may be gone by then.
    run_->onEnded = onEnded;
    run_->screen = _chestScreenReferenceHolder;
    // StartChestSequence comes last in the condition because it uses the screen and its chest
    // parent unchecked. When a part is missing, what was built is destroyed and the flight ends
    // without a screen.
    if (!_chestScreenReferenceHolder || !_chestScreenReferenceHolder->chestParent || !CoroutineRunner ||
        !StartChestSequence(data, run_)) {
        if (screen) screen->destroy();
        if (run_->chest) run_->chest->gameObject().destroy();
        EndWithoutScreen(data, onEnded, "ChestInOutController");
    }
}

// Makes the chest, wires its events and shows it. Answers false when the prefab, the instantiator
// or the chest's component is missing, before any event is connected.
bool ChestInOutController::StartChestSequence(const data::ConsumableData& chestRewards,
                                              const std::shared_ptr<ChestRun>& run) {
    const auto& screen = run->screen;
    if (!chestObjectPrefab || !_inOutControllerReferences->Instantiator) return false;
    _chestClone = _inOutControllerReferences->Instantiator(*chestObjectPrefab, &screen->chestParent->gameObject());
    run->chest = _chestClone ? _chestClone->getComponent<ChestAnimationEventTriggering>() : nullptr;
    if (!run->chest) return false;
    platform::CanvasSystem::RefreshPlacement(*_chestClone);
    _chestClone->transform().setPosition(screen->chestParent->position());
    // The index in this list runs through the whole flight: reward i comes out as run->items[i]
    // and goes to grid place i.
    _rewards = FlightKindsOf(chestRewards, *run->flight);
    if (screen->_inOutBackgroundController) screen->_inOutBackgroundController->gameObject().setActive(true);
    // Shown only now, so its entry clip starts falling with the wiring in place.
    run->chest->gameObject().setActive(true);
    run->tapText = ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(kTapToOpenKey);

    // The chest keeps these callbacks, so strong pointers in them would hold the controller and
    // the run for as long as the chest lives.
    std::weak_ptr<ChestInOutController> weak = std::static_pointer_cast<ChestInOutController>(shared_from_this());
    std::weak_ptr<ChestRun> weakRun = run;
    // A callback already on the chest is kept and runs first, so the flight's landing step adds to
    // it instead of replacing it.
    auto earlier = std::move(run->chest->OnChestFall);
    run->chest->OnChestFall = [earlier, weak, weakRun]() {
        if (earlier) earlier();
        auto self = weak.lock();
        auto current = weakRun.lock();
        if (self && current) self->FallStep(current);
    };
    run->openConnection = run->chest->OnChestOpen.event.connect([weak, weakRun]() {
        auto self = weak.lock();
        auto current = weakRun.lock();
        if (self && current) self->OpenStep(current);
    });
    // Last, because an override may call FallStep from here, and that step needs the screen and
    // the tap text in the run.
    ArriveChest(run);
    return true;
}

void ChestInOutController::FallStep(const std::shared_ptr<ChestRun>& run) {
    if (run->flight->killed || !run->screen) return;
    // Raised before the background is looked up, so listeners hear of the landing even when the
    // screen has none.
    GiftInOutStart.raise();
    const Ref<InOutBackgroundController> background = run->screen->_inOutBackgroundController;
    if (!background) return;
    background->SetActionText(run->tapText);
    std::weak_ptr<ChestInOutController> weak = std::static_pointer_cast<ChestInOutController>(shared_from_this());
    std::weak_ptr<ChestRun> weakRun = run;
    background->BackgroundButtonAddListener([weak, weakRun]() {
        auto self = weak.lock();
        auto current = weakRun.lock();
        if (self && current) self->TapStep(current);
    });
}

void ChestInOutController::TapStep(const std::shared_ptr<ChestRun>& run) {
    if (run->flight->killed || !run->chest) return;
    if (!run->tapped) {
        run->tapped = true;
        run->chest->TriggerChestOpenAnimation();
    }
    if (run->screen && run->screen->_inOutBackgroundController)
        run->screen->_inOutBackgroundController->SetActionTextObject(false);
}

// Keeps the started routine in _currentCoroutine, the one KillSequence stops. A second start
// overwrites the handle, so routines that overlap must not both go through here. Without a runner
// the handle is null and the routine does not run.
void ChestInOutController::StartOnRunner(platform::Routine routine) {
    const auto runner = _inOutControllerReferences ? _inOutControllerReferences->CoroutineRunner : nullptr;
    _currentCoroutine = runner ? runner->TryStartCoroutine(std::move(routine)) : nullptr;
}

void ChestInOutController::OpenStep(const std::shared_ptr<ChestRun>& run) {
    if (run->flight->killed || run->opened || !run->screen) return;
    // A repeated open event would otherwise start a second exit routine and create the items
    // twice.
    run->opened = true;
    auto self = std::static_pointer_cast<ChestInOutController>(shared_from_this());
    StartOnRunner(ExitFromChestAnimation(self, run, run->screen->chestParent->position()));
}

// Brings the rewards out of the chest together: they start at the chest's position, move to their
// grid places and scale to full size, and then CloseStep runs. The shared pointers are taken by
// value, so they live in the coroutine's frame across its waits.
platform::Routine ChestInOutController::ExitFromChestAnimation(std::shared_ptr<ChestInOutController> self,
                                                               std::shared_ptr<ChestRun> run,
                                                               platform::Vector3 startPosition) {
    const Ref<ChestScreenReferenceHolder> screen = run->screen;
    auto sequence = std::make_shared<platform::Sequence>();
    // Held still until the tweens are in, so that none starts ahead of the others.
    sequence->pause();
    SetTargets(screen->gridInoutPlaces, self->_rewards.size(), "ChestInOutController");
    const auto frameEnd = WaitFor::EndOfFrame();
    co_yield frameEnd;
    // The flight may have been killed or the screen destroyed during the wait, so both are checked
    // before the places are read.
    if (run->flight->killed || !screen) co_return;

    self->ConsumableItemInOuts.clear();
    const float duration = self->exitChestAnimationDuration;
    for (size_t i = 0; i < self->_rewards.size(); ++i) {
        const Ref<ConsumableItemInOut> item =
            self->CreateScreenItem(self->_rewards[i], &screen->chestParent->gameObject(), startPosition);
        // A failed item is added as null too, so that run->items stays in step with _rewards when
        // FlyItems takes both.
        run->items.push_back(item);
        if (!item) continue;
        const Ref<platform::GameObject> burst = item->particle ? &item->particle->gameObject() : nullptr;
        // The particle stays off while the item travels and is switched on when its move
        // completes.
        if (burst) burst->setActive(false);
        item->gameObject().setActive(true);
        auto move = ombrix::ui::tweens::WorldMove(item->transform(), PlaceOf(screen->gridInoutPlaces, i, startPosition),
                                                  duration);
        move->onComplete([burst]() {
            if (burst) burst->setActive(true);
        });
        // Both tweens go in at time zero, so they overlap instead of queuing: three rewards make
        // six tweens, yet with the default duration of 1.0 the sequence lasts one second.
        sequence->insert(0.0f, move);
        sequence->insert(0.0f, ombrix::ui::tweens::Scale(item->transform(), platform::Vector3::one(), duration));
    }
    sequence->setEase(platform::Ease::Linear);
    platform::TweenManager::main().add(sequence);
    sequence->play();
    // A killed sequence does not complete, so waiting for completion alone could hold the routine
    // here for good.
    const auto out = platform::waitUntil([sequence]() { return sequence->isComplete() || sequence->isKilled(); });
    co_yield out;
    if (run->flight->killed) co_return;
    self->CloseStep(run);
}

void ChestInOutController::CloseStep(const std::shared_ptr<ChestRun>& run) {
    if (run->flight->killed || !run->chest) return;
    std::weak_ptr<ChestInOutController> weak = std::static_pointer_cast<ChestInOutController>(shared_from_this());
    std::weak_ptr<ChestRun> weakRun = run;
    // Connected before the close trigger is set, because the trigger plays its clip at once and
    // the leave event must find its listener.
    run->leaveConnection = run->chest->OnChestLeave.event.connect([weak, weakRun]() {
        auto self = weak.lock();
        auto current = weakRun.lock();
        if (self && current) self->LeaveStep(current);
    });
    run->chest->TriggerChestCloseAnimation();
}

void ChestInOutController::LeaveStep(const std::shared_ptr<ChestRun>& run) {
    if (run->flight->killed || run->left) return;
    run->left = true;
    auto self = std::static_pointer_cast<ChestInOutController>(shared_from_this());
    const auto runner = _inOutControllerReferences ? _inOutControllerReferences->CoroutineRunner : nullptr;
    // Started on the runner directly: the routine puts its fade into _currentCoroutine through
    // StartOnRunner, which would overwrite its own handle if it were kept there.
    if (runner) runner->TryStartCoroutine(CompleteChestInoutCor(self, run));
}

platform::Routine ChestInOutController::CompleteChestInoutCor(std::shared_ptr<ChestInOutController> self,
                                                              std::shared_ptr<ChestRun> run) {
    const Ref<ChestScreenReferenceHolder> screen = run->screen;
    const Ref<InOutBackgroundController> background = screen ? screen->_inOutBackgroundController : nullptr;
    if (background) {
        self->StartOnRunner(background->BackgroundImageFadeOut());
        const auto fading = self->_currentCoroutine;
        if (fading) co_yield fading;
    }
    if (run->flight->killed) co_return;
    // Unless the items are awaited, they leave at the interval, the first after one interval: with
    // the default 0.5, three items start 0.5, 1.0 and 1.5 seconds after the fade.
    auto flying = FlyItems(self, self->_rewards, run->items, run->flight, self->willWait, self->inoutAnimationInterval,
                           true, nullptr, nullptr);
    co_yield flying;
    if (run->flight->killed) co_return;
    auto last = WaitForLastItem(self);
    co_yield last;
    if (run->flight->killed) co_return;
    // Cleared after the last item has gone, since KillSequence finds the items still in the air
    // through this list.
    self->ConsumableItemInOuts.clear();
    if (run->onEnded) run->onEnded();
    // Checked again, because the end action has just run and may have closed the screen itself.
    if (screen) screen->gameObject().destroy();
}

// Uses the caller's runner, or the controller's own when none is given. A kill can come before the
// chest, the screen or the run exists, so each is checked.
void ChestInOutController::KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) {
    ombrix::utilities::common::CoroutineRunner* runner = coroutineRunner ? coroutineRunner : CoroutineRunner.get();
    if (runner && _currentCoroutine) platform::ComponentRoutines::StopCoroutine(*runner, _currentCoroutine);
    for (const auto& item : ConsumableItemInOuts)
        if (item) item->KillInOut();
    if (_chestClone) _chestClone->destroy();
    ConsumableItemInOuts.clear();
    if (run_) {
        run_->openConnection = {};
        run_->leaveConnection = {};
        if (run_->screen) run_->screen->gameObject().destroy();
    }
    EndCurrentFlight(true);
}

}  // namespace ombrix::economy::flights
