/*
 * Compares item colours for matching, turns them into text and converts them to and from their
 * saved record.
 */
#include "match3/rules/ItemColorInfoExtensions.h"

namespace ombrix::gameplay::match3 {

bool ItemColorInfoExtensions::IsMatchWith(ItemColorInfo a, ItemColorInfo b) {
    // Tested before the Universal case, so a Universal colour never matches one that is not
    // matchable.
    if (!IsMatchableColor(a) || !IsMatchableColor(b)) return false;
    if (a.type == ItemColor::Universal || b.type == ItemColor::Universal) return true;
    return a.ID == b.ID;
}

std::string ItemColorInfoExtensions::ToString(ItemColor kind) {
    switch (kind) {
        case ItemColor::None: return "None";
        case ItemColor::KnownRandom: return "KnownRandom";
        case ItemColor::Known: return "Known";
        case ItemColor::Universal: return "Universal";
    }
    // A kind no name covers reads as its number, as an enumeration prints.
    return std::to_string(static_cast<int32_t>(kind));
}

std::string ItemColorInfoExtensions::ToString(ItemColorInfo color) {
    // Only these two kinds carry their ID in the text: Known with ID 3 reads "Known_3", while
    // Universal reads just "Universal".
    if (color.type == ItemColor::KnownRandom || color.type == ItemColor::Known)
        return ToString(color.type) + "_" + std::to_string(color.ID);
    return ToString(color.type);
}

dataholders::ItemColorInfoData ItemColorInfoExtensions::SaveData(ItemColorInfo color) {
    dataholders::ItemColorInfoData data;
    // The kind is stored as its number and LoadData casts it back, so renumbering ItemColor would
    // change the meaning of existing records.
    data.colorType = static_cast<int32_t>(color.type);
    data.colorID = color.ID;
    return data;
}

ItemColorInfo ItemColorInfoExtensions::LoadData(const dataholders::ItemColorInfoData& data) {
    return {static_cast<ItemColor>(data.colorType), data.colorID};
}

}  // namespace ombrix::gameplay::match3
