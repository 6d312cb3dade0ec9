#pragma once
// Counts the starts of the game ("sessionCount") and the time it has run in the foreground, in
// game time ("GamePlayDuration", seconds as of the last loss of focus). Frames add their scaled
// step, so nothing counts while the time scale is 0 (an ad playing). Losing focus stops the
// count and stores it; regaining focus takes the stored value up again. Foreground time after
// the last loss of focus is not stored.
//
// The total is kept in a double and stored as a float: added in a float, a frame's step is
// rounded up to the float's spacing from about 73 hours on, and from about 146 hours it no
// longer moves the total at all. The counter's state is class-wide, shared by every instance.
#include "platform/scene/Component.h"

namespace ombrix::utilities::common {

class GameplayDurationCounter final : public platform::Cloneable<GameplayDurationCounter> {
public:
    static constexpr const char* SessionCountKey = "sessionCount";
    static constexpr const char* GamePlayDurationKey = "GamePlayDuration";

    // The stored total, not the live count.
    static float GameplayDuration();
    // The live count (seconds).
    static double Duration() { return duration; }
    static bool CountTime() { return countTime; }

    // The application's focus callback.
    void OnApplicationFocus(bool hasFocus);

protected:
    void awake() override;
    void update() override;

private:
    static inline double duration = 0.0;
    static inline bool countTime = false;
};

}  // namespace ombrix::utilities::common
