/*
 * Runs the rewarded play-on as two steps told apart by one flag, which picks the ad tag, the
 * reported step number and what success or failure leads to. Success in step one sets the flag and
 * swaps bars; later outcomes end in a signal that carries the moves. Nothing sets the flag back,
 * so an instance stays in step two.
 */
#include "store/ads/PlayOnRewardedManager.h"

#include <utility>

#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/Log.h"

namespace ombrix::store::ads {

PlayOnRewardedManager::PlayOnRewardedManager(
    std::string stepOneRewardedTag, std::string stepTwoRewardedTag, std::string playOnPopupName,
    std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<gameplay::loop::HardLevelPlayOnRewardedVariant> playOnRewardedVariant,
    std::shared_ptr<const gameplay::loop::AdsController> ads)
    : _rewardedAds(std::move(rewardedAds)),
      _signalBus(std::move(signalBus)),
      _popupManager(std::move(popupManager)),
      _playOnCommonDataModel(std::move(playOnCommonDataModel)),
      _playOnRewardedVariant(std::move(playOnRewardedVariant)),
      ads_(std::move(ads)) {
    // These replace the defaults in the class even when an empty string is passed.
    _stepOneRewardedTag = std::move(stepOneRewardedTag);
    _stepTwoRewardedTag = std::move(stepTwoRewardedTag);
    _playOnPopupName = std::move(playOnPopupName);
}

// A missing settings manager or play-on model refuses, while a missing ads service merely skips
// the readiness test. Fail counts 0 and 1 pass, 2 does not.
bool PlayOnRewardedManager::CanShowRewarded() const {
    return _rewardedAds && _rewardedAds->PlayOnRewardedActive() && _playOnCommonDataModel &&
           _playOnCommonDataModel->HasPlayerGetFreePlayOn() && _playOnCommonDataModel->GameFailCount() < MaxFailCount &&
           (!ads_ || ads_->IsRewardedAdReady());
}

void PlayOnRewardedManager::OnClaimReward() {
    const int32_t step = Step();
    platform::Log::info("PlayOn Rewarded success Step : " + std::to_string(step));
    if (step == 2) {
        SendPlayOnRewardedAdjustEvent.raise(2);
        FirePlayOnSuccessEvent(SecondStepMoves);
        return;
    }
    SendPlayOnRewardedAdjustEvent.raise(1);
    // Set before the new bar opens, so that a RewardedTag read from there already gives the second
    // step's tag.
    _firstRewardedWatch = true;
    const std::string bar = _playOnRewardedVariant ? _playOnRewardedVariant->SetLevelString()
                                                   : gameplay::loop::HardLevelPlayOnRewardedVariant::Normal;
    if (_popupManager) _popupManager->CloseThenOpenPopup(_playOnPopupName, bar, false);
}

void PlayOnRewardedManager::OnClaimFail() {
    platform::Log::info("PlayOn Rewarded Fail Step : " + std::to_string(Step()));
    // The first ad has already paid out by now, so the player still gets moves.
    if (_firstRewardedWatch) {
        FirePlayOnSuccessEvent(FallbackMoves);
        return;
    }
    OnRewardedClaimFail.raise();
}

void PlayOnRewardedManager::FirePlayOnSuccessEvent(int32_t moves) {
    if (_signalBus) _signalBus->TryFire(gameplay::match3::SignalPlayOnSuccessWithRewarded{moves});
}

}  // namespace ombrix::store::ads
