#pragma once
// The disco's own body, told which disco it shows once the disco is on the board.
#include <memory>

namespace ombrix::gameplay::match3 {

class SlotContent;

class INodeBombBody {
public:
    virtual ~INodeBombBody() = default;
    virtual void SetDisco(std::weak_ptr<SlotContent> disco) = 0;
};

}  // namespace ombrix::gameplay::match3
