/*
 * Opens the mixer, hands it the bytes of each bank sound and only then installs it as the audio
 * output; when no device opens, the constructor returns early with both pointers null and the
 * count at zero.
 */
#include "apps/window/WindowSound.h"

#include <span>
#include <string>

#include "foundation/audio/GameAudioAsset.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/files/TextFile.h"

namespace velmora::window {

namespace {

// The longest shipped sound, the music, is a few hundred kilobytes.
constexpr size_t MaxSoundFileBytes = 4 * 1024 * 1024;

}  // namespace

WindowSound::WindowSound() {
    std::string reason;
    mixer_ = platform::audio::MixerAudioEngine::Open(&reason);
    if (!mixer_) {
        platform::Log::info("WindowSound | no sound device (" + reason + "): the game plays silent");
        return;
    }
    const auto shipped = platform::ContentStore::shipped();
    const auto banks = shipped ? ombrix::audio::GameAudioAsset::Read(*shipped) : ombrix::audio::GameAudioAsset{};
    for (const auto& sound : banks.files) {
        const auto read = platform::files::readTextFile(sound.file, MaxSoundFileBytes);
        // Starts as the read's error and is passed to RegisterSound for its own, so the one log
        // line below serves both failures; a failed sound is left uncounted and the loop goes on.
        std::string error = read.error;
        if (read.text) {
            // Borrows the buffer of read.text, which lasts only for this pass of the loop.
            const auto* bytes = reinterpret_cast<const uint8_t*>(read.text->data());
            if (mixer_->RegisterSound(sound.event, std::span<const uint8_t>(bytes, read.text->size()), &error)) {
                ++registered_;
                continue;
            }
        }
        platform::Log::error("WindowSound | " + sound.file.filename().string() + " cannot be played: " + error);
    }
    output_ = std::make_unique<ombrix::audio::AudioOutput::Scoped>(ombrix::audio::AudioOutputRecord{mixer_.get()});
    platform::Log::info("WindowSound | " + std::to_string(registered_) + " sounds play through SDL_mixer");
}

WindowSound::~WindowSound() {
    // The installed record holds a raw pointer to the mixer, so the output must go before the
    // mixer is destroyed.
    output_.reset();
    mixer_.reset();
}

}  // namespace velmora::window
