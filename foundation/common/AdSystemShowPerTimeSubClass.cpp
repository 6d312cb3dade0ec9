#include "foundation/common/AdSystemShowPerTimeSubClass.h"

#include <string>

#include <fmt/format.h>

#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common {

namespace {

// The engine's default text of a float: its shortest form that reads back the same.
std::string floatText(float value) { return fmt::format("{}", value); }

}  // namespace

void AdSystemShowPerTimeSubClass::onApplicationPause(bool paused) {
    if (!paused || !counter || !counter->IsInLevelScene()) return;
    _gamePauseStartTime = counter->RealtimeSinceStartup();
    platform::Log::info("On App Pause GamePauseStartTime " + floatText(_gamePauseStartTime));
}

void AdSystemShowPerTimeSubClass::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !counter || !counter->IsInLevelScene()) return;
    platform::Log::info("On App Focus _gamePauseStartTime " + floatText(_gamePauseStartTime));
    if (_gamePauseStartTime <= 0.0f) return;
    const float now = counter->RealtimeSinceStartup();
    const float pause = now - _gamePauseStartTime;
    platform::Log::info("On App Focus Time spent in pause " + floatText(pause));
    platform::Log::info("On App Focus realtimeSinceStartup " + floatText(now));
    platform::Log::info("On App Focus _timeSpentInLevelSession " + floatText(counter->_timeSpentInLevelSession));
    platform::Log::info("On App Focus _timeSpentInLevel " + floatText(counter->TimeSpentInLevel()));
    platform::Log::info("On App Focus _levelLoadTime " + floatText(counter->_levelLoadTime));
    // The pause lies after the last-counted mark: the next read of the total adds the whole span
    // since that mark, pause included, and this subtraction takes the pause out again.
    if (pause <= counter->_timeSpentInLevelSession) {
        counter->_timeSpentInLevelSession -= pause;
        _gamePauseStartTime = 0.0f;
    }
    if (pause <= counter->TimeSpentInLevel()) {
        counter->_inLevelPauseTime += pause;
        _gamePauseStartTime = 0.0f;
    }
}

}  // namespace ombrix::utilities::common
