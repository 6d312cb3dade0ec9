/*
 * Flies a bundle one kind after another through a coroutine and credits each kind to the on-screen
 * copy as it lands. StartInoutSequence launches StartInoutCor, which creates the items, and a
 * finished animation reports back to Landed. The walk, the landings and KillSequence share one
 * flight state holding a share per kind, whose applied flag settles which of them credits it.
 * UpdateUIData is the virtual step, so the reverse style changes only what a credit does to the
 * copy.
 */
#include "economy/flights/SuccessiveInOutController.h"

#include <utility>

#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::economy::flights {

namespace {
using platform::Ref;
}  // namespace

void SuccessiveInoutController::StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                                   EndAction& onEnded,
                                                   std::shared_ptr<InOutControllerReferences> references,
                                                   const std::string& source, int layerOrder) {
    // The caller's own action runs at every landing; the count is let go once, after the last.
    const EndAction callers = onEnded;
    // The base receives onEnded by reference and may replace it, which is why callers is copied
    // first. The paths below that end without a walk run onEnded, while the landings run callers.
    InOutController::StartInoutSequence(data, startPosition, onEnded, references, source, layerOrder);
    if (data.ConsumableItems.empty()) {
        if (onEnded) onEnded();
        return;
    }
    // The walk holds this pointer, so the controller stays alive while the coroutine is suspended.
    // shared_from_this needs the controller to be owned by a shared_ptr already.
    auto self = std::static_pointer_cast<SuccessiveInoutController>(shared_from_this());
    const Ref<platform::GameObject> parent = ItemParent();
    auto walk =
        StartInoutCor(self, std::make_shared<data::ConsumableData>(data), callers, startPosition, parent, flight_);
    if (!CoroutineRunner || !CoroutineRunner->TryStartCoroutine(std::move(walk))) EndWithoutFlying(data, onEnded);
}

void SuccessiveInoutController::Landed(const FlightKind& kind, const EndAction& allInOutfinish,
                                       const std::shared_ptr<FlightState>& flight,
                                       const std::shared_ptr<size_t>& landings, size_t kinds) {
    // The flag is set before the copy changes, so a second report for the same kind, or one
    // arriving after a kill, stops at this test.
    if (flight->killed || kind.share->applied) return;
    kind.share->applied = true;
    if (_inOutControllerReferences) UpdateUIData(*kind.share->bundle, _inOutControllerReferences->UIPlayerData);
    if (allInOutfinish) allInOutfinish();
    platform::Log::info(kFinishLine);
    // With three kinds the end action has run three times when the count reaches 3, and only then
    // is the hold released.
    if (++*landings >= kinds && flight->hold) flight->hold->Release();
}

platform::Routine SuccessiveInoutController::StartInoutCor(std::shared_ptr<SuccessiveInoutController> self,
                                                           std::shared_ptr<data::ConsumableData> data,
                                                           EndAction allInOutfinish, platform::Vector3 startPosition,
                                                           Ref<platform::GameObject> parent,
                                                           std::shared_ptr<FlightState> flight) {
    data::ConsumableData unflown;
    const auto kinds = self->KindsOf(*data, false, unflown);
    if (!unflown.ConsumableItems.empty()) self->UpdateUIData(unflown, self->_inOutControllerReferences->UIPlayerData);
    // Registered before the first kind takes off, so a kill halfway can also credit the kinds
    // whose turn has not come.
    for (const auto& kind : kinds) flight->shares.push_back(kind.share);
    auto landings = std::make_shared<size_t>(0);
    const size_t count = kinds.size();
    // Nothing to pour (every name lacked a visual and reached the copy at once): the end action
    // runs once, as for an empty bundle.
    if (count == 0) {
        if (allInOutfinish) allInOutfinish();
        if (flight->hold) flight->hold->Release();
        co_return;
    }
    for (const auto& kind : kinds) {
        // A kill can come while the walk waits on the previous kind, hence the test on each pass.
        if (flight->killed) co_return;
        const Ref<ConsumableItemInOut> item = self->CreateItem(kind, parent.get(), startPosition, true);
        const auto runner = self->_inOutControllerReferences->CoroutineRunner;
        std::shared_ptr<platform::Coroutine> started;
        if (item && runner && kind.amount > 0) {
            // Without a target the icons pour back into the place they started from.
            const platform::Vector3 to = self->target ? self->target->position() : startPosition;
            auto animation = item->PlaySuccessiveAnimation(
                [self, kind, allInOutfinish, flight, landings, count]() {
                    self->Landed(kind, allInOutfinish, flight, landings, count);
                },
                kind.amount, to);
            started = runner->TryStartCoroutine(std::move(animation));
        }
        // A kind that cannot fly (no item, nothing to pour) lands at once.
        if (!started) {
            if (item) item->gameObject().destroy();
            self->Landed(kind, allInOutfinish, flight, landings, count);
            continue;
        }
        // Waits for this kind's animation before the next kind's item is created.
        co_yield started;
    }
}

void SuccessiveInoutController::KillSequence(ombrix::utilities::common::CoroutineRunner*) {
    for (const auto& item : ConsumableItemInOuts)
        if (item) item->KillInOut();
    ConsumableItemInOuts.clear();
    // Credited through this style's own change, so the reverse style takes the amounts away.
    if (flight_ && !flight_->killed && _inOutControllerReferences)
        for (const auto& share : flight_->shares)
            if (!share->applied) {
                // Marked here as well, so a landing callback that still fires finds the share
                // applied and returns.
                share->applied = true;
                UpdateUIData(*share->bundle, _inOutControllerReferences->UIPlayerData);
            }
    EndCurrentFlight(false);
}

void SuccessiveInoutController::UpdateUIData(const data::ConsumableData& bundle,
                                             const std::shared_ptr<ui::timers::UIPlayerData>& copy) const {
    // The qualified call bypasses virtual dispatch; unqualified, it would call this method again
    // without end.
    InOutController::UpdateUIData(bundle, copy);
}

void ReverseSuccessiveInoutController::UpdateUIData(const data::ConsumableData& bundle,
                                                    const std::shared_ptr<ui::timers::UIPlayerData>& copy) const {
    if (!copy || !copy->playerData || !copy->playerData->consumableData()) return;
    data::Transaction<data::ConsumableData> transaction(*copy->playerData->consumableData());
    if (!transaction.RemoveThenCommit(bundle))
        platform::Log::info(data::transactionFailedLine("ReverseSuccessiveInoutController", "UpdateUIData"));
}

}  // namespace ombrix::economy::flights
