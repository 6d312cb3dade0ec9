#pragma once
// A board content that can show an overlay sprite above its body; other game modes mark chips
// with it. A sprite with an empty name is no overlay.
#include "platform/render/Sprite.h"

namespace ombrix::gameplay::match3 {

class IContentWithOverlay {
public:
    virtual ~IContentWithOverlay() = default;
    virtual void SetOverlay(const platform::Sprite& sprite) = 0;
};

}  // namespace ombrix::gameplay::match3
