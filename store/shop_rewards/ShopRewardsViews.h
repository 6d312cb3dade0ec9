#pragma once
// What the player sees of the daily shop rewards track in the store:
//   ShopRewardsBanner  builds one step view per step of the day under its layout group, from the
//       template of the step's kind, and hands the views the new day's steps when the track resets;
//   ShopRewardStepView  one step, locked, claimable (with its exclamation mark) or claimed; a claim
//       grants the step's rewards, flies them to the counters and then moves the track on a step;
//       FreeShopRewardStepViewTutorial ("Free", a tap), CurrencyShopRewardStepView ("Currency",
//       paid with coins), RewardedShopRewardStepView ("Rewarded", a watched ad), and
//       ShopRewardsTutorialStep (the walk-through's first step, which tells the walk-through when
//       its reward has landed);
//   ShopRewardsTimer  the countdown to the next day's track, which resets the track when the
//       countdown jumps up by an hour or more (local midnight passed with the game open).
//
// A view that took its claim away when its claim started gets it back with the next day's step,
// and a claim in a scene without reward flights still reaches the counters' copy of the inventory.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/SlowBehaviour.h"
#include "foundation/data/ConsumableData.h"
#include "gameplay/integration/ports/IRewardedButtonActions.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/shop_rewards/ShopRewards.h"

namespace platform {
class Button;
class GameObject;
class Image;
class UIText;
}  // namespace platform
namespace ombrix::data {
class PlayerData;
}
namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights
namespace ombrix::ui::texts {
class FloatingTextProvider;
}
namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers
namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}

namespace ombrix::store::shoprewards {

// What every step view is given; the flight, the popovers, the floating text, the watch-ad button
// and the attribution adapter may be absent in a scene without them.
struct ShopRewardStepServices {
    std::shared_ptr<ShopRewardsManager> manager;
    std::shared_ptr<ShopRewardsDataModel> model;
    std::shared_ptr<data::PlayerData> playerData;
    // The counters' copy of the inventory.
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<platform::SignalBus> signalBus;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
    std::shared_ptr<economy::flights::InOutController> floatInOutController;
    std::shared_ptr<economy::flights::InOutControllerReferences> references;
    std::shared_ptr<ui::popovers::PopoverProvider> popovers;
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingText;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyer;
};

class ShopRewardStepView : public platform::Component {
public:
    static constexpr const char* EarnSource = "ShopRewards";
    static constexpr const char* NoFlightLog = "Inoutlar game scene de yok";
    static constexpr int FlightLayerOrder = 20;

    ShopRewardStepView() = default;
    ShopRewardStepView(const ShopRewardStepView& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<const ShopRewardStepServices> services);
    void SetStepData(const ShopRewardsStepData& step);
    void OnDataChanged(const ShopRewardsDataModel& newData, const ShopRewardsDataModel& oldData);
    void OpenPopover();
    virtual void SetStepUI();
    virtual void UnlockRewardUI();
    virtual void ClaimReward() = 0;

    int32_t StepIndex = 0;
    std::shared_ptr<data::ConsumableData> StepConsumableRewards = std::make_shared<data::ConsumableData>();
    std::vector<int32_t> RewardIndexes;

    bool isTutorialStep = false;
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::GameObject> lockButton;
    platform::Ref<platform::GameObject> claimedButton;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardCount;
    platform::Sprite chestImage;
    platform::Ref<platform::GameObject> lockObject;
    platform::Ref<platform::Image> holeImage;
    platform::Sprite lockedHoleBackground;
    platform::Sprite unlockedHoleBackground;
    platform::Ref<platform::GameObject> exclamationMark;
    std::shared_ptr<const ui::popovers::PopoverUI> popoverPrefab;
    platform::Ref<platform::Button> popoverButton;
    platform::Ref<platform::Transform> popoverParent;

protected:
    void onDestroy() override;
    // Puts the claim (back) on the claim button, alone.
    void ArmClaim();
    void DropClaim();
    // The view has its services: a kind with a button of its own wires it here.
    virtual void OnServicesSet() {}
    // Commits the rewards, reports them with the kind and flies them; `landed` runs after the
    // track moved on. False when the inventory refused them.
    bool Grant(const std::string& kind, std::function<void()> landed = {});
    const ShopRewardStepServices* services() const { return services_.get(); }

private:
    std::shared_ptr<const ShopRewardStepServices> services_;
    platform::Connection changed_;
};

class FreeShopRewardStepViewTutorial final
    : public platform::Cloneable<FreeShopRewardStepViewTutorial, ShopRewardStepView> {
public:
    void ClaimReward() override;
};

class CurrencyShopRewardStepView final : public platform::Cloneable<CurrencyShopRewardStepView, ShopRewardStepView> {
public:
    static constexpr const char* NotEnoughCoinsKey = "NOT ENOUGH COINS";

    CurrencyShopRewardStepView() = default;
    CurrencyShopRewardStepView(const CurrencyShopRewardStepView& other);
    void onCloned(const platform::CloneMap& map) override;

    void SetStepUI() override;
    void UnlockRewardUI() override;
    void ClaimReward() override;
    int64_t GetVirtualCurrencyPrice() const;
    float GetVirtualCurrencyDiscount() const;

    platform::Ref<platform::UIText> currencyText;
    platform::Ref<platform::UIText> discountText;
    platform::Ref<platform::GameObject> discountBadge;
};

class RewardedShopRewardStepView final : public platform::Cloneable<RewardedShopRewardStepView, ShopRewardStepView>,
                                         public gameplay::integration::IRewardedButtonActions {
public:
    static constexpr const char* Tag = "ShopRewards";
    static constexpr const char* ShowEvent = "RewardedShow_ShopRewards";
    static constexpr const char* FailLog = "Shop rewards on rewarded fail";

    RewardedShopRewardStepView() = default;
    // A copy places the shared service on its own claim button when it gets its services.
    RewardedShopRewardStepView(const RewardedShopRewardStepView& other) : Cloneable(other) {}

    void ClaimReward() override;
    void OnRewardedSuccess() override;
    void OnRewardedFail() override;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController() const override {
        return rewardedButtonController_;
    }

protected:
    void OnServicesSet() override;

private:
    // The watch notice floats over the claim button, which wears the ads' look.
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController_;
    // A second watch while the first claim's reward is still flying would pay the step twice.
    bool claiming_ = false;
};

class ShopRewardsTutorialStep final : public platform::Cloneable<ShopRewardsTutorialStep, ShopRewardStepView> {
public:
    void ClaimReward() override;

    // Kept by a popup's template: each window copied from it constructs itself with them when it
    // is first enabled.
    std::shared_ptr<const ShopRewardStepServices> windowServices;

protected:
    void onEnable() override;
};

class ShopRewardsBanner final : public platform::Cloneable<ShopRewardsBanner> {
public:
    // Clones a step template under the layout group and gives it its services; null when it cannot.
    using Instantiate =
        std::function<platform::GameObject*(const platform::GameObject& original, platform::GameObject& parent)>;

    ShopRewardsBanner() = default;
    ShopRewardsBanner(const ShopRewardsBanner& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<ShopRewardsManager> manager, Instantiate instantiate);
    void InstantiateRewardsGroupByData();
    void ResetStepData();
    const std::vector<platform::Ref<ShopRewardStepView>>& Views() const { return views_; }

    platform::Ref<platform::GameObject> layoutGroup;
    std::shared_ptr<const platform::GameObject> freeGroup;
    std::shared_ptr<const platform::GameObject> videoGroup;
    std::shared_ptr<const platform::GameObject> currencyGroup;

protected:
    // A window copied from a popup's template keeps the template's track and instantiation and
    // listens for resets itself.
    void onEnable() override;
    // The first load may settle after the store opened: the row follows once it has steps.
    void update() override;

private:
    const platform::GameObject* GetShopRewardByType(const std::string& kind) const;
    void ListenForResets();

    std::shared_ptr<ShopRewardsManager> _manager;
    Instantiate instantiate_;
    std::vector<platform::Ref<ShopRewardStepView>> views_;
    platform::Connection reset_;
};

class ShopRewardsTimer final : public platform::Cloneable<ShopRewardsTimer, utilities::common::SlowBehaviour> {
public:
    static constexpr int64_t DayChangeJump = 3601;

    ShopRewardsTimer() = default;
    ShopRewardsTimer(const ShopRewardsTimer& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<ShopRewardsManager> manager, std::shared_ptr<platform::SignalBus> signalBus);
    void RefreshRemainingTime();
    void UpdateText(int64_t remaining);
    static std::string GetFormattedTimerString(int64_t seconds) {
        return shoprewards::GetFormattedTimerString(seconds);
    }

    platform::Ref<platform::UIText> text;

protected:
    void start() override;
    void SlowLateUpdate() override;

private:
    std::shared_ptr<ShopRewardsManager> _manager;
    platform::SignalSubscription paused_;
    int64_t remainingTime_ = 0;
};

}  // namespace ombrix::store::shoprewards
