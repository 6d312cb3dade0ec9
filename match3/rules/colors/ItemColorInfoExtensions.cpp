/*
 * Turns piece colours into text and into saved records and back; the type is stored as its enum
 * number.
 */
#include "match3/rules/colors/ItemColorInfoExtensions.h"

namespace ombrix::gameplay::match3 {

// The match3:: prefix is needed: an unqualified call would find this member again and recurse
// without end.
std::string ItemColorInfoExtensions::ToString(ItemColor kind) { return match3::ToString(kind); }

std::string ItemColorInfoExtensions::ToString(ItemColorInfo color) { return color.ToString(); }

dataholders::ItemColorInfoData ItemColorInfoExtensions::SaveData(ItemColorInfo color) {
    dataholders::ItemColorInfoData data;
    data.colorType = static_cast<int32_t>(color.type);
    data.colorID = color.ID;
    return data;
}

ItemColorInfo ItemColorInfoExtensions::LoadData(const dataholders::ItemColorInfoData& data) {
    return {static_cast<ItemColor>(data.colorType), data.colorID};
}

}  // namespace ombrix::gameplay::match3
