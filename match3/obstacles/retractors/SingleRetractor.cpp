/*
 * Runs sources that have a single chain of pieces, pulled in by one piece for each accepted hit
 * id. Once the board is built, a source walks its neighbours, stores the chain nearest piece first
 * and makes itself the owner of those pieces, which from then on forward their hits to it.
 * Forwarded hits queue up to be judged, while a hit on the source itself is judged at once; both
 * then add to one queue of steps. A step moves the pieces from the far end to the front, drops the
 * front piece and lets the source go when none is left.
 */
#include "match3/obstacles/retractors/SingleRetractor.h"

#include <algorithm>
#include <utility>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/ChainOfChildren.h"
#include "match3/obstacles/retractors/Retractor.h"
#include "match3/runtime/space/SpaceObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// A null handle counts as finished, so the loops that wait on one end at once.
bool StillRunning(const CoroutineCore::RoutinePtr& handle) { return handle && !handle->IsComplete(); }

}  // namespace

// The pieces.

int32_t SingleRetractorChildBase::Hit(const std::shared_ptr<HitContext>& hit) {
    // The front piece is marked as its step begins, so hits that land on it while it slides are
    // dropped and add no further step.
    if (!hit || _isGoingToDestroy || isKilled()) return 0;
    if (const auto owner = sourceBase())
        owner->TryHitFromChildCor(hit, std::static_pointer_cast<SingleRetractorChildBase>(shared_from_this()));
    return 0;
}

void SingleRetractorChildBase::OnAddToSpace(Space& joined) {
    Block::OnAddToSpace(joined);
    const SpaceObject* shown = body();
    // Null when there is no body or the body carries no holder; users of the holder test for that.
    _bodyHolder = shown ? shown->gameObject().getComponent<SingleRetractorBodyHolder>() : nullptr;
}

// The side is the one where the chain leaves the source, and the whole chain gets the same one, so
// pieces beyond a turn face that way too.
void SingleRetractorChildBase::SetSourceBase(const std::shared_ptr<SingleRetractorSourceBase>& source, Side side) {
    _sourceBase = source;
    if (_bodyHolder && _bodyHolder->bodyObject)
        RetractorLooks::RotateObject(side, _bodyHolder->bodyObject->transform());
}

// Each concrete piece passes its own class as K, so the walk goes on only through neighbours of
// the current piece's kind, whatever source number the others carry.
template <class K>
std::shared_ptr<SingleRetractorChildBase> SingleRetractorChildBase::FollowerOfKindIn(
    const std::shared_ptr<Slot>& neighbour, int32_t sourceId) const {
    auto candidate = ChildOfKindIn<K>(neighbour);
    if (!candidate || !ContinuesChain(*candidate, *this, sourceId)) return nullptr;
    return candidate;
}

std::shared_ptr<SingleRetractorChildBase> Single_Retractor::FollowerIn(const std::shared_ptr<Slot>& neighbour,
                                                                       int32_t sourceId) const {
    return FollowerOfKindIn<Single_Retractor>(neighbour, sourceId);
}

void Single_Retractor::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    // LoadDestroyable gets the record dereferenced, so it must not run without a valid one; the
    // piece then keeps the score it had.
    if (!ValidateData(data, singleRetractorData)) return;
    LoadDestroyable(*singleRetractorData);
}

std::shared_ptr<SingleRetractorChildBase> B_Single_Retractor::FollowerIn(const std::shared_ptr<Slot>& neighbour,
                                                                         int32_t sourceId) const {
    return FollowerOfKindIn<B_Single_Retractor>(neighbour, sourceId);
}

void B_Single_Retractor::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, bSingleRetractorData)) return;
    LoadDestroyable(*bSingleRetractorData);
}

// The sources: set-up.

void Single_RetractorSource::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, singleRetractorSourceData)) return;
    LoadSourceRecord(*singleRetractorSourceData);
}

void B_Single_RetractorSource::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, bSingleRetractorSourceData)) return;
    LoadSourceRecord(*bSingleRetractorSourceData);
}

void SingleRetractorSourceBase::PlayAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(HitTrigger);
}

void SingleRetractorSourceBase::OnAddToSpace(Space& joined) {
    Block::OnAddToSpace(joined);
    SubscribeToSpecialHaptic();
    const SpaceObject* shown = body();
    _bodyHolder = shown ? shown->gameObject().getComponent<SingleRetractorBodyHolder>() : nullptr;
    // The neighbouring cells must hold their pieces before the chain can be walked, so the search
    // waits for the board. The connection is a member so that the search or a kill can drop it.
    fieldInitialized_ =
        RetractorSteps::FindChainsOnceBuilt(std::static_pointer_cast<SingleRetractorSourceBase>(shared_from_this()),
                                            &SingleRetractorSourceBase::GetRetractorChildObjects);
}

void SingleRetractorSourceBase::GetRetractorChildObjects() {
    fieldInitialized_.disconnect();
    // Top is what the body faces when no neighbour qualifies.
    side_ = Side::Top;
    const auto slot = currentSlot();
    if (!slot) return;
    for (const Side side : Sides::straight) {
        auto first = ChildOfKindIn<SingleRetractorChildBase>((*slot)[side]);
        if (!first || first->SourceParentID() != sourceId_) continue;
        // A source has one chain: the last neighbour in the board's order that qualifies.
        retractorChildSide = WalkChainOfChildren<std::deque<std::shared_ptr<SingleRetractorChildBase>>>(
            first, [this](const SingleRetractorChildBase& current, const std::shared_ptr<Slot>& neighbour) {
                return current.FollowerIn(neighbour, sourceId_);
            });
        side_ = side;
    }
    if (_bodyHolder && _bodyHolder->bodyObject)
        RetractorLooks::RotateObject(side_, _bodyHolder->bodyObject->transform());
    // Steps remove pieces at the front, so the back piece stays the far end for as long as the
    // chain lasts and needs its end image set only once.
    if (!retractorChildSide.empty())
        if (auto* holder = retractorChildSide.back()->bodyHolder()) holder->ChangeItemSprite();
    const auto self = std::static_pointer_cast<SingleRetractorSourceBase>(shared_from_this());
    // Ownership is given after the loop, so a chain that a later neighbour replaced is never
    // claimed and its pieces let hits pass.
    for (const auto& piece : retractorChildSide) piece->SetSourceBase(self, side_);
}

bool SingleRetractorSourceBase::AnyPieceWhere(const std::function<bool(const Slot&)>& inCells) const {
    for (const auto& piece : retractorChildSide)
        if (const auto slot = piece->currentSlot(); slot && inCells(*slot)) return true;
    return false;
}

// The sources: hits.

int32_t SingleRetractorSourceBase::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || !RetractorSteps::SourceTakesHit(*this, *hit, [this](const std::function<bool(const Slot&)>& inCells) {
            return AnyPieceWhere(inCells);
        }))
        return 0;
    // An empty chain has no front piece to take, and the hit is not recorded.
    if (retractorChildSide.empty()) return 0;
    // Hits on the source and hits from pieces share this list: if id 7 was already accepted
    // through a piece, a hit on the source with id 7 ends here.
    const bool again = std::any_of(retractorHitInfo.begin(), retractorHitInfo.end(), [&](const RetractorHitData& each) {
        return each.currentHitId_ == hit->currentHitId;
    });
    if (again) return 0;
    const auto first = retractorChildSide.front();
    retractorHitInfo.push_back(RetractorHitData{hit, first, hit->currentHitId});
    RunRoutine(HitChild(std::static_pointer_cast<SingleRetractorSourceBase>(shared_from_this()), first));
    return 0;
}

void SingleRetractorSourceBase::TryHitFromChildCor(const std::shared_ptr<HitContext>& hit,
                                                   const std::shared_ptr<SingleRetractorChildBase>& piece) {
    if (!hit || !piece) return;
    // The subscript creates a zero entry for a side not seen before, and passes it by reference so
    // that the id of a combination can be kept there.
    if (!RetractorSteps::TakesChildHit(*hit, lastHitFromNodeBombDic[piece->SideID()], visible())) return;
    tryHitRetractorQue.push_back(RetractorHitData{hit, piece, hit->currentHitId});
    // A longer queue means a running loop still has entries to reach, and it will take this one as
    // well.
    if (tryHitRetractorQue.size() == 1)
        RunRoutine(ProcessTryHitFromChild(std::static_pointer_cast<SingleRetractorSourceBase>(shared_from_this())));
}

// The source is passed as a shared pointer by value, here and in the routines below, so it stays
// alive while a routine waits between frames.
platform::Routine SingleRetractorSourceBase::ProcessTryHitFromChild(std::shared_ptr<SingleRetractorSourceBase> self) {
    while (!self->tryHitRetractorQue.empty()) {
        RetractorHitData entry = self->tryHitRetractorQue.front();
        self->tryHitRetractorQue.pop_front();
        const auto judged = self->RunRoutine(TryHit(self, std::move(entry)));
        while (StillRunning(judged)) co_yield nullptr;
    }
}

// One hit id pulls the chain back once, however many of its pieces it reaches.
platform::Routine SingleRetractorSourceBase::TryHit(std::shared_ptr<SingleRetractorSourceBase> self,
                                                    RetractorHitData entry) {
    const auto& accepted = self->retractorHitInfo;
    const bool again = std::any_of(accepted.begin(), accepted.end(), [&](const RetractorHitData& each) {
        return each.currentHitId_ == entry.currentHitId_;
    });
    if (again) co_return;
    // The piece is copied out before the entry is moved into the list. The entry is listed before
    // the step starts, so when hit 12 reaches three pieces, the second and third find 12 there and
    // end.
    auto piece = entry.SingleRetractorChildBase;
    self->retractorHitInfo.push_back(std::move(entry));
    const auto step = self->RunRoutine(HitChild(self, std::move(piece)));
    while (StillRunning(step)) co_yield nullptr;
}

platform::Routine SingleRetractorSourceBase::HitChild(std::shared_ptr<SingleRetractorSourceBase> self,
                                                      std::shared_ptr<SingleRetractorChildBase> piece) {
    if (self->retractorChildSide.empty() || !piece) co_return;
    // ProcessHit never reads the value; the length of the queue counts the steps owed. A running
    // step keeps its entry until it ends, so a hit arriving meanwhile makes the size 2 and starts
    // no second ProcessHit.
    self->hitRetractorSideQueue.push_back(piece->SideID());
    // Steps queue up behind the one in progress.
    if (self->hitRetractorSideQueue.size() != 1) co_return;
    const auto running = self->RunRoutine(ProcessHit(self));
    while (StillRunning(running)) co_yield nullptr;
}

platform::Routine SingleRetractorSourceBase::ProcessHit(std::shared_ptr<SingleRetractorSourceBase> self) {
    while (!self->hitRetractorSideQueue.empty()) {
        if (self->isKilled()) co_return;
        // More hits can be accepted than there are pieces; the surplus steps are discarded here.
        if (self->retractorChildSide.empty()) {
            self->hitRetractorSideQueue.pop_front();
            continue;
        }
        // The step works on a copy because a kill can clear the chain while this routine waits,
        // and `first` would then refer to a destroyed element.
        const std::deque<std::shared_ptr<SingleRetractorChildBase>> pieces = self->retractorChildSide;
        const auto& first = pieces.front();
        first->PlayBreakSound();
        first->SetIsGoingToDestroy(true);
        // The far end moves first, the others one frame apart.
        for (size_t i = pieces.size(); i-- > 0;) {
            self->OnRetractorAnimate.raise();
            const auto moving = self->RunRoutine(AnimateHit(self, pieces[i]));
            // The front piece starts last, so waiting for it closes the step. With three pieces,
            // index 2 starts, index 1 a frame later, index 0 a frame after that.
            if (i == 0) {
                while (StillRunning(moving)) co_yield nullptr;
            } else {
                co_yield nullptr;
            }
            if (self->isKilled()) co_return;
        }
        const auto board = self->field.lock();
        if (self->_bodyHolder && self->effectCreator && board)
            self->effectCreator->Emit(*board, self->_bodyHolder->destroyEffect, self->position(), {});
        self->PlayAnimation();
        ++self->stepsDone_;
        self->TryRemoveItem();
        // TryRemoveItem can make the source go, and a kill clears this queue; popping an empty
        // deque would be undefined.
        if (!self->hitRetractorSideQueue.empty()) self->hitRetractorSideQueue.pop_front();
    }
}

platform::Routine SingleRetractorSourceBase::AnimateHit(std::shared_ptr<SingleRetractorSourceBase> self,
                                                        std::shared_ptr<SingleRetractorChildBase> piece) {
    const auto left = piece->currentSlot();
    if (!left) co_return;
    const auto& chain = self->retractorChildSide;
    const auto at = std::find(chain.begin(), chain.end(), piece);
    if (at == chain.end()) co_return;
    // Index and length are read before the first wait, since the chain may have been cleared by
    // the time the routine resumes.
    const size_t index = static_cast<size_t>(at - chain.begin());
    const bool alone = chain.size() == 1;
    const std::weak_ptr<SlotContent> moving = piece;

    if (index > 0) {
        // The piece ahead starts a frame later and so still stands in its cell. If the front went
        // first, it would have left that cell already and the piece behind would find no target.
        const auto into = chain[index - 1]->currentSlot();
        if (!into) co_return;
        RetractorSteps::EnterCellAhead(piece, *into);
        auto slide = RetractorMotion::Move(moving, into->position(), piece->motionToken);
        co_yield slide;
        co_return;
    }

    RetractorSteps::LeaveForSource(*piece);
    // A source without a cell skips the slide, but the piece is still retracted.
    if (const auto home = self->currentSlot()) {
        auto slide = RetractorMotion::Move(moving, home->position(), piece->motionToken);
        co_yield slide;
    }
    // The last piece of a chain rests 0.05 s after its 0.3 s slide, so the final step takes about
    // 0.35 s.
    if (alone) {
        auto pause = RetractorMotion::Wait(moving, RetractorTiming::UnderlayDelay);
        co_yield pause;
    }
    // Not waited for: the step may end and the chain drop the piece while Retract still runs,
    // which is why Retract holds the piece by shared pointer.
    self->RunRoutine(RetractorSteps::Retract(piece));
}

// The piece goes before the check, or a source that just took in its last one would still seem to
// have a chain. From A, B, C the chain becomes B, C, and B is the next to enter the source.
void SingleRetractorSourceBase::TryRemoveItem() {
    if (!retractorChildSide.empty()) retractorChildSide.pop_front();
    CheckCanSourceCollect();
}

void SingleRetractorSourceBase::CheckCanSourceCollect() {
    RetractorSteps::CollectWhenEmpty(*this, !retractorChildSide.empty());
}

// Routines still waiting at this point find the source killed or the queues empty when they
// resume, and end without starting another step.
void SingleRetractorSourceBase::OnKill() {
    DisconnectFromBoard();
    retractorChildSide.clear();
    tryHitRetractorQue.clear();
    retractorHitInfo.clear();
    hitRetractorSideQueue.clear();
    Block::OnKill();
}

}  // namespace ombrix::gameplay::match3
