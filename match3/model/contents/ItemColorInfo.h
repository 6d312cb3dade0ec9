#pragma once
// The colour of a chip or coloured content: its kind and its colour id in the level's palette.
// A colour nobody set is a placeholder still to be chosen (KnownRandom, 0), the all-zero value.
#include <cstdint>
#include <string>

namespace ombrix::gameplay::match3 {

enum class ItemColor : int32_t { None = -1, KnownRandom = 0, Known = 1, Universal = 2 };

// The kind's name; a kind no name covers reads as its number, as an enumeration prints.
std::string ToString(ItemColor kind);

struct ItemColorInfo {
    ItemColor type = ItemColor::KnownRandom;
    int32_t ID = 0;

    bool IsKnown() const { return type == ItemColor::KnownRandom || type == ItemColor::Known; }
    static constexpr ItemColorInfo Unknown() { return {ItemColor::KnownRandom, 0}; }
    static constexpr ItemColorInfo None() { return {ItemColor::None, 0}; }
    static constexpr ItemColorInfo Universal() { return {ItemColor::Universal, 0}; }
    static constexpr ItemColorInfo ByID(int32_t id) { return {ItemColor::Known, id}; }
    // "Known_4", "KnownRandom_0"; the kind's name alone for "None" and "Universal".
    std::string ToString() const;

    // The id tells definite colours apart only: two placeholders are the same colour whatever
    // id they carry, as are two universal or two colourless values.
    friend constexpr bool operator==(const ItemColorInfo& a, const ItemColorInfo& b) {
        return a.type == b.type && (a.type != ItemColor::Known || a.ID == b.ID);
    }
};

}  // namespace ombrix::gameplay::match3
