/*
 * Turns a tapped slot into a blast along its row or column. The loaded record supplies the line
 * hit, the filter accepts or refuses the tap, and the hit logic finds the end of the line and lets
 * the usage clip choose the moment to strike. The blast is started as a routine of its own, so the
 * use waits for the clip and not for the blast.
 */
#include "match3/pieces/boosters/LinedBooster.h"

#include <fmt/format.h>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/powerups/Bomb.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

bool HoldsDestroyable(const Slot& slot) {
    const auto content = slot.GetCurrentContent();
    return content && content->kinds().destroyable;
}

}  // namespace

void LinedBoosterBase::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    GPBooster::LoadData(data);
    std::shared_ptr<const dataholders::LinedBoosterBaseData> record;
    // Without a valid record a fresh booster keeps a null hit: Explosion then yields an empty
    // blast and leaves the hit unmarked, so the unit is given back.
    if (!ValidateData(data, record)) return;
    _linedBoosterData = record;
    hit = MakeHit<LinedBombHit>(Instantiator);
    hit->LoadData(record->Hit);
}

bool LinedBoosterBase::OnLineOf(const Slot& slot, const Slot& target) const {
    return Horizontal() ? slot.coordinate.Y() == target.coordinate.Y() : slot.coordinate.X() == target.coordinate.X();
}

bool LinedBoosterBase::FilterSlot(const Slot& slot) const {
    if (slot.GetCurrentContent()) return true;
    // Only an empty slot gets here. With the horizontal booster, an empty slot at (3, 4) is
    // accepted if (7, 4) holds something destroyable.
    if (const auto board = Board(); board && board->slots)
        for (const auto& [coordinate, other] : board->slots->all)
            if (other && OnLineOf(*other, slot) && HoldsDestroyable(*other)) return true;
    platform::Log::warning(fmt::format(
        "Tried using booster '{0}' on an empty slot or a content that is not destroyable. Coordinate: '{1}'!",
        match3::ToString(BoosterType()), slot.coordinate.ToString()));
    return false;
}

std::shared_ptr<Slot> LinedBoosterBase::ReFindSlot(const Slot& target) const {
    const auto board = Board();
    if (!board || !board->slots) return nullptr;
    std::shared_ptr<Slot> end;
    for (const auto& [coordinate, slot] : board->slots->all) {
        if (!slot || !OnLineOf(*slot, target)) continue;
        // Keeps the smallest X of a row or the largest Y of a column, whatever order the slots
        // come in: for X values 2, 0, 5 the end moves from 2 to 0 and stays there.
        const bool further =
            !end || (Horizontal() ? coordinate.X() < end->coordinate.X() : coordinate.Y() > end->coordinate.Y());
        if (further) end = slot;
    }
    return end;
}

platform::Routine LinedBoosterBase::HitLogic(std::shared_ptr<Slot> target) {
    const auto end = target ? ReFindSlot(*target) : nullptr;
    if (!end) co_return;
    SetPosition(end->position());
    if (Horizontal()) PlayHitSound("ArrowHit");
    const std::weak_ptr<Slot> endSlot = end;
    auto clip = StrikeOnClip([this, endSlot] {
        if (const auto slot = endSlot.lock()) RunRoutine(Explosion(slot));
    });
    co_yield clip;
}

// Not a coroutine itself: the hit is prepared and marked as landed during the call, and only the
// stepping of the blast is left to the returned routine.
platform::Routine LinedBoosterBase::Explosion(std::shared_ptr<Slot> end) {
    if (!hit || !end) return Blast(nullptr);
    hit->Reason = HitReason::Player;
    hit->SetIsInfected(true);
    hit->Initialize(end->GetTempModule(), context(), nullptr);
    hit->Prepare(true);
    MarkHitLanded();
    if (!Horizontal()) PlayHitSound("AnvilHit");
    return Blast(hit);
}

platform::Routine LinedBoosterBase::Blast(std::shared_ptr<LinedBombHit> blastHit) {
    if (!blastHit) co_return;
    // Stepped here rather than handed to the scheduler, so the blast ends before its hit does.
    // The line hit only ever waits a frame at a time.
    auto blast = blastHit->Logic(true);
    while (blast.MoveNext()) co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
