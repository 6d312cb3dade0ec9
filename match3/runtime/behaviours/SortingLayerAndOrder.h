#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// Where a renderer draws among the others: the engine's sorting layer and the order inside it.
struct SortingLayerAndOrder {
    SortingLayerAndOrder() = default;
    SortingLayerAndOrder(int32_t layerID, int32_t order) : layerID(layerID), order(order) {}

    int32_t layerID = 0;
    int32_t order = 0;
};

// The side of one board cell in world units; the same as the slot's own offset.
struct SlotOffsetData {
    static constexpr float Offset = 0.7f;
};

}  // namespace ombrix::gameplay::match3
