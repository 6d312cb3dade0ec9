/*
 * Switches an item between open and closed after successful moves, and lets the state decide which
 * hits and seekers may reach it. SetUp waits until the item has a cell and an active body, then
 * connects the listeners and shows the starting state. From then on SetMovesCount keeps the latest
 * move count, while ChangeState starts a routine that waits for the board to settle before it
 * changes anything. The state, sound and animation are updated together at the end of that
 * routine.
 */
#include "match3/obstacles/slot_layers/OpenCloseItem.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/obstacles/framework/MoveSettleWait.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/ports/CoverPort.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void OpenCloseItem::Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
    _bombReactionTracker = std::move(bombReactionTracker);
}

std::vector<VariableType> OpenCloseItem::GetVariblesTypes() const {
    auto types = Match1::GetVariblesTypes();
    // Must name the same type that SetupVariable casts to, as that is how the designed starting
    // state arrives. Variables of other types leave IsClose untouched.
    types.push_back(VariableType::Of<OpenCloseContentInfo>());
    return types;
}

void OpenCloseItem::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    Match1::SetupVariable(variable);
    if (const auto state = std::dynamic_pointer_cast<OpenCloseContentInfo>(variable)) IsClose = state->IsClose;
}

void OpenCloseItem::OnAddToSpace(Space& space) {
    Match1::OnAddToSpace(space);
    // Listening is put off to a routine because the cell and the active body may not be there yet
    // at this point.
    CoroutineExtensions::Run(SetUp(std::static_pointer_cast<OpenCloseItem>(shared_from_this())));
}

bool OpenCloseItem::ReadyToListen() const {
    if (!currentSlot()) return false;
    const SpaceObject* shown = body();
    // An item without a body counts as ready, so it still follows the moves.
    return shown == nullptr || shown->isActiveAndEnabled();
}

platform::Routine OpenCloseItem::SetUp(std::weak_ptr<OpenCloseItem> self) {
    // Looks again at each resumption and gives up if the item dies before it is ready.
    while (true) {
        const auto item = self.lock();
        if (!item || !item->IsAlive()) co_return;
        if (item->ReadyToListen()) break;
        co_yield nullptr;
    }
    const auto item = self.lock();
    if (!item) co_return;
    // Connecting again drops the earlier connection, so a second set-up never doubles a handler.
    item->moveChange_ =
        LevelMovements::OnMoveChange.connect([raw = item.get()](int32_t movesLeft) { raw->SetMovesCount(movesLeft); });
    if (const auto board = item->field.lock(); board && board->events)
        item->moveSuccess_ = board->events->onMoveSuccess.Add([raw = item.get()] { raw->ChangeState(); });
    if (const SpaceObject* shown = item->body())
        item->soundContainer = shown->gameObject().getComponent<OpenCloseItemSoundContainer>();
    item->PlayAnimation(SetupAnimationSpeed);
}

// A closed item accepts only hits with the Player reason; an open one accepts them all.
bool OpenCloseItem::CanBeHit(const HitContext& hit) const { return hit.reason == HitReason::Player || !IsClose; }

void OpenCloseItem::ChangeState() {
    if (!IsAlive()) return;
    CoroutineExtensions::Run(Changing(std::static_pointer_cast<OpenCloseItem>(shared_from_this())));
}

platform::Routine OpenCloseItem::Changing(std::weak_ptr<OpenCloseItem> self) {
    std::weak_ptr<Field> board;
    std::weak_ptr<BombReactionTracker> tracker;
    {
        const auto item = self.lock();
        // One change at a time: a successful move during the wait is dropped, so the state cannot
        // flip twice for one settling.
        if (!item || item->waitingStateChange) co_return;
        item->waitingStateChange = true;
        board = item->field;
        tracker = item->_bombReactionTracker;
    }
    auto settling = MoveSettleWait::Wait(board, tracker, StateChangeDelay);
    co_yield settling;
    const auto item = self.lock();
    if (!item) co_return;
    // Released before the checks, so a change refused under a cover does not block later ones. The
    // refused change is not made up for; the next successful move starts from the state that was
    // kept.
    item->waitingStateChange = false;
    if (!item->IsAlive() || item->destroying() || item->GetIsDestroyed() || !item->CanChangeState()) co_return;
    // The count is read after the wait, so it is the latest one announced. At the threshold or
    // above the state flips; one move below it, a closed item opens and an open one stays open,
    // and so it remains while the count is lower.
    item->IsClose = item->movesCount >= MovesLeftToKeepToggling ? !item->IsClose : false;
    item->BoardChanged();
    item->PlaySound(item->IsClose);
    item->PlayAnimation(ChangeAnimationSpeed);
}

void OpenCloseItem::SetMovesCount(int32_t movesLeft) {
    if (IsAlive()) movesCount = movesLeft;
}

bool OpenCloseItem::CanChangeState() const {
    const auto slot = currentSlot();
    // Without a cell nothing can cover the item, so the change is allowed.
    if (!slot) return true;
    const auto shown = slot->GetCurrentContent();
    // A cover decides what happens in its cell while it stands; the item keeps its state under it.
    return !dynamic_cast<const Cover*>(shown.get()) && !dynamic_cast<const B_Blocker*>(shown.get());
}

void OpenCloseItem::PlaySound(bool closing) {
    if (!soundContainer) return;
    // The class name is needed: the bool overload here hides the base's PlaySound. The container
    // comes from the body during SetUp, so until then the item is silent.
    SlotContent::PlaySound(closing ? soundContainer->CloseSound : soundContainer->OpenSound);
}

void OpenCloseItem::PlayAnimation(float animationSpeed) {
    platform::Animator* shown = GetAnimator();
    if (shown == nullptr) return;
    shown->SetBool(close, IsClose);
    shown->SetFloat(speed, animationSpeed);
}

platform::Enumerator OpenCloseItem::Destroying() {
    // The move count is frozen from here on. A change still waiting for the board is stopped by
    // the destroying and destroyed checks in Changing.
    moveChange_.disconnect();
    return Match1::Destroying();
}

bool OpenCloseItem::CanBeTargeted() const {
    if (destroying() || GetIsDestroyed()) return false;
    // Stricter than CanBeHit: seekers pass over a closed item even though a Player hit could still
    // land.
    return !IsClose;
}

}  // namespace ombrix::gameplay::match3
