/*
 * Gives each win streak moment a named call, so callers need to know neither bank nor sound names.
 * Every call ends in one of two private helpers: Once for single effects, Looped for the ambiance.
 * The class keeps no record of what is playing; a started ambiance is ended by its own stop call.
 */
#pragma once
// The win streak's sounds, all in the bank "WinStreakSounds": one service for the whole run.
#include <memory>
#include <utility>

#include "foundation/audio/AudioController.h"

namespace ombrix::features::liveevents {

class WinStreakAudioController {
public:
    static constexpr const char* SoundBank = "WinStreakSounds";
    static constexpr const char* Ambiance = "WinStreakAmbiance";
    static constexpr const char* CameraMovesDown = "CameraMovesDown";
    static constexpr const char* CharacterRise = "CharacterRise";
    static constexpr const char* CharacterLanding = "WinStreakCharacterLanding";
    static constexpr const char* LoseLife = "WinStreakLoseLife";
    static constexpr const char* Claim = "WinStreakClaim";
    static constexpr const char* InfoPopup = "WinStreakInfoPopup";

    explicit WinStreakAudioController(std::shared_ptr<audio::AudioController> audioController)
        : _audioController(std::move(audioController)) {}

    void PlayWinStreakAmbianceSound() { Looped(Ambiance, true); }
    // Passes the same name as the start call, because the loop is looked up by bank and sound.
    void StopWinStreakAmbianceSound() { Looped(Ambiance, false); }
    void PlayWinStreakCameraMovesDown() { Once(CameraMovesDown); }
    void PlayWinStreakCharacterRise() { Once(CharacterRise); }
    void PlayWinStreakCharacterLandingSound() { Once(CharacterLanding); }
    void PlayWinStreakLoseLifeSound() { Once(LoseLife); }
    void PlayWinStreakClaimSound() { Once(Claim); }
    void PlayWinStreakInfoPopup() { Once(InfoPopup); }

private:
    // Without an audio controller the call is silently dropped, so callers need no check of their
    // own.
    void Once(const char* sound) {
        if (_audioController) _audioController->PlayOneShot(SoundBank, sound);
    }
    // One helper serves both directions, which keeps the bank the same for start and stop: true
    // starts the loop, false ends it.
    void Looped(const char* sound, bool play) {
        if (!_audioController) return;
        if (play)
            _audioController->PlayLoopedSound(SoundBank, sound);
        else
            _audioController->StopLoopedSound(SoundBank, sound);
    }

    std::shared_ptr<audio::AudioController> _audioController;
};

}  // namespace ombrix::features::liveevents
