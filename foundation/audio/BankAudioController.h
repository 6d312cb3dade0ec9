#pragma once
// The sound interface over the audio middleware's event banks: one-shots are fire-and-forget,
// looped sounds are event instances kept until they are stopped, and the map and level music
// each play through their own emitter ("MapEmitter", "GameEmitter"). The settings are applied
// at creation and on every change: a music volume of 0 stops both music emitters at once, and
// music coming back on restarts the emitter of the active scene ("Map" or "Game"). Each load of
// "Map" or "Game" starts its own music and stops the other.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/audio/AudioController.h"
#include "foundation/audio/IAudioSettings.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Event.h"

namespace ombrix::audio {

class BankAudioController final : public AudioController {
public:
    static constexpr const char* MainSceneName = "Map";
    static constexpr const char* GameSceneName = "Game";
    static constexpr const char* MusicBank = "BackgroundSounds";
    static constexpr const char* MapMusic = "mapBackgroundDefaultMusic";
    static constexpr const char* GameMusic = "gamePlayBackgroundMusic";

    BankAudioController(std::shared_ptr<const GameAudio> gameAudio, platform::audio::AudioEngine& engine,
                        IAudioSettings& settings);
    ~BankAudioController() override;

    void PlayOneShot(const std::string& bankName, const std::string& soundName) override;
    void MuteStatus(bool mute) override;
    void PlayLoopedSound(const std::string& bankName, const std::string& soundName) override;
    void StopLoopedSound(const std::string& bankName, const std::string& soundName) override;
    void StartGameSceneSounds() override { PlayGameSceneMusic(); }
    void StopGameSceneSounds() override;
    void PlayMainSceneMusic() override;
    void PlayGameSceneMusic() override;
    void SetMainSceneMusic() override;
    void SetGameSceneMusic() override;

    void Dispose();
    void StopAllEmitters();
    // None, with the error reported, when the name is taken.
    std::optional<platform::audio::EmitterId> CreateEmitter(const std::string& name);
    std::optional<platform::audio::EmitterId> GetEmitter(const std::string& name) const;

private:
    // The bank's event for the sound; the empty reference when the bank or sound is unknown.
    platform::audio::EventReference LookUp(const std::string& bankName, const std::string& soundName) const;
    void ApplySettings();
    void OnSceneLoaded(const std::string& sceneName);
    void Stop(const std::optional<platform::audio::EmitterId>& emitter);
    void SetMusic(const std::optional<platform::audio::EmitterId>& emitter, const char* soundName);

    platform::audio::AudioEngine& engine_;
    IAudioSettings& _settingsDataModel;
    std::map<std::string, platform::audio::EmitterId> _studioEventEmitters;
    std::optional<platform::audio::EmitterId> _mapMusicEmitter;
    std::optional<platform::audio::EmitterId> _gameMusicEmitter;
    std::map<platform::audio::EventReference, platform::audio::InstanceId> loopedSound;
    platform::Connection settingsConnection_;
    platform::Connection sceneConnection_;
};

}  // namespace ombrix::audio
