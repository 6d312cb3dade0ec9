/*
 * Takes a shelf item from the moment its board is built to its removal. PrepareShelfItem files it
 * with the joined look and with its shelf; Hit then marks it and asks the shelf controller whether
 * the shelf is finished. The controller answers through Destroy, whose routine waits and then
 * removes the item. Two flags carry the state: IsGetHit for a hit item that still stands, executed
 * for one whose removal has begun.
 */
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

void Groupblock_Divided::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, groupblockDividedData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, groupblockDividedData->DestroyableData);
}

void Groupblock_Divided::OnAddToSpace(Space& space) {
    Block::OnAddToSpace(space);
    const auto board = field.lock();
    if (!board) return;
    // Held weakly, so the board's event does not keep the item alive.
    std::weak_ptr<Groupblock_Divided> self = std::static_pointer_cast<Groupblock_Divided>(shared_from_this());
    fieldInitialized_ = board->OnFieldInitialized.connect([self] {
        if (const auto item = self.lock()) item->PrepareShelfItem();
    });
}

void Groupblock_Divided::PrepareShelfItem() {
    fieldInitialized_.disconnect();
    if (const auto* shown = body())
        seamlessBehaviour = shown->gameObject().getComponentInChildren<SeamlessBehaviour>(true);
    // The field and cell are noted at the moment of joining, because LeaveSeamless has to find
    // this entry after the item may have lost its slot.
    if (_seamlessController && !inSeamless_) {
        _seamlessController->AddISeamless(this);
        inSeamless_ = true;
        seamlessField_ = GetField();
        seamlessAt_ = Coordinate();
    }
    if (groupblockDividedController)
        groupblockDividedController->AddShelf(std::static_pointer_cast<Groupblock_Divided>(shared_from_this()));
}

int32_t Groupblock_Divided::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || !IsAlive()) return 0;
    // An item with a solution id ignores hits of that same solution, except a match. With id 5, a
    // hit of solution 5 passes only for the reason Matching; with id 0 this test stops nothing.
    if (solutionID != 0 && solutionID == hit->solutionID && hit->reason != HitReason::Matching) return 0;
    if (!CanBeHit(*hit) || IsGetHit) return 0;

    hitContext = hit;
    onGetHit_.raise(*this);
    PlayBreakSound();
    // Has to come before IsGetHit is set, since GetAnimator returns null for a hit item and the
    // break would not be shown.
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(HitTrigger);
    const auto board = field.lock();
    if (effectCreator && board) effectCreator->Emit(*board, HitParticle, position(), {});

    // Set before the shelf is checked: the check stops at the first live unhit item, and this one
    // would otherwise hold back its own shelf.
    IsGetHit = true;
    if (groupblockDividedController) groupblockDividedController->CheckIfAllShelfGetHit(*this);
    // The goal counts the item now; its destruction later does not count it again.
    if (const auto collecting = goal.Find(*this)) collecting->OnStartCollecting(*this, hit.get(), nullptr);
    return 0;
}

bool Groupblock_Divided::CanBeTargeted() const {
    if (destroying() || GetIsDestroyed() || executed) return false;
    return !IsGetHit;
}

platform::Animator* Groupblock_Divided::GetAnimator() {
    if (IsGetHit) return nullptr;
    return ObstacleAnimatorLookup::SimpleKind(animator_, body());
}

platform::Enumerator Groupblock_Divided::Destroying() {
    if (groupblockDividedController) groupblockDividedController->RemoveShelf(*this);
    return nullptr;
}

void Groupblock_Divided::Destroy(float waitTime) {
    RunRoutine(DelayedDestroy(std::static_pointer_cast<Groupblock_Divided>(shared_from_this()), waitTime));
}

platform::Routine Groupblock_Divided::DelayedDestroy(std::weak_ptr<Groupblock_Divided> self, float waitTime) {
    {
        const auto item = self.lock();
        if (!item || item->destroying() || item->GetIsDestroyed()) co_return;
        item->executed = true;
        if (SpaceTime* clock = item->time()) {
            auto wait = clock->Wait(waitTime);
            co_yield wait;
        } else {
            co_yield nullptr;
        }
    }
    // Checked again because the item may have been killed during the wait; a killed item has
    // already left the joined look in OnKill.
    const auto item = self.lock();
    if (!item || item->isKilled()) co_return;
    item->LeaveSeamless();
    item->RunRoutine(item->DestroyingBase(false, false));
}

int2 Groupblock_Divided::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2::zero;
}

void Groupblock_Divided::SetSeamlessLooking(const SeamlessPieces& sameKind) {
    const int2 at = Coordinate();
    seamlessSideBools = SidesOf(at, sameKind);
    seamlessCrossSideBools = CrossesOf(at, sameKind);
    if (auto* shown = seamlessBehaviour.get()) shown->SetSeamlessLooking(seamlessSideBools, seamlessCrossSideBools);
}

// Can be called twice, from DelayedDestroy and from OnKill: the first call clears inSeamless_ and
// the second returns at once. The lookup uses the current shelf number, so that must not change
// while the item is filed.
void Groupblock_Divided::LeaveSeamless() {
    if (!inSeamless_ || !_seamlessController) return;
    inSeamless_ = false;
    auto& boards = _seamlessController->seamlessFieldDictionary;
    const auto board = boards.find(seamlessField_);
    if (board == boards.end()) return;
    const auto kind = board->second.find(SeamlessIdentifier{GetType(), shelfId_});
    if (kind == board->second.end()) return;
    const auto entry = kind->second.find(seamlessAt_);
    // Erases the entry only if it still points to this item, so another item filed at the same
    // cell keeps its place.
    if (entry != kind->second.end() && entry->second == this) kind->second.erase(entry);
}

void Groupblock_Divided::OnKill() {
    fieldInitialized_.disconnect();
    LeaveSeamless();
    Block::OnKill();
}

}  // namespace ombrix::gameplay::match3
