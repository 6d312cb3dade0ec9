/*
 * Adds frame steps to a class-wide total while counting is on, and exchanges that total with the
 * preferences when the component wakes and when focus changes.
 */
#include "foundation/common/GameplayDurationCounter.h"

#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::utilities::common {

using platform::PlayerPrefs;

float GameplayDurationCounter::GameplayDuration() { return PlayerPrefs::GetFloat(GamePlayDurationKey, 0.0f); }

void GameplayDurationCounter::awake() {
    PlayerPrefs::SetInt(SessionCountKey, PlayerPrefs::GetInt(SessionCountKey, 0) + 1);
    duration = GameplayDuration();
    countTime = true;
}

void GameplayDurationCounter::update() {
    if (!countTime) return;
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    // Without a main frame loop the frame adds nothing.
    if (loop) duration += loop->time().deltaTime();
}

// The preferences live in memory for the run; the data layer's preferences file writes them.
void GameplayDurationCounter::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        countTime = false;
        PlayerPrefs::SetFloat(GamePlayDurationKey, static_cast<float>(duration));
        return;
    }
    // Reloading replaces the live double with the stored float, so the count resumes from the
    // rounded value.
    duration = GameplayDuration();
    countTime = true;
}

}  // namespace ombrix::utilities::common
