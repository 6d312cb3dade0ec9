/*
 * Flies a granted bundle in two styles, each as a walk routine that launches one item per kind and
 * waits for that item's routine before the next. The default style credits a kind's share when its
 * item calls back, or directly when it cannot fly; the float style credits the whole bundle before
 * the first item. A walk shares a FlightState with its controller and tests the killed flag before
 * each kind and before onEnded. KillSequence stops the current routine, deals with the items in
 * the air and then ends the flight.
 */
#include "economy/flights/DefaultInOutController.h"

#include <utility>

#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Scene.h"

namespace ombrix::economy::flights {

namespace {

using platform::Ref;

// A flight without a runner, or whose routine never started, has nothing to stop.
void StopFlightRoutine(ombrix::utilities::common::CoroutineRunner* runner,
                       const std::shared_ptr<platform::Coroutine>& routine) {
    if (runner && routine) platform::ComponentRoutines::StopCoroutine(*runner, routine);
}

}  // namespace

void DefaultInOutController::StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                                EndAction& onEnded,
                                                std::shared_ptr<InOutControllerReferences> references,
                                                const std::string& source, int layerOrder) {
    InOutController::StartInoutSequence(data, startPosition, onEnded, references, source, layerOrder);
    // The walk can outlast this call, so it owns the controller through self and gets its own
    // copies of the bundle and the callback.
    auto self = std::static_pointer_cast<DefaultInOutController>(shared_from_this());
    auto walk =
        DefaultInOutSequence(self, std::make_shared<data::ConsumableData>(data), startPosition, onEnded, flight_);
    if (!CoroutineRunner || !CoroutineRunner->TryStartCoroutine(std::move(walk))) EndWithoutFlying(data, onEnded);
}

platform::Routine DefaultInOutController::DefaultInOutSequence(std::shared_ptr<DefaultInOutController> self,
                                                               std::shared_ptr<data::ConsumableData> data,
                                                               platform::Vector3 startPosition, EndAction onEnded,
                                                               std::shared_ptr<FlightState> flight) {
    data::ConsumableData unflown;
    const auto kinds = self->KindsOf(*data, false, unflown);
    // Items left in unflown get no flight and so no landing callback; their amounts are credited
    // here.
    if (!unflown.ConsumableItems.empty()) UpdateUIData(unflown, self->_inOutControllerReferences->UIPlayerData);
    // Every share is registered before the first launch, so the flight state also knows the kinds
    // that a kill keeps from starting.
    for (const auto& kind : kinds) flight->shares.push_back(kind.share);
    for (const auto& kind : kinds) {
        // The flag can change during the wait below, so it is read again for each kind.
        if (flight->killed) co_return;
        auto routine = PlayDefaultAnimationByGivenConsumableDataCor(self, startPosition, kind, flight);
        const auto runner = self->_inOutControllerReferences->CoroutineRunner;
        self->_currentCoroutine = runner ? runner->TryStartCoroutine(std::move(routine)) : nullptr;
        // Without a routine no landing will call back, so the share is applied directly and the
        // walk goes on to the next kind without waiting.
        if (!self->_currentCoroutine) {
            self->ApplyShare(*kind.share);
            continue;
        }
        // The local copy keeps the awaited routine alive even if the member is reassigned during
        // the wait.
        const auto current = self->_currentCoroutine;
        co_yield current;
    }
    if (flight->killed) co_return;
    if (onEnded) onEnded();
}

platform::Routine DefaultInOutController::PlayDefaultAnimationByGivenConsumableDataCor(
    std::shared_ptr<DefaultInOutController> self, platform::Vector3 startPosition, FlightKind kind,
    std::shared_ptr<FlightState> flight) {
    const Ref<ConsumableItemInOut> item = self->CreateItem(kind, self->ItemParent(), startPosition, true);
    if (!item) {
        self->ApplyShare(*kind.share);
        co_return;
    }
    // The callback holds the share through its own pointer because kind lives in this routine's
    // frame. The null target below sends the item to its kind's own counter.
    auto share = kind.share;
    auto animation = item->PlayDefaultAnimation(
        [self, share, item]() {
            self->ApplyShare(*share);
            self->RemoveInOutElement(item);
        },
        nullptr);
    co_yield animation;
}

// The runner argument is ignored; the routine is stopped on the controller's own runner.
void DefaultInOutController::KillSequence(ombrix::utilities::common::CoroutineRunner*) {
    StopFlightRoutine(CoroutineRunner.get(), _currentCoroutine);
    platform::GameObject* parent = ItemParent();
    for (const auto& item : ConsumableItemInOuts) {
        // An item that does not read as moving is skipped: it gets no burst and its object stays.
        if (!item || !item->IsMoving()) continue;
        const platform::Vector3 at = item->transform().position();
        if (item->uiParticle && parent && parent->scene()) {
            // The burst is cloned under the shared parent, at the position read beforehand,
            // because destroying the item takes its children with it.
            platform::GameObject& burst = parent->scene()->instantiate(item->uiParticle->gameObject(), parent);
            burst.setActive(true);
            burst.transform().setPosition(at);
            if (auto* particle = burst.getComponent<platform::UIParticle>()) particle->Play();
        }
        item->gameObject().destroy();
    }
    EndCurrentFlight(true);
}

void FloatInOutController::StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                              EndAction& onEnded, std::shared_ptr<InOutControllerReferences> references,
                                              const std::string& source, int layerOrder) {
    InOutController::StartInoutSequence(data, startPosition, onEnded, references, source, layerOrder);
    auto self = std::static_pointer_cast<FloatInOutController>(shared_from_this());
    auto walk = PLayFloatAnimationByGivenConsumableDataCor(self, std::make_shared<data::ConsumableData>(data),
                                                           startPosition, onEnded, flight_);
    if (!CoroutineRunner || !CoroutineRunner->TryStartCoroutine(std::move(walk))) EndWithoutFlying(data, onEnded);
}

platform::Routine FloatInOutController::PLayFloatAnimationByGivenConsumableDataCor(
    std::shared_ptr<FloatInOutController> self, std::shared_ptr<data::ConsumableData> data,
    platform::Vector3 startPosition, EndAction onEnded, std::shared_ptr<FlightState> flight) {
    // The credit comes before any item is made, so a missing item or routine below costs only the
    // visual, and unflown needs no further step.
    UpdateUIData(*data, self->_inOutControllerReferences->UIPlayerData);
    data::ConsumableData unflown;
    const auto kinds = self->KindsOf(*data, true, unflown);
    int slot = 0;
    for (const auto& kind : kinds) {
        if (flight->killed) co_return;
        // Four kinds take slots 0, 1, 0, 1: the start position, kSlotOffsetUnits times 100 pixels
        // to its right, then the same two again. An item's routine ends soon after its fade-in,
        // while the item still rises, so the next one is placed beside it.
        const platform::Vector3 place =
            startPosition + platform::Vector3::right() *
                                (kSlotOffsetUnits * static_cast<float>(slot) * ConsumableItemInOut::kPixelsPerUnit);
        const Ref<ConsumableItemInOut> item = self->CreateItem(kind, self->ItemParent(), place, false);
        if (item) {
            auto animation = item->PlayFloatAnimation([self, item]() { self->RemoveInOutElement(item); });
            const auto runner = self->_inOutControllerReferences->CoroutineRunner;
            self->_currentCoroutine = runner ? runner->TryStartCoroutine(std::move(animation)) : nullptr;
            if (self->_currentCoroutine) {
                const auto current = self->_currentCoroutine;
                co_yield current;
            }
        }
        // The slot advances even when no item was made, so a kind's place depends only on its
        // index.
        slot = (slot + 1) % 2;
    }
    if (flight->killed) co_return;
    // The last wait covers only a fade-in, so onEnded can run while items are still rising.
    if (onEnded) onEnded();
}

void FloatInOutController::KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) {
    // The given runner takes precedence, with the controller's own as the fallback.
    StopFlightRoutine(coroutineRunner ? coroutineRunner : CoroutineRunner.get(), _currentCoroutine);
    for (const auto& item : ConsumableItemInOuts)
        if (item) item->KillInOut();
    // KillInOut leaves each object alive until its own delayed removal, so the list lets go of the
    // items here without waiting for that.
    ConsumableItemInOuts.clear();
    EndCurrentFlight(false);
}

}  // namespace ombrix::economy::flights
