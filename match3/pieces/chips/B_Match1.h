#pragma once
// A chip that one hit destroys: it keeps its score reward, destroying effect and delay from its
// record, answers the questions seeking power-ups ask of a target, and plays its click and
// landing animations on the animator of its body.
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/pieces/chips/Chip.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class B_Match1 : public pieces::Chip,
                 public virtual IDestroyable,
                 public IOnClickAnimation,
                 public ISwipeableWithDisco,
                 public IJumpingBombTarget {
public:
    std::shared_ptr<const dataholders::B_Match1Data> bMatch1Data;

    // The piece's own part of its destruction: one frame.
    platform::Enumerator Destroying() override;
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    // The body's animator, found once: the one its AnimatorHolder names, else one on the body,
    // else the first below it.
    virtual platform::Animator* GetAnimator();
    // The touch on the chip's cell: the trigger "_OnClick" on its animator, when it has one.
    void DoOnClickAnimation() override;
    bool CanBeTargeted() const override { return !destroying() && !GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }
    virtual bool IsSuitableForNewSlot() const { return true; }
    bool CanSwipeableWithDisco() const override { return false; }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "B_Match1"; }

    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

protected:
    // The reward, destroy effect and delay of a destroyable record; chip-like kinds with records
    // of their own read them the same way.
    void LoadDestroyable(const dataholders::DestroyableData& destroyable);

    // The animator found last; a destroyed one reads as none, and is looked up again. Kinds with
    // a lookup of their own remember theirs here too.
    platform::Ref<platform::Animator> animator_;

private:
    int32_t scoreReward_ = 0;
};

}  // namespace ombrix::gameplay::match3
