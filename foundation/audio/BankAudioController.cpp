/*
 * Plays one-shots, loops and music on the engine by turning a bank and sound name into an event
 * reference. An empty reference from LookUp makes one-shots and loops do nothing. Music takes two
 * steps, giving an emitter its event and then playing it, so a settings change can restart the
 * emitter without looking the sound up again. Two signals drive the class from outside: a scene
 * load chooses the music, and a settings change refreshes the mute flags that the play methods
 * test.
 */
#include "foundation/audio/BankAudioController.h"

#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"

namespace ombrix::audio {

using platform::audio::EmitterId;
using platform::audio::EventReference;
using utility::SceneManagerEvents;

BankAudioController::BankAudioController(std::shared_ptr<const GameAudio> gameAudio,
                                         platform::audio::AudioEngine& engine, IAudioSettings& settings)
    : AudioController(std::move(gameAudio)), engine_(engine), _settingsDataModel(settings) {
    // The emitters come before ApplySettings and the two connections, because the handlers stop
    // and play them.
    _mapMusicEmitter = CreateEmitter("MapEmitter");
    _gameMusicEmitter = CreateEmitter("GameEmitter");
    engine_.CreateListener();
    ApplySettings();
    sceneConnection_ =
        SceneManagerEvents::SceneLoaded().connect([this](const std::string& name) { OnSceneLoaded(name); });
    settingsConnection_ = _settingsDataModel.OnChanged().connect([this] { ApplySettings(); });
}

BankAudioController::~BankAudioController() { Dispose(); }

// Both handlers capture this, so they must be disconnected before the object goes. The destructor
// calls this again after an explicit Dispose.
void BankAudioController::Dispose() {
    settingsConnection_.disconnect();
    sceneConnection_.disconnect();
}

EventReference BankAudioController::LookUp(const std::string& bankName, const std::string& soundName) const {
    const auto bank = _gameAudio ? _gameAudio->GetAudioDictionary(bankName) : nullptr;
    if (!bank) return {};
    const std::any sound = bank->GetSound(soundName);
    // The pointer form of any_cast gives null for an empty value or another type, so a sound of
    // the wrong kind ends as the empty reference instead of throwing.
    const auto* reference = std::any_cast<EventReference>(&sound);
    return reference ? *reference : EventReference{};
}

void BankAudioController::PlayOneShot(const std::string& bankName, const std::string& soundName) {
    if (SoundMuted()) return;
    const auto event = LookUp(bankName, soundName);
    if (!event.IsNull()) engine_.PlayOneShot(event);
}

void BankAudioController::MuteStatus(bool mute) {
    if (SoundMuted() && MusicMuted()) return;
    engine_.SetAllMuted(mute);
}

void BankAudioController::PlayLoopedSound(const std::string& bankName, const std::string& soundName) {
    const auto event = LookUp(bankName, soundName);
    if (SoundMuted() || event.IsNull()) return;
    // Loops are keyed by event, not by name: two names that lead to the same event share one
    // instance, and a second play starts that instance again instead of creating another.
    if (auto it = loopedSound.find(event); it != loopedSound.end()) {
        engine_.StartInstance(it->second);
        return;
    }
    const auto instance = engine_.CreateInstance(event);
    engine_.StartInstance(instance);
    loopedSound[event] = instance;
}

// The mute flag is not tested, so a loop begun before muting can still be stopped. Unknown sounds
// find nothing, as PlayLoopedSound never stores an empty reference.
void BankAudioController::StopLoopedSound(const std::string& bankName, const std::string& soundName) {
    const auto event = LookUp(bankName, soundName);
    auto it = loopedSound.find(event);
    if (it == loopedSound.end()) return;
    engine_.StopInstance(it->second, true);
    engine_.ReleaseInstance(it->second);
    loopedSound.erase(it);
}

void BankAudioController::Stop(const std::optional<EmitterId>& emitter) {
    if (emitter) engine_.StopEmitter(*emitter);
}

void BankAudioController::StopGameSceneSounds() { Stop(_gameMusicEmitter); }

void BankAudioController::PlayMainSceneMusic() {
    Stop(_gameMusicEmitter);
    // SetMusic does not play while muted but does not stop anything either, so the emitter is
    // stopped here first.
    if (MusicMuted()) Stop(_mapMusicEmitter);
    SetMainSceneMusic();
}

void BankAudioController::PlayGameSceneMusic() {
    Stop(_mapMusicEmitter);
    if (MusicMuted()) Stop(_gameMusicEmitter);
    SetGameSceneMusic();
}

void BankAudioController::SetMusic(const std::optional<EmitterId>& emitter, const char* soundName) {
    if (!emitter) return;
    // The event is set even while muted. If Map loads at music volume 0 and the volume then rises
    // to 0.5, ApplySettings only has to play the emitter, which already holds its event.
    engine_.SetEmitterEvent(*emitter, LookUp(MusicBank, soundName));
    if (!MusicMuted()) engine_.PlayEmitter(*emitter);
}

void BankAudioController::SetMainSceneMusic() { SetMusic(_mapMusicEmitter, MapMusic); }

void BankAudioController::SetGameSceneMusic() { SetMusic(_gameMusicEmitter, GameMusic); }

void BankAudioController::StopAllEmitters() {
    for (const auto& [name, emitter] : _studioEventEmitters)
        if (engine_.EmitterHasEvent(emitter)) engine_.StopEmitter(emitter);
}

std::optional<EmitterId> BankAudioController::CreateEmitter(const std::string& name) {
    if (_studioEventEmitters.count(name)) {
        platform::Log::error("Audio Manager || " + name + " Emitter already exist");
        return std::nullopt;
    }
    const auto emitter = engine_.CreateEmitter(name);
    _studioEventEmitters[name] = emitter;
    return emitter;
}

std::optional<EmitterId> BankAudioController::GetEmitter(const std::string& name) const {
    auto it = _studioEventEmitters.find(name);
    if (it != _studioEventEmitters.end()) return it->second;
    platform::Log::error("Audio Manager || " + name + " Emitter not exist returning null");
    return std::nullopt;
}

void BankAudioController::ApplySettings() {
    // Only exactly 0 mutes; a volume of 0.01 still counts as on.
    SetMusicMuted(_settingsDataModel.MusicVolume() == 0.0f);
    SetSoundMuted(_settingsDataModel.SoundVolume() == 0.0f);
    if (MusicMuted()) {
        Stop(_mapMusicEmitter);
        Stop(_gameMusicEmitter);
        return;
    }
    const std::string& active = SceneManagerEvents::ActiveSceneName();
    // The playing test keeps unrelated changes, such as a new sound volume, from restarting music
    // that is already running.
    if (active == MainSceneName && _mapMusicEmitter && !engine_.IsEmitterPlaying(*_mapMusicEmitter))
        engine_.PlayEmitter(*_mapMusicEmitter);
    else if (active == GameSceneName && _gameMusicEmitter && !engine_.IsEmitterPlaying(*_gameMusicEmitter))
        engine_.PlayEmitter(*_gameMusicEmitter);
}

// Loading a scene with another name leaves the current music as it is.
void BankAudioController::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == MainSceneName)
        PlayMainSceneMusic();
    else if (sceneName == GameSceneName)
        PlayGameSceneMusic();
}

}  // namespace ombrix::audio
