/*
 * Carries one flight from reserving a cell to reporting the landing. Fly drives it: it takes a
 * matching ticket, lets UpdateTarget reserve a cell, emits the effect, waits for it, then calls
 * Arrive and Release. The effect's callbacks reach the same flight object in the meantime, reading
 * the current order for the target and calling Arrive on completion. While the order is held, its
 * disposal leads back into UpdateTarget, so the target can change in mid-flight.
 */
#include "match3/pieces/powerups/SeekingFlight.h"

#include "core/random/QRandomExtensions.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

// Picks at random among the top-rated cells, and falls back to GetAny when no order can be made
// for that pick. If that fails too, order becomes null while lastValidCoordinate keeps the cell of
// the previous order.
void SeekingFlight::UpdateTarget() {
    if (!rating) return;
    rating->Refresh();
    const auto top = rating->GetTopRated(shape.get(), infected);
    const auto chosen = brintel::utilities::QRandomExtensions::GetRandom(top);
    auto next = rating->CreateHitOrder(chosen);
    if (!next) next = rating->CreateHitOrder(rating->GetAny());
    if (next) {
        // The flight state owns its order, so the order's handler only points back at it.
        next->onDispose = [this] { UpdateTarget(); };
        const auto target = next->targetSlot();
        lastValidCoordinate = target ? target->coordinate : NoCoordinate;
    }
    // The previous order may be the one running this very handler: it is let go last.
    order = std::move(next);
}

std::pair<std::shared_ptr<Slot>, int2> SeekingFlight::Release() {
    if (!order) return {nullptr, keepLastCoordinate ? lastValidCoordinate : NoCoordinate};
    const auto held = std::move(order);
    // Cleared before Dispose, which would otherwise call UpdateTarget and reserve a new cell for a
    // flight that is over. The slot and coordinate are read before the order is disposed for the
    // same reason: afterwards it no longer stands for them.
    held->onDispose = nullptr;
    std::pair<std::shared_ptr<Slot>, int2> landing{held->targetSlot(), held->slotCoords()};
    held->Dispose();
    return landing;
}

// Both the effect's onComplete and the end of Fly call this; the flag lets only the first call
// emit the hit effect and run onArrive. The order is still held here, so onArrive sees the
// reserved cell.
void SeekingFlight::Arrive(const std::shared_ptr<Effect>& effect) {
    if (arrived) return;
    arrived = true;
    const auto board = field.lock();
    if (effect && effects && board && !hitEffectName.empty())
        effects->Emit(*board, hitEffectName, effect->position(),
                      {std::make_shared<RepaintEffectLogicProvider::Callback>(color)});
    if (!onArrive) return;
    const auto target = order ? order->targetSlot() : nullptr;
    onArrive(target, target ? target->coordinate : NoCoordinate);
}

platform::Routine SeekingFlight::Fly(std::shared_ptr<SeekingFlight> flight) {
    // Lives in the coroutine frame, so the ticket is given back on whichever path the routine
    // ends.
    std::shared_ptr<void> ticket;
    if (const auto owner = flight->context.lock()) {
        ticket = MatchingPool::Get(owner)->Use(flight->ticketSource);
        flight->rating = ContentRating::CreateOrFind(owner, flight->instantiator);
    }
    flight->UpdateTarget();
    std::shared_ptr<Effect> effect;
    const auto board = flight->field.lock();
    const bool showEffects = board && board->simulation() && board->simulation()->AllowEffects();
    // The callbacks hold the flight and the effect weakly: neither is kept alive by a callback,
    // and once the flight is gone pullTarget returns null.
    const std::weak_ptr<SeekingFlight> weak = flight;
    if (showEffects && flight->effects && !flight->effectName.empty()) {
        auto fly = std::make_shared<FlyEffectLogicProvider::Callback>();
        fly->pullTarget = [weak]() -> std::shared_ptr<Slot> {
            const auto held = weak.lock();
            return held && held->order ? held->order->targetSlot() : nullptr;
        };
        effect = flight->effects->Emit(*board, flight->effectName, flight->from,
                                       {fly, std::make_shared<RepaintEffectLogicProvider::Callback>(flight->color)});
        const std::weak_ptr<Effect> flying = effect;
        // Set after Emit because it captures the effect that Emit returns.
        fly->onComplete = [weak, flying] {
            if (const auto held = weak.lock()) held->Arrive(flying.lock());
        };
    }
    if (flight->onTakeOff) flight->onTakeOff(effect);
    if (!effect) flight->Arrive(nullptr);
    auto watchdog = std::make_shared<Wait>(Watchdog);
    while (effect && effect->IsAlive()) {
        const auto held = flight->field.lock();
        // A dead board ends the routine at once, without onArrive or completion.
        if (!Alive(held)) co_return;
        if (!watchdog->MoveNext()) {
            platform::Log::warning("The flight to its target did not land within 12 s: landing it now");
            effect->Kill();
            break;
        }
        co_yield nullptr;
    }
    // An effect killed before it arrived lands the flight where it was going.
    flight->Arrive(effect);
    // The reservation is let go before completion runs, so the callback gets the cell as a value
    // and no longer as a held order.
    const auto [slot, coordinate] = flight->Release();
    if (flight->completion) flight->completion(slot, coordinate);
}

}  // namespace ombrix::gameplay::match3
