#pragma once
// A two-by-two obstacle that one accepted hit destroys, and the base of the multi-slot kinds:
// it takes its score, destroying effect and delay from its record, is hit through any slot it
// covers and by matches beside any of them, and draws at the centre of its rectangle. It keeps
// no guard of its own: the layered kinds built on it decide how many layers one match costs.
#include <cstdint>
#include <memory>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/BigBlock.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class BigSimpleBlock : public BigBlock, public INearHitDestroyable, public IOnClickAnimation {
public:
    BigSimpleBlock();

    std::shared_ptr<const dataholders::BigSimpleBlockData> _bigSimpleBlockData;
    std::shared_ptr<BigShape> shape;

    std::shared_ptr<BigShape> GetBigShape() override { return shape; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    // Ends at once: the item leaves as soon as its destroying delay has passed.
    platform::Enumerator Destroying() override { return nullptr; }
    // A plain multi-slot block has no animations.
    virtual platform::Animator* GetAnimator() { return nullptr; }
    void DoOnClickAnimation() override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "BigSimpleBlock"; }

    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

private:
    int32_t scoreReward_ = 0;
    // A destroyed animator reads as none.
    platform::Ref<platform::Animator> animator_;
};

}  // namespace ombrix::gameplay::match3
