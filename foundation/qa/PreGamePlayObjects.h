#pragma once
// A designer data asset with one list of texts: the gifts the rewarded pre-play ad offers.
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/scene/Ref.h"

namespace ombrix::qa {

class PreGamePlayObjects final : public platform::Object {
public:
    std::vector<std::string> ObjectList;

    static const platform::JsonFields<PreGamePlayObjects>& jsonFields() {
        static const auto table =
            platform::JsonFields<PreGamePlayObjects>().field("ObjectList", &PreGamePlayObjects::ObjectList);
        return table;
    }
};

}  // namespace ombrix::qa
