#pragma once
// The ordered level script as the level's verdict logs name it; the match rules put theirs into
// the field's context as the ILevelScriptOrdered argument.
#include <cstdint>
#include <string>

namespace ombrix::gameplay::match3 {

class ILevelScriptOrdered {
public:
    virtual ~ILevelScriptOrdered() = default;
    virtual std::string ID() const = 0;
    virtual int32_t order() const = 0;
};

}  // namespace ombrix::gameplay::match3
