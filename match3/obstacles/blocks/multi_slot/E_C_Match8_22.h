#pragma once
// The dynamite box: a two-by-two block with coloured children on its body, one per layer. A
// match of a child's colour beside it takes that child, a power-up piece or booster takes one at
// random, and each child taken costs one layer and counts one item of its goal. When the last
// child goes the box explodes over the whole board: the board holds its "dynamite box" state
// while the blast runs, the box stands in the register of reacting bombs from the start of its
// destruction, and its own blast passes through it to what lies under it.
//
// Its relatives (the shelled box, the closing container) change the hit or the end and keep the
// rest.
#include <cstdint>
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/layers/ColouredChildren.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"
#include "match3/pieces/hits/BombHit.h"
#include "match3/pieces/powerups/BombReactionTracker.h"

namespace ombrix::gameplay::match3 {

class E_C_Match8_22 : public LayeredObstacle<BigSimpleBlockBase>, public ITrackableBomb, public IExplosionable {
public:
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");
    static constexpr int32_t ExplosionTrigger = platform::Animator::StringToHash("_Explosion");
    // The blast reaches every cell of any board.
    static constexpr int32_t ExplosionDistance = 99;

    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    std::shared_ptr<const dataholders::E_C_Match8_22Data> eCMatch822Data;
    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
    // The reasons that take a random child: exploding power-ups and the player's own actions.
    int32_t hitReasonHelper = HitReasonMask::PowerUpsAndPlayer;
    platform::Ref<ChildManager> manager;
    std::shared_ptr<BombHit> hit;
    bool canHit = true;

    int32_t Hit(const std::shared_ptr<HitContext>& given) override;
    // The simple lookup: the box's animations play on its body, whatever its layer.
    platform::Animator* GetAnimator() override;
    void OnAddToSpace(Space& space) override;
    void OnStartDestroyingBeforeDelay() override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "E_C_Match8_22"; }

    // The routine its destruction awaits: the blast.
    platform::Enumerator Destroying() override;
    // While it explodes.
    bool Destroying() const override { return destroying(); }
    std::shared_ptr<HitContext> GetHitContext() override { return hit ? hit->HitContext : nullptr; }
    bool CanExplosionable() override { return true; }

protected:
    void OnKill() override;
    // The children's hit after the guards: the goal count, the animation, the child and the layer.
    virtual int32_t HitChildren(const std::shared_ptr<HitContext>& given);
    // The number of layers above the children that the body's look adds (a shell).
    virtual int32_t ShellLayers() const { return 0; }
    void TakeChildManager();
    // The object whose children it plays with: its body's, or the one made from its record.
    platform::GameObject* ChildrenHolder() const;
    void PlayHitAnimation();
    // Leaves the register of reacting bombs.
    void LeaveTracker() { reaction_.reset(); }
    bool RefusedByGuards(const std::shared_ptr<HitContext>& given);

    ObstacleGoal goal;
    // The body of children alone that the record's list makes, for a board without bodies.
    std::unique_ptr<platform::GameObject> ownChildren_;

private:
    static platform::Routine Explode(std::shared_ptr<E_C_Match8_22> self);

    ObstacleHitGuards guards{ObstacleHitGuards::OncePerHitContext};
    std::unique_ptr<BombReactionTracker::Hold> reaction_;
};

}  // namespace ombrix::gameplay::match3
