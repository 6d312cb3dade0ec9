#pragma once
// The window's sound: SDL_mixer on the device SDL picks, every sound of the shipped banks
// registered from its file, and installed as the process's audio output while it lives, so the
// game built after it plays through it. Without a sound device (or with SDL_AUDIODRIVER naming
// none that opens) the window plays silent, with one line that says why. Made before the game and
// gone after it.
#include <memory>

#include "foundation/audio/AudioOutput.h"
#include "platform/audio/MixerAudioEngine.h"

namespace velmora::window {

class WindowSound {
public:
    WindowSound();
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;

    // None when there is no sound device.
    platform::audio::MixerAudioEngine* engine() const { return mixer_.get(); }
    // Sounds registered from the banks' files.
    int registered() const { return registered_; }

private:
    std::unique_ptr<platform::audio::MixerAudioEngine> mixer_;
    std::unique_ptr<ombrix::audio::AudioOutput::Scoped> output_;
    int registered_ = 0;
};

}  // namespace velmora::window
