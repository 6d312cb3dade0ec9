#pragma once
// A layered goal item under the piece of a cell, worn down one layer per hit that reaches it;
// like the flower, the cell passes hits down to it only from a piece that may reach beneath, or
// when nothing stands on it. Each layer but the last counts one goal item as it goes, the last
// through its destruction. A seeking piece may send as many flights as it has layers left.
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleGoal.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class UnderCollect2Data;
}

class UnderCollect2 : public LayeredObstacle<SlotModifier>, public IUnderCollect {
public:
    UnderCollect2();

    std::shared_ptr<const dataholders::UnderCollect2Data> underCollect2Data;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    // Leaves its cell, then gives the board one frame before it is gone from view.
    platform::Enumerator Destroying() override;
    // Each layer left stands in the way of one hit the cell sends on.
    int32_t GetHitOrdersCount() const override { return layer(); }

    std::string ClassName() const override { return "UnderCollect2"; }

private:
    ObstacleGoal goal;
};

}  // namespace ombrix::gameplay::match3
