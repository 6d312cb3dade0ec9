#pragma once
// A plain layered box in one cell: each direct hit (a match in its cell's line, a blast, a
// booster) takes one layer and the last destroys it. A match beside it does not touch it. While
// it disappears its cell stays locked for one frame, so nothing falls in before it is gone.
#include <memory>
#include <string>

#include "match3/model/ports/Block.h"
#include "match3/obstacles/framework/LayeredObstacle.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class B_BoxData;
}

class B_Box : public LayeredObstacle<Block> {
public:
    std::shared_ptr<const dataholders::B_BoxData> bBoxData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Enumerator Destroying() override;
    std::string ClassName() const override { return "B_Box"; }
};

}  // namespace ombrix::gameplay::match3
