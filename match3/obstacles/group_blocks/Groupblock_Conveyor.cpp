/*
 * Runs one belt piece: its setup on the board, the hits it takes and its step to the next cell.
 * Once the field is initialized, each piece binds the shared controller to the board, and the head
 * then has it build the loop. Hit lowers the layer count first and lets the body, effects, goal
 * and controller work from the new count. The controller later calls AnimateMove, which changes
 * slots at once and lets the visible part catch up by a tween. Callbacks hold the piece weakly, so
 * an animation or event doesn't keep it alive.
 */
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"
#include "match3/obstacles/group_blocks/IConveyorSeams.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::match3 {

namespace {

// Slides the object's world position to `to`, linearly, and runs `done` once it arrives (or at
// once, when the object is gone meanwhile).
void Slide(platform::GameObject& object, platform::Vector3 to, std::function<void()> done) {
    // The tween works through a Ref, so both accessors can tell that the object has gone; the
    // getter then answers with the target itself.
    const platform::Ref<platform::GameObject> moving(&object);
    platform::TweenManager::main()
        .to<platform::Vector3>([moving, to] { return moving ? moving->transform().position() : to; },
                               [moving](const platform::Vector3& at) {
                                   if (moving) moving->transform().setPosition(at);
                               },
                               to, Groupblock_Conveyor::MoveDuration)
        ->setEase(platform::Ease::Linear)
        .onComplete(std::move(done));
}

}  // namespace

// The belt's sides.

Side ConveyorSideExtensions::ToSide(dataholders::ConveyorSide side) {
    switch (side) {
        case dataholders::ConveyorSide::Left: return Side::Left;
        case dataholders::ConveyorSide::Right: return Side::Right;
        case dataholders::ConveyorSide::Top: return Side::Top;
        case dataholders::ConveyorSide::Bottom: return Side::Bottom;
    }
    return Side::Null;
}

dataholders::ConveyorSide ConveyorSideExtensions::ToConveyorSide(Side side) {
    // The order decides for a combined side: Left together with Top gives Left.
    if ((side & Side::Left) != Side::Null) return dataholders::ConveyorSide::Left;
    if ((side & Side::Right) != Side::Null) return dataholders::ConveyorSide::Right;
    if ((side & Side::Top) != Side::Null) return dataholders::ConveyorSide::Top;
    if ((side & Side::Bottom) != Side::Null) return dataholders::ConveyorSide::Bottom;
    throw std::out_of_range(
        fmt::format(fmt::runtime("side: Side '{0}' does not map to a ConveyorSide"), static_cast<int32_t>(side)));
}

// The movable part.

void ConveyorMovablePart::OpenLayerItems(int32_t layerCount) {
    // Hiding every item first means a count of 0, or one above the list, leaves the part with
    // nothing shown.
    for (const auto& item : layerItems)
        if (item) item->setActive(false);
    // With three items, a count of 3 shows index 2 and a count of 1 shows index 0, while 0 and 4
    // stop here.
    if (layerCount < 1 || static_cast<size_t>(layerCount) > layerItems.size()) return;
    if (const auto& shown = layerItems[static_cast<size_t>(layerCount - 1)]) shown->setActive(true);
}

void ConveyorMovablePart::PlayParticle(EffectCreator* effectCreator, Field& field, platform::Vector2 position,
                                       int32_t layerCount) {
    // A count without an entry (none below 0) plays nothing rather than reading outside the list.
    if (effectCreator == nullptr || layerCount < 0 || static_cast<size_t>(layerCount) >= particlePrefabNames.size())
        return;
    // Unlike layerItems, this list isn't shifted by one: entry 0 belongs to the hit that removes
    // the last layer.
    effectCreator->Emit(field, particlePrefabNames[static_cast<size_t>(layerCount)], position, {});
}

// The piece.

void Groupblock_Conveyor::Construct(std::shared_ptr<Groupblock_ConveyorController> controller,
                                    std::shared_ptr<LevelContentObjectPoolContainers> pools,
                                    std::shared_ptr<BombReactionTracker> bombReactionTracker) {
    groupblockConveyorController = std::move(controller);
    pools_ = std::move(pools);
    // The controller is shared by the pieces, so only a piece that finds it without a tracker
    // hands one over; later pieces leave it as it is.
    if (groupblockConveyorController && !groupblockConveyorController->bombReactionTracker())
        groupblockConveyorController->Constructor(std::move(bombReactionTracker));
}

void Groupblock_Conveyor::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    // When the data doesn't validate, the layered parts aren't loaded.
    if (!ValidateData(data, _conveyorData)) return;
    LoadLayeredParts(*_conveyorData);
}

void Groupblock_Conveyor::OnAddToSpace(Space& joined) {
    LayeredObstacle<Block>::OnAddToSpace(joined);
    const auto board = field.lock();
    if (!board) return;
    // The callback holds the piece weakly, because the piece itself stores the connection. Setup
    // waits for the event because it reads neighbouring slots and the pieces in them.
    std::weak_ptr<Groupblock_Conveyor> self = std::static_pointer_cast<Groupblock_Conveyor>(shared_from_this());
    fieldInitialized_ = board->OnFieldInitialized.connect([self] {
        if (const auto piece = self.lock()) piece->InitConveyorController();
    });
}

void Groupblock_Conveyor::InitConveyorController() {
    const auto board = field.lock();
    if (!board || !groupblockConveyorController) return;
    // This must come before CrateConveyorData, which does nothing for a board that has no entry
    // yet. Each piece makes the call, but only the first one for a board creates the entry.
    groupblockConveyorController->SetLevelEvents(board);
    if (IsMainObject())
        groupblockConveyorController->CrateConveyorData(
            GroupId(), std::static_pointer_cast<Groupblock_Conveyor>(shared_from_this()));
    MeasureDiffWorldPos();
    const SpaceObject* shown = body();
    _slotContentBody = shown ? shown->gameObject().getComponent<ConveyorSlotContentBody>() : nullptr;
    if (_slotContentBody) _slotContentBody->TriggerLayerItems(layer());
    const auto seams = board->fieldContext ? board->fieldContext->GetArgument<IConveyorSeams>() : nullptr;
    // A piece that already stands in a joined look doesn't join a second time if this runs again.
    if (seams && !joined_.lock()) {
        joined_ = seams;
        seams->Join(*this);
    }
}

// Takes the cell distances from the straight neighbours that exist. A neighbour in another column
// sets x and one in another row sets y; with no neighbour along an axis, that value stays as it
// was. The values are absolute, and OffsetOf adds the sign.
void Groupblock_Conveyor::MeasureDiffWorldPos() {
    const auto slot = currentSlot();
    if (!slot) return;
    const platform::Vector3 here = slot->WorldPosition();
    for (const Side side : Sides::straight) {
        const auto near = (*slot)[side];
        if (!near) continue;
        const platform::Vector3 there = near->WorldPosition();
        if (near->coordinate.X() != slot->coordinate.X()) DiffWorldPos.x = std::fabs(there.x - here.x);
        if (near->coordinate.Y() != slot->coordinate.Y()) DiffWorldPos.y = std::fabs(there.y - here.y);
    }
}

// A combination is refused only in a cell where it has already hit this piece. If it hit the piece
// in cell A, a second hit in A fails, but one in cell B, or one from a combination with another
// id, still passes. Other hits depend on visibility alone.
bool Groupblock_Conveyor::CanBeHit(const HitContext& hit) const {
    if (hit.IsNodeBombAndBombMix) {
        const auto at = hit.nodeBombAndBombMixCurrentHitSlot.lock();
        const auto seen = hitSlotsFromNodeBombAndBombHit.find(hit.nodeBombAndBombMixId);
        if (at && seen != hitSlotsFromNodeBombAndBombHit.end() && seen->second.count(at->coordinate) != 0) return false;
    }
    return visible();
}

// Takes one layer off and returns the score for it. A refused hit returns 0, and so does the hit
// that breaks the piece.
int32_t Groupblock_Conveyor::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || isItemBroken || isKilled() || destroying() || GetIsDestroyed()) return 0;
    if (!CanBeHit(*hit)) return 0;
    hitContext = hit;
    if (hit->IsNodeBombAndBombMix) {
        auto& seen = hitSlotsFromNodeBombAndBombHit[hit->nodeBombAndBombMixId];
        // The cell is recorded here because CanBeHit is const and only reads the set; without this
        // the same combination could take several layers in one cell.
        if (const auto at = hit->nodeBombAndBombMixCurrentHitSlot.lock()) seen.insert(at->coordinate);
    }

    // A piece placed without layers breaks at its first hit like one at its last: its count never
    // goes below 0, so it is counted once and never reads an effect from outside its list.
    SetLayer(std::max(0, layer() - 1));
    PlayBreakSound();
    OnObjectBreak.raise();
    const auto slot = currentSlot();
    const auto board = field.lock();
    if (_slotContentBody) {
        // The new count is already set, so a hit from 2 layers to 1 shows item index 0 and plays
        // particle entry 1.
        _slotContentBody->TriggerLayerItems(layer());
        if (slot && board) _slotContentBody->TriggerParticle(effectCreator.get(), *board, slot->position(), layer());
    }
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(HitTrigger);

    if (layer() <= 0) {
        CountForGoal(hit.get());
        // The group check reads layer counts, not isItemBroken, so this piece already counts as
        // broken here although its flag is set only afterwards.
        if (groupblockConveyorController) groupblockConveyorController->TryDestroyConveyorGroup(*this);
        // From here on Hit returns early and CanBeTargeted is false, which keeps the goal from
        // counting the piece twice while it rides on.
        isItemBroken = true;
        BoardChanged();
        return 0;
    }
    LayerTriggers() =
        LayerTriggerFinder::Trigger(LayerTriggers(), body() ? &body()->gameObject() : nullptr, layer(), false);
    // The belt has carried the piece away from where it was placed: its effect shows where it is.
    if (effectCreator && board)
        effectCreator->Emit(*board, layerDownEffect(), slot ? slot->position() : position(),
                            {std::make_shared<RepaintEffectLogicProvider::Callback>(colorInfo())});
    OnChangeLayer(layer());
    return layerScoreReward();
}

void Groupblock_Conveyor::CountForGoal(HitContext* hit) {
    const auto counting = goal.Find(*this);
    if (!counting) return;
    // The callback is cleared before the goal is told, so none left from earlier is in place when
    // OnStartDestroying is called.
    counting->onStartCollectCallBack = nullptr;
    counting->OnStartDestroying(*this, hit);
}

platform::Animator* Groupblock_Conveyor::GetAnimator() {
    // A found animator is kept for later calls. A miss isn't, so a piece asked before its body is
    // ready looks again next time.
    if (animator_) return animator_.get();
    const SpaceObject* shown = body();
    const auto* holder = shown ? shown->gameObject().getComponent<AnimatorHolder>() : nullptr;
    animator_ = holder ? holder->GetAnimator() : nullptr;
    return animator_.get();
}

platform::Enumerator Groupblock_Conveyor::Destroying() {
    if (const auto seams = joined_.lock()) seams->Leave(*this);
    // Clearing the reference keeps a second call from leaving the look twice.
    joined_.reset();
    return nullptr;
}

// Moves the piece in the board's slots immediately, then slides its visible part there. Hits
// during the slide therefore find the piece in the new cell.
void Groupblock_Conveyor::AnimateMove(const std::shared_ptr<Slot>& next, dataholders::ConveyorSide nextSide,
                                      dataholders::ConveyorSide currentSide) {
    const auto current = currentSlot();
    if (!current || !next) return;
    MoveHelperPrefab(*current, *next, nextSide, currentSide);
    // This strong reference keeps the piece alive between its removal from one slot and its
    // arrival in the other.
    const auto self = std::static_pointer_cast<SlotContent>(shared_from_this());
    current->RemoveContent(self, false);
    next->AddContent(self, false);
    BoardChanged();
    platform::GameObject* child = _slotContentBody ? _slotContentBody->Child.get() : nullptr;
    // Without a visible part the move is already complete: there is no slide and no stop trigger.
    if (child == nullptr) return;
    const std::weak_ptr<Groupblock_Conveyor> piece = std::static_pointer_cast<Groupblock_Conveyor>(self);
    const platform::Ref<platform::GameObject> shownChild(child);
    Slide(*child, next->WorldPosition(), [piece, shownChild] {
        // MoveHelperPrefab hides the part for a jump between distant cells, so it has to be shown
        // again on arrival. After a normal step it is already active.
        if (shownChild) shownChild->setActive(true);
        const auto moved = piece.lock();
        if (platform::Animator* shown = moved ? moved->GetAnimator() : nullptr) shown->SetTrigger(StopTrigger);
    });
}

std::optional<platform::Vector3> Groupblock_Conveyor::OffsetOf(dataholders::ConveyorSide side) const {
    switch (side) {
        // DiffWorldPos holds distances without sign: with x at 1.5, Left gives -1.5 and Right
        // gives 1.5.
        case dataholders::ConveyorSide::Left: return platform::Vector3{-DiffWorldPos.x, 0.0f, 0.0f};
        case dataholders::ConveyorSide::Right: return platform::Vector3{DiffWorldPos.x, 0.0f, 0.0f};
        case dataholders::ConveyorSide::Top: return platform::Vector3{0.0f, DiffWorldPos.y, 0.0f};
        case dataholders::ConveyorSide::Bottom: return platform::Vector3{0.0f, -DiffWorldPos.y, 0.0f};
    }
    return std::nullopt;
}

void Groupblock_Conveyor::MoveHelperPrefab(const Slot& current, const Slot& next, dataholders::ConveyorSide nextSide,
                                           dataholders::ConveyorSide currentSide) {
    const int2 apart = next.coordinate - current.coordinate;
    // A step of at most one cell on both axes needs no copies. From (3, 2) to (0, 2) the
    // difference is -3 on x, so the copies are used.
    if (layer() < 0 || (std::abs(apart.X()) <= 1 && std::abs(apart.Y()) <= 1)) return;
    // The real part still slides across the board, but unseen. It is hidden before the template
    // lookup, so it stays hidden for the slide even when no copy can be made.
    if (_slotContentBody && _slotContentBody->Child) _slotContentBody->Child->setActive(false);
    SpaceObject* shown = body();
    std::string templateName;
    if (shown == nullptr || !GameplayPrefabsContainer || !pools_ ||
        !GameplayPrefabsContainer->TryGetPrefab(MovablePartTemplate, templateName))
        return;
    const auto pool = pools_->GetOrCreatePool(MovablePartTemplate, templateName);
    // A side outside the belt's four has no direction to slide in; the level check refuses it.
    const auto out = OffsetOf(currentSide);
    const auto in = OffsetOf(nextSide);
    if (!pool || !out || !in) return;
    const platform::Vector3 from = current.WorldPosition();
    const platform::Vector3 to = next.WorldPosition();
    // The first copy leaves the old cell along currentSide and the second enters the new cell
    // along nextSide. With both sides Right, cells 1 apart, the old cell at x 5 and the new one at
    // x 0, they slide from 5 to 6 and from -1 to 0.
    const struct {
        platform::Vector3 start;
        platform::Vector3 end;
    } slides[] = {{from, from + *out}, {to - *in, to}};
    for (const auto& slide : slides) {
        const platform::Ref<SpaceObject> copy = pool->Get();
        if (!copy) continue;
        platform::GameObject& object = copy->gameObject();
        object.setParent(&shown->gameObject());
        object.setActive(true);
        // The copies show the same layer count as the piece, so a broken piece with 0 layers
        // slides through with no item shown.
        if (auto* part = object.getComponent<ConveyorMovablePart>()) part->OpenLayerItems(layer());
        // Slide reads its start from the object, and a pooled copy may still stand where its last
        // slide ended, so the position must be set first.
        object.transform().setPosition(slide.start);
        // The pool is held weakly, so a slide that outlives it ends without returning the copy.
        const std::weak_ptr<GenericObjectPool> owner = pool;
        Slide(object, slide.end, [owner, copy] {
            const auto back = owner.lock();
            if (back && copy) back->Release(*copy.get());
        });
    }
}

}  // namespace ombrix::gameplay::match3
