/*
 * Renders a colour as text, adding the id just for the two kinds that IsKnown accepts.
 */
#include "match3/model/contents/ItemColorInfo.h"

namespace ombrix::gameplay::match3 {

std::string ToString(ItemColor kind) {
    switch (kind) {
        case ItemColor::None: return "None";
        case ItemColor::KnownRandom: return "KnownRandom";
        case ItemColor::Known: return "Known";
        case ItemColor::Universal: return "Universal";
    }
    // Reached by a number cast to the enum: 7 gives "7".
    return std::to_string(static_cast<int32_t>(kind));
}

std::string ItemColorInfo::ToString() const {
    if (type == ItemColor::KnownRandom || type == ItemColor::Known)
        return match3::ToString(type) + "_" + std::to_string(ID);
    // The qualifier is needed: plain ToString here would find the member, which takes no argument.
    return match3::ToString(type);
}

}  // namespace ombrix::gameplay::match3
