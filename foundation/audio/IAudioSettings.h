#pragma once
// What the sound interface reads of the player's settings: the music and sound volumes (0 is
// off, anything else on) and an event on every change of the settings. The settings model
// stands behind it in the game.
#include "platform/base/Event.h"

namespace ombrix::audio {

class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual float MusicVolume() const = 0;
    virtual float SoundVolume() const = 0;
    virtual platform::Event<>& OnChanged() = 0;
};

}  // namespace ombrix::audio
