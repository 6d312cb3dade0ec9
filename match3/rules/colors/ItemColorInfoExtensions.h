#pragma once
// The matching rule, the equality and the text of a piece colour. The board model holds the
// colour value itself; what one colour means to another is the match rules' business.
#include <array>
#include <cstdint>
#include <string>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/VariableDataRecords.h"

namespace ombrix::gameplay::match3 {

struct ItemColorInfoExtensions {
    // A colour still to be chosen.
    static constexpr ItemColorInfo Unknown() { return ItemColorInfo::Unknown(); }
    static constexpr ItemColorInfo Universal() { return ItemColorInfo::Universal(); }
    // The colour indices a level may play with; six at most.
    static constexpr std::array<int32_t, 6> IDs{0, 1, 2, 3, 4, 5};

    static bool IsMatchableColor(ItemColorInfo color) {
        return color.type == ItemColor::Known || color.type == ItemColor::Universal;
    }
    // A placeholder or no colour matches no id.
    static bool IsMatchWith(ItemColorInfo color, int32_t colorID) {
        return color.type == ItemColor::Universal || (color.type == ItemColor::Known && color.ID == colorID);
    }
    // Kept in the header: the analysis and the count ask it for every cell they read.
    static bool IsMatchWith(ItemColorInfo a, ItemColorInfo b) {
        if (!IsMatchableColor(a) || !IsMatchableColor(b)) return false;
        if (a.type == ItemColor::Universal || b.type == ItemColor::Universal) return true;
        return a.ID == b.ID;
    }
    // Ids count for definite colours only: two placeholders are the same colour whatever their id.
    static bool Equals(ItemColorInfo a, ItemColorInfo b) { return a == b; }
    // "Known_4", "KnownRandom_0", "None", "Universal".
    static std::string ToString(ItemColorInfo color);
    static std::string ToString(ItemColor kind);

    static dataholders::ItemColorInfoData SaveData(ItemColorInfo color);
    static ItemColorInfo LoadData(const dataholders::ItemColorInfoData& data);
};

}  // namespace ombrix::gameplay::match3
