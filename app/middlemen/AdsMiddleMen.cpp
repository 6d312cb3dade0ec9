/*
 * Reacts to the ads service's events through connections made in the constructors. One class
 * silences and freezes the game between an ad's start and its completion; the other counts shown
 * interstitials. Neither is called directly for this work, so each acts only while its connections
 * last.
 */
#include "app/middlemen/AdsMiddleMen.h"

#include <stdexcept>
#include <utility>

namespace velmora::app {

SoundControllerForAdsMiddleMan::SoundControllerForAdsMiddleMan(
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<ombrix::audio::AudioController> audioController, platform::Time& time,
    platform::audio::AudioEngine& engine)
    : _adsController(std::move(adsController)),
      _audioController(std::move(audioController)),
      time_(time),
      engine_(engine) {
    // Tests the members, since the parameters were already moved from and are empty here.
    if (!_adsController || !_audioController)
        throw std::invalid_argument("SoundControllerForAdsMiddleMan needs the ads and the sound interface");
    // Both handlers capture this, so the object must outlive the connections held in heard_.
    heard_ += _adsController->OnAdStarted.connect([this] { OnAdStarted(); });
    heard_ += _adsController->OnAdCompleted.connect([this] { OnAdCompleted(); });
}

void SoundControllerForAdsMiddleMan::Dispose() { heard_.clear(); }

void SoundControllerForAdsMiddleMan::OnAdStarted() {
    time_.setTimeScale(0.0f);
    engine_.SetListenerPaused(true);
    _audioController->MuteStatus(true);
    engine_.SetAllEventsPaused(true);
    engine_.SetMixerSuspended(true);
}

// Writes fixed values, not saved ones: a time scale of 0.5 before the ad becomes 1 after it.
void SoundControllerForAdsMiddleMan::OnAdCompleted() {
    time_.setTimeScale(1.0f);
    engine_.SetListenerPaused(false);
    _audioController->MuteStatus(false);
    engine_.SetAllEventsPaused(false);
    engine_.SetMixerSuspended(false);
}

OnInterstitialShownActions::OnInterstitialShownActions(
    std::shared_ptr<ombrix::gameplay::loop::InterstitialShownModel> interstitialShownModel,
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController)
    : _interstitialShownModel(std::move(interstitialShownModel)) {
    if (!_interstitialShownModel || !adsController)
        throw std::invalid_argument("OnInterstitialShownActions needs the shown-interstitial model and the ads");
    // The lambda's bare pointer stays valid through the share held in _interstitialShownModel.
    // Each event reads the count and writes it back one higher, so 4 becomes 5.
    shown_ = adsController->OnInterstitialAdShown.connect([model = _interstitialShownModel.get()] {
        model->SetShownInterstitialCount(model->ShownInterstitialCount() + 1);
    });
}

}  // namespace velmora::app
