#pragma once
#include <string>

#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::match3 {

// One typed variable of a placed content: a type id of the variable registry and the variable's
// data record as JSON text.
struct ContentInfoVariableData {
    std::string additionalData;
    std::string variableTypeID;

    ContentInfoVariableData Copy() const { return *this; }
    bool operator==(const ContentInfoVariableData&) const = default;

    static const platform::JsonFields<ContentInfoVariableData>& jsonFields() {
        static const auto table = platform::JsonFields<ContentInfoVariableData>()
                                      .field("additionalData", &ContentInfoVariableData::additionalData)
                                      .field("variableTypeID", &ContentInfoVariableData::variableTypeID);
        return table;
    }
};

}  // namespace ombrix::gameplay::match3
