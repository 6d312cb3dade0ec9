#pragma once
// A crate in one cell: matches beside it and power-up pieces wear it down one layer at a time,
// and its last layer destroys it. While it disappears its cell stays locked for one frame, so
// nothing falls into the freed cell before the crate is gone from view.
#include <memory>

#include "match3/model/ports/Block.h"
#include "match3/obstacles/framework/LayeredObstacle.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class BoxData;
}

class Box : public LayeredObstacle<Block>, public INearHitDestroyable {
public:
    Box();

    std::shared_ptr<const dataholders::BoxData> boxData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    // Every match beside it is a hit: it keeps no per-context guard, so a match touching it from
    // two sides costs it two layers.
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    platform::Enumerator Destroying() override;
    std::string ClassName() const override { return "Box"; }
};

}  // namespace ombrix::gameplay::match3
