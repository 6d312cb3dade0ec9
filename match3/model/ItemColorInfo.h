#pragma once
// The colour of a chip or coloured content: its kind and its colour id in the level's palette.
#include <cstdint>
#include <string>

namespace ombrix::gameplay::match3 {

enum class ItemColor : int32_t { None = -1, KnownRandom = 0, Known = 1, Universal = 2 };

struct ItemColorInfo {
    ItemColor type = ItemColor::None;
    int32_t ID = 0;

    bool IsKnown() const { return type == ItemColor::KnownRandom || type == ItemColor::Known; }
    static ItemColorInfo None() { return {ItemColor::None, 0}; }
    static ItemColorInfo ByID(int32_t id) { return {ItemColor::Known, id}; }

    bool operator==(const ItemColorInfo&) const = default;
};

}  // namespace ombrix::gameplay::match3
