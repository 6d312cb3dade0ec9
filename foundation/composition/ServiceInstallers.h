#pragma once
// The installers of the application-wide container that bind the run's services over sound,
// time and connectivity:
//
// - AudioManagerInstaller: the sound interface over the audio engine's banks (the bank
//   controller), made at once with the game's audio data and the player's sound settings.
// - NetworkSystemsInstaller: the connectivity listener and the game clock checked against
//   network time, as found among the run's objects when the installer runs (one of each lives
//   for the run). The clock asks the player's progress whether a test user plays, at each call,
//   so a later change of the flag counts.
// - DayChangeListenerUtcInstaller: the listener that tells of a new UTC day, on its own object
//   of the application's scene, reading the game clock.
// - GameTimeSpentInstaller: the counter of the time spent in the level scene, on its own object
//   of the application's scene, hearing the scene manager's loads and unloads.
#include <memory>
#include <string>

#include "foundation/audio/IAudioSettings.h"
#include "foundation/composition/ProjectInstallers.h"
#include "platform/base/Event.h"

namespace platform::audio {
class AudioEngine;
}  // namespace platform::audio

namespace ombrix::data {
class SettingsDataModel;
}  // namespace ombrix::data

namespace ombrix::audio {
class GameAudio;
}  // namespace ombrix::audio

namespace ombrix::installers {

class AudioManagerInstaller final : public platform::Installer {
public:
    AudioManagerInstaller(std::shared_ptr<const audio::GameAudio> gameAudio, platform::audio::AudioEngine& engine,
                          audio::IAudioSettings& settings)
        : _gameAudio(std::move(gameAudio)), engine_(engine), settings_(settings) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<const audio::GameAudio> _gameAudio;
    platform::audio::AudioEngine& engine_;
    audio::IAudioSettings& settings_;
};

class NetworkSystemsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class DayChangeListenerUtcInstaller final : public SceneObjectInstaller {
public:
    using SceneObjectInstaller::SceneObjectInstaller;
    void InstallBindings(platform::DiContainer& container) override;
};

class GameTimeSpentInstaller final : public SceneObjectInstaller {
public:
    // The scene manager's active-scene change and unloading stand for the engine's scene loaded
    // and unloaded events; `levelSceneName` is the scene whose time is counted.
    GameTimeSpentInstaller(platform::Scene& scene, platform::SceneManager& scenes, std::string levelSceneName)
        : SceneObjectInstaller(scene), scenes_(scenes), levelSceneName_(std::move(levelSceneName)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::SceneManager& scenes_;
    std::string levelSceneName_;
};

// The player's music and sound volumes as the sound interface reads them.
class SettingsAudioSettings final : public audio::IAudioSettings {
public:
    explicit SettingsAudioSettings(data::SettingsDataModel& settings);
    float MusicVolume() const override;
    float SoundVolume() const override;
    platform::Event<>& OnChanged() override { return changed_; }

private:
    data::SettingsDataModel& settings_;
    platform::Event<> changed_;
    platform::Connection modelChanged_;
};

}  // namespace ombrix::installers
