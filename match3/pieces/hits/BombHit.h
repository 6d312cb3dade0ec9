#pragma once
// The area blast: every slot within a distance of the epicentre is hit in the same frame, the
// square (eight sides) or the diamond (four sides) of that radius, holes and hidden slots left
// out. It is the bomb's own blast and that of the bomb-with-bomb combination, and the extra
// blast of a rocket combined with a bomb.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/field/Field.h"
#include "match3/pieces/hits/BombHitBase.h"

namespace ombrix::gameplay::match3 {

class HitContext;

class BombHit : public BombHitBase {
public:
    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    void LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) override;
    std::vector<std::shared_ptr<Slot>> GetHitGroup(const match3::Slots& allSlots, const HitEpicenter& epicenter,
                                                   const std::shared_ptr<LiveContext>& context) override;
    // Takes the group from the board now and makes the hit context over it, each slot once.
    void Prepare();
    platform::Routine Logic(bool isLockSlots) override;
    void SetDiscoBombMixData(bool isFromNodeBombAndBombMerge, int32_t nodeBombAndBombMixId);
    void Clear() override {
        hitGroup.clear();
        HitContext.reset();
    }

    int32_t distance = 1;
    int2::DistanceType distanceType = int2::DistanceType::Eight;
    ExplosionParameters explosion;
    std::vector<std::shared_ptr<Slot>> hitGroup;
    std::shared_ptr<match3::HitContext> HitContext;
    int32_t scorePoints = 0;

private:
    // Every slot of the group is hit in this one frame; the points they give back are summed.
    void HitGroup();
    void ReportJelly() const;

    bool _isFromNodeBombAndBombMerge = false;
    int32_t _nodeBombAndBombMixId = -1;
    std::shared_ptr<InfectionController> _infectionController;
};

}  // namespace ombrix::gameplay::match3
