#pragma once
// The crown feature as the level session sees it: the stage the level began with, set back when
// a level without moves is refunded, and read by the level's analytics. The challenges feature
// implements it.
#include <cstdint>

namespace ombrix::gameplay::integration {

class CrownManager {
public:
    virtual ~CrownManager() = default;
    // From the crown's opening level on, the stage becomes `stage` clamped to the stage range.
    virtual void TrySetCrownStage(int32_t stage) = 0;
    // The stage cached for the level being played.
    virtual int32_t CachedCrownStage() const = 0;
};

}  // namespace ombrix::gameplay::integration
