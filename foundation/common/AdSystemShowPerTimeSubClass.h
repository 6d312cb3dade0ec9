#pragma once
// The session counter's companion on a scene object: it hears the application's pause and focus
// changes and, while the level scene is current, takes each background pause out of the
// counter's times (see GamePlaySessionTimeSpentCounter). A pause longer than the total counted
// so far is not taken out of the total, which therefore never goes below 0.
#include "platform/scene/Component.h"

namespace ombrix::utilities::common {

class GamePlaySessionTimeSpentCounter;

class AdSystemShowPerTimeSubClass final : public platform::Cloneable<AdSystemShowPerTimeSubClass> {
public:
    GamePlaySessionTimeSpentCounter* counter = nullptr;

    // The application gained (true) or lost focus; the platform calls it on focus changes.
    void OnApplicationFocus(bool hasFocus);
    float gamePauseStartTime() const { return _gamePauseStartTime; }

protected:
    void onApplicationPause(bool paused) override;

private:
    float _gamePauseStartTime = 0.0f;
};

}  // namespace ombrix::utilities::common
