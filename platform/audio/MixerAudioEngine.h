#pragma once
// The audio engine that really plays: SDL_mixer on the device SDL picks (SDL_AUDIODRIVER;
// "dummy" plays into nothing, for tests and servers). Each event is one sound registered from
// its file's bytes; one-shots take a free channel once, instances and emitters loop on theirs.
// Events without a registered sound, and the empty reference, play nothing. While any of the
// three ad holds stands (listener, events, mixer) every channel is paused and a one-shot asked
// meanwhile is dropped, so no sound of the game plays over an ad nor bursts out after it.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioEngine.h"

struct Mix_Chunk;

namespace platform::audio {

class MixerAudioEngine final : public AudioEngine {
public:
    // None with the reason when the audio device cannot be opened.
    static std::unique_ptr<MixerAudioEngine> Open(std::string* error);
    ~MixerAudioEngine() override;
    MixerAudioEngine(const MixerAudioEngine&) = delete;
    MixerAudioEngine& operator=(const MixerAudioEngine&) = delete;

    // The event's sound from the bytes of a file SDL_mixer reads (WAV, OGG ...).
    bool RegisterSound(const EventReference& event, std::span<const uint8_t> bytes, std::string* error);

    void PlayOneShot(const EventReference& event) override;
    void SetAllMuted(bool muted) override;
    InstanceId CreateInstance(const EventReference& event) override;
    void StartInstance(InstanceId instance) override;
    void StopInstance(InstanceId instance, bool allowFadeOut) override;
    void ReleaseInstance(InstanceId instance) override;
    EmitterId CreateEmitter(const std::string& name) override;
    void SetEmitterEvent(EmitterId emitter, const EventReference& event) override;
    bool EmitterHasEvent(EmitterId emitter) const override;
    void PlayEmitter(EmitterId emitter) override;
    void StopEmitter(EmitterId emitter) override;
    bool IsEmitterPlaying(EmitterId emitter) const override;
    void CreateListener() override {}
    void SetListenerPaused(bool paused) override;
    void SetAllEventsPaused(bool paused) override;
    void SetMixerSuspended(bool suspended) override;

    // Channels sounding now (one-shots, instances and emitters).
    int PlayingChannels() const;
    // Channels held by an ad.
    int PausedChannels() const;
    bool IsInstancePlaying(InstanceId instance) const;

private:
    MixerAudioEngine() = default;

    struct Voice {
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
    };
    Mix_Chunk* ChunkOf(const EventReference& event) const;
    bool Sounding(const Voice& voice) const;
    void Loop(Voice& voice);

    std::map<EventReference, Mix_Chunk*> chunks_;
    std::map<InstanceId, Voice> instances_;
    std::map<EmitterId, Voice> emitters_;
    uint32_t nextId_ = 1;
    bool muted_ = false;
    bool listenerPaused_ = false;
    bool eventsPaused_ = false;
    bool mixerSuspended_ = false;

    bool Held() const { return listenerPaused_ || eventsPaused_ || mixerSuspended_; }
    void ApplyHolds();
};

}  // namespace platform::audio
