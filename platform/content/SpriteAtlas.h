#pragma once
// A sprite atlas as content: the sprites it holds by name. Sprites may name an atlas that was not
// loaded with them; the engine then asks for it by key through SpriteAtlasManager's request, and
// whoever answers hands the atlas to the callback it was given.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace platform {

struct SpriteAtlas {
    std::string name;
    std::vector<std::string> spriteNames;
};

class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<const SpriteAtlas>)>;
    // (atlas key, the callback that takes the atlas).
    static Event<const std::string&, const AtlasCallback&>& atlasRequested() {
        static Event<const std::string&, const AtlasCallback&> requested;
        return requested;
    }
};

}  // namespace platform
