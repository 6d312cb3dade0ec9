/*
 * Runs two reward screens that pop items onto grid places and then fly them off: one goes on by
 * itself, the other waits for the player's tap. In both, StartInoutSequence opens the screen and
 * starts a routine on the CoroutineRunner; if either cannot be had, the flight is ended another
 * way, with the data and the end action handed on. The routine holds the controller and the flight
 * by shared pointer and checks between its steps for a kill or a destroyed screen, since either
 * can come during a wait. A finished flight runs its end action first and destroys the screen
 * after it.
 */
#include "economy/flights/ClaimInOutControllers.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/routine/Waits.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Scene.h"

namespace ombrix::economy::flights {

namespace {

using ombrix::utilities::common::WaitFor;
using platform::Ref;
using ItemList = std::vector<Ref<ConsumableItemInOut>>;

// Where a claim screen opens: the holder's place for screens, else the holder itself.
platform::Transform* ClaimScreenParent(const std::shared_ptr<InOutControllerReferences>& references) {
    // Without a holder the answer is null, which OpenScreen then receives as its parent.
    if (!references || !references->InOutReferenceHolder) return nullptr;
    if (references->InOutReferenceHolder->inoutParent) return references->InOutReferenceHolder->inoutParent.get();
    return &references->InOutReferenceHolder->transform();
}

void StopClaimRoutine(ombrix::utilities::common::CoroutineRunner* runner,
                      const std::shared_ptr<platform::Coroutine>& routine) {
    if (runner && routine) platform::ComponentRoutines::StopCoroutine(*runner, routine);
}

}  // namespace

void MultipleInOutScreenReferenceHolder::onCloned(const platform::CloneMap& map) {
    for (auto& place : gridInoutPlaces) place = map.map(place);
    _inOutBackgroundController = map.map(_inOutBackgroundController);
}

// The button matters most here: StartInoutSequence puts its listener on the button this holder
// names, so it has to be the one on the opened screen.
void TapToClaimInOutScreenReferenceHolder::onCloned(const platform::CloneMap& map) {
    for (auto& place : gridInoutPlaces) place = map.map(place);
    inOutBackgroundController = map.map(inOutBackgroundController);
    tapToClaimButton = map.map(tapToClaimButton);
    tapToClaimText = map.map(tapToClaimText);
}

// ---- claim screen ----

void MultipleInOutController::StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                                 EndAction& onEnded,
                                                 std::shared_ptr<InOutControllerReferences> references,
                                                 const std::string& source, int layerOrder) {
    InOutController::StartInoutSequence(data, startPosition, onEnded, references, source, layerOrder);
    const bool noHolder = !references || !references->InOutReferenceHolder;
    // The line says "True" when the holder is missing, not when it is there.
    platform::Log::info(std::string("MultipleInOut - InOutMapTarget : ") + (noHolder ? "True" : "False"));
    platform::GameObject* screen = OpenScreen(multipleClaimScreenPrefab, ClaimScreenParent(references));
    _multipleInOutScreenReferenceHolder = screen ? screen->getComponent<MultipleInOutScreenReferenceHolder>() : nullptr;
    // The routine reads the holder without a check, so a screen that lacks this component is
    // destroyed and the flight ends before a routine is made.
    if (!_multipleInOutScreenReferenceHolder) {
        if (screen) screen->destroy();
        EndWithoutScreen(data, onEnded, "MultipleInOutController");
        return;
    }
    // Remembered for KillSequence, which uses it when its caller passes no runner.
    _coroutineRunner = CoroutineRunner;
    if (UsingButtonActivator && references->SignalBus)
        references->SignalBus->TryFire(signals::IButtonActivateEvents::LevelPlayButtonButtonActivate{});
    auto self = std::static_pointer_cast<MultipleInOutController>(shared_from_this());
    // The routine outlives this call, so it gets its own copy of the data and takes the end action
    // by value.
    auto walk = StartMultipleInOutSequence(self, std::make_shared<data::ConsumableData>(data), onEnded, flight_);
    // An empty answer means the routine did not start, so nothing would fly the items or close the
    // screen; both are settled here.
    if (!CoroutineRunner || !CoroutineRunner->TryStartCoroutine(std::move(walk))) {
        screen->destroy();
        EndWithoutFlying(data, onEnded);
    }
}

platform::Routine MultipleInOutController::StartMultipleInOutSequence(std::shared_ptr<MultipleInOutController> self,
                                                                      std::shared_ptr<data::ConsumableData> data,
                                                                      EndAction onEnded,
                                                                      std::shared_ptr<FlightState> flight) {
    // Taken into locals, because a later start replaces the controller's member while this routine
    // may still be waiting. The root reference turns empty once the screen is destroyed, which is
    // what the checks below test.
    const Ref<MultipleInOutScreenReferenceHolder> screen = self->_multipleInOutScreenReferenceHolder;
    const Ref<platform::GameObject> root = &screen->gameObject();
    const Ref<InOutBackgroundController> background = screen->_inOutBackgroundController;
    const auto places = screen->gridInoutPlaces;
    const auto kinds = self->FlightKindsOf(*data, *flight);

    if (self->UseBackground && background) {
        background->gameObject().setActive(true);
        const auto opened = WaitFor::Seconds(self->waitAfterOpeningBackground);
        co_yield opened;
    }
    // The places are set for the number of kinds before the frame ends, and the items pop in after
    // it, when the canvas has had time to lay the places out.
    SetTargets(places, kinds.size(), "MultipleInOutController");
    const auto frameEnd = WaitFor::EndOfFrame();
    co_yield frameEnd;

    self->ConsumableItemInOuts.clear();
    // PopIn fills this list while it runs as a routine of its own, and FlyItems reads it
    // afterwards, so it is shared instead of living in one of them.
    auto items = std::make_shared<ItemList>();
    auto popping = PopIn(self, kinds, places, root, self->spawnAnimationDuration, flight, items);
    co_yield popping;
    if (flight->killed || !root) {
        platform::Log::info(kKilledLine);
        co_return;
    }

    const auto runner = self->_inOutControllerReferences->CoroutineRunner;
    if (background && runner) {
        const auto fading = runner->TryStartCoroutine(background->BackgroundImageFadeOut());
        // A fade that could not start gives no routine to wait for, and the items then fly at
        // once.
        if (fading) co_yield fading;
    }
    if (flight->killed || !root) {
        platform::Log::info(kKilledLine);
        co_return;
    }

    // Shared with FlyItems, which reports through it that the flight was cut short. The routine
    // then stops without running the end action or touching the screen.
    auto cut = std::make_shared<bool>(false);
    auto flying =
        FlyItems(self, kinds, *items, flight, self->willWait, self->inoutAnimationInterval, false, kKilledLine, cut);
    co_yield flying;
    if (*cut) co_return;
    // The items may still be in the air when FlyItems returns, so the list stays filled until the
    // last one is done and a kill can still reach them.
    auto last = WaitForLastItem(self);
    co_yield last;

    self->ConsumableItemInOuts.clear();
    if (onEnded) onEnded();
    // The end action may have closed the screen already, so the root is tested once more.
    if (root)
        root->destroy();
    else
        platform::Log::info(kScreenGoneLine);
}

// Stops with the caller's runner, else with the one kept at the start. The items are killed while
// the list still names them, and the flight is ended last.
void MultipleInOutController::KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) {
    StopClaimRoutine(coroutineRunner ? coroutineRunner : _coroutineRunner.get(), _currentCoroutine);
    for (const auto& item : ConsumableItemInOuts)
        if (item) item->KillInOut();
    if (_multipleInOutScreenReferenceHolder) _multipleInOutScreenReferenceHolder->gameObject().destroy();
    ConsumableItemInOuts.clear();
    EndCurrentFlight(true);
}

// ---- tap to claim ----

void TapToClaimInOutController::StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                                   EndAction& onEnded,
                                                   std::shared_ptr<InOutControllerReferences> references,
                                                   const std::string& source, int layerOrder) {
    InOutController::StartInoutSequence(data, startPosition, onEnded, references, source, layerOrder);
    platform::GameObject* screen = OpenScreen(tapToClaimScreenPrefab, ClaimScreenParent(references));
    _tapToClaimInOutScreenReferenceHolder =
        screen ? screen->getComponent<TapToClaimInOutScreenReferenceHolder>() : nullptr;
    if (!_tapToClaimInOutScreenReferenceHolder) {
        if (screen) screen->destroy();
        EndWithoutScreen(data, onEnded, "TapToClaimInOutController");
        return;
    }
    // Kept on the controller and shared with the routine, so both work on one copy that does not
    // depend on the caller's object.
    _data = std::make_shared<data::ConsumableData>(data);
    // A controller can be started again, and a flag left true by the last claim would let the new
    // screen go on without a tap.
    _tappedToClaim = false;
    if (const auto button = _tapToClaimInOutScreenReferenceHolder->tapToClaimButton) {
        // Cleared first, so that a tap calls this flight's listener alone.
        button->onClick.RemoveAllListeners();
        // The button keeps the listener, so it holds the controller weakly and a tap after the
        // controller is gone does nothing.
        std::weak_ptr<TapToClaimInOutController> weak =
            std::static_pointer_cast<TapToClaimInOutController>(shared_from_this());
        button->onClick.AddListener([weak]() {
            if (auto self = weak.lock()) self->OnTapToClaimButtonPressed();
        });
    }
    auto self = std::static_pointer_cast<TapToClaimInOutController>(shared_from_this());
    auto walk = StartMultipleInOutSequence(self, _data, onEnded, flight_);
    if (!CoroutineRunner || !CoroutineRunner->TryStartCoroutine(std::move(walk))) {
        screen->destroy();
        EndWithoutFlying(data, onEnded);
    }
}

// Sets the flag the routine polls; the flying itself happens there. The listener is in place
// before the items pop in, so an early tap is remembered: the items still finish appearing, and
// the wait after them is over at once. Removing the listeners makes further taps do nothing.
void TapToClaimInOutController::OnTapToClaimButtonPressed() {
    _tappedToClaim = true;
    if (_tapToClaimInOutScreenReferenceHolder && _tapToClaimInOutScreenReferenceHolder->tapToClaimButton)
        _tapToClaimInOutScreenReferenceHolder->tapToClaimButton->onClick.RemoveAllListeners();
}

platform::Routine TapToClaimInOutController::StartMultipleInOutSequence(std::shared_ptr<TapToClaimInOutController> self,
                                                                        std::shared_ptr<data::ConsumableData> data,
                                                                        EndAction onEnded,
                                                                        std::shared_ptr<FlightState> flight) {
    const Ref<TapToClaimInOutScreenReferenceHolder> screen = self->_tapToClaimInOutScreenReferenceHolder;
    const Ref<platform::GameObject> root = &screen->gameObject();
    const Ref<InOutBackgroundController> background = screen->inOutBackgroundController;
    const auto places = screen->gridInoutPlaces;
    const auto kinds = self->FlightKindsOf(*data, *flight);

    if (background) {
        background->gameObject().setActive(true);
        const auto opened = WaitFor::Seconds(self->waitAfterOpeningBackground);
        co_yield opened;
    }
    SetTargets(places, kinds.size(), "TapToClaimInOutController");
    const auto frameEnd = WaitFor::EndOfFrame();
    co_yield frameEnd;

    self->ConsumableItemInOuts.clear();
    auto items = std::make_shared<ItemList>();
    auto popping = PopIn(self, kinds, places, root, kSpawnSeconds, flight, items);
    co_yield popping;
    // Ends on a tap, a kill or a destroyed screen. Without the last two, the routine would wait
    // for a tap that cannot come and keep the controller alive through self. The check after it
    // tells a tap from the others.
    const auto tapped =
        platform::waitUntil([self, flight, root]() { return self->_tappedToClaim || flight->killed || !root; });
    co_yield tapped;
    if (flight->killed || !root) co_return;

    if (screen->tapToClaimText) screen->tapToClaimText->setActive(false);
    const auto runner = self->_inOutControllerReferences->CoroutineRunner;
    if (background && runner) {
        const auto fading = runner->TryStartCoroutine(background->BackgroundImageFadeOut());
        if (fading) co_yield fading;
    }
    if (flight->killed || !root) co_return;

    // Each item is awaited in turn with no interval, so none is in the air when this returns and
    // no wait for a last item follows, unlike on the screen above.
    auto flying = FlyItems(self, kinds, *items, flight, true, 0.0f, false, nullptr, nullptr);
    co_yield flying;
    // After a kill the end action must not run, and KillSequence takes care of the list and the
    // screen.
    if (flight->killed) co_return;

    self->ConsumableItemInOuts.clear();
    if (onEnded) onEnded();
    if (root) root->destroy();
}

// Falls back on the controller's current runner, as this class keeps no separate one from its
// start.
void TapToClaimInOutController::KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) {
    StopClaimRoutine(coroutineRunner ? coroutineRunner : CoroutineRunner.get(), _currentCoroutine);
    for (const auto& item : ConsumableItemInOuts)
        if (item) item->KillInOut();
    if (_tapToClaimInOutScreenReferenceHolder) _tapToClaimInOutScreenReferenceHolder->gameObject().destroy();
    ConsumableItemInOuts.clear();
    EndCurrentFlight(true);
}

}  // namespace ombrix::economy::flights
