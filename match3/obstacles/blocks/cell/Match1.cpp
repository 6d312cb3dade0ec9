/*
 * Adds three things to the plain one-hit chip: it frees its cell early, refuses hits without a
 * reason, and loads its own record.
 */
#include "match3/obstacles/blocks/cell/Match1.h"

#include "match3/model/hits/HitContext.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

namespace {

// The destruction sequence holds the item for as long as this runs.
platform::Routine LeaveCellThenOneFrame(SlotContent& item) {
    // Has to precede the yield; otherwise the cell would stay occupied for the waiting frame.
    item.BreakParent(false);
    co_yield nullptr;
}

}  // namespace

platform::Enumerator Match1::Destroying() { return LeaveCellThenOneFrame(*this); }

bool Match1::CanBeHit(const HitContext& hit) const {
    if (hit.reason == HitReason::Unknown) return false;
    return B_Match1::CanBeHit(hit);
}

void Match1::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    B_Match1::LoadData(data);
    if (!ValidateData(data, match1Data)) return;
    const auto& record = match1Data;
    // Without destroyable data, the values from the base load stand.
    if (record->DestroyableData) LoadDestroyable(*record->DestroyableData);
}

}  // namespace ombrix::gameplay::match3
