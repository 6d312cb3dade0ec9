/*
 * Wires the cells of a board to one another and keeps their lock and selection state. A bake
 * rebuilds the neighbour links, raises onBaked so that a listener such as Walls can cut some, and
 * then works out the falling targets from the links that remain. Adding or disposing a lock reruns
 * RefreshLock, which derives the cells' Locked flags afresh from the list of live locks. The grid
 * must be owned by a shared_ptr, since baking and locking call shared_from_this.
 */
#include "match3/model/slots/Slots.h"

#include <algorithm>

#include "core/geometry/Side.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/slots/Slot.h"
#include "match3/runtime/mesh/BoundDetector.h"

namespace ombrix::gameplay::match3 {

Slots::SlotLock::SlotLock(std::weak_ptr<Slots> slots_, std::vector<int2> coords_)
    : slots(std::move(slots_)), coords(std::move(coords_)) {}

void Slots::SlotLock::Dispose() {
    // A lock that outlives the grid finds no owner here and does nothing.
    if (auto owner = slots.lock()) owner->Unlock(*this);
}

void Slots::Bake() {
    for (auto& [coordinate, slot] : all) slot->nearSlot.clear();
    // The wiring below visits only the cells in all, so a cell held just in hidden would otherwise
    // keep its links and falling targets from the last bake.
    for (auto& [coordinate, slot] : hidden) {
        for (auto& [side, near] : slot->nearSlot) near.reset();
        for (auto& [side, target] : slot->falling) target.reset();
    }
    for (auto& [coordinate, slot] : all) {
        for (Side side : Sides::all) {
            const auto* near = all.tryGet(coordinate + side);
            slot->nearSlot.insert_or_assign(side, near ? std::weak_ptr<Slot>(*near) : std::weak_ptr<Slot>());
        }
        slot->nearSlot.insert_or_assign(Side::Null, std::weak_ptr<Slot>());
    }
    onBaked.raise();
    const auto self = std::static_pointer_cast<Slots>(shared_from_this());
    for (auto& [coordinate, slot] : all) {
        slot->slots = self;
        slot->CalculateFallingSlot();
    }
    // A cell taken off the board lost its links too.
    for (auto& [coordinate, slot] : hidden) slot->CellChanged();
    slotsBody = dynamic_cast<SlotsBody*>(body());
    if (slotsBody != nullptr) {
        slotsBody->slotsClass = self;
        std::vector<int2> coordinates;
        for (const auto& [coordinate, slot] : all) coordinates.push_back(coordinate);
        slotsBody->Rebuild(coordinates);
    }
    CalculateRect();
}

void Slots::CalculateRect() {
    if (all.empty()) {
        edge = platform::Rect(0.0f, 0.0f, 3.5f, 3.5f);
        return;
    }
    BoundDetector2D bound;
    for (const auto& [coordinate, slot] : all) bound.Set(slot->GetRect());
    edge = bound.GetBound();
}

std::vector<std::shared_ptr<Slot>> Slots::GetAllVisible() const {
    std::vector<std::shared_ptr<Slot>> visible;
    for (const auto& [coordinate, slot] : all)
        if (!hidden.contains(coordinate)) visible.push_back(slot);
    return visible;
}

platform::Routine Slots::HidingAndKill() {
    if (auto* shown = dynamic_cast<SlotsBody*>(body())) {
        // Kill comes after the yield; without a SlotsBody or a hide routine it runs at once.
        if (auto hide = shown->Hide()) co_yield hide;
    }
    Kill();
}

std::shared_ptr<Slots::SlotLock> Slots::Lock(const std::vector<std::shared_ptr<Slot>>& slots) {
    std::vector<int2> coords;
    for (const auto& slot : slots)
        if (slot) coords.push_back(slot->coordinate);
    // Null entries were skipped, and an empty list still yields a lock, one that covers no cell.
    return AddLock(std::move(coords));
}

std::shared_ptr<Slots::SlotLock> Slots::Lock(const std::shared_ptr<Slot>& slot) {
    if (!slot) return nullptr;
    return AddLock({slot->coordinate});
}

std::shared_ptr<Slots::SlotLock> Slots::AddLock(std::vector<int2> coords) {
    auto lock = std::make_shared<SlotLock>(std::static_pointer_cast<Slots>(shared_from_this()), std::move(coords));
    // The list holds a bare pointer, so the returned shared_ptr is the only owner: a caller that
    // drops it unlocks the cells at once.
    locks.push_back(lock.get());
    RefreshLock();
    return lock;
}

void Slots::Unlock(SlotLock& lock) {
    std::erase(locks, &lock);
    RefreshLock();
}

void Slots::RefreshLock() {
    int32_t count = 0;
    for (const SlotLock* lock : locks) {
        for (const int2& coordinate : lock->coords) {
            // A lock keeps coordinates, not cells, so one that is no longer in all is passed over.
            auto* slot = all.tryGet(coordinate);
            if (slot == nullptr) continue;
            (*slot)->lockWanted_ = true;
            // Counts coordinates per lock, not locked cells: with one lock on A and B and another
            // on B, the count is 3 while two cells are locked.
            ++count;
        }
    }
    currentLockCount = count;
    // Only a cell whose lock turned is a change of where things stand on the board.
    for (auto& [coordinate, slot] : all) {
        const bool locked = slot->lockWanted_;
        // The mark serves this pass only; left set, it would keep the cell locked after its last
        // lock is gone.
        slot->lockWanted_ = false;
        if (slot->Locked == locked) continue;
        slot->Locked = locked;
        slot->PlaceChanged();
    }
}

void Slots::Select(const std::shared_ptr<Slot>& slot) {
    if (!slot || std::find(selection.begin(), selection.end(), slot) != selection.end()) return;
    slot->OnSelect();
    selection.push_back(slot);
}

void Slots::Unselect(const std::shared_ptr<Slot>& slot) {
    if (!slot) return;
    auto found = std::find(selection.begin(), selection.end(), slot);
    if (found == selection.end()) return;
    slot->OnUnselect();
    // Unselect by index passes a reference into this same vector, so slot must not be read after
    // the erase.
    selection.erase(found);
}

void Slots::Unselect(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(selection.size())) return;
    Unselect(selection[static_cast<size_t>(index)]);
}

void Slots::ClearSelection() {
    for (const auto& slot : selection) slot->OnUnselect();
    selection.clear();
}

}  // namespace ombrix::gameplay::match3
