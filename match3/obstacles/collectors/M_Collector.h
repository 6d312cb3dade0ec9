#pragma once
// Sacks: blocks that the level counts as goal items of their own content id. Every accepted hit,
// a match beside one included, makes a sack give out one goal item that flies to the goal; the
// sack itself stays. Once the goal has its full count, the arrival of the last item (or the next
// hit, while that item is still in flight) removes every sack of exactly the same kind from the
// board at once, through the scene's sack controller. A sack without a goal for its id scores on
// every accepted hit and never goes.
//
//   M_Collector  takes every hit a block takes, and is destroyed when its kind goes.
//   BMCollector  takes only hits of power-up pieces and the player's own actions.
//   PMCollector  plays its finishing animation when its kind goes and stays as a block that
//                takes no more hits; no under-collect item is ever thrown under it.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/model/ports/Block.h"
#include "match3/obstacles/collectors/ISack.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "match3/obstacles/framework/IUnderCollectBlocker.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class ContentCollectionGoal;
class SackController;

namespace dataholders {
class M_CollectorData;
}

class M_Collector : public Block,
                    public INearHitDestroyable,
                    public ISack,
                    public IOnClickAnimation,
                    public IJumpingBombTarget {
public:
    // Seeking pieces may be sent at a sack without a limit: every one gives an item.
    static constexpr int32_t UnlimitedHits = 99999;
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");

    void Construct(std::shared_ptr<SackController> sackController);

    std::shared_ptr<const dataholders::M_CollectorData> mCollectorData;
    // False once the sack has been told to go.
    bool canHit = true;
    // True once this sack started the removal of its kind.
    bool _isDestroyed = false;
    std::shared_ptr<SackController> _sackController;

    // The goal that collects this sack's content id, looked up again while there is none.
    std::shared_ptr<ContentCollectionGoal> Goal();
    bool isGoalCollect();

    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    virtual platform::Animator* GetAnimator();
    void DoOnClickAnimation() override;
    bool CanBeTargeted() const override { return !destroying() && !GetIsDestroyed() && canHit; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = UnlimitedHits;
        return true;
    }
    // One frame, so its destroying effect starts once it has left the board's view.
    platform::Enumerator Destroying() override;
    void Destroy() override;

    void OnAddToSpace(Space& space) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    // When the goal is full, every sack of this kind goes; once per sack.
    void TryDestroyAllSacks();

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "M_Collector"; }

protected:
    platform::Ref<platform::Animator> animator_;

private:
    int32_t scoreReward_ = 0;
    ObstacleGoal goal;
};

class BMCollector : public M_Collector {
public:
    int32_t hitReason = HitReasonMask::PowerUpsAndPlayer;

    bool CanBeHit(const HitContext& hit) const override;
    std::string ClassName() const override { return "BMCollector"; }
};

class PMCollector : public M_Collector, public IUnderCollectBlocker {
public:
    static constexpr int32_t FinishTrigger = platform::Animator::StringToHash("_Finish");

    // Stops taking hits and plays "_Finish"; the sack stays where it is.
    void Destroy() override;
    platform::Enumerator Destroying() override { return nullptr; }
    bool CanBeHit(const HitContext& hit) const override;
    bool CanUnderCollectAddable() const override { return false; }
    std::string ClassName() const override { return "PMCollector"; }
};

}  // namespace ombrix::gameplay::match3
