#pragma once
// One placed content of a level record: a content id plus its typed variables, wherever it
// stands (in a slot, on a board, on the whole level).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/contents/ContentInfoVariableData.h"

namespace ombrix::gameplay::match3 {

class ContentInfoVariable;

// A registered variable kind: its type id, its class name and how to make one.
struct ContentInfoVariableType {
    std::string_view TypeID;
    std::string_view ClassName;
    std::function<std::shared_ptr<ContentInfoVariable>()> Create;
};

struct ContentInfoData {
    std::string referenceID;
    std::vector<ContentInfoVariableData> variablesData;

    ContentInfoData Copy() const { return *this; }
    bool operator==(const ContentInfoData&) const = default;

    // The 19 variable kinds a level record may carry, in their fixed order.
    static const std::vector<ContentInfoVariableType>& ContentInfoVariablesDictionary();
    // The kind registered under the id, or false with no kind.
    static bool GetVariableType(std::string_view typeID, const ContentInfoVariableType*& type);

    static const platform::JsonFields<ContentInfoData>& jsonFields() {
        static const auto table = platform::JsonFields<ContentInfoData>()
                                      .field("referenceID", &ContentInfoData::referenceID)
                                      .field("variablesData", &ContentInfoData::variablesData);
        return table;
    }
};

}  // namespace ombrix::gameplay::match3
