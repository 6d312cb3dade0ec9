#pragma once
// The game's sound interface for tests (the board's own stand-in is match3's RecordingAudio): it
// notes every one-shot sound it is asked for, muted or not, as "sound <bank>/<sound>", and each
// mute switch as "muteStatus on" or "muteStatus off", in the log
// it is given; music and looped sounds do nothing.
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"

namespace velmora_test {

class RecordingGameAudio final : public ombrix::audio::AudioController {
public:
    explicit RecordingGameAudio(std::vector<std::string>& log) : AudioController(nullptr), log_(&log) {}
    void PlayOneShot(const std::string& bank, const std::string& sound) override {
        log_->push_back("sound " + bank + "/" + sound);
    }
    void MuteStatus(bool mute) override { log_->push_back(mute ? "muteStatus on" : "muteStatus off"); }
    void PlayLoopedSound(const std::string&, const std::string&) override {}
    void StopLoopedSound(const std::string&, const std::string&) override {}
    void StartGameSceneSounds() override {}
    void StopGameSceneSounds() override {}
    void PlayMainSceneMusic() override {}
    void PlayGameSceneMusic() override {}
    void SetMainSceneMusic() override {}
    void SetGameSceneMusic() override {}

private:
    std::vector<std::string>* log_;
};

}  // namespace velmora_test
