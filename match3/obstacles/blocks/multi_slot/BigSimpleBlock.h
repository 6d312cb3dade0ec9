#pragma once
// A two-by-two obstacle that one accepted hit destroys, and the base of the multi-slot kinds: it
// is hit through any slot it covers and by matches beside any of them, finishes its destruction
// at once and draws at the centre of its rectangle. It keeps no guard of its own: the layered
// kinds built on it decide how many layers one match costs.
//
// `BigSimpleBlockBase` is what every multi-slot kind shares (shape, near hits, the record's
// class check, the instant destruction); `BigSimpleBlock` adds the score and destroying effect of
// its record and the tap animation. The layered kinds stand on the base, since the layered
// framework brings its own score and tap animation.
#include <cstdint>
#include <memory>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/multi_slot/BigBlock.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class BigSimpleBlockBase : public BigBlock, public virtual INearHitDestroyable {
public:
    BigSimpleBlockBase();

    std::shared_ptr<const dataholders::BigSimpleBlockData> _bigSimpleBlockData;
    std::shared_ptr<BigShape> shape;

    std::shared_ptr<BigShape> GetBigShape() override { return shape; }
    // Ends at once: the item leaves as soon as its destroying delay has passed.
    platform::Enumerator Destroying() override { return nullptr; }
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "BigSimpleBlock"; }
};

class BigSimpleBlock : public BigSimpleBlockBase, public IOnClickAnimation {
public:
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    // A plain multi-slot block has no animations.
    virtual platform::Animator* GetAnimator() { return nullptr; }
    void DoOnClickAnimation() override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;

    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

protected:
    // A destroyed animator reads as none.
    platform::Ref<platform::Animator> animator_;

private:
    int32_t scoreReward_ = 0;
};

}  // namespace ombrix::gameplay::match3
