/*
 * Drives the blast of one bomb and of two swapped ones, both through a BombHit that LoadData makes
 * and feeds from the record. A single bomb sets its reward aside when it enters the space, aims
 * the hit in OnStartDestroying, and ExplodingRoutine later runs that hit, pays the points and lets
 * go of its parent. In the mix, Prepare takes over what the two chips carry and keeps the first
 * one, whose sound Logic plays just before the blast.
 */
#include "match3/pieces/powerups/Bomb.h"

#include <algorithm>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/Score.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

namespace {

// After its blast the bomb lingers this long in board time, so a chain reads as one.
constexpr float AfterBlastWait = 0.1f;

// Zero or negative points add nothing, and without a context or a Score in it the points are
// dropped.
void AddToScore(const LevelContent& content, int32_t points) {
    if (points <= 0) return;
    if (const auto owner = content.context())
        if (const auto score = owner->Get<Score>()) score->AddScore(points);
}

}  // namespace

void Bomb::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::BombChipBase::LoadData(data);
    std::shared_ptr<const dataholders::BombData> record;
    if (!ValidateData(data, record)) return;
    _bombData = record;
    hit = MakeHit<BombHit>(Instantiator);
    hit->LoadData(record->Hit);
}

// Moves the reward out of the base's field, so that whoever reads scoreReward() afterwards gets 0
// and the points are not paid twice. With a reward of 50, scorePoints becomes 50 until the blast
// pays it.
void Bomb::OnAddToSpace(Space& space) {
    pieces::BombChipBase::OnAddToSpace(space);
    scorePoints = scoreReward();
    SetScoreReward(0);
}

// Aims the hit while the piece still has its slot module. Initialize comes before Prepare, and
// without a hit or a module neither runs.
void Bomb::OnStartDestroying() {
    pieces::BombChipBase::OnStartDestroying();
    const SlotModule* module = slotModule();
    if (!hit || !module) return;
    hit->Initialize(*module, context(), std::static_pointer_cast<Bomb>(shared_from_this()));
    hit->Prepare();
}

std::vector<RatingShape> Bomb::GetSlotShapes(const Slots& slots) const {
    std::vector<RatingShape> shapes;
    if (!hit) return shapes;
    for (const auto& [coordinate, slot] : slots.all) {
        if (!slot) continue;
        RatingShape shape{slot, {}};
        // Asks the hit as if it went off from this slot. A slot reached twice is listed once,
        // because the rating adds up the slots of a shape and would count it double.
        for (auto& reached : hit->GetHitGroup(slots, HitEpicenter::Of(slot->GetTempModule()), context()))
            if (std::find(shape.slots.begin(), shape.slots.end(), reached) == shape.slots.end())
                shape.slots.push_back(std::move(reached));
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

platform::Routine Bomb::Exploding() { return ExplodingRoutine(std::static_pointer_cast<Bomb>(shared_from_this())); }

// Static and handed a shared pointer, so the piece outlives its own removal from the board while
// the routine is suspended.
platform::Routine Bomb::ExplodingRoutine(std::shared_ptr<Bomb> self) {
    if (self->hit) {
        auto blast = self->hit->Logic(true);
        co_yield blast;
    }
    // Leaves the register before the linger below, so obstacles that wait on it are not held up
    // for that extra time.
    self->LeaveTracker();
    // The hit's own points join the reward set aside earlier: 50 set aside and 120 from the hit
    // are paid as 170 in one call.
    if (self->hit) self->scorePoints += self->hit->scorePoints;
    AddToScore(*self, self->scorePoints);
    self->BreakParent(false);
    co_yield nullptr;
    SpaceTime* clock = self->time();
    // Checked after the yield, since the piece or its board may have gone in between. The linger
    // is skipped then, and also where the simulation does not allow waiting.
    if (self->BlastCut() || !self->simulation || !self->simulation->AllowToWait() || !clock) co_return;
    auto linger = clock->Wait(AfterBlastWait);
    co_yield linger;
}

void BombBombMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::BombBombMixData> record;
    if (!ValidateData(data, record)) return;
    _bombBombMixData = record;
    hit = MakeHit<BombHit>(Instantiator);
    hit->LoadData(record->Hit);
    AnimationWaitTime = record->AnimationWaitTime;
}

void BombBombMix::Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) {
    // Rewards and colour are read from the chips before both are killed below.
    AddRewards(*chipA, *chipB);
    centerChip = chipA;
    ApplyColor(*chipA, *chipB);
    hit->SetIsInfected(IsInfected());
    chipA->HideAndKill();
    chipB->HideAndKill();
}

platform::Routine BombBombMix::Logic() {
    std::unique_ptr<BombReactionTracker::Hold> reaction;
    // The hold lives in the routine's frame, so the entry goes when the routine ends, by the early
    // return below as well, or when it is destroyed unfinished.
    if (_bombReactionTracker) reaction = _bombReactionTracker->Enter(*this);
    const auto target = slot.lock();
    if (!target) co_return;
    hit->Initialize(target->GetTempModule(), context(), nullptr);
    hit->Prepare();
    OnBoosterMixExplode.raise();
    if (AnimationWaitTime > 0.0f) {
        auto wait = std::make_shared<match3::Wait>(AnimationWaitTime);
        co_yield wait;
    }
    // centerChip was killed in Prepare, but the shared pointer keeps it readable for its sound
    // name.
    if (AudioController && centerChip)
        if (const auto* chip = dynamic_cast<const pieces::Chip*>(centerChip.get()); chip && !chip->GetSound().empty())
            AudioController->PlayOneShot(BoardSoundBank, chip->GetSound());
    auto blast = hit->Logic(true);
    co_yield blast;
}

}  // namespace ombrix::gameplay::match3
