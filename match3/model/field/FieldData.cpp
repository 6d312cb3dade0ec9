/*
 * Duplicates a board record and maps its members to named JSON fields.
 */
#include "match3/model/field/FieldData.h"

namespace ombrix::gameplay::match3 {

FieldData FieldData::Copy() const {
    FieldData copy = *this;
    // An absent list and an empty one compare unequal, so the copy of a record lacking either list
    // is not equal to its source.
    if (!copy.slotsData) {
        copy.slotsData.emplace();
    }
    if (!copy.extensionsData) {
        copy.extensionsData.emplace();
    }
    return copy;
}

const platform::JsonFields<FieldData>& FieldData::jsonFields() {
    // Built on the first call and shared by later ones; an absent list is written as an empty
    // array.
    static const auto table = platform::JsonFields<FieldData>()
                                  .field("size", &FieldData::size)
                                  .field("gameplay", &FieldData::gameplay)
                                  .field("physics", &FieldData::physics)
                                  .field("slotsData", &FieldData::slotsData)
                                  .field("extensionsData", &FieldData::extensionsData);
    return table;
}

}  // namespace ombrix::gameplay::match3
