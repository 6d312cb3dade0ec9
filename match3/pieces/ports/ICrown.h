#pragma once
// The crown feature, one port for every library that asks it: the board's crown pieces (the
// stage and the gifts it brings), the level session (a refunded level sets the stage back), the
// game loop (the stage cached at the level's start, raised on a win, reset at the start), level
// entry (the crown's tutorial level) and the QA dump. The challenges feature implements it; a game without it binds
// NoCrown (Crown.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class ICrown {
public:
    static constexpr int32_t DefaultMinOpeningLevel = 15;

    virtual ~ICrown() = default;
    // 0 to 3: the stage brings stage + 1 gifts.
    virtual int32_t Stage() const = 0;
    // The stage cached when the level began, if one was.
    virtual std::optional<int32_t> CachedCrownStage() const = 0;
    // The level from which the crown brings gifts: the crown record's, 15 while none is loaded.
    virtual int32_t MinOpeningLevel() const = 0;
    // Whether the crown's tutorial has been shown: until it has, the crown's opening level opens
    // with the crown's level-play popup.
    virtual bool IsCrownTutorialShown() const = 0;
    // The power-up keys of the first stage + 1 gifts of the crown's list.
    virtual std::vector<std::string> GetBallsToBeSpawned() = 0;
    // Every gift has landed: the crown keeps the stage it was and starts again.
    virtual void OnCrownSpawnFinished() = 0;
    // From the crown's opening level on, the stage becomes `stage` clamped to the stage range.
    virtual void TrySetCrownStage(int32_t stage) = 0;
    // From the crown's opening level on, one stage up (from the cached stage when there is one)
    // within the stage bounds; OnStageChanged is raised only when the stage changes.
    virtual void TryIncreaseCrownStage() = 0;
    // The cached and the current stage back to the lowest.
    virtual void ResetCrownStage() = 0;

    platform::Event<int32_t> OnStageChanged;
};

}  // namespace ombrix::gameplay::match3
