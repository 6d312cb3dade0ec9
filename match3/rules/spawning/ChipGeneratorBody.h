#pragma once
// The scene body of a chip generator. Generator bodies come from the level's body pools like
// every slot content's body, and a killed one goes back to its pool instead of being destroyed.
#include <memory>

#include "match3/model/contents/SlotContentBody.h"

namespace ombrix::gameplay::match3 {

class ChipGeneratorBody final : public SlotContentBody {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<ChipGeneratorBody>(*this); }
};

}  // namespace ombrix::gameplay::match3
