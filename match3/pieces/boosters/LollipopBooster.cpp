/*
 * Strikes one chosen slot and pushes a shock wave out from it. The filter decides which slots may
 * be aimed at; the hit logic then takes a matching ticket, places the booster on the slot and
 * waits for the usage clip, whose event or end calls the strike. The strike runs in one go: wave,
 * hit, landed mark, then the spread of jelly.
 */
#include "match3/pieces/boosters/LollipopBooster.h"

#include <fmt/format.h>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/matching/MatchingPool.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr const char* TicketSource = "LollipopBooster_HitLogic";

// Ingredients are known by their record: their class lives with the obstacles.
bool IsIngredient(const SlotContent& content) {
    // Content without a record gives a null cast and so counts as no ingredient.
    return std::dynamic_pointer_cast<const dataholders::LineCollectData>(content.data()) != nullptr;
}

}  // namespace

void LollipopBooster::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    GPBooster::LoadData(data);
    std::shared_ptr<const dataholders::LollipopBoosterData> record;
    if (!ValidateData(data, record)) return;
    _lollipopBoosterData = record;
    // Cleared first, so that loading a record without a wave does not leave the values of an
    // earlier one.
    hitBouncing = {};
    if (record->HitBouncing) hitBouncing = {record->HitBouncing->Radius, record->HitBouncing->Force};
}

bool LollipopBooster::FilterSlot(const Slot& slot) const {
    const std::string name = match3::ToString(BoosterType());
    const auto content = slot.GetCurrentContent();
    if (!content) {
        platform::Log::warning(fmt::format("Tried using booster '{0}' on an empty slot!", name));
        return false;
    }
    if (!content->kinds().destroyable) {
        platform::Log::warning(
            fmt::format("Tried using booster '{0}' on a non-destroyable object! ({1})", name, content->ToString()));
        return false;
    }
    // Content that reaches this test is already known to be destroyable, so an ingredient of that
    // kind has to be refused by its record.
    if (IsIngredient(*content)) {
        platform::Log::warning(
            fmt::format("Tried using booster '{0}' on an ingredient object! ({1})", name, content->ToString()));
        return false;
    }
    return true;
}

platform::Routine LollipopBooster::HitLogic(std::shared_ptr<Slot> target) {
    // Declared outside the condition so that the ticket lives in the routine's frame: it is held
    // across the wait for the clip and let go when the routine ends or is destroyed.
    std::shared_ptr<void> ticket;
    if (const auto owner = context()) ticket = MatchingPool::Get(owner)->Use(TicketSource);
    if (!target) co_return;
    SetPosition(target->position());
    PlayHitSound("HammerHit");
    // The clip may outlast the slot. If the slot is gone by the strike, nothing is hit and the use
    // does not count as landed.
    const std::weak_ptr<Slot> aimed = target;
    auto clip = StrikeOnClip([this, aimed] {
        if (const auto slot = aimed.lock()) Strike(slot);
    });
    co_yield clip;
}

void LollipopBooster::Strike(const std::shared_ptr<Slot>& target) {
    if (const auto board = Board()) board->Explode(target->position(), &hitBouncing);
    const auto owner = context();
    target->HitAndScore(std::make_shared<HitContext>(owner, std::vector<std::shared_ptr<Slot>>{target},
                                                     HitReason::Player, ItemColorInfo{}, nullptr, nullptr, true, false,
                                                     false, MixHitType::Null));
    // Marked before the jelly test, whose early return on a board without jelly would otherwise
    // skip it and have the unit given back for a hit that was made.
    MarkHitLanded();
    if (!_infectionController || !_infectionController->HasAnyInfectionInBoard()) return;
    InfectionHitContext jelly;
    jelly.type = InfectionType::LolipopBooster;
    jelly.centerSlot = target;
    jelly.hitGroup = {target};
    jelly.isInfected = true;
    _infectionController->CheckInfect(jelly);
}

}  // namespace ombrix::gameplay::match3
