#include "match3/obstacles/retractors/Retractor.h"

#include <algorithm>
#include <utility>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/ChainOfChildren.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/EulerAngles.h"
#include "platform/base/Random.h"

namespace ombrix::gameplay::match3 {

namespace {

bool ShareAnAxis(int2 a, int2 b) { return a.X() == b.X() || a.Y() == b.Y(); }

bool ShareARun(const Retractor& a, const Retractor& b) {
    return std::any_of(a.EdgeID.begin(), a.EdgeID.end(),
                       [&](int32_t run) { return std::find(b.EdgeID.begin(), b.EdgeID.end(), run) != b.EdgeID.end(); });
}

bool Waiting(const CoroutineCore::RoutinePtr& handle) { return handle && !handle->IsComplete(); }

}  // namespace

// The motions.

platform::Routine RetractorMotion::Move(std::weak_ptr<SlotContent> content, platform::Vector2 target,
                                        std::shared_ptr<int32_t> token) {
    platform::Vector2 from;
    int32_t mine = 0;
    {
        const auto self = content.lock();
        if (!self || !token) co_return;
        from = self->position();
        mine = ++*token;
    }
    float elapsed = 0.0f;
    while (true) {
        co_yield nullptr;
        const auto self = content.lock();
        if (!self || self->isKilled() || *token != mine) co_return;
        const SpaceTime* clock = self->time();
        // Without a clock the move ends at once rather than never.
        elapsed += clock ? clock->Delta : RetractorTiming::MoveDuration;
        const float t = std::min(1.0f, elapsed / RetractorTiming::MoveDuration);
        self->SetPosition(platform::Vector2::Lerp(from, target, t));
        if (t >= 1.0f) co_return;
    }
}

platform::Routine RetractorMotion::Turn(std::weak_ptr<SlotContent> content, platform::Ref<platform::GameObject> object,
                                        Side side) {
    const auto angle = RetractorLooks::AngleOf(side);
    if (!object || !angle) co_return;
    const platform::Vector3 start = platform::EulerAngles(object->transform().localRotation());
    float elapsed = 0.0f;
    while (true) {
        co_yield nullptr;
        const auto self = content.lock();
        if (!self || self->isKilled() || !object) co_return;
        const SpaceTime* clock = self->time();
        elapsed += clock ? clock->Delta : RetractorTiming::MoveDuration;
        const float t = std::min(1.0f, elapsed / RetractorTiming::MoveDuration);
        object->transform().setLocalEulerAngles({start.x, start.y, RetractorLooks::TurnAngle(start.z, *angle, t)});
        if (t >= 1.0f) co_return;
    }
}

platform::Routine RetractorMotion::Wait(std::weak_ptr<SlotContent> content, float seconds) {
    SpaceTime* clock = nullptr;
    if (const auto self = content.lock()) clock = self->time();
    if (clock == nullptr) {
        co_yield nullptr;
        co_return;
    }
    auto pause = clock->Wait(seconds);
    co_yield pause;
}

// The shared steps.

bool RetractorSteps::TakesChildHit(const HitContext& hit, int32_t& lastMix, bool sourceVisible) {
    if (hit.IsNodeBombAndBombMix && hit.nodeBombAndBombMixId == lastMix) return false;
    if (!sourceVisible) return false;
    if (hit.IsNodeBombAndBombMix) lastMix = hit.nodeBombAndBombMixId;
    return true;
}

void RetractorSteps::EnterCellAhead(const std::shared_ptr<Block>& piece, Slot& into) {
    const platform::Vector2 from = piece->position();
    piece->BreakParent(false);
    into.AddContent(piece, false);
    piece->SetPosition(from);
}

void RetractorSteps::LeaveForSource(Block& piece) {
    const platform::Vector2 from = piece.position();
    piece.BreakParent(false);
    piece.SetPosition(from);
}

platform::Routine RetractorSteps::Retract(std::shared_ptr<Block> piece) {
    piece->flyingEffect.clear();
    piece->OnChangeSlot();
    const auto board = piece->field.lock();
    if (!board || board->isKilled()) co_return;
    const auto destruction = board->core().Run(piece->DestroyingBase(true, false));
    while (Waiting(destruction)) co_yield nullptr;
}

void RetractorSteps::CollectWhenEmpty(Block& source, bool chainsLeft) {
    if (chainsLeft) return;
    const auto board = source.field.lock();
    if (!board || board->isKilled()) return;
    board->core().Run(source.DestroyingBase(true, false));
}

bool RetractorSteps::SourceTakesHit(Block& source, const HitContext& hit,
                                    const std::function<bool(const std::function<bool(const Slot&)>&)>& anyPieceWhere) {
    if (source.isKilled() || source.destroying() || source.GetIsDestroyed()) return false;
    if (HitReachesAPiece(hit, anyPieceWhere)) return false;
    if (!source.CanBeHit(hit)) return false;
    if (hit.IsNodeBombAndBombMix) source.lastHitFromNodeBombAndBombMixId = hit.nodeBombAndBombMixId;
    return true;
}

platform::Connection RetractorSteps::OnBoardBuilt(Block& source, std::function<void()> then) {
    const auto board = source.field.lock();
    if (!board) return {};
    return board->OnFieldInitialized.connect(std::move(then));
}

// The track.

void RetractorUnderlay::OnAddToSpace(Space& joined) {
    SlotModifier::OnAddToSpace(joined);
    const SpaceObject* shown = body();
    images_ = shown ? shown->gameObject().getComponent<RetractorUnderlayImages>() : nullptr;
}

void RetractorUnderlay::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    if (!ValidateData(data, retractorUnderlayData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, retractorUnderlayData->DestroyableData);
}

void RetractorUnderlay::PrepareCandyUnderlay(int2 P, int2 N, bool isEdge) {
    isCorner_ = isEdge;
    side_ = RetractorLooks::UnderlaySide(P, N);
    imageObject_ = images_ ? images_->SetLayer(isEdge ? RetractorUnderlayImages::CornerTrack
                                                      : RetractorUnderlayImages::StraightTrack)
                           : nullptr;
    if (!imageObject_ || imageObject_->childCount() == 0) return;
    platform::Transform& image = imageObject_->child(0).transform();
    if (const auto angle = RetractorLooks::UnderlayAngle(side_)) {
        const platform::Vector3 kept = platform::EulerAngles(image.localRotation());
        image.setLocalEulerAngles({kept.x, kept.y, *angle});
    }
    if (isEdge) image.setLocalPosition(RetractorLooks::CornerOffset(side_));
}

// The piece.

int32_t Retractor::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || isGoingToDestroy || isKilled()) return 0;
    if (const auto owner = source())
        owner->TryHitFromChildCor(hit, std::static_pointer_cast<Retractor>(shared_from_this()));
    return 0;
}

void Retractor::OnAddToSpace(Space& joined) {
    Block::OnAddToSpace(joined);
    const SpaceObject* shown = body();
    BodyHolder = shown ? shown->gameObject().getComponent<RetractorBodyHolder>() : nullptr;
}

void Retractor::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, retractorData)) return;
    LoadDestroyable(*retractorData);
}

// The source: set-up.

void RetractorSource::OnAddToSpace(Space& joined) {
    SubscribeToSpecialHaptic();
    Block::OnAddToSpace(joined);
    fieldInitialized_ = RetractorSteps::FindChainsOnceBuilt(
        std::static_pointer_cast<RetractorSource>(shared_from_this()), &RetractorSource::GetCandyCaneObjects);
}

void RetractorSource::OnSetBody() {
    Block::OnSetBody();
    if (auto* shown = dynamic_cast<RetractorSourceSlotContentBody*>(body()))
        shown->SetCandyCaneSlotContent(std::static_pointer_cast<RetractorSource>(shared_from_this()));
}

void RetractorSource::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, retractorSourceData)) return;
    LoadSourceRecord(*retractorSourceData);
}

void RetractorSource::GetCandyCaneObjects() {
    fieldInitialized_.disconnect();
    const auto slot = currentSlot();
    if (!slot) return;
    for (const Side side : Sides::straight) {
        const auto first = ChildOfKindIn<Retractor>((*slot)[side]);
        if (!first || first->SourceParentID() != sourceId_ || FindChain(first->SideID())) continue;
        candyCaneSidesDic.push_back(Chain{first->SideID(), GetCandyNear(first)});
    }
    for (const Chain& chain : candyCaneSidesDic) {
        for (size_t i = 0; i < chain.pieces.size(); ++i) PrepareCandyItems(chain, i);
        hitCandySideDic.try_emplace(chain.SideID);
        tryHitCandySideDic.try_emplace(chain.SideID);
        candyCaneHitInfo.try_emplace(chain.SideID);
        lastHitFromNodeBombDic.try_emplace(chain.SideID, 0);
    }
}

std::deque<std::shared_ptr<Retractor>> RetractorSource::GetCandyNear(const std::shared_ptr<Retractor>& first) const {
    return WalkChainOfKind<std::deque<std::shared_ptr<Retractor>>>(first, sourceId_);
}

void RetractorSource::CheckIfObjectOtherEdge(const Chain& chain, size_t index) const {
    Retractor& piece = *chain.pieces[index];
    piece.EdgeID.clear();
    const Retractor* next = index + 1 < chain.pieces.size() ? chain.pieces[index + 1].get() : nullptr;
    const auto nextSlot = next ? next->currentSlot() : nullptr;
    if (index == 0) {
        // A turn at the first piece starts no new run: the source is no part of the path.
        if (const auto own = currentSlot(); own && nextSlot)
            piece.itemInCorner = !ShareAnAxis(own->coordinate, nextSlot->coordinate);
        piece.EdgeID = {0};
        return;
    }
    const Retractor& prev = *chain.pieces[index - 1];
    const int32_t run = prev.EdgeID.empty() ? 0 : prev.EdgeID.back();
    const auto prevSlot = prev.currentSlot();
    if (!nextSlot || !prevSlot || ShareAnAxis(prevSlot->coordinate, nextSlot->coordinate)) {
        piece.EdgeID = {run};
        return;
    }
    piece.itemInCorner = true;
    piece.EdgeID = {run, run + 1};
}

void RetractorSource::CreateUnderlay(Retractor& piece) {
    const auto board = field.lock();
    const auto slot = piece.currentSlot();
    const auto prototype = LevelContent::storage().GetItem<RetractorUnderlay>();
    if (!board || !slot || !prototype || !GameplayItemCreator) return;
    auto underlay = GameplayItemCreator->CreateItem<RetractorUnderlay>(prototype->ID());
    if (!underlay) return;
    board->AddContent(underlay);
    slot->AddContent(underlay, false);
    underlay->SetLocalPosition(platform::Vector2::zero());
    piece.slotCandyUnderlay = std::move(underlay);
}

void RetractorSource::PrepareCandyItems(const Chain& chain, size_t index) {
    const auto& piece = chain.pieces[index];
    piece->SetSource(std::static_pointer_cast<RetractorSource>(shared_from_this()));
    CheckIfObjectOtherEdge(chain, index);
    CreateUnderlay(*piece);

    const auto own = piece->currentSlot();
    const auto prev = index == 0 ? currentSlot() : chain.pieces[index - 1]->currentSlot();
    const auto next = index + 1 < chain.pieces.size() ? chain.pieces[index + 1]->currentSlot() : nullptr;
    if (!own || !prev) return;
    const int2 P = own->coordinate - prev->coordinate;
    const int2 N = next ? next->coordinate - own->coordinate : int2::zero;
    if (piece->slotCandyUnderlay) piece->slotCandyUnderlay->PrepareCandyUnderlay(P, N, piece->itemInCorner);
    const auto& holder = piece->BodyHolder;
    if (holder && holder->isBodyObjectAllowRotate && holder->bodyObject)
        RetractorLooks::RotateObject(RetractorLooks::CheckCandyRotation(P), holder->bodyObject->transform());
}

const RetractorSource::Chain* RetractorSource::ChainOf(int32_t sideID) const {
    const auto found = std::find_if(candyCaneSidesDic.begin(), candyCaneSidesDic.end(),
                                    [&](const Chain& chain) { return chain.SideID == sideID; });
    return found == candyCaneSidesDic.end() ? nullptr : &*found;
}

RetractorSource::Chain* RetractorSource::FindChain(int32_t sideID) {
    return const_cast<Chain*>(std::as_const(*this).ChainOf(sideID));
}

bool RetractorSource::Owns(const Retractor& piece) const {
    return std::any_of(candyCaneSidesDic.begin(), candyCaneSidesDic.end(), [&](const Chain& chain) {
        return std::any_of(chain.pieces.begin(), chain.pieces.end(),
                           [&](const std::shared_ptr<Retractor>& each) { return each.get() == &piece; });
    });
}

bool RetractorSource::AnyPieceWhere(const std::function<bool(const Slot&)>& inCells) const {
    for (const Chain& chain : candyCaneSidesDic)
        for (const auto& piece : chain.pieces)
            if (const auto slot = piece->currentSlot(); slot && inCells(*slot)) return true;
    return false;
}

// The source: hits.

bool HitReachesAPiece(const HitContext& hit,
                      const std::function<bool(const std::function<bool(const Slot&)>&)>& anyPieceWhere) {
    if (hit.reason == HitReason::BombExplosion || hit.reason == HitReason::Player) {
        const auto& group = hit.group;
        return anyPieceWhere([&](const Slot& slot) {
            return std::any_of(group.begin(), group.end(),
                               [&](const std::shared_ptr<Slot>& each) { return each.get() == &slot; });
        });
    }
    return anyPieceWhere([&](const Slot& slot) { return hit.allHitSlots.count(const_cast<Slot*>(&slot)) > 0; });
}

bool RetractorSource::IsLineHit(const HitContext& hit) {
    const bool rocket = hit.driverBomb && hit.driverBomb->powerUpKind() == PowerUpKind::Rocket;
    return rocket || hit.mixHitType == MixHitType::LineHit;
}

int32_t RetractorSource::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || !RetractorSteps::SourceTakesHit(*this, *hit, [this](const std::function<bool(const Slot&)>& inCells) {
            return AnyPieceWhere(inCells);
        }))
        return 0;
    if (candyCaneSidesDic.empty()) return 0;

    const auto chosen = platform::Random::Range(0, static_cast<int32_t>(candyCaneSidesDic.size()));
    const Chain& chain = candyCaneSidesDic[static_cast<size_t>(chosen)];
    if (chain.pieces.empty()) return 0;
    auto& accepted = candyCaneHitInfo[chain.SideID];
    const bool again = std::any_of(accepted.begin(), accepted.end(),
                                   [&](const CandyHitData& each) { return each.currentHitId_ == hit->currentHitId; });
    if (again) return 0;
    const auto first = chain.pieces.front();
    accepted.push_back(CandyHitData{hit, first, hit->currentHitId, false});
    RunRoutine(HitChild(std::static_pointer_cast<RetractorSource>(shared_from_this()), first));
    return 0;
}

void RetractorSource::TryHitFromChildCor(const std::shared_ptr<HitContext>& hit,
                                         const std::shared_ptr<Retractor>& piece) {
    if (!hit || !piece) return;
    const int32_t side = piece->SideID();
    if (!RetractorSteps::TakesChildHit(*hit, lastHitFromNodeBombDic[side], visible())) return;
    auto& waiting = tryHitCandySideDic[side];
    waiting.push_back(CandyHitData{hit, piece, hit->currentHitId, IsLineHit(*hit)});
    if (waiting.size() == 1)
        RunRoutine(ProcessTryHitFromChild(std::static_pointer_cast<RetractorSource>(shared_from_this()), side));
}

// Each entry is taken before it is judged: a hit that comes while one is being judged finds the
// queue empty and is judged by a second run of this routine.
platform::Routine RetractorSource::ProcessTryHitFromChild(std::shared_ptr<RetractorSource> self, int32_t sideID) {
    while (true) {
        const auto waiting = self->tryHitCandySideDic.find(sideID);
        if (waiting == self->tryHitCandySideDic.end() || waiting->second.empty()) co_return;
        CandyHitData entry = waiting->second.front();
        waiting->second.pop_front();
        const bool lineHit = entry.isLineHit_;
        const auto judged = self->RunRoutine(TryHit(self, std::move(entry), lineHit));
        while (Waiting(judged)) co_yield nullptr;
    }
}

// A line hit counts once for each straight run it crosses: an earlier credit of the same hit
// blocks it only on a piece of a run they share.
platform::Routine RetractorSource::TryHit(std::shared_ptr<RetractorSource> self, CandyHitData entry, bool lineHit) {
    const auto piece = entry.Retractor;
    if (!piece) co_return;
    const auto accepted = self->candyCaneHitInfo.find(piece->SideID());
    if (accepted == self->candyCaneHitInfo.end()) co_return;
    for (const CandyHitData& earlier : accepted->second) {
        if (earlier.currentHitId_ != entry.currentHitId_) continue;
        if (!lineHit || (earlier.Retractor && ShareARun(*earlier.Retractor, *piece))) co_return;
    }
    accepted->second.push_back(std::move(entry));
    const auto step = self->RunRoutine(HitChild(self, piece));
    if (lineHit) co_return;
    while (Waiting(step)) co_yield nullptr;
}

platform::Routine RetractorSource::HitChild(std::shared_ptr<RetractorSource> self, std::shared_ptr<Retractor> piece) {
    const int32_t side = piece->SideID();
    const Chain* chain = self->ChainOf(side);
    if (chain == nullptr || chain->pieces.empty()) co_return;
    auto& steps = self->hitCandySideDic[side];
    steps.push_back(side);
    // Steps queue up behind the one in progress.
    if (steps.size() != 1) co_return;
    const auto running = self->RunRoutine(ProcessHit(self, side));
    while (Waiting(running)) co_yield nullptr;
}

platform::Routine RetractorSource::ProcessHit(std::shared_ptr<RetractorSource> self, int32_t sideID) {
    while (true) {
        if (self->isKilled()) co_return;
        const auto steps = self->hitCandySideDic.find(sideID);
        if (steps == self->hitCandySideDic.end() || steps->second.empty()) co_return;
        const Chain* chain = self->ChainOf(sideID);
        if (chain == nullptr || chain->pieces.empty()) {
            steps->second.pop_front();
            continue;
        }
        // The step's pieces as they stand: the chain only loses its first piece at the step's end.
        const std::deque<std::shared_ptr<Retractor>> pieces = chain->pieces;
        const auto& first = pieces.front();
        first->PlayBreakSound();
        first->isGoingToDestroy = true;
        // The far end moves first; each piece nearer the source starts two frames after the one
        // behind it, and takes over the place on the path of the piece it follows.
        for (size_t i = pieces.size(); i-- > 0;) {
            self->OnCandyCaneAnimate.raise();
            if (i == 0) {
                const auto arriving = self->RunRoutine(AnimateHit(self, sideID, pieces[0]));
                while (Waiting(arriving)) co_yield nullptr;
                continue;
            }
            self->RunRoutine(AnimateHit(self, sideID, pieces[i]));
            co_yield nullptr;
            pieces[i]->EdgeID = pieces[i - 1]->EdgeID;
            pieces[i]->itemInCorner = pieces[i - 1]->itemInCorner;
            co_yield nullptr;
            if (self->isKilled()) co_return;
        }
        self->TryRemoveCandyFromSide(sideID);
        const auto left = self->hitCandySideDic.find(sideID);
        if (left != self->hitCandySideDic.end() && !left->second.empty()) left->second.pop_front();
    }
}

platform::Routine RetractorSource::AnimateHit(std::shared_ptr<RetractorSource> self, int32_t sideID,
                                              std::shared_ptr<Retractor> piece) {
    const auto left = piece->currentSlot();
    const Chain* chain = self->ChainOf(sideID);
    if (!left || chain == nullptr) co_return;
    const auto at = std::find(chain->pieces.begin(), chain->pieces.end(), piece);
    if (at == chain->pieces.end()) co_return;
    const size_t index = static_cast<size_t>(at - chain->pieces.begin());
    const bool isLast = index + 1 == chain->pieces.size();
    const bool alone = chain->pieces.size() == 1;
    const std::weak_ptr<SlotContent> moving = piece;

    if (index > 0) {
        const auto into = chain->pieces[index - 1]->currentSlot();
        if (!into) co_return;
        const int2 d = left->coordinate - into->coordinate;
        RetractorSteps::EnterCellAhead(piece, *into);
        const auto& holder = piece->BodyHolder;
        if (holder && holder->isBodyObjectAllowRotate && holder->bodyObject) {
            auto turn = RetractorMotion::Turn(moving, holder->bodyObject, RetractorLooks::CheckCandyRotation(d));
            co_yield turn;
        }
        auto slide = RetractorMotion::Move(moving, into->position(), piece->motionToken);
        co_yield slide;
        if (isLast) {
            auto pause = RetractorMotion::Wait(moving, RetractorTiming::UnderlayDelay);
            co_yield pause;
            self->DestroyLastCandyCaneUnderlay(left);
        }
        co_return;
    }

    RetractorSteps::LeaveForSource(*piece);
    if (const auto home = self->currentSlot()) {
        auto slide = RetractorMotion::Move(moving, home->position(), piece->motionToken);
        co_yield slide;
    }
    if (alone) {
        auto pause = RetractorMotion::Wait(moving, RetractorTiming::UnderlayDelay);
        co_yield pause;
        self->DestroyLastCandyCaneUnderlay(left);
    }
    self->RunRoutine(RetractorSteps::Retract(piece));
}

void RetractorSource::DestroyLastCandyCaneUnderlay(const std::shared_ptr<Slot>& slot) const {
    if (!slot) return;
    const auto tracks = slot->GetAllContent<RetractorUnderlay>();
    if (!tracks || tracks->empty()) return;
    const auto& track = tracks->front();
    track->RunRoutine(track->DestroyingBase(true, false));
}

void RetractorSource::TryRemoveCandyFromSide(int32_t sideID) {
    Chain* chain = FindChain(sideID);
    if (chain == nullptr) return;
    if (!chain->pieces.empty()) chain->pieces.pop_front();
    if (chain->pieces.empty()) candyCaneSidesDic.erase(candyCaneSidesDic.begin() + (chain - candyCaneSidesDic.data()));
    CheckCanSourceCollect();
}

void RetractorSource::CheckCanSourceCollect() { RetractorSteps::CollectWhenEmpty(*this, !candyCaneSidesDic.empty()); }

void RetractorSource::OnKill() {
    DisconnectFromBoard();
    candyCaneSidesDic.clear();
    candyCaneHitInfo.clear();
    hitCandySideDic.clear();
    tryHitCandySideDic.clear();
    Block::OnKill();
}

}  // namespace ombrix::gameplay::match3
