#pragma once
// The free, two-step road of a lost level's play-on through rewarded ads. It is offered while the
// segment's settings switch it on, the free play-on has been taken and the play-on fail count is
// below 2, and, with an ads service to ask, while a rewarded ad is ready (a road no video can pay
// would only hide the coin offer). The first paid-out ad ("PlayOn_Step1") closes the play-on bar and opens the rewarded
// bar of the level's hard state; there the second ad ("PlayOn_Step2") grants 5 moves, and a second ad that fails to
// display still grants 3. A first ad that fails tells the bar (OnRewardedClaimFail), which falls back to its coin
// offer. Each paid-out ad is reported with its step number.
#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "platform/di/SignalBus.h"
#include "store/ads/RewardedAdsRemoteConfigManager.h"
#include "store/ports/PlayOnRewardedPort.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::ads {

class PlayOnRewardedManager final : public store::PlayOnRewardedManager {
public:
    static constexpr int32_t SecondStepMoves = 5;
    // The moves of a second ad that failed to display, and of the rewarded bar's own play button.
    static constexpr int32_t FallbackMoves = 3;
    static constexpr int32_t MaxFailCount = 2;

    PlayOnRewardedManager(std::string stepOneRewardedTag, std::string stepTwoRewardedTag, std::string playOnPopupName,
                          std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds,
                          std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
                          std::shared_ptr<ui::popups::PopupManager> popupManager,
                          std::shared_ptr<gameplay::loop::HardLevelPlayOnRewardedVariant> playOnRewardedVariant,
                          std::shared_ptr<const gameplay::loop::AdsController> ads = nullptr);

    std::string RewardedTag() const override { return _firstRewardedWatch ? _stepTwoRewardedTag : _stepOneRewardedTag; }
    bool CanShowRewarded() const override;
    void OnClaimReward() override;
    void OnClaimFail() override;
    void FirePlayOnSuccessEvent(int32_t moves) override;

private:
    int32_t Step() const { return _firstRewardedWatch ? 2 : 1; }

    std::shared_ptr<RewardedAdsRemoteConfigManager> _rewardedAds;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    bool _firstRewardedWatch = false;
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> _playOnCommonDataModel;
    std::shared_ptr<gameplay::loop::HardLevelPlayOnRewardedVariant> _playOnRewardedVariant;
    std::string _stepOneRewardedTag = "PlayOn_Step1";
    std::string _stepTwoRewardedTag = "PlayOn_Step2";
    std::string _playOnPopupName = "Bar_PlayOn";
    std::shared_ptr<const gameplay::loop::AdsController> ads_;
};

}  // namespace ombrix::store::ads
