#pragma once
// An audio engine that plays nothing and writes down every sound it was asked to make, in
// order, so tests read what the game played: "oneShot <event>", "start <event>",
// "stop <event>", "release <event>", "play <emitter> <event>", "stopEmitter <emitter>",
// "mute", "unmute", "pauseListener", "resumeListener", "pauseEvents", "resumeEvents",
// "suspendMixer" and "resumeMixer". Emitters keep their playing state as a real engine would.
// The journal keeps the latest entries only (at least `journalKept`), and counts the older ones
// it let go in `journalDropped`.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/base/RecentList.h"

namespace platform::audio {

class RecordingAudioEngine final : public AudioEngine {
public:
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
    void CreateListener() override { ++listeners; }
    void SetListenerPaused(bool paused) override { Write(paused ? "pauseListener" : "resumeListener"); }
    void SetAllEventsPaused(bool paused) override { Write(paused ? "pauseEvents" : "resumeEvents"); }
    void SetMixerSuspended(bool suspended) override { Write(suspended ? "suspendMixer" : "resumeMixer"); }

    // The name an event is written under in the journal (its identifier when none is given).
    void Name(const EventReference& event, std::string name) { names_[event] = std::move(name); }
    bool IsEmitterPlaying(const std::string& name) const;
    bool IsInstancePlaying(InstanceId instance) const;
    size_t LiveInstances() const { return instances_.size(); }

    static constexpr size_t journalKept = 4096;
    std::vector<std::string> journal;
    uint64_t journalDropped = 0;
    bool allMuted = false;
    int listeners = 0;

private:
    struct Emitter {
        std::string name;
        EventReference event;
        bool hasEvent = false;
        bool playing = false;
    };
    struct Instance {
        EventReference event;
        bool playing = false;
    };
    std::string NameOf(const EventReference& event) const;
    void Write(std::string entry) { AppendRecent(journal, std::move(entry), journalKept, journalDropped); }

    std::map<EventReference, std::string> names_;
    std::map<EmitterId, Emitter> emitters_;
    std::map<InstanceId, Instance> instances_;
    uint32_t nextId_ = 1;
};

}  // namespace platform::audio
