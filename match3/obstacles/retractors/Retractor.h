#pragma once
// The retractor: one source block with up to four chains of pieces laid out from it through
// straight neighbouring cells. Every effective hit on a chain, or on the source, pulls one chain
// back by one cell: the piece next to the source slides into it and goes, every other piece moves
// one cell along the path towards the source, and the cell at the far end is freed for falling
// chips. A chain of n pieces takes n hits; the source goes with its last chain. Each piece lays a
// track underlay into its cell at set-up (straight or corner image), and a cell's track goes when
// the chain's far end leaves it.
//
// The pieces find each other once the board is built: a piece carries the number of its source
// and of its chain. One hit counts once per chain, however many of its pieces it reaches, except
// a line hit (a rocket's, or a line combination's), which counts once for each straight run of
// the chain it crosses. The steps of one chain run one after another; chains run independently.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotModifier.h"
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
class RetractorData;
class RetractorSourceData;
class RetractorUnderlayData;
}  // namespace dataholders

class Retractor;
class RetractorSource;

// The pacing of a retraction step, shared by both retractor families.
struct RetractorTiming {
    // One cell of travel, and one turn of a piece's look.
    static constexpr float MoveDuration = 0.3f;
    // The pause after the far end arrives before its old cell's track goes, so the track is not
    // seen to vanish under a piece still sliding off it.
    static constexpr float UnderlayDelay = 0.05f;
};

// A hit credited to one piece. The hit is held weakly: it keeps the board's cells alive, and a
// source keeps every hit its chains took; what the judging needs of it is copied.
struct CandyHitData {
    std::weak_ptr<match3::HitContext> HitContext;
    std::shared_ptr<match3::Retractor> Retractor;
    int32_t currentHitId_ = 0;
    bool isLineHit_ = false;
};

// The track under a piece.
class RetractorUnderlay : public SlotModifier, public IDestroyable {
public:
    std::shared_ptr<const dataholders::RetractorUnderlayData> retractorUnderlayData;

    // A list of its own in each cell, beside the modifiers.
    std::type_index GetContentBaseType() const override { return typeid(RetractorUnderlay); }
    void OnAddToSpace(Space& space) override;
    // The track takes no hits.
    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    std::string ClassName() const override { return "RetractorUnderlay"; }

    // The image for the step into the cell (P) and out of it (N), turned and, for a corner,
    // placed where its arc meets both runs.
    void PrepareCandyUnderlay(int2 P, int2 N, bool isEdge);

    Side side() const { return side_; }
    bool isCorner() const { return isCorner_; }
    platform::GameObject* imageObject() const { return imageObject_.get(); }

private:
    platform::Ref<RetractorUnderlayImages> images_;
    platform::Ref<platform::GameObject> imageObject_;
    int32_t scoreReward_ = 0;
    Side side_ = Side::Null;
    bool isCorner_ = false;
};

class Retractor : public RetractorPieceBlock, public INearHitDestroyable {
public:
    std::shared_ptr<const dataholders::RetractorData> retractorData;
    // The straight runs of the chain this piece lies on, counted from the source: one for a
    // straight piece, two where the path turns.
    std::vector<int32_t> EdgeID;
    // On its way into the source: it takes no more hits and is no target.
    bool isGoingToDestroy = false;
    bool itemInCorner = false;
    platform::Ref<RetractorBodyHolder> BodyHolder;
    std::shared_ptr<RetractorUnderlay> slotCandyUnderlay;

    // Hands the hit to the source; the piece itself earns nothing. A piece no source claimed
    // has nothing to pull back and lets the hit pass.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    bool CanBeTargeted() const override { return !isGoingToDestroy && !destroying() && !GetIsDestroyed(); }
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Retractor"; }

    std::shared_ptr<RetractorSource> source() const { return _source.lock(); }
    void SetSource(const std::shared_ptr<RetractorSource>& value) { _source = value; }

private:
    std::weak_ptr<RetractorSource> _source;
};

class RetractorSource : public RetractorSourceBlock, public INearHitDestroyable {
public:
    // One chain: its pieces from the one next to the source to the far end.
    struct Chain {
        int32_t SideID = 0;
        std::deque<std::shared_ptr<Retractor>> pieces;
    };

    std::shared_ptr<const dataholders::RetractorSourceData> retractorSourceData;
    // The chains in the order they were found (the board's neighbour order).
    std::vector<Chain> candyCaneSidesDic;
    // Per chain, every hit accepted so far: a hit is not credited twice.
    std::map<int32_t, std::vector<CandyHitData>> candyCaneHitInfo;
    // Per chain, the id of the last node-bomb-and-bomb combination that reached it.
    std::map<int32_t, int32_t> lastHitFromNodeBombDic;
    // Per chain, the steps waiting, one entry a step.
    std::map<int32_t, std::deque<int32_t>> hitCandySideDic;
    // Per chain, the hits of its pieces waiting to be judged.
    std::map<int32_t, std::deque<CandyHitData>> tryHitCandySideDic;
    // Raised for each piece that starts to move.
    platform::Event<> OnCandyCaneAnimate;

    // A hit on the source pulls back one chain, chosen at random, unless the hit also reaches a
    // piece of its chains: then the piece carries it. Earns nothing itself.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "RetractorSource"; }

    // Finds the chains next to the source and lays out their pieces; run once the board is built.
    void GetCandyCaneObjects();
    // A hit that reached one of the source's pieces.
    void TryHitFromChildCor(const std::shared_ptr<HitContext>& hit, const std::shared_ptr<Retractor>& piece);

    const Chain* ChainOf(int32_t sideID) const;
    // Whether the piece is in one of the source's chains.
    bool Owns(const Retractor& piece) const;

protected:
    void OnSetBody() override;
    void OnKill() override;
    platform::Event<>& PieceAnimateEvent() override { return OnCandyCaneAnimate; }
    GameplayHapticSource SpecialHapticSource() const override { return GameplayHapticSource::RetractorSource; }

private:
    Chain* FindChain(int32_t sideID);
    // The pieces of the chain from the first one on: each continues with its first straight
    // neighbour of the same source and chain not yet taken, so the chain never branches.
    std::deque<std::shared_ptr<Retractor>> GetCandyNear(const std::shared_ptr<Retractor>& first) const;
    void PrepareCandyItems(const Chain& chain, size_t index);
    void CheckIfObjectOtherEdge(const Chain& chain, size_t index) const;
    void CreateUnderlay(Retractor& piece);
    // Whether a piece of the source's chains stands in a cell the test picks.
    bool AnyPieceWhere(const std::function<bool(const Slot&)>& inCells) const;
    void TryRemoveCandyFromSide(int32_t sideID);
    void CheckCanSourceCollect();
    void DestroyLastCandyCaneUnderlay(const std::shared_ptr<Slot>& slot) const;

    static bool IsLineHit(const HitContext& hit);
    static platform::Routine ProcessTryHitFromChild(std::shared_ptr<RetractorSource> self, int32_t sideID);
    static platform::Routine TryHit(std::shared_ptr<RetractorSource> self, CandyHitData entry, bool lineHit);
    static platform::Routine HitChild(std::shared_ptr<RetractorSource> self, std::shared_ptr<Retractor> piece);
    static platform::Routine ProcessHit(std::shared_ptr<RetractorSource> self, int32_t sideID);
    static platform::Routine AnimateHit(std::shared_ptr<RetractorSource> self, int32_t sideID,
                                        std::shared_ptr<Retractor> piece);
};

// Whether a hit on a source also reaches one of its pieces, which then carries it: a blast's or
// the player's by its group, any other by every slot it reached. `anyPieceWhere` asks the
// source's pieces.
bool HitReachesAPiece(const HitContext& hit,
                      const std::function<bool(const std::function<bool(const Slot&)>&)>& anyPieceWhere);

// The motions of a retracting piece, shared by both families: each holds its piece weakly and
// ends early when a newer motion of the same piece has begun, so two steps never fight over
// one piece's place.
struct RetractorMotion {
    // Slides the content's place to the target over the move duration of its board's clock.
    static platform::Routine Move(std::weak_ptr<SlotContent> content, platform::Vector2 target,
                                  std::shared_ptr<int32_t> token);
    // Turns the object's z angle to face the side over the move duration.
    static platform::Routine Turn(std::weak_ptr<SlotContent> content, platform::Ref<platform::GameObject> object,
                                  Side side);
    // Waits that many seconds of the content's board clock (one frame without a clock).
    static platform::Routine Wait(std::weak_ptr<SlotContent> content, float seconds);
};

// The steps of a retraction both families take alike, around the motions they pace themselves.
struct RetractorSteps {
    // Whether a hit that reached a piece is taken: a node-bomb-and-bomb combination reaches a
    // chain once (`lastMix`, per chain, keeps its id), and a hidden source takes nothing.
    static bool TakesChildHit(const HitContext& hit, int32_t& lastMix, bool sourceVisible);
    // A piece not next to the source moves into the cell of the piece ahead of it; for a moment
    // that cell holds both.
    static void EnterCellAhead(const std::shared_ptr<Block>& piece, Slot& into);
    // The piece next to the source leaves its cell on its way into the source.
    static void LeaveForSource(Block& piece);
    // A retracted piece counts for its goal, but flies nothing to the goal display.
    static platform::Routine Retract(std::shared_ptr<Block> piece);
    // A source whose chains are all gone goes too.
    static void CollectWhenEmpty(Block& source, bool chainsLeft);
    // Whether a hit on the source is the source's own: not while it goes, not when it also
    // reaches a piece (`anyPieceWhere` asks the source's pieces; the piece carries it), and only
    // one it can take. A taken node-bomb-and-bomb combination is noted on the source.
    static bool SourceTakesHit(Block& source, const HitContext& hit,
                               const std::function<bool(const std::function<bool(const Slot&)>&)>& anyPieceWhere);
    // Has the source find its chains once its board is built, for as long as it lives.
    template <class Source>
    static platform::Connection FindChainsOnceBuilt(const std::shared_ptr<Source>& source, void (Source::*find)()) {
        const std::weak_ptr<Source> self = source;
        return OnBoardBuilt(*source, [self, find] {
            if (const auto held = self.lock()) (held.get()->*find)();
        });
    }
    static platform::Connection OnBoardBuilt(Block& source, std::function<void()> then);
};

}  // namespace ombrix::gameplay::match3
