#pragma once
// The audio middleware as the game's sound interface uses it: fire-and-forget one-shots,
// event instances that are started, stopped (letting them fade out) and released, emitters
// that each play one event (the background music), one switch that mutes every event, and the
// three holds an ad puts on all sound (listener, events, mixer).
// MixerAudioEngine plays through SDL_mixer; RecordingAudioEngine plays nothing and lists what
// was asked of it, for tests and for a game without sound.
#include <cstdint>
#include <string>

#include "platform/audio/EventReference.h"

namespace platform::audio {

using InstanceId = uint32_t;
using EmitterId = uint32_t;

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual void PlayOneShot(const EventReference& event) = 0;
    virtual void SetAllMuted(bool muted) = 0;
    // 0 when the event cannot be played.
    virtual InstanceId CreateInstance(const EventReference& event) = 0;
    virtual void StartInstance(InstanceId instance) = 0;
    virtual void StopInstance(InstanceId instance, bool allowFadeOut) = 0;
    virtual void ReleaseInstance(InstanceId instance) = 0;
    virtual EmitterId CreateEmitter(const std::string& name) = 0;
    virtual void SetEmitterEvent(EmitterId emitter, const EventReference& event) = 0;
    virtual bool EmitterHasEvent(EmitterId emitter) const = 0;
    // Plays the emitter's event from its start, looping; a playing emitter starts over.
    virtual void PlayEmitter(EmitterId emitter) = 0;
    virtual void StopEmitter(EmitterId emitter) = 0;
    virtual bool IsEmitterPlaying(EmitterId emitter) const = 0;
    virtual void CreateListener() = 0;
    // While an ad shows: the engine's listener hears nothing, every event instance is paused
    // where it stands, and the mixer is suspended. Each is undone by its own call with false.
    virtual void SetListenerPaused(bool paused) = 0;
    virtual void SetAllEventsPaused(bool paused) = 0;
    virtual void SetMixerSuspended(bool suspended) = 0;
};

}  // namespace platform::audio
