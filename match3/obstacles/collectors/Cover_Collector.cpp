/*
 * Runs one block of a curtain that reacts when its goal is met. Once the board is initialised, the
 * block joins the look of its neighbours, may lay a fixed part in its cell, and registers with the
 * curtain's controller. SetUpCollector hangs a chain stone on it and binds it to a goal; OnCollect
 * then updates the number and lets the controller try the finish. TryDestroyItem starts a wait,
 * after which the controller is asked to start the collect animation, and DoCollectAnimation moves
 * a block to another row. destroyAnimationStarted and Executed keep the finish from starting
 * twice.
 */
#include "match3/obstacles/collectors/Cover_Collector.h"

#include <string>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/Cover_CollectorController.h"
#include "match3/rules/goals/CollectorItemGoals.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int32_t CollectTrigger = platform::Animator::StringToHash("_Collect");
constexpr int32_t DestroyTrigger = platform::Animator::StringToHash("_Destroy");
constexpr const char* ChipThrowerChip = "ChipThrowerChip";
constexpr int32_t ChipThrowerImage = 4;
// The chain-stone template a height without one of its own falls back to.
constexpr int32_t FallbackChainHeight = 0;

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// An id without a sprite is logged and leaves the stone as it was. The sprite found is also kept
// in curtainChainSprite, even when there is no renderer to show it.
void Cover_CollectorChainBodyHolder::SetCollectorImage(int32_t id) {
    const auto found = curtainChainStoneSpriteDictionary.find(id);
    if (found == curtainChainStoneSpriteDictionary.end()) {
        platform::Log::error("CurtainChainBodyHolder | given id (" + std::to_string(id) +
                             ") does not contains in this list.");
        return;
    }
    curtainChainSprite = found->second;
    if (chainStoneSpriteRenderer) chainStoneSpriteRenderer->sprite = found->second;
}

void Cover_CollectorFixedPart::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    if (!ValidateData(data, fixedPartData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, fixedPartData->DestroyableData);
}

// Works from the coordinate stored on the part, not from its slot, so fixedPartCoordinate must be
// set before the part joins the seamless controller.
void Cover_CollectorFixedPart::SetSeamlessLooking(const SeamlessPieces& sameKind) {
    SeamlessSideBools = SidesOf(fixedPartCoordinate, sameKind);
    SeamlessCrossSideBools = CrossesOf(fixedPartCoordinate, sameKind);
    if (auto* shown = seamlessBehaviour.get()) shown->SetSeamlessLooking(SeamlessSideBools, SeamlessCrossSideBools);
}

void Cover_CollectorFixedPart::JoinSeamless() {
    // The component is looked up before the join, because SetSeamlessLooking draws through it and
    // skips the drawing while it is empty.
    if (auto* shown = body()) seamlessBehaviour = shown->gameObject().getComponentInChildren<SeamlessBehaviour>(true);
    if (!_seamlessController || !seamless_.Join(*_seamlessController, *this)) return;
    _seamlessController->SetSeamlessLooking(this, true);
}

void Cover_CollectorFixedPart::OnKill() {
    if (_seamlessController) seamless_.Leave(*_seamlessController, *this);
    SlotModifier::OnKill();
}

void Cover_Collector::Constructor(std::shared_ptr<Cover_CollectorController> controller,
                                  std::shared_ptr<SeamlessController> seamlessController,
                                  std::shared_ptr<platform::Instantiator> instantiator) {
    coverCollectorController = std::move(controller);
    _seamlessController = std::move(seamlessController);
    _instantiator = std::move(instantiator);
}

void Cover_Collector::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, coverCollectorData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, coverCollectorData->DestroyableData);
}

// Only a Cover_CollectorContentInfo changes IsFixedPart; a variable of another kind goes to the
// base alone.
void Cover_Collector::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    Block::SetupVariable(variable);
    if (const auto fixed = std::dynamic_pointer_cast<Cover_CollectorContentInfo>(variable))
        IsFixedPart = fixed->IsFixedPart;
}

void Cover_Collector::OnAddToSpace(Space& space) {
    Block::OnAddToSpace(space);
    if (auto* shown = body())
        _slotContentBody = shown->gameObject().getComponentInChildren<Cover_CollectorSlotContentBody>(true);
    const auto board = field.lock();
    if (!board) return;
    // The board's event holds the piece weakly, so a waiting connection does not keep a removed
    // piece alive.
    const std::weak_ptr<Cover_Collector> self = std::static_pointer_cast<Cover_Collector>(shared_from_this());
    fieldInitialized_ = board->OnFieldInitialized.connect([self] {
        const auto piece = self.lock();
        if (!piece) return;
        // Once: a board that raises the event again does not join the piece twice.
        piece->fieldInitialized_.disconnect();
        // The setup waits for this event instead of running in OnAddToSpace, because the fixed
        // part needs the piece's slot and the seamless look needs its coordinate.
        piece->SetUpSeamless();
        piece->SetUpCurtainController();
    });
}

void Cover_Collector::OnRemoveFromSpace(Space& space) {
    // A piece taken off the board before initialisation must not be set up later. OnKill
    // disconnects as well, which covers a piece killed while still waiting.
    fieldInitialized_.disconnect();
    Block::OnRemoveFromSpace(space);
}

// Joins its look with its curtain's pieces already there, then lays its fixed part.
void Cover_Collector::SetUpSeamless() {
    if (auto* shown = body()) seamlessBehaviour = shown->gameObject().getComponentInChildren<SeamlessBehaviour>(true);
    if (_seamlessController && seamless_.Join(*_seamlessController, *this))
        _seamlessController->SetSeamlessLooking(this, true);
    TryCreateFixedPart();
    if (auto* shown = body())
        _collectorSoundContainer = shown->gameObject().getComponentInChildren<CollectorSoundContainer>(true);
}

void Cover_Collector::SetSeamlessLooking(const SeamlessPieces& sameKind) {
    const int2 at = Coordinate();
    SeamlessSideBools = SidesOf(at, sameKind);
    SeamlessCrossSideBools = CrossesOf(at, sameKind);
    if (auto* shown = seamlessBehaviour.get()) shown->SetSeamlessLooking(SeamlessSideBools, SeamlessCrossSideBools);
}

void Cover_Collector::OnKill() {
    fieldInitialized_.disconnect();
    // Leaving the seamless controller comes before the base teardown, while the piece is still
    // whole.
    if (_seamlessController) seamless_.Leave(*_seamlessController, *this);
    Block::OnKill();
}

void Cover_Collector::TryCreateFixedPart() {
    // The stored part guards against a second one in the same cell, so calling this again does
    // nothing once a part has been laid.
    if (!IsFixedPart || coverCollectorFixedPart) return;
    const auto board = field.lock();
    const auto slot = currentSlot();
    const auto prototype = LevelContent::storage().GetItem<Cover_CollectorFixedPart>();
    if (!board || !slot || !prototype || !GameplayItemCreator) return;
    auto part = GameplayItemCreator->CreateItem<Cover_CollectorFixedPart>(prototype->ID());
    if (!part) return;
    board->AddContent(part);
    slot->AddContent(part, false);
    part->SetLocalPosition(platform::Vector2::zero());
    // The id and coordinate go in before JoinSeamless, since the join leads to a look worked out
    // from them. The part keeps this coordinate for good: when the collector later moves to
    // another row, the part stays in the cell where it was laid.
    part->FixedPartId = collectorID_;
    part->fixedPartCoordinate = Coordinate();
    part->JoinSeamless();
    coverCollectorFixedPart = std::move(part);
}

void Cover_Collector::SetUpCurtainController() {
    if (const auto controller = coverCollectorController.lock())
        controller->AddItem(std::static_pointer_cast<Cover_Collector>(shared_from_this()));
}

// Without a slot this gives (0, 0), so code that needs a real cell checks the slot first, as
// TryCreateFixedPart does.
int2 Cover_Collector::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2(0, 0);
}

// Shared by both goal types. Without a chain stone the goal gets a null destination. The collector
// hands itself over last, when goalCount and activeGoalBase are already set.
template <class Goal>
void Cover_Collector::Bind(const std::shared_ptr<Goal>& goal) {
    goal->SetDestination(chainBodyHolder ? chainBodyHolder->GetChainStoneTransform() : nullptr);
    goalCount = goal->GetMaxAmount();
    activeGoalBase = goal;
    goal->SetCollectorItem(std::static_pointer_cast<Cover_Collector>(shared_from_this()));
}

void Cover_Collector::SetUpCollector(const CurtainEdgeSizeData& edges, int32_t height) {
    if (auto* shown = body()) _bodyHolder = shown->gameObject().getComponentInChildren<Cover_CollectorBodyHolder>(true);
    if (_bodyHolder) {
        // Picks the stone made for this curtain height. A height with no entry is logged and takes
        // the entry for height 0; if that is absent too, the result is null and no stone is made,
        // while the goal is still bound below.
        const auto* chain = [&]() -> const platform::Ref<platform::GameObject>* {
            const auto found = _bodyHolder->curtainChainDictionary.find(height);
            if (found != _bodyHolder->curtainChainDictionary.end()) return &found->second;
            platform::Log::error("CurtainItemBodyHolder current y size (" + std::to_string(height) +
                                 ") does not contains with any chain item");
            const auto fallback = _bodyHolder->curtainChainDictionary.find(FallbackChainHeight);
            return fallback != _bodyHolder->curtainChainDictionary.end() ? &fallback->second : nullptr;
        }();
        platform::Scene* scene = body() ? body()->gameObject().scene() : nullptr;
        if (_bodyHolder->collectItems) _bodyHolder->collectItems->gameObject().setActive(true);
        if (chain != nullptr && *chain && scene != nullptr) {
            auto& stone = scene->instantiate(**chain);
            chainBodyHolder = stone.getComponentInChildren<Cover_CollectorChainBodyHolder>(true);
            if (_bodyHolder->collectItems) {
                const auto span = [](const std::shared_ptr<Cover_Collector>& low,
                                     const std::shared_ptr<Cover_Collector>& high, bool vertical) {
                    if (!low || !high) return 0.0f;
                    return vertical ? high->position().y - low->position().y : high->position().x - low->position().x;
                };
                // Shifts the counter by half the curtain's span, which is the middle when this
                // block sits at the low corner. With xMin at x 2 and xMax at x 5 the shift is 1.5.
                // An absent edge piece gives a span of 0, so that axis is not shifted.
                _bodyHolder->collectItems->setLocalPosition(platform::Vector3(
                    span(edges.xMin, edges.xMax, false) * 0.5f, span(edges.yMin, edges.yMax, true) * 0.5f, 0.0f));
                // Parented without keeping its world pose, then reset to zero offset, no rotation
                // and unit scale, so the stone sits exactly on the counter whatever pose its
                // template had.
                stone.transform().setParent(_bodyHolder->collectItems.get(), false);
                stone.transform().setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
                stone.transform().setLocalRotation(platform::Quaternion{});
                stone.transform().setLocalScale(platform::Vector3::one());
            }
        }
    }

    // The goals are looked up after the stone is made, because Bind passes the stone's transform
    // to the goal as its destination.
    if (const auto board = context()) {
        auto goals = FindCollectorGoals(*board, collectorID_);
        coloredGoal = std::move(goals.colored);
        contentGoal = std::move(goals.content);
    }
    // The coloured goal wins when both kinds are found for this id; the content goal is then kept
    // but not bound.
    if (coloredGoal) {
        Bind(coloredGoal);
        if (chainBodyHolder) chainBodyHolder->SetCollectorImage(coloredGoal->colorInfo().ID);
    } else if (contentGoal) {
        // Among content goals only ChipThrowerChip selects a stone image; with another id the
        // stone keeps the sprite it came with.
        Bind(contentGoal);
        if (chainBodyHolder && contentGoal->contentID == ChipThrowerChip)
            chainBodyHolder->SetCollectorImage(ChipThrowerImage);
    } else {
        platform::Log::error("Goals does not match with this item!");
    }
    if (const auto goal = activeGoalBase.lock(); goal && chainBodyHolder)
        chainBodyHolder->SetText(std::to_string(goal->CountToCollect()));
}

void Cover_Collector::OnCollect(int32_t count) {
    goalCount = count;
    if (chainBodyHolder) chainBodyHolder->SetText(std::to_string(count));
    // Once the finish has begun, a late item still updates the number, but it plays no sound or
    // trigger and does not ask the controller again.
    if (destroyAnimationStarted) return;
    if (_collectorSoundContainer) PlaySound(_collectorSoundContainer->CollectGoalSound);
    if (chainBodyHolder && chainBodyHolder->GetAnimator()) chainBodyHolder->GetAnimator()->SetTrigger(CollectTrigger);
    if (const auto controller = coverCollectorController.lock()) controller->TryCollectItem(*this);
}

void Cover_Collector::TryDestroyItem() {
    const auto goal = activeGoalBase.lock();
    platform::Log::info("Curtain Item | active goal base is null = " + Flag(!goal));
    // The goal is held weakly, so it may be gone by now; the block then stays as it is.
    if (!goal) return;
    platform::Log::info("Curtain Item | active goal base is complete = " + Flag(goal->IsComplete()) +
                        " destroy animation started = " + Flag(destroyAnimationStarted));
    if (!goal->IsComplete() || destroyAnimationStarted) return;
    // Set before the routine starts, so a further call during the wait returns at the check above.
    // Without a chain stone the wait is 0 seconds.
    destroyAnimationStarted = true;
    platform::Log::info("Curtain Item | started destroying.");
    const float wait = chainBodyHolder ? chainBodyHolder->GetDestroyAnimationWaitTime() : 0.0f;
    RunRoutine(StartDestroyAnimation(std::static_pointer_cast<Cover_Collector>(shared_from_this()), wait));
    if (_collectorSoundContainer) PlaySound(_collectorSoundContainer->ChainDestroySound);
    if (chainBodyHolder && chainBodyHolder->GetAnimator()) chainBodyHolder->GetAnimator()->SetTrigger(DestroyTrigger);
}

// Takes a strong pointer, so the piece lives through the wait even if the board lets go of it
// meanwhile.
platform::Routine Cover_Collector::StartDestroyAnimation(std::shared_ptr<Cover_Collector> self, float seconds) {
    platform::Log::info("Curtain Item | destroying = " + Flag(self->destroying()) +
                        ", destroyed = " + Flag(self->GetIsDestroyed()) + ", executed " + Flag(self->Executed));
    if (self->destroying() || self->GetIsDestroyed() || self->Executed) co_return;
    // Marked before the wait, so a second run of this routine ends at the check above instead of
    // asking the controller twice.
    self->Executed = true;
    if (SpaceTime* clock = self->time()) {
        auto waiting = clock->Wait(seconds);
        co_yield waiting;
    }
    platform::Log::info("Curtain Item | try collect animation started.");
    if (self->_collectorSoundContainer) self->PlaySound(self->_collectorSoundContainer->CollectDoneSound);
    // A block without its body component uses the default time that a freshly made component
    // carries.
    const float timePerRow = self->_slotContentBody ? self->_slotContentBody->collectAnimationTime
                                                    : Cover_CollectorSlotContentBody{}.collectAnimationTime;
    if (const auto controller = self->coverCollectorController.lock())
        controller->StartCollectAnimation(self, timePerRow);
}

// The piece changes cells at once and only its picture travels afterwards, so board logic sees it
// in the target row from the start. If the column has no cell at targetY, the piece stays where it
// is.
void Cover_Collector::DoCollectAnimation(int32_t targetY, float timePerRow) {
    platform::Log::info("Curtain Item | do collect animation started.");
    const auto board = field.lock();
    const auto from = currentSlot();
    if (!board || !board->slots || !from) return;
    const auto* target = board->slots->all.tryGet(int2(from->coordinate._x, targetY));
    if (target == nullptr || !*target) return;
    const int32_t rows = targetY - from->coordinate._y;
    const auto self = std::static_pointer_cast<SlotContent>(shared_from_this());
    // The local self keeps the piece alive between leaving one cell and entering the other.
    from->RemoveContent(self, false);
    (*target)->AddContent(self, false);
    platform::Log::info("Curtain Item | move.");
    // Time grows with distance, so blocks with the same time per row move at the same pace: from
    // row 2 to row 5 at 0.2 seconds a row takes 0.6. A target at or below the current row number
    // gives zero or less, and MoveBody then places the picture at once.
    const float seconds = (_slotContentBody ? _slotContentBody->collectAnimationTime : timePerRow) * rows;
    RunRoutine(
        MoveBody(std::static_pointer_cast<Cover_Collector>(shared_from_this()), (*target)->WorldPosition(), seconds));
}

platform::Routine Cover_Collector::MoveBody(std::weak_ptr<Cover_Collector> self, platform::Vector3 target,
                                            float duration) {
    const auto start = self.lock();
    if (!start || !start->_slotContentBody || !start->_slotContentBody->MoveObject) co_return;
    platform::Ref<platform::Transform> moving = start->_slotContentBody->MoveObject;
    const platform::Vector3 from = moving->position();
    SpaceTime* clock = start->time();
    if (clock == nullptr || duration <= 0.0f) {
        moving->setPosition(target);
        co_return;
    }
    const float begin = clock->AbsoluteTime;
    for (;;) {
        co_yield nullptr;
        // The transform may be destroyed during a yield, so it is checked again on each pass
        // before it is moved.
        if (!moving) co_return;
        // The cap at 1 makes the last step land exactly on the target. With a duration of 0.6, 0.3
        // seconds gives the halfway point, and a late frame at 0.7 still gives 1.
        const float t = std::min((clock->AbsoluteTime - begin) / duration, 1.0f);
        moving->setPosition(from + (target - from) * t);
        if (t >= 1.0f) co_return;
    }
}

void Cover_Collector::DestroyItems() {
    // The fixed part is separate content in its own cell, so its destruction is started separately
    // from the collector's.
    if (coverCollectorFixedPart)
        coverCollectorFixedPart->RunRoutine(coverCollectorFixedPart->DestroyingBase(true, false));
    RunRoutine(DestroyingBase(true, false));
}

platform::Enumerator Cover_Collector::Destroying() {
    // The controller drops the block as soon as its destruction begins. The null result means this
    // class adds no waiting step of its own.
    if (const auto controller = coverCollectorController.lock()) controller->RemoveItem(*this);
    return nullptr;
}

platform::Animator* Cover_Collector::GetAnimator() {
    if (animator_) return animator_.get();
    // The animator belongs to the chain stone, so a block without a stone returns null. Null is
    // not remembered as an answer: a later call looks again and finds a stone hung in the
    // meantime.
    if (chainBodyHolder) animator_ = chainBodyHolder->GetAnimator();
    return animator_.get();
}

void Cover_Collector::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

}  // namespace ombrix::gameplay::match3
