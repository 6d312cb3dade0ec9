#pragma once
// The curtain collector: a rectangle of pieces that share one collector id and hang over their
// cells as one curtain bound to one collection goal. The curtain blocks its cells and takes no
// damage; seeking pieces never aim at it. One chain stone, hung at the curtain's centre from its
// main piece (the one at its lowest x and y), shows how many goal items are still missing, and
// the goal's items fly to it. When the goal is complete the stone breaks, the curtain rolls up
// into one row, and then every piece (with its fixed part) is destroyed, freeing the cells.
//
// The pieces find each other through the scene's Cover_CollectorController when the board is
// initialised; a level-flow step then prepares every curtain (PrepareCurtainItemSize). There too
// they join their looks: neighbouring pieces of one curtain, and neighbouring fixed parts of one
// curtain, draw as one surface.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/obstacles/collectors/CollectorBodyHolder.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/render/TextMesh.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class CollectionGoal;
class CollectorSoundContainer;
class ColoredCollectionGoalForCollectorItem;
class ContentCollectionGoalForCollectorItem;
class Cover_Collector;
class Cover_CollectorController;
class Field;

namespace dataholders {
class Cover_CollectorData;
class Cover_CollectorFixedPartData;
}  // namespace dataholders

// The chain stone: its image, its counter text, its animator and its break.
class Cover_CollectorChainBodyHolder : public platform::Cloneable<Cover_CollectorChainBodyHolder> {
public:
    platform::Ref<platform::SpriteRenderer> chainStoneSpriteRenderer;
    platform::Ref<platform::TextMesh> chainCollectText;
    platform::Ref<platform::Animator> animator;
    // Seconds from the start of the break to the roll-up.
    float destroyAnimationWaitTime = 0.0f;
    platform::Ref<platform::ParticleSystem> destroyStoneParticle;
    platform::Sprite curtainChainSprite;
    std::map<int32_t, platform::Sprite> curtainChainStoneSpriteDictionary;

    platform::Transform* GetChainStoneTransform() const {
        return chainStoneSpriteRenderer ? &chainStoneSpriteRenderer->transform() : nullptr;
    }
    float GetDestroyAnimationWaitTime() const { return destroyAnimationWaitTime; }
    platform::Animator* GetAnimator() const { return animator.get(); }
    // The stone's image for the id; an id without one is logged and the image stays.
    void SetCollectorImage(int32_t id);
    void SetText(const std::string& text) {
        if (chainCollectText) chainCollectText->text = text;
    }

    void onCloned(const platform::CloneMap& map) override {
        chainStoneSpriteRenderer = map.map(chainStoneSpriteRenderer);
        chainCollectText = map.map(chainCollectText);
        animator = map.map(animator);
        destroyStoneParticle = map.map(destroyStoneParticle);
    }
};

// The curtain's body: the drill's holder plus a chain-stone template per curtain height.
class Cover_CollectorBodyHolder : public platform::Cloneable<Cover_CollectorBodyHolder, CollectorBodyHolder> {
public:
    std::map<int32_t, platform::Ref<platform::GameObject>> curtainChainDictionary;
};

// What moves while the curtain rolls up, and how long one row takes.
class Cover_CollectorSlotContentBody : public platform::Cloneable<Cover_CollectorSlotContentBody> {
public:
    platform::Ref<platform::Transform> MoveObject;
    // Seconds per row.
    float collectAnimationTime = 0.5f;

    void onCloned(const platform::CloneMap& map) override { MoveObject = map.map(MoveObject); }
};

// The four edge pieces of one curtain.
struct CurtainEdgeSizeData {
    std::shared_ptr<Cover_Collector> xMin;
    std::shared_ptr<Cover_Collector> xMax;
    std::shared_ptr<Cover_Collector> yMin;
    std::shared_ptr<Cover_Collector> yMax;
};

// A fixed part: a slot layer under a piece that the level marks so; it takes no hits and goes
// with its piece.
class Cover_CollectorFixedPart : public SlotModifier, public virtual IDestroyable, public ISeamlessable {
public:
    void Construct(std::shared_ptr<SeamlessController> seamlessController) {
        _seamlessController = std::move(seamlessController);
    }

    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Enumerator Destroying() override { return nullptr; }
    bool CanBeHit(const HitContext&) const override { return false; }
    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Cover_CollectorFixedPart"; }

    // Fixed parts join those of their own curtain, filed where their piece stood.
    std::type_index GetType() const override { return typeid(Cover_CollectorFixedPart); }
    int2 Coordinate() const override { return fixedPartCoordinate; }
    int32_t GroupID() const override { return FixedPartId; }
    const Field* GetField() const override { return field.lock().get(); }
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override;
    // Takes its body's look, joins the registry and draws itself and its neighbours.
    void JoinSeamless();

    std::shared_ptr<const dataholders::Cover_CollectorFixedPartData> fixedPartData;
    int32_t FixedPartId = 0;
    int2 fixedPartCoordinate;
    platform::Ref<SeamlessBehaviour> seamlessBehaviour;
    std::shared_ptr<SeamlessController> _seamlessController;
    match3::SeamlessSideBools SeamlessSideBools;
    match3::SeamlessCrossSideBools SeamlessCrossSideBools;

protected:
    // A killed part leaves the joined look, which holds it only by address.
    void OnKill() override;

private:
    int32_t scoreReward_ = 0;
    SeamlessEntry seamless_;
};

class Cover_Collector : public Block,
                        public virtual IDestroyable,
                        public ICollector,
                        public IJumpingBombTarget,
                        public IOnClickAnimation,
                        public ISeamlessable {
public:
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

    // The container injects through Construct.
    void Construct(std::shared_ptr<Cover_CollectorController> controller,
                   std::shared_ptr<SeamlessController> seamlessController,
                   std::shared_ptr<platform::Instantiator> instantiator) {
        Constructor(std::move(controller), std::move(seamlessController), std::move(instantiator));
    }
    void Constructor(std::shared_ptr<Cover_CollectorController> controller,
                     std::shared_ptr<SeamlessController> seamlessController,
                     std::shared_ptr<platform::Instantiator> instantiator);

    int32_t CollectorID() const override { return collectorID_; }
    void SetCollectorID(int32_t value) override { collectorID_ = value; }
    // The bound goal counted an item; `count` are still missing. Main piece only.
    void OnCollect(int32_t count) override;
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }

    // Hits never damage the curtain, and seeking pieces never aim at it.
    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    bool CanBeTargeted() const override { return true; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 0;
        return false;
    }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    platform::Animator* GetAnimator();
    void DoOnClickAnimation() override;
    // The coordinate of its cell, (0, 0) without one.
    int2 Coordinate() const override;
    // Pieces join those of their own curtain.
    std::type_index GetType() const override { return typeid(Cover_Collector); }
    int32_t GroupID() const override { return collectorID_; }
    const Field* GetField() const override { return field.lock().get(); }
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override;

    // Leaves its curtain's group; the piece goes at once.
    platform::Enumerator Destroying() override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    std::string ClassName() const override { return "Cover_Collector"; }

    // The main piece's binding: the chain stone for the curtain's height at its centre, the goal.
    void SetUpCollector(const CurtainEdgeSizeData& edges, int32_t height);
    void SetAsMain() { IsMainObject = true; }
    void SetChainBodyHolder(platform::Ref<Cover_CollectorChainBodyHolder> holder) {
        chainBodyHolder = std::move(holder);
    }
    platform::Ref<Cover_CollectorChainBodyHolder> GetChainBodyHolder() const { return chainBodyHolder; }
    // Breaks the stone once the bound goal is complete (the main piece; the others have no goal).
    void TryDestroyItem();
    // Moves the piece into the slot of its column in row `targetY`, when there is one.
    void DoCollectAnimation(int32_t targetY, float timePerRow);
    // Starts the destruction of its fixed part and of itself, each on its own.
    void DestroyItems();

    std::shared_ptr<ColoredCollectionGoalForCollectorItem> coloredGoal;
    std::shared_ptr<ContentCollectionGoalForCollectorItem> contentGoal;
    std::weak_ptr<CollectionGoal> activeGoalBase;
    platform::Ref<Cover_CollectorChainBodyHolder> chainBodyHolder;
    int32_t goalCount = 0;
    platform::Ref<Cover_CollectorBodyHolder> _bodyHolder;
    platform::Ref<Cover_CollectorSlotContentBody> _slotContentBody;
    std::shared_ptr<Cover_CollectorFixedPart> coverCollectorFixedPart;
    bool Executed = false;
    bool IsFixedPart = false;
    bool IsMainObject = false;
    // Held weakly: the controller keeps the curtain's pieces until it is cleared.
    std::weak_ptr<Cover_CollectorController> coverCollectorController;
    platform::Ref<CollectorSoundContainer> _collectorSoundContainer;
    bool destroyAnimationStarted = false;
    std::shared_ptr<const dataholders::Cover_CollectorData> coverCollectorData;
    // The coordinate it joined its curtain under.
    int2 joinedCoordinate;
    platform::Ref<SeamlessBehaviour> seamlessBehaviour;
    std::shared_ptr<SeamlessController> _seamlessController;
    match3::SeamlessSideBools SeamlessSideBools;
    match3::SeamlessCrossSideBools SeamlessCrossSideBools;

protected:
    // A killed piece leaves the joined look, which holds it only by address.
    void OnKill() override;

private:
    template <class Goal>
    void Bind(const std::shared_ptr<Goal>& goal);
    void SetUpSeamless();
    void TryCreateFixedPart();
    void SetUpCurtainController();
    static platform::Routine StartDestroyAnimation(std::shared_ptr<Cover_Collector> self, float seconds);
    static platform::Routine MoveBody(std::weak_ptr<Cover_Collector> self, platform::Vector3 target, float duration);

    // Held weakly: the scene's container outlives what it builds and must not be kept by it.
    std::weak_ptr<platform::Instantiator> _instantiator;
    platform::Ref<platform::Animator> animator_;
    int32_t collectorID_ = 0;
    int32_t scoreReward_ = 0;
    platform::Connection fieldInitialized_;
    SeamlessEntry seamless_;
};

}  // namespace ombrix::gameplay::match3
