#pragma once
// The crate with children in one cell: a crate whose layers are the coloured children on its
// body. A match of a child's colour beside it (any reason with the matching bit, so the
// chain reactions of a cascade too) takes that child, a power-up piece or booster takes one at
// random, one layer and one goal item per child; one hit context takes one child only. It goes
// as the crate does, its cell locked for a frame.
#include <cstdint>
#include <memory>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/blocks/layers/ColouredChildren.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"

namespace ombrix::gameplay::match3 {

class NG_C_Match4 : public Box {
public:
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");

    std::shared_ptr<const dataholders::NG_C_Match4Data> nGCMatch4Data;
    int32_t hitReasonHelper = HitReasonMask::PowerUpsAndPlayer;
    platform::Ref<ChildManager> manager;

    int32_t Hit(const std::shared_ptr<HitContext>& given) override;
    platform::Animator* GetAnimator() override;
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "NG_C_Match4"; }

private:
    void CountAndAnimate(const std::shared_ptr<HitContext>& given);

    ObstacleHitGuards guards{ObstacleHitGuards::OncePerHitContext};
    ObstacleGoal goal;
    // The body of children alone that the record's list makes, for a board without bodies.
    std::unique_ptr<platform::GameObject> ownChildren_;
};

}  // namespace ombrix::gameplay::match3
