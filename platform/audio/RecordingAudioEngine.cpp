/*
 * Each request looks up its instance or emitter by id, updates that entry's playing flag and
 * writes one journal line; an unknown id changes nothing and writes nothing. Instances and
 * emitters draw their ids from one counter that starts at 1. Event names are resolved as a line is
 * written, so a name given later doesn't alter earlier lines.
 */
#include "platform/audio/RecordingAudioEngine.h"

namespace platform::audio {

// An event with no name is written as its hex identifier: FromNumber(7) gives
// 00000000-0000-0000-0000-000000000007.
std::string RecordingAudioEngine::NameOf(const EventReference& event) const {
    auto it = names_.find(event);
    return it == names_.end() ? event.ToString() : it->second;
}

void RecordingAudioEngine::PlayOneShot(const EventReference& event) { Write("oneShot " + NameOf(event)); }

void RecordingAudioEngine::SetAllMuted(bool muted) {
    allMuted = muted;
    Write(muted ? "mute" : "unmute");
}

InstanceId RecordingAudioEngine::CreateInstance(const EventReference& event) {
    const InstanceId id = nextId_++;
    instances_[id] = {event, false};
    return id;
}

void RecordingAudioEngine::StartInstance(InstanceId instance) {
    auto it = instances_.find(instance);
    if (it == instances_.end()) return;
    it->second.playing = true;
    Write("start " + NameOf(it->second.event));
}

// Writes a line even when the instance isn't playing, unlike StopEmitter; the fade choice isn't
// recorded.
void RecordingAudioEngine::StopInstance(InstanceId instance, bool) {
    auto it = instances_.find(instance);
    if (it == instances_.end()) return;
    it->second.playing = false;
    Write("stop " + NameOf(it->second.event));
}

void RecordingAudioEngine::ReleaseInstance(InstanceId instance) {
    auto it = instances_.find(instance);
    if (it == instances_.end()) return;
    // Written before the erase, which invalidates the iterator the event is read through.
    // Releasing a playing instance adds no stop line.
    Write("release " + NameOf(it->second.event));
    instances_.erase(it);
}

bool RecordingAudioEngine::IsInstancePlaying(InstanceId instance) const {
    auto it = instances_.find(instance);
    return it != instances_.end() && it->second.playing;
}

EmitterId RecordingAudioEngine::CreateEmitter(const std::string& name) {
    const EmitterId id = nextId_++;
    emitters_[id] = {name, {}, false, false};
    return id;
}

void RecordingAudioEngine::SetEmitterEvent(EmitterId emitter, const EventReference& event) {
    auto it = emitters_.find(emitter);
    if (it == emitters_.end()) return;
    // The playing flag stays as it was and nothing is written; the new event first shows in the
    // journal at the next PlayEmitter.
    it->second.event = event;
    it->second.hasEvent = true;
}

bool RecordingAudioEngine::EmitterHasEvent(EmitterId emitter) const {
    auto it = emitters_.find(emitter);
    return it != emitters_.end() && it->second.hasEvent;
}

void RecordingAudioEngine::PlayEmitter(EmitterId emitter) {
    auto it = emitters_.find(emitter);
    if (it == emitters_.end() || !it->second.hasEvent) return;
    it->second.playing = true;
    Write("play " + it->second.name + " " + NameOf(it->second.event));
}

void RecordingAudioEngine::StopEmitter(EmitterId emitter) {
    auto it = emitters_.find(emitter);
    if (it == emitters_.end() || !it->second.playing) return;
    it->second.playing = false;
    Write("stopEmitter " + it->second.name);
}

bool RecordingAudioEngine::IsEmitterPlaying(EmitterId emitter) const {
    auto it = emitters_.find(emitter);
    return it != emitters_.end() && it->second.playing;
}

bool RecordingAudioEngine::IsEmitterPlaying(const std::string& name) const {
    // Ids ascend in the map, so among emitters sharing a name the lowest id answers.
    for (const auto& [id, emitter] : emitters_)
        if (emitter.name == name) return emitter.playing;
    return false;
}

}  // namespace platform::audio
