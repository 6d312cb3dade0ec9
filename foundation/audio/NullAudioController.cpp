/*
 * Answers the audio calls with one log line each and plays nothing. No method here reads or
 * changes any state, so the calls may come in any order, and stopping a loop that was never
 * started only logs.
 */
#include "foundation/audio/AudioController.h"
#include "platform/base/Log.h"

namespace ombrix::audio {

using platform::Log;

// The first argument is ignored here and in the looped calls, so a wrong value there leaves no
// trace in the log.
void NullAudioController::PlayOneShot(const std::string&, const std::string& soundName) {
    Log::info("Play sound : " + soundName);
}
void NullAudioController::MuteStatus(bool mute) { Log::info(std::string("Set Muted :") + (mute ? "True" : "False")); }
void NullAudioController::PlayLoopedSound(const std::string&, const std::string& soundName) {
    Log::info("Play looped sound : " + soundName);
}
void NullAudioController::StopLoopedSound(const std::string&, const std::string& soundName) {
    Log::info("Stop looped sound : " + soundName);
}
void NullAudioController::StartGameSceneSounds() { Log::info("Start game scene sounds "); }
void NullAudioController::StopGameSceneSounds() { Log::info("Stop game scene sounds "); }
void NullAudioController::PlayMainSceneMusic() { Log::info("Play Main scene music"); }
void NullAudioController::PlayGameSceneMusic() { Log::info("Play Game scene music"); }
void NullAudioController::SetMainSceneMusic() { Log::info("Set Main scene music"); }
void NullAudioController::SetGameSceneMusic() { Log::info("Set Game scene music"); }

}  // namespace ombrix::audio
