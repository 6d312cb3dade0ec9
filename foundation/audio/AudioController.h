#pragma once
// The sound interface of the whole game: a feature plays a sound by naming its bank and the
// sound in it, and the map and level music are started and stopped here. Music and sounds are
// off while the player's music or sound volume is 0.
#include <memory>
#include <string>

#include "foundation/audio/GameAudio.h"

namespace ombrix::audio {

class AudioController {
public:
    explicit AudioController(std::shared_ptr<const GameAudio> gameAudio) : _gameAudio(std::move(gameAudio)) {}
    virtual ~AudioController() = default;

    bool MusicMuted() const { return musicMuted_; }
    void SetMusicMuted(bool value) { musicMuted_ = value; }
    bool SoundMuted() const { return soundMuted_; }
    void SetSoundMuted(bool value) { soundMuted_ = value; }

    virtual void PlayOneShot(const std::string& bankName, const std::string& soundName) = 0;
    // Mutes (an ad is showing) or unmutes every sound of the game.
    virtual void MuteStatus(bool mute) = 0;
    virtual void PlayLoopedSound(const std::string& bankName, const std::string& soundName) = 0;
    virtual void StopLoopedSound(const std::string& bankName, const std::string& soundName) = 0;
    virtual void StartGameSceneSounds() = 0;
    virtual void StopGameSceneSounds() = 0;
    virtual void PlayMainSceneMusic() = 0;
    virtual void PlayGameSceneMusic() = 0;
    virtual void SetMainSceneMusic() = 0;
    virtual void SetGameSceneMusic() = 0;

protected:
    std::shared_ptr<const GameAudio> _gameAudio;

private:
    bool musicMuted_ = false;
    bool soundMuted_ = false;
};

// A silent sound interface that only logs what it was asked.
class NullAudioController final : public AudioController {
public:
    using AudioController::AudioController;
    void PlayOneShot(const std::string& bankName, const std::string& soundName) override;
    void MuteStatus(bool mute) override;
    void PlayLoopedSound(const std::string& bankName, const std::string& soundName) override;
    void StopLoopedSound(const std::string& bankName, const std::string& soundName) override;
    void StartGameSceneSounds() override;
    void StopGameSceneSounds() override;
    void PlayMainSceneMusic() override;
    void PlayGameSceneMusic() override;
    void SetMainSceneMusic() override;
    void SetGameSceneMusic() override;
};

}  // namespace ombrix::audio
