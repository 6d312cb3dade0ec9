#pragma once
// A two-by-two crate in a shell: only power-up pieces and the player's own actions open the
// shell (its top layer), then anything wears the layers below, one per hit context, each
// counting one item of the goal of its own content id. The hit that opens the shell plays the
// open sound.
//
// Its layers take hits through one mask each. A level that gives it more layers than it has
// masks would make an item nothing can hit, so the layer is brought within the masks when the
// item enters play, with a log line.
#include <vector>

#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"

namespace ombrix::gameplay::match3 {

class BS_Match6_22 : public LayeredObstacle<BigSimpleBlockBase>, public IMultiHitWiths {
public:
    BS_Match6_22();

    std::shared_ptr<const dataholders::BS_Match6_22Data> bS_Match6_22Data;

    const std::vector<int32_t>& HitWiths() const override { return hitWiths_; }
    void SetHitWiths(std::vector<int32_t> value) override { hitWiths_ = std::move(value); }

    bool CanBeHit(const HitContext& hit) const override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void PlayBreakSound() override;
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "BS_Match6_22"; }

private:
    // Brings a layer the masks do not cover back within them.
    void ClampLayerToMasks();

    std::vector<int32_t> hitWiths_;
    ObstacleHitGuards guards{ObstacleHitGuards::OncePerHitContext};
    ObstacleGoal goal;
};

}  // namespace ombrix::gameplay::match3
