#pragma once
// The application's bridges around the ads service:
//   SoundControllerForAdsMiddleMan  an ad stops game time and every sound, in this order: time
//                                   scale 0, the listener paused, the sound interface muted, the
//                                   middleware's events paused, its mixer suspended; the ad's end
//                                   undoes them in the same order (time scale 1 first);
//   OnInterstitialShownActions      each dismissed interstitial adds 1 to the shown count. It is
//                                   the only one that counts: the ads service does not add its own.
#include <memory>

#include "foundation/audio/AudioController.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/loop/Time.h"

namespace velmora::app {

class SoundControllerForAdsMiddleMan final : public platform::IDisposable {
public:
    // `time` and `engine` are the run's, and outlive every container.
    SoundControllerForAdsMiddleMan(std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
                                   std::shared_ptr<ombrix::audio::AudioController> audioController,
                                   platform::Time& time, platform::audio::AudioEngine& engine);
    void Dispose() override;

private:
    void OnAdStarted();
    void OnAdCompleted();

    std::shared_ptr<ombrix::gameplay::loop::AdsController> _adsController;
    std::shared_ptr<ombrix::audio::AudioController> _audioController;
    platform::Time& time_;
    platform::audio::AudioEngine& engine_;
    platform::ConnectionList heard_;
};

// Kept for the life of the ads service: not disposable.
class OnInterstitialShownActions final {
public:
    OnInterstitialShownActions(std::shared_ptr<ombrix::gameplay::loop::InterstitialShownModel> interstitialShownModel,
                               std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController);

private:
    std::shared_ptr<ombrix::gameplay::loop::InterstitialShownModel> _interstitialShownModel;
    platform::Connection shown_;
};

}  // namespace velmora::app
