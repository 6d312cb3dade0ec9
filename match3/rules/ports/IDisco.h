#pragma once
// What the player's swap asks of the colour-clearing disco: where its trail starts, and taking
// the colour of the plain chip it was swapped with. The disco piece takes this view beside its
// chip, so a content is asked for it by a cast.
#include <memory>

#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class Chip;

class IDisco {
public:
    virtual ~IDisco() = default;
    virtual void SetTrailPosition(platform::Vector2 position) = 0;
    virtual platform::Vector2 TrailPosition() const = 0;
    // Fixes the colour the disco will clear to the chip's.
    virtual void PrepareMixWith(const std::shared_ptr<Chip>& chip) = 0;
};

}  // namespace ombrix::gameplay::match3
