#pragma once
// What a match shape creates (CombinationData) and which pair of power-up pieces, swapped
// together, becomes which mix (ChipMixRecipeData). Both are listed inside the gameplay record in
// the order the rules try them.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::match3::dataholders {

// Bits: 0 in a line, 1 horizontal, 2 vertical, 3 single line, 4 square.
enum class CombinationType : int32_t {
    Lined = 1,
    Horizontal = 3,
    Vertical = 5,
    Cross = 7,
    SingleLine = 9,
    Square = 16,
    Any = 17,
};

struct CombinationData {
    std::string Bomb;
    dataholders::CombinationType CombinationType = static_cast<dataholders::CombinationType>(0);
    int32_t Count = 4;
    // Kept for the rules and never stored with the asset.
    int32_t Weight = 0;

    void SetWeight(int32_t weight) { Weight = weight; }

    static const platform::JsonFields<CombinationData>& jsonFields();
};

struct ChipMixRecipeData {
    std::string FirstChip;
    std::string SecondChip;
    std::string Mix;

    std::pair<std::string, std::string> Pair() const { return {FirstChip, SecondChip}; }
    bool Equals(const ChipMixRecipeData& other) const { return Pair() == other.Pair(); }
    // The order of the two pieces does not matter.
    bool Equals(const std::string& a, const std::string& b) const {
        return (FirstChip == a && SecondChip == b) || (FirstChip == b && SecondChip == a);
    }
    size_t GetHashCode() const;

    static const platform::JsonFields<ChipMixRecipeData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
