/*
 * Answers where a content stands by locking weak handles to its cells, and carries additions and
 * removals of content to those cells. The shared questions are built on the virtual Slots, which
 * each kind of module answers in its own way. A single module also keeps a plain pointer beside
 * its handle for quick reads, valid only while the handle has not expired. Single and multiple
 * modules tell their owner about moves through OwnerMoved; a temporary module refuses to be moved.
 */
#include "match3/model/slots/SlotModule.h"

#include <algorithm>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

bool SlotModule::Has(const match3::Slot* slot) const {
    const auto all = Slots();
    return std::any_of(all.begin(), all.end(), [&](const auto& held) { return held.get() == slot; });
}

bool SlotModule::AnySlot(bool (*test)(const match3::Slot&)) const {
    const auto all = Slots();
    return std::any_of(all.begin(), all.end(), [test](const auto& held) { return held && test(*held); });
}

std::shared_ptr<Slot> SlotModule::Slot() const {
    auto all = Slots();
    return all.empty() ? nullptr : all.front();
}

void SlotModule::AddContent(const std::shared_ptr<SlotContent>& content) const {
    for (const auto& slot : Slots()) slot->AddContent(content, false);
}

void SlotModule::RemoveContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation) const {
    // The one cell a single module lists, without making the list: every chip that moves on or
    // leaves goes this way.
    if (single_ != nullptr) {
        // Alive applies the same test as SingleSlotModule::Slots, so both paths reach the same
        // cell. The local handle keeps the cell in existence during the call.
        if (const auto held = single_->Slot(); Alive(held)) held->RemoveContent(content, fromHintCalculation);
        return;
    }
    // Slots hands out a separate list of strong handles, so the loop is not disturbed if the
    // module's own list changes meanwhile.
    for (const auto& slot : Slots()) slot->RemoveContent(content, fromHintCalculation);
}

// Without a cell the answer is int2::zero, which is also a coordinate on the board; HasSlot tells
// the two apart. A multiple module answers int2::Null instead.
int2 SingleSlotModule::Center() const {
    const match3::Slot* held = Held();
    return held ? held->coordinate : int2::zero;
}

platform::Vector2 SingleSlotModule::Position() const {
    const match3::Slot* held = Held();
    return held ? held->position() : platform::Vector2();
}

// A killed cell whose handle has not expired is left out here, although Held and HasSlot still
// report it.
std::vector<std::shared_ptr<Slot>> SingleSlotModule::Slots() const {
    auto held = Slot();
    if (Alive(held)) return {held};
    return {};
}

bool SingleSlotModule::AnySlot(bool (*test)(const match3::Slot&)) const {
    // The one cell `Slots` would list: held and not killed.
    const match3::Slot* held = Held();
    return Alive(held) && test(*held);
}

bool SingleSlotModule::Has(const match3::Slot* other) const {
    const match3::Slot* held = Held();
    return held && held == other;
}

void SlotModule::OwnerMoved() const {
    if (auto* owner = gameEntity()) owner->PlaceChanged();
}

// The handle and the plain pointer must change together, because Held returns the pointer whenever
// the handle is unexpired. A null centre clears both.
void SingleSlotModule::SetCenterSlot(const std::shared_ptr<match3::Slot>& centre) {
    slot = centre;
    cell = centre.get();
    OwnerMoved();
}

void SingleSlotModule::SetCenterCell(match3::Slot& centre) {
    slot = centre.weak_from_this();
    cell = &centre;
    OwnerMoved();
}

void SingleSlotModule::Remove(const match3::Slot* removed) {
    const match3::Slot* held = Held();
    if (held && held == removed) {
        slot.reset();
        cell = nullptr;
    }
    // The owner is told even when the removed cell was not the held one.
    OwnerMoved();
}

int2 MultipleSlotModule::Center() const {
    auto centre = Slot();
    return centre ? centre->coordinate : int2::Null;
}

platform::Vector2 MultipleSlotModule::Position() const {
    auto centre = Slot();
    return centre ? centre->position() : platform::Vector2();
}

std::vector<std::shared_ptr<Slot>> MultipleSlotModule::Slots() const {
    std::vector<std::shared_ptr<match3::Slot>> held;
    for (const auto& weak : slots)
        if (auto slot = weak.lock()) held.push_back(std::move(slot));
    return held;
}

// The first handle that still locks counts as the centre. If the true centre has expired, the next
// covered cell takes its place in Center and Position.
std::shared_ptr<Slot> MultipleSlotModule::Slot() const {
    for (const auto& weak : slots)
        if (auto slot = weak.lock()) return slot;
    return nullptr;
}

void MultipleSlotModule::SetCenterSlot(const std::shared_ptr<match3::Slot>& centre) {
    // The former cells are only forgotten; this method does not take the content out of them.
    slots.clear();
    slots.push_back(centre);
    OwnerMoved();
    auto* owner = dynamic_cast<SlotContent*>(gameEntity());
    auto* big = dynamic_cast<IBigSlotContent*>(gameEntity());
    // An owner that is not a big content keeps just the centre. A null centre leaves one empty
    // handle, which Slots skips.
    if (owner == nullptr || big == nullptr || !centre) return;
    auto live = owner->context();
    auto grid = live ? live->GetArgument<match3::Slots>() : nullptr;
    auto shape = big->GetBigShape();
    if (!grid || !shape) return;
    const auto self = std::static_pointer_cast<SlotContent>(owner->shared_from_this());
    for (const int2& offset : shape->GetCoords()) {
        // With the centre at (3, 4), an offset of (1, 0) asks for the cell at (4, 4). A coordinate
        // without a cell, such as one beyond the edge, is skipped.
        auto* covered = grid->all.tryGet(centre->coordinate + offset);
        if (covered == nullptr) continue;
        // An offset of (0, 0) leads back to the centre, and a shape may repeat an offset. Skipping
        // listed cells keeps each one in the list once and links the content to it once; the
        // centre itself is not linked here.
        const bool listed =
            std::any_of(slots.begin(), slots.end(), [&](const auto& weak) { return weak.lock() == *covered; });
        if (listed) continue;
        slots.push_back(*covered);
        (*covered)->LinkContent(self);
    }
}

void MultipleSlotModule::Remove(const match3::Slot* removed) {
    // Expired handles are cleared out along the way. When the centre is removed, the next cell in
    // the list becomes the centre.
    std::erase_if(slots, [&](const auto& weak) {
        auto slot = weak.lock();
        return !slot || slot.get() == removed;
    });
    OwnerMoved();
}

int2 TempSlotModule::Center() const {
    auto held = slot.lock();
    return held ? held->coordinate : int2::zero;
}

platform::Vector2 TempSlotModule::Position() const {
    auto held = slot.lock();
    return held ? held->position() : platform::Vector2();
}

std::vector<std::shared_ptr<Slot>> TempSlotModule::Slots() const {
    if (auto held = slot.lock()) return {held};
    return {};
}

// Logs an error and leaves the cell unchanged; the public slot field is what sets it.
void TempSlotModule::SetCenterSlot(const std::shared_ptr<match3::Slot>&) {
    platform::Log::error("It is not supported!");
}

void TempSlotModule::Remove(const match3::Slot*) { platform::Log::error("It is not supported!"); }

}  // namespace ombrix::gameplay::match3
