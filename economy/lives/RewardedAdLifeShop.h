#pragma once
// The life shop's rewarded placement and its button. A watched ad adds one life to the
// persistent inventory by a transaction and, when it commits, tells the analytics
// ("Life_Rewarded") and the campaign (OnRewardedBannerLifeWatched), which starts the shop's
// flight and close and the rewarded life's cooldown. A failed ad does nothing. The placement has
// no daily cap of its own: its record's count is there for whoever asks.
#include <memory>
#include <string>

#include "economy/lives/ILifeBannerCampaign.h"
#include "economy/lives/IRewardedAdLifeShopRecord.h"
#include "economy/lives/IRewardedButtonController.h"
#include "foundation/data/PlayerData.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::economy::lives {

class RewardedAdLifeShop {
public:
    // Without the ads' record it allows none a day.
    RewardedAdLifeShop(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<platform::SignalBus> signalBus,
                       std::shared_ptr<const IRewardedAdLifeShopRecord> initializer = nullptr)
        : _playerData(std::move(playerData)), _signalBus(std::move(signalBus)), _initializer(std::move(initializer)) {}
    int32_t TotalRewardedCount() const { return _initializer ? _initializer->TotalRewardedCount() : 0; }
    bool IsRewardedEnabledOnRemote() const { return true; }
    void OnRewardedSuccess();
    void OnRewardedFail() {}

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<const IRewardedAdLifeShopRecord> _initializer;
};

class RewardedAdLifeShopButton final : public platform::Cloneable<RewardedAdLifeShopButton> {
public:
    // Wires the click of the controller's button to ShowRewarded.
    void Construct(std::shared_ptr<RewardedAdLifeShop> rewardedAdLifeShop);
    void ShowRewarded();
    void OnRewardedSuccess();
    void OnRewardedFail();
    const std::shared_ptr<IRewardedButtonController>& RewardedButtonController() const {
        return rewardedButtonController;
    }

    std::string _rewardedAdTag = "LifeShop";
    std::shared_ptr<IRewardedButtonController> rewardedButtonController;
    // The button the player taps.
    platform::Ref<platform::Button> button;

private:
    std::shared_ptr<RewardedAdLifeShop> _rewardedAdLifeShop;
};

}  // namespace ombrix::economy::lives
