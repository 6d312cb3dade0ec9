#pragma once
// A layered goal item under the piece of a cell, worn down one layer per hit that reaches it;
// like the flower, the cell passes hits down to it only from a piece that may reach beneath, or
// when nothing stands on it. A sheet is one goal item, counted at its destruction whatever its
// layers: the emitters raise the goal by one for each sheet they throw, so counting layers
// would complete the goal with sheets still on the board. A seeking piece may send as many
// flights as it has layers left.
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
    // Leaves its cell, then gives the board one frame before it is gone from view.
    platform::Enumerator Destroying() override;
    // Each layer left stands in the way of one hit the cell sends on.
    int32_t GetHitOrdersCount() const override { return layer(); }

    std::string ClassName() const override { return "UnderCollect2"; }
};

}  // namespace ombrix::gameplay::match3
