#pragma once
// What the board asks of an item that can say why the level was lost (a goal, an obstacle that
// ends the level); it is found among the items of the field's context.
#include <string>

namespace ombrix::gameplay::match3 {

// Empty when it names no reason.
class IFailReason {
public:
    virtual ~IFailReason() = default;
    virtual std::string GetFailReason() = 0;
};

}  // namespace ombrix::gameplay::match3
