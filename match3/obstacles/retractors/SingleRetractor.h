#pragma once
// The single retractor: a source block with exactly one chain of pieces laid out from it. Every
// effective hit pulls the chain back by one cell, as the chain retractor does: the piece next to
// the source slides into it and goes, the others move one cell towards the source, and the source
// goes with the chain's last piece. It is the plain form: no tracks under the pieces, pieces that
// never turn while they move and all face the way the chain leaves the source, an end image on
// the far piece, every hit counted once per hit id (no line-hit rule), and a hit effect and hit
// animation on the source after each step.
//
// Two families share the behaviour: the plain kinds also take the near hits of matches beside
// them; the "B_" kinds are reached only by hits on their own cell (power-ups, boosters). A chain
// is made of pieces of one kind: discovery follows the kind of the piece found beside the source.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/Side.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"
#include "match3/obstacles/retractors/RetractorBlocks.h"
#include "match3/obstacles/retractors/RetractorLooks.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class Single_RetractorData;
class B_Single_RetractorData;
class Single_RetractorSourceData;
class B_Single_RetractorSourceData;
}  // namespace dataholders

class SingleRetractorChildBase;
class SingleRetractorSourceBase;

// A hit credited to one piece; the hit is held weakly (it keeps the board's cells alive) and
// its id copied for the judging.
struct RetractorHitData {
    std::weak_ptr<match3::HitContext> HitContext;
    std::shared_ptr<match3::SingleRetractorChildBase> SingleRetractorChildBase;
    int32_t currentHitId_ = 0;
};

class SingleRetractorChildBase : public RetractorPieceBlock {
public:
    virtual platform::Animator* animator() const { return animator_.get(); }
    virtual void SetAnimator(platform::Animator* value) { animator_ = value; }
    bool CanBeTargeted() const override { return !_isGoingToDestroy && !destroying() && !GetIsDestroyed(); }
    // The piece of the neighbour slot that continues the chain after this one: of the same kind,
    // source and chain; none otherwise.
    virtual std::shared_ptr<SingleRetractorChildBase> FollowerIn(const std::shared_ptr<Slot>& neighbour,
                                                                 int32_t sourceId) const = 0;

    // Hands the hit to the source; the piece itself earns nothing. A piece no source claimed
    // has nothing to pull back and lets the hit pass.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnAddToSpace(Space& space) override;

    // Linked by the source: faces the way the chain leaves it.
    void SetSourceBase(const std::shared_ptr<SingleRetractorSourceBase>& source, Side side);
    std::shared_ptr<SingleRetractorSourceBase> sourceBase() const { return _sourceBase.lock(); }
    bool isGoingToDestroy() const { return _isGoingToDestroy; }
    void SetIsGoingToDestroy(bool value) { _isGoingToDestroy = value; }
    SingleRetractorBodyHolder* bodyHolder() const { return _bodyHolder.get(); }

protected:
    // The follower, for the kinds: only pieces of the class K continue the chain.
    template <class K>
    std::shared_ptr<SingleRetractorChildBase> FollowerOfKindIn(const std::shared_ptr<Slot>& neighbour,
                                                               int32_t sourceId) const;

private:
    bool _isGoingToDestroy = false;
    std::weak_ptr<SingleRetractorSourceBase> _sourceBase;
    platform::Ref<SingleRetractorBodyHolder> _bodyHolder;
};

class SingleRetractorSourceBase : public RetractorSourceBlock {
public:
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");

    // The chain, from the piece next to the source to the far end.
    std::deque<std::shared_ptr<SingleRetractorChildBase>> retractorChildSide;
    // The steps waiting, one entry (a chain number) a step.
    std::deque<int32_t> hitRetractorSideQueue;
    // Hits of pieces waiting to be judged.
    std::deque<RetractorHitData> tryHitRetractorQue;
    // Every hit accepted so far: a hit id is credited once.
    std::vector<RetractorHitData> retractorHitInfo;
    std::map<int32_t, int32_t> lastHitFromNodeBombDic;
    // Raised for each piece that starts to move.
    platform::Event<> OnRetractorAnimate;

    virtual platform::Animator* animator() const { return animator_.get(); }
    virtual void SetAnimator(platform::Animator* value) { animator_ = value; }

    // A hit on the source pulls the chain back, unless it also reaches a piece of the chain:
    // then the piece carries it. Earns nothing itself.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void PlayAnimation();
    void OnAddToSpace(Space& space) override;

    // Finds the chain beside the source and lays it out; run once the board is built.
    void GetRetractorChildObjects();
    void TryHitFromChildCor(const std::shared_ptr<HitContext>& hit,
                            const std::shared_ptr<SingleRetractorChildBase>& piece);

    Side side() const { return side_; }
    SingleRetractorBodyHolder* bodyHolder() const { return _bodyHolder.get(); }
    // How many retraction steps have ended.
    int32_t stepsDone() const { return stepsDone_; }

protected:
    void OnKill() override;
    platform::Event<>& PieceAnimateEvent() override { return OnRetractorAnimate; }
    GameplayHapticSource SpecialHapticSource() const override {
        return GameplayHapticSource::SingleRetractorSourceBase;
    }

private:
    bool AnyPieceWhere(const std::function<bool(const Slot&)>& inCells) const;
    void TryRemoveItem();
    void CheckCanSourceCollect();

    static platform::Routine ProcessTryHitFromChild(std::shared_ptr<SingleRetractorSourceBase> self);
    static platform::Routine TryHit(std::shared_ptr<SingleRetractorSourceBase> self, RetractorHitData entry);
    static platform::Routine HitChild(std::shared_ptr<SingleRetractorSourceBase> self,
                                      std::shared_ptr<SingleRetractorChildBase> piece);
    static platform::Routine ProcessHit(std::shared_ptr<SingleRetractorSourceBase> self);
    static platform::Routine AnimateHit(std::shared_ptr<SingleRetractorSourceBase> self,
                                        std::shared_ptr<SingleRetractorChildBase> piece);

    int32_t stepsDone_ = 0;
    Side side_ = Side::Null;
    platform::Ref<SingleRetractorBodyHolder> _bodyHolder;
};

class Single_Retractor : public SingleRetractorChildBase, public INearHitDestroyable {
public:
    std::shared_ptr<const dataholders::Single_RetractorData> singleRetractorData;

    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    std::shared_ptr<SingleRetractorChildBase> FollowerIn(const std::shared_ptr<Slot>& neighbour,
                                                         int32_t sourceId) const override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Single_Retractor"; }
};

class B_Single_Retractor : public SingleRetractorChildBase {
public:
    std::shared_ptr<const dataholders::B_Single_RetractorData> bSingleRetractorData;

    std::shared_ptr<SingleRetractorChildBase> FollowerIn(const std::shared_ptr<Slot>& neighbour,
                                                         int32_t sourceId) const override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "B_Single_Retractor"; }
};

class Single_RetractorSource : public SingleRetractorSourceBase, public INearHitDestroyable {
public:
    std::shared_ptr<const dataholders::Single_RetractorSourceData> singleRetractorSourceData;

    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Single_RetractorSource"; }
};

class B_Single_RetractorSource : public SingleRetractorSourceBase {
public:
    std::shared_ptr<const dataholders::B_Single_RetractorSourceData> bSingleRetractorSourceData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "B_Single_RetractorSource"; }
};

}  // namespace ombrix::gameplay::match3
