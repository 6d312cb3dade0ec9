/*
 * Describes the stored members of a match-shape record and of a power-up mix recipe, and hashes
 * the recipe. Weight is left out of the combination table.
 */
#include "match3/model/dataholders/CombinationData.h"

namespace ombrix::gameplay::match3::dataholders {

const platform::JsonFields<CombinationData>& CombinationData::jsonFields() {
    static const auto table = platform::JsonFields<CombinationData>()
                                  .field("Bomb", &CombinationData::Bomb)
                                  .field("CombinationType", &CombinationData::CombinationType)
                                  .field("Count", &CombinationData::Count);
    return table;
}

// Only the pieces count, as in Equals(const ChipMixRecipeData&); Mix is ignored. The mixing is
// asymmetric, so A+B and B+A normally hash differently, although the two-string Equals accepts
// either order.
size_t ChipMixRecipeData::GetHashCode() const {
    const size_t first = std::hash<std::string>{}(FirstChip);
    const size_t second = std::hash<std::string>{}(SecondChip);
    return first ^ (second + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
}

const platform::JsonFields<ChipMixRecipeData>& ChipMixRecipeData::jsonFields() {
    static const auto table = platform::JsonFields<ChipMixRecipeData>()
                                  .field("FirstChip", &ChipMixRecipeData::FirstChip)
                                  .field("SecondChip", &ChipMixRecipeData::SecondChip)
                                  .field("Mix", &ChipMixRecipeData::Mix);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
