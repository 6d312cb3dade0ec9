#include "platform/audio/MixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <string_view>

namespace platform::audio {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
// Enough for the music, a few looped sounds and the busiest burst of one-shots on a board.
constexpr int Channels = 32;
constexpr int FadeOutMs = 200;
constexpr int LoopForever = -1;
constexpr int AnyFreeChannel = -1;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool startsWith(std::span<const uint8_t> bytes, std::string_view magic, size_t offset = 0) {
    if (bytes.size() < offset + magic.size()) return false;
    for (size_t i = 0; i < magic.size(); ++i)
        if (bytes[offset + i] != static_cast<uint8_t>(magic[i])) return false;
    return true;
}

// The formats the game ships (WAV, OGG, FLAC, MP3), told by their first bytes, so that other
// data is refused before SDL_mixer parses it.
bool looksLikeSound(std::span<const uint8_t> bytes) {
    const bool mp3Frame = bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    return (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8)) || startsWith(bytes, "OggS") ||
           startsWith(bytes, "fLaC") || startsWith(bytes, "ID3") || mp3Frame;
}

}  // namespace

std::unique_ptr<MixerAudioEngine> MixerAudioEngine::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        setError(error, std::string("SDL audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
        setError(error, std::string("SDL_mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    // The mixer notes a pause as the tick it was made at, and a pause made at tick 0 is no pause:
    // a program that opens its sound and holds it within its first millisecond would play on.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return std::unique_ptr<MixerAudioEngine>(new MixerAudioEngine());
}

MixerAudioEngine::~MixerAudioEngine() {
    Mix_HaltChannel(-1);
    for (auto& [event, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps some state of its own until SDL_Quit; when nothing else of SDL is running (a
    // game without a window, the tests) it is released with the audio.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool MixerAudioEngine::RegisterSound(const EventReference& event, std::span<const uint8_t> bytes, std::string* error) {
    if (!looksLikeSound(bytes)) {
        setError(error, "not a sound file: neither WAV, OGG, FLAC nor MP3");
        return false;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        setError(error, std::string("SDL_mixer: ") + Mix_GetError());
        return false;
    }
    if (auto it = chunks_.find(event); it != chunks_.end()) Mix_FreeChunk(it->second);
    chunks_[event] = chunk;
    return true;
}

Mix_Chunk* MixerAudioEngine::ChunkOf(const EventReference& event) const {
    auto it = chunks_.find(event);
    return it == chunks_.end() ? nullptr : it->second;
}

bool MixerAudioEngine::Sounding(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk;
}

void MixerAudioEngine::Loop(Voice& voice) {
    if (!voice.chunk) return;
    if (Sounding(voice)) Mix_HaltChannel(voice.channel);
    voice.channel = Mix_PlayChannel(AnyFreeChannel, voice.chunk, LoopForever);
    if (voice.channel < 0) return;
    Mix_Volume(voice.channel, muted_ ? 0 : MIX_MAX_VOLUME);
    // Music started while an ad shows waits, paused, for the ad to end.
    if (Held()) Mix_Pause(voice.channel);
}

void MixerAudioEngine::PlayOneShot(const EventReference& event) {
    Mix_Chunk* chunk = ChunkOf(event);
    if (!chunk || Held()) return;
    const int channel = Mix_PlayChannel(AnyFreeChannel, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, muted_ ? 0 : MIX_MAX_VOLUME);
}

void MixerAudioEngine::SetAllMuted(bool muted) {
    muted_ = muted;
    Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
}

void MixerAudioEngine::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    ApplyHolds();
}

void MixerAudioEngine::SetAllEventsPaused(bool paused) {
    eventsPaused_ = paused;
    ApplyHolds();
}

void MixerAudioEngine::SetMixerSuspended(bool suspended) {
    mixerSuspended_ = suspended;
    ApplyHolds();
}

void MixerAudioEngine::ApplyHolds() {
    if (Held())
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

InstanceId MixerAudioEngine::CreateInstance(const EventReference& event) {
    const InstanceId id = nextId_++;
    instances_[id] = {ChunkOf(event), -1};
    return id;
}

void MixerAudioEngine::StartInstance(InstanceId instance) {
    if (auto it = instances_.find(instance); it != instances_.end()) Loop(it->second);
}

void MixerAudioEngine::StopInstance(InstanceId instance, bool allowFadeOut) {
    auto it = instances_.find(instance);
    if (it == instances_.end() || !Sounding(it->second)) return;
    if (allowFadeOut)
        Mix_FadeOutChannel(it->second.channel, FadeOutMs);
    else
        Mix_HaltChannel(it->second.channel);
}

// A released instance that still sounds fades out on its own channel; the handle is gone.
void MixerAudioEngine::ReleaseInstance(InstanceId instance) { instances_.erase(instance); }

bool MixerAudioEngine::IsInstancePlaying(InstanceId instance) const {
    auto it = instances_.find(instance);
    return it != instances_.end() && Sounding(it->second) && Mix_FadingChannel(it->second.channel) != MIX_FADING_OUT;
}

EmitterId MixerAudioEngine::CreateEmitter(const std::string&) {
    const EmitterId id = nextId_++;
    emitters_[id] = {};
    return id;
}

void MixerAudioEngine::SetEmitterEvent(EmitterId emitter, const EventReference& event) {
    auto it = emitters_.find(emitter);
    if (it == emitters_.end()) return;
    if (Sounding(it->second)) Mix_HaltChannel(it->second.channel);
    it->second = {ChunkOf(event), -1};
}

bool MixerAudioEngine::EmitterHasEvent(EmitterId emitter) const {
    auto it = emitters_.find(emitter);
    return it != emitters_.end() && it->second.chunk;
}

void MixerAudioEngine::PlayEmitter(EmitterId emitter) {
    if (auto it = emitters_.find(emitter); it != emitters_.end()) Loop(it->second);
}

void MixerAudioEngine::StopEmitter(EmitterId emitter) {
    auto it = emitters_.find(emitter);
    if (it == emitters_.end() || !Sounding(it->second)) return;
    Mix_HaltChannel(it->second.channel);
    it->second.channel = -1;
}

bool MixerAudioEngine::IsEmitterPlaying(EmitterId emitter) const {
    auto it = emitters_.find(emitter);
    return it != emitters_.end() && Sounding(it->second);
}

int MixerAudioEngine::PausedChannels() const { return Mix_Paused(-1); }

int MixerAudioEngine::PlayingChannels() const { return Mix_Playing(-1); }

}  // namespace platform::audio
