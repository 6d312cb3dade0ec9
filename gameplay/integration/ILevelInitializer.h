#pragma once
// The level initializer as the per-level services see it: it announces the level record once,
// when the game scene starts. The services depend on this rather than on the initializer.
#include "platform/base/Event.h"

namespace ombrix::gameplay::integration {

template <class T>
class ILevelInitializer {
public:
    virtual ~ILevelInitializer() = default;
    // Raised once with the record of the level being played.
    platform::Event<const T&> OnLevelDataLoaded;
};

}  // namespace ombrix::gameplay::integration
