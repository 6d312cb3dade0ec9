#pragma once
// The audio engine that plays the game's sounds for the process: the backend that has a sound
// device (the window) installs its engine (AudioOutput::Scoped); a run without one has none,
// and the game then keeps its sounds to an engine that plays nothing.
#include "platform/audio/AudioEngine.h"
#include "platform/scene/ProcessRecord.h"

namespace ombrix::audio {

struct AudioOutputRecord {
    platform::audio::AudioEngine* engine = nullptr;
};

class AudioOutput {
public:
    static platform::audio::AudioEngine* current() {
        return platform::ProcessRecord<AudioOutputRecord>::value().engine;
    }
    using Scoped = platform::ScopedRecord<AudioOutputRecord>;
};

}  // namespace ombrix::audio
