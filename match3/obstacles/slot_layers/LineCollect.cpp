/*
 * Guards a falling piece against hits until it is claimed, lets it leave its cell when collected,
 * and rates other contents by whether they hold such a piece back. Once the collected flag lets a
 * hit through, Destroying starts the Collecting routine. RateContent works apart from that, from
 * the contents of the rated cell and this piece's own position.
 */
#include "match3/obstacles/slot_layers/LineCollect.h"

#include <algorithm>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/rules/falling/Portal.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

namespace {

bool HoldsA(const std::shared_ptr<Slot>& slot, auto isKind) {
    if (!slot) return false;
    const auto contents = slot->GetAllContent();
    return std::any_of(contents.begin(), contents.end(), [&](const auto& item) { return isKind(item.get()); });
}

bool IsCage(const SlotContent* item) { return dynamic_cast<const B_Blocker*>(item) != nullptr; }
bool IsIngredient(const SlotContent* item) { return dynamic_cast<const LineCollect*>(item) != nullptr; }

}  // namespace

void LineCollect::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::Chip::LoadData(data);
    if (!ValidateData(data, lineCollectData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, lineCollectData->DestroyableData);
}

bool LineCollect::CanBeHit(const HitContext& hit) const { return collected && pieces::Chip::CanBeHit(hit); }

platform::Enumerator LineCollect::Destroying() {
    return Collecting(std::static_pointer_cast<LineCollect>(shared_from_this()));
}

// The routine owns a shared pointer, so the piece outlives its removal from the cell until the
// wait ends. The cell is freed first, so the board need not wait the 0.15 seconds. Without a
// clock, or when the simulation forbids waiting, it ends at once.
platform::Routine LineCollect::Collecting(std::shared_ptr<LineCollect> self) {
    self->BreakParent(false);
    SpaceTime* clock = self->time();
    if (!clock || !self->simulation || !self->simulation->AllowToWait()) co_return;
    auto shown = clock->Wait(ANIM_TIME);
    co_yield shown;
}

int32_t LineCollect::RateContent(SlotContent& content) {
    // The order of the checks matters: cages and ingredients are judged by their own cell alone,
    // wherever it lies, and never reach the test for the way. An ingredient right below this one
    // therefore rates 0 unless a cage shares its cell.
    const int32_t rating = GetRating(true);
    const auto where = content.currentSlot();
    if (IsCage(&content)) return HoldsA(where, IsIngredient) ? rating : 0;
    if (IsIngredient(&content)) return HoldsA(where, IsCage) ? rating : 0;
    if (!where) return 0;
    return IsInItsWay(*where) ? rating : 0;
}

// The cells it falls into next, and the far end of a portal it stands at the mouth of.
bool LineCollect::IsInItsWay(const Slot& slot) const {
    const auto own = currentSlot();
    if (!own) return false;
    const auto below = own->GetFallingSlots();
    if (std::any_of(below.begin(), below.end(), [&](const auto& next) { return next.get() == &slot; })) return true;
    // The portal is looked up in the rated cell, since it stands at the exit and points back to
    // its source; it counts when that source is this piece's cell.
    const auto portal = slot.GetContent<Portal>();
    return portal && portal->sourceSlot.lock() == own && portal->currentSlot().get() == &slot;
}

}  // namespace ombrix::gameplay::match3
