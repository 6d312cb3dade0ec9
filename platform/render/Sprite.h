#pragma once
// A sprite is a name in the generated atlas plus its size in world units and pivot; the game's
// art is not shipped, so the backend draws each name as a shape and colour of its own.
#include <string>

#include "platform/base/Vector.h"

namespace platform {

struct Sprite {
    std::string name;
    Vector2 size = Vector2::one();
    Vector2 pivot{0.5f, 0.5f};
    // Where it lies in its texture, in pixels: the texture's name and size and the lower-left
    // corner of the sprite's rectangle (an atlas packs several sprites into one texture).
    std::string texture{};
    Vector2 textureSize = Vector2::one();
    Vector2 textureRectPosition = Vector2::zero();

    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
