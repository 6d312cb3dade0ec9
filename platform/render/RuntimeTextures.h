#pragma once
// Pictures the game decoded at run time (a room photo read from the device), by their name, so
// that the window can draw a sprite that lies on one. A picture registered again under its name
// replaces the one before and counts a new generation; a drawer compares generations to know
// that its copy is stale. The registry holds the pictures weakly: one the game let go is gone.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/ImageDecode.h"

namespace platform {

class RuntimeTextures {
public:
    static void Register(const std::shared_ptr<const Texture2D>& texture);
    // The picture of the name, or null; `generation` receives its generation (0 for none).
    static std::shared_ptr<const Texture2D> Find(const std::string& name, uint64_t* generation = nullptr);
};

}  // namespace platform
