#include "match3/obstacles/collectors/Cannon_B.h"

#include <utility>

#include "core/geometry/Side.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/rules/goals/CountController.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");
// A propeller made by the cannon strikes its own slot only.
constexpr int32_t InPlaceDistance = 0;

}  // namespace

void Cannon_B::OnAddToSpace(Space& space) {
    P_Gen3_Match2::OnAddToSpace(space);
    if (countController) countController->budget = BudgetCount;
    emitEffectStartPosition = position() + platform::Vector2(0.0f, MuzzleOffset);
}

int32_t Cannon_B::Hit(const std::shared_ptr<HitContext>& hit) {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(HitTrigger);
    return P_Gen3_Match2::Hit(hit);
}

platform::Animator* Cannon_B::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

platform::Routine Cannon_B::Emit(std::shared_ptr<Slot> target) {
    return Fire(std::static_pointer_cast<Cannon_B>(shared_from_this()), std::move(target));
}

platform::Routine Cannon_B::Fire(std::shared_ptr<Cannon_B> self, std::shared_ptr<Slot> target) {
    if (!target) co_return;
    const auto board = self->startField.lock();
    const std::shared_ptr<Slots::SlotLock> lock = board && board->slots ? board->slots->Lock(target) : nullptr;
    if (SpaceTime* clock = self->time()) {
        auto wait = clock->Wait(FireDelay);
        co_yield wait;
    }
    auto emit = self->EmitTo(target);
    co_yield emit;
    // The lock held the piece while it was placed; it falls once the slot is free again.
    if (self->content)
        if (auto* motion = self->content->kinds().motion) motion->StartSimulation(-1.0f);
}

platform::Routine CannonBP::Emit(std::shared_ptr<Slot>) {
    return MakeInPlace(std::static_pointer_cast<CannonBP>(shared_from_this()));
}

platform::Routine CannonBP::MakeInPlace(std::shared_ptr<CannonBP> self) {
    const auto own = self->currentSlot();
    if (!own) co_return;
    const auto piece = self->CreatePiece(self->emitContentInfo);
    if (!piece) {
        platform::Log::exception("EXCEPTION! CannonBP.Emit: 'content' is null but it should not be!");
        co_return;
    }
    if (const auto board = self->startField.lock()) board->AddContent(piece);
    own->AddContent(piece, false);
    piece->SetLocalPosition(platform::Vector2::zero());
    piece->SetPosition(piece->position() + platform::Vector2(0.0f, MuzzleOffset));
    if (auto* propeller = dynamic_cast<Propeller*>(piece.get())) {
        if (propeller->hit) propeller->hit->distance = InPlaceDistance;
        propeller->RunRoutine(propeller->DestroyingBase(true, false));
    }
}

void CannonBR::OnAddToSpace(Space& space) {
    Cannon_B::OnAddToSpace(space);
    auto& storage = LevelContent::storage();
    std::shared_ptr<LevelContent> prototype = storage.GetItemByID(emitContentIDRocket);
    // Templates may store the row rocket under another spelling of its id: the rocket whose
    // blast runs along the line the id names is the one.
    if (!prototype) prototype = Rocket::StoredAlong(Rocket::LineOfKey(emitContentIDRocket));
    if (prototype)
        emitContentInfoRocket = std::make_shared<ContentInfo>(prototype);
    else
        platform::Log::warning("CannonBR: no row rocket is stored; it throws its own pieces only");
}

std::shared_ptr<ContentInfo> CannonBR::GetEmitContentInfo() const {
    const bool rocket = platform::Random::Range(0, 2) == 0;
    // Without a rocket the toss still gives a piece: a throw that made nothing would spend the
    // budget for no piece at all.
    return rocket && emitContentInfoRocket ? emitContentInfoRocket : emitContentInfo;
}

}  // namespace ombrix::gameplay::match3
