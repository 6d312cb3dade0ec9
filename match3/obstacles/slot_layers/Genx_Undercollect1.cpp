/*
 * Carries a layered item from set-up to the moment its destruction drops new contents into the
 * cells around it. Joining the space looks up the prototype to emit, remembers the board and
 * arranges for the goal to be told once the board is built. Destroying runs Generate, which picks
 * the target cells first, then calls Emit for each and lastly reports the emitter as gone. Emit
 * depends on what OnAddToSpace stored, so without a board or a prototype nothing is placed.
 */
#include "match3/obstacles/slot_layers/Genx_Undercollect1.h"

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/framework/IUnderCollectBlocker.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/rules/goals/CountController.h"

namespace ombrix::gameplay::match3 {

void Genx_Undercollect1::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Match1::LoadData(data);
    // A record that is no Match1Data was reported once already.
    if (!match1Data || !ValidateData(data, genx_Undercollect1Data)) return;
    if (genx_Undercollect1Data->LayeredData) LoadLayered(*genx_Undercollect1Data->LayeredData);
}

// The handler holds the emitter weakly, so the board's event does not keep it alive. The old
// connection is dropped even when there is no board now, so a second entry never announces the
// emitter twice.
void Genx_Undercollect1::OnAddToSpace(Space& space) {
    Match1::OnAddToSpace(space);
    const auto prototype = LevelContent::storage().GetItemByID(emitContentID);
    emitContentInfo = prototype ? std::make_shared<ContentInfo>(prototype) : nullptr;
    if (const auto owner = context()) countController = CountController::CreateOrFind(*owner, emitContentID);
    startField = field;
    fieldInitialized_.disconnect();
    if (const auto board = field.lock()) {
        const std::weak_ptr<Genx_Undercollect1> self = std::static_pointer_cast<Genx_Undercollect1>(shared_from_this());
        fieldInitialized_ = board->OnFieldInitialized.connect([self] {
            const auto emitter = self.lock();
            if (emitter && emitter->events) emitter->events->OnDynamicObjectAdded(emitter->emitContentID);
        });
    }
}

int32_t Genx_Undercollect1::Hit(const std::shared_ptr<HitContext>& hit) {
    // One hit context counts once, however many times it reaches the item; a repeat returns 0 and
    // costs no layer. The context is remembered weakly, so an expired one locks to null and cannot
    // match a new hit.
    if (!hit || lastHitContext.lock() == hit) return 0;
    lastHitContext = hit;
    return Match1::Hit(hit);
}

platform::Animator* Genx_Undercollect1::GetAnimator() {
    return ObstacleAnimatorLookup::LayeredKind(animator_, LayerTriggers(), layer(), body());
}

platform::Enumerator Genx_Undercollect1::Destroying() {
    // All the work is done within this call; the null enumerator leaves no routine to wait for.
    Generate();
    return nullptr;
}

bool Genx_Undercollect1::IsReplaceableSlot(const Slot& slot) const {
    // An empty cell passes too: the cast of a null content gives null, and only a content with the
    // blocker interface can refuse.
    const auto current = slot.GetCurrentContent();
    if (const auto* blocker = dynamic_cast<const IUnderCollectBlocker*>(current.get()))
        return blocker->CanUnderCollectAddable();
    return true;
}

bool Genx_Undercollect1::IsSlotHasFlower(const Slot& slot) {
    const auto flower = slot.GetContent<Undercollect1>();
    // A flower already being destroyed does not count, so its cell can take a new one.
    return flower && !flower->destroying();
}

std::vector<std::shared_ptr<Slot>> Genx_Undercollect1::GetTargetChip() {
    std::vector<std::shared_ptr<Slot>> targets;
    const auto own = currentSlot();
    const auto board = startField.lock();
    if (!own || !board || !board->slots) return targets;
    const int2 at = own->coordinate;
    // With emitCount 2 the offsets run from -1 to 1: an emitter at (4, 4) tries x 3 to 5 and y 3
    // to 5, nine cells with its own among them. Coordinates without a slot are skipped.
    for (int32_t dx = -1; dx <= emitCount - 1; ++dx) {
        for (int32_t dy = -1; dy <= emitCount - 1; ++dy) {
            const auto* found = board->slots->all.tryGet(int2(at._x + dx, at._y + dy));
            if (found == nullptr || !*found) continue;
            if (IsReplaceableSlot(**found) && !IsSlotHasFlower(**found)) targets.push_back(*found);
        }
    }
    return targets;
}

void Genx_Undercollect1::Generate() {
    // The list is complete before the first throw, so flowers placed in this pass cannot change
    // which cells are chosen. The removal is reported after the throws, when the goal has already
    // heard of each new flower.
    const auto targets = GetTargetChip();
    throwingCount = static_cast<int32_t>(targets.size());
    for (const auto& target : targets) Emit(target);
    if (events) events->OnDynamicObjectRemoved(emitContentID);
}

std::shared_ptr<SlotContent> Genx_Undercollect1::TryIncreaseGoal(const std::shared_ptr<SlotContent>& piece,
                                                                 const std::shared_ptr<Slot>& slot) {
    if (!IsDynamic() || !piece || !slot) return nullptr;
    // Returns a live content with the same ID for the caller to replace, and then the goal is not
    // raised. Only when there is none is the throw announced. The piece itself is excluded, in
    // case it already stands in the slot.
    for (const auto& held : slot->GetAllContent())
        if (held != piece && !held->destroying() && held->ID() == piece->ID()) return held;
    if (events) events->OnDynamicObjectThrowing(*piece);
    return nullptr;
}

void Genx_Undercollect1::Emit(const std::shared_ptr<Slot>& slot) {
    const auto board = startField.lock();
    if (!slot || !board || !emitContentInfo || !emitContentInfo->Reference || !GameplayItemCreator) return;
    const auto& prototype = *emitContentInfo->Reference;
    const auto flower = std::dynamic_pointer_cast<SlotContent>(
        GameplayItemCreator->CreateItem(std::type_index(typeid(prototype)), emitContentInfo->ID()));
    if (!flower) return;
    flower->ApplyDesign(*emitContentInfo);
    // A layered flower starts with its full number of layers.
    if (auto* layered = flower->kinds().layered) layered->SetLayer(layered->layersCount());
    content = flower;
    // This must run before the new flower enters the slot. The old one leaves without being
    // collected, so replacing it does not count towards the goal.
    if (const auto same = TryIncreaseGoal(flower, slot)) {
        same->BreakParent(false);
        same->DestroyWithoutCollect();
    }
    board->AddContent(flower);
    slot->AddContent(flower, false);
    slot->CanThrowable = true;
    flower->SetLocalPosition(platform::Vector2::zero());
    --throwingCount;
}

}  // namespace ombrix::gameplay::match3
