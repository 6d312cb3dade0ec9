#pragma once
// The virus: a one-cell block that grows over the board's ordinary chips. It has no layers, so
// the first hit it accepts destroys it, and a match beside it is such a hit. It keeps the chip
// of its cell when it enters play: the chip it took over stays under it and comes back when the
// virus goes. Seeking pieces may aim at it, one piece per virus.
//
// The growth itself is the board's VirusController, which the first virus block of a board makes
// and every later one finds.
#include <cstdint>
#include <memory>

#include "match3/model/field/Field.h"
#include "match3/model/ports/Block.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class InfectedData;
}

class Infected : public Block,
                 public INearHitDestroyable,
                 public IChipContainerBlock,
                 public IOnClickAnimation,
                 public IJumpingBombTarget {
public:
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

    std::shared_ptr<const dataholders::InfectedData> infectedData;
    // The shock wave shown where the virus takes over a cell.
    ExplosionParameters eating;

    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    virtual platform::Animator* GetAnimator();
    void DoOnClickAnimation() override;

    bool CanBeTargeted() const override { return !destroying() && !GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }

    // Locks its cell, leaves it, and lets go of the lock a frame later.
    platform::Enumerator Destroying() override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Infected"; }

private:
    platform::Ref<platform::Animator> animator_;
    int32_t scoreReward_ = 0;
};

}  // namespace ombrix::gameplay::match3
