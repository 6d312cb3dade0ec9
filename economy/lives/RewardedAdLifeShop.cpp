/*
 * Carries a tap on the video button through to a granted life. The button component asks its
 * controller for an ad and passes the outcome to the placement, which changes the inventory first
 * and announces it afterwards.
 */
#include "economy/lives/RewardedAdLifeShop.h"

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::economy::lives {

void RewardedAdLifeShop::OnRewardedSuccess() {
    auto reward = std::make_shared<data::ConsumableData>();
    reward->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::Energy, 1));
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    // A refused commit ends here, so neither analytics nor the campaign hears of a life that was
    // not added.
    if (!transaction.AddThenCommit(*reward)) {
        platform::Log::info(data::transactionFailedLine("RewardedAdLifeShop", "OnRewardedSuccess"));
        return;
    }
    // The life is already committed at this point; without a bus only the announcements are
    // dropped.
    if (!_signalBus) return;
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = "Life_Rewarded";
    earned.ConsumableData = reward;
    _signalBus->TryFire(earned);
    _signalBus->TryFire(ICampaignSystem::OnRewardedBannerLifeWatched{});
}

void RewardedAdLifeShopButton::Construct(std::shared_ptr<RewardedAdLifeShop> rewardedAdLifeShop) {
    _rewardedAdLifeShop = std::move(rewardedAdLifeShop);
    // The button must be assigned before this call, since an empty reference gets no listener.
    if (button) button->onClick.AddListener([this] { ShowRewarded(); });
}

void RewardedAdLifeShopButton::ShowRewarded() {
    if (!rewardedButtonController) return;
    rewardedButtonController->ShowRewarded([this] { OnRewardedSuccess(); }, [this] { OnRewardedFail(); },
                                           _rewardedAdTag);
}

void RewardedAdLifeShopButton::OnRewardedSuccess() {
    if (_rewardedAdLifeShop) _rewardedAdLifeShop->OnRewardedSuccess();
}

void RewardedAdLifeShopButton::OnRewardedFail() {
    if (_rewardedAdLifeShop) _rewardedAdLifeShop->OnRewardedFail();
}

}  // namespace ombrix::economy::lives
