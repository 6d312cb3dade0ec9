#pragma once
// The sound names a slot content's body carries, set by the designer on the body template. A kind
// with sounds of its own puts a container of its own, derived from this one, on its bodies.
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

class SlotContentSoundContainer : public platform::Cloneable<SlotContentSoundContainer> {
public:
    std::string itemOpenSound;
    std::string onClickSound;
    std::string breakSound;
    std::string destroySound;
    std::string closeSound;
    std::string throwSound;
    bool playBreakSoundOnDestroy = false;
};

}  // namespace ombrix::gameplay::match3
