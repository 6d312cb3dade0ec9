#pragma once
// The layout of one board as the game uses it while it plays: the board size, the content ids of
// its gameplay and physics, its random seed, its slot layers, one slot layout per cell and the
// board-wide placed contents. Loaded from one field record and saved back into one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/area.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/field/FieldData.h"

namespace ombrix::gameplay::match3 {

class SlotInfo;
class SlotLayerBase;

class Level {
public:
    static constexpr int32_t minSize = 1;
    static constexpr int32_t defaultSize = 6;
    static constexpr int32_t maxSize = 12;

    Level();

    int2 size{defaultSize, defaultSize};
    std::string gamePlay;
    std::string physic;
    // 0 until a board built from the layout chose one.
    int64_t randomSeed = 0;
    std::vector<std::shared_ptr<SlotLayerBase>> layers;
    std::vector<std::shared_ptr<SlotInfo>> slots;
    std::vector<std::shared_ptr<ContentInfo>> extensions;

    int32_t width() const { return size.X(); }
    void SetWidth(int32_t value) { size.X(value); }
    int32_t height() const { return size.Y(); }
    void SetHeight(int32_t value) { size.Y(value); }
    area Area() const { return area(int2::zero, size); }

    // The seed is left as it is; every earlier slot, extension and layer is replaced.
    void LoadData(const FieldData& data);
    // Cells outside the board and repeated cells (after the first) are not written.
    FieldData SaveData() const;
};

}  // namespace ombrix::gameplay::match3
