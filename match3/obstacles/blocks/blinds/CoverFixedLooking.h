#pragma once
// The roller at the fixed end of a run of blinds: a modifier in the fixed part's cell that the
// blinds roll up into. It is never hit; it goes with the run's last part.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/obstacles/blocks/blinds/BlindsSeamlessLookingHandler.h"

namespace ombrix::gameplay::match3 {
namespace dataholders {
class CoverFixedLookingData;
}
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::obstacles {

class CoverFixedLooking : public SlotModifier, public virtual IDestroyable {
public:
    std::shared_ptr<const dataholders::CoverFixedLookingData> coverFixedLookingData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    bool CanBeHit(const HitContext&) const override { return false; }
    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    // Never hit, so it asks for no hit of a seeking piece either.
    int32_t GetHitOrdersCount() const override { return 0; }
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }

    // The fixed look for the run's turned side flags, when its body has a looking handler.
    void SetLooking(const SideBools& sides, float zRotation);

    std::string ClassName() const override { return "CoverFixedLooking"; }

private:
    int32_t scoreReward_ = 0;
};

}  // namespace ombrix::gameplay::match3::obstacles
