#pragma once
// The rewarded campaign as the player sees it on the map:
//   RewardedCampaignPopupMapButtonController  shows the map button and starts its countdown
//       while the campaign is offered, hides both otherwise, asked again at each state signal;
//   RewardedCampaignMapButtonListener        the button's tap: "Popup_RewardedCampaign";
//   RewardedCampaignMapButtonBgInitializer / RewardedCampaignPopupBgInitializer  the campaign's
//       own background, placed under their parent at their first frame;
//   RewardedCampaignUI                       the popup: header, slogan (hidden for a blank key),
//       the reward in three groups, "popup_open"; on a watched ad the reward flies to the
//       counters and the flight's end tells the controller;
//   RewardedCampaignOnPopupOpenDataActions   each opening marks the popup shown and counts it;
//   RewardedCampaignButton                   the watch button: plays the ad tagged with the
//       campaign's description; paid out, it fires the watched signal and closes the popup,
//       failed, it closes the popup; with no ad ready the watch service shows its notice and
//       the popup stays;
//   CampaignSystemEventSender and RewardedCampaignSystemEventBehaviour  "popup_open" once an
//       opening, "popup_click" at each press of the watch button.
// A flight is started only for a reward the controller has granted: a refused grant ends the
// watched step at once instead, so nothing reaches the counters that the inventory did not get.
#include <memory>
#include <string>

#include "economy/flights/ConsumableVisuals.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/IAPStore.h"
#include "store/campaigns/SceneSubscription.h"
#include "store/screen/ContentControllers.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::data {
class ConsumableData;
class CoreDataModel;
}  // namespace ombrix::data
namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights
namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}
namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::gameplay::loop {
class AdsController;
}
namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}

namespace ombrix::store::campaigns {

class RewardedCampaignDataModel;
class RewardedCampaignSystemController;
struct RewardedCampaign;
struct UnlockableItemBase;
class RewardedWhileActiveDurationTimer;

inline constexpr const char* RewardedCampaignPopup = "Popup_RewardedCampaign";

class RewardedCampaignMapButtonListener final
    : public platform::Cloneable<RewardedCampaignMapButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

class RewardedCampaignPopupMapButtonController final
    : public platform::Cloneable<RewardedCampaignPopupMapButtonController> {
public:
    void Construct(std::shared_ptr<RewardedCampaignSystemController> controller,
                   std::shared_ptr<platform::SignalBus> signalBus) {
        _rewardedCampaignSystemController = std::move(controller);
        _signalBus = std::move(signalBus);
    }
    void ControlCurrentIAPCampaignState();
    void StartWhileActiveTimer();
    void CloseMapButton();

    platform::Ref<RewardedWhileActiveDurationTimer> activeTimer;
    platform::Ref<platform::GameObject> mapButtonObject;

protected:
    void onEnable() override;
    void onDisable() override { state_.unsubscribe(); }
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<RewardedCampaignSystemController> _rewardedCampaignSystemController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    SceneSubscription state_;
};

class CampaignAbstractBgInitializer : public platform::Component {
public:
    platform::Ref<platform::GameObject> parentBackgroundTransform;
    // Places the background's picture under the parent, once.
    void InitBackground();

protected:
    void start() override { InitBackground(); }
    void onCloned(const platform::CloneMap& map) override {
        parentBackgroundTransform = map.map(parentBackgroundTransform);
    }
    // The sprite name of the background; empty for none.
    virtual std::string GetCurrentBackGround() const = 0;
};

class RewardedCampaignAbstractBgInitializer : public CampaignAbstractBgInitializer {
public:
    void Construct(std::shared_ptr<RewardedCampaignSystemController> controller) {
        rewardedCampaignSystemController = std::move(controller);
    }

protected:
    std::shared_ptr<RewardedCampaignSystemController> rewardedCampaignSystemController;
};

class RewardedCampaignMapButtonBgInitializer final
    : public platform::Cloneable<RewardedCampaignMapButtonBgInitializer, RewardedCampaignAbstractBgInitializer> {
protected:
    std::string GetCurrentBackGround() const override;
};

class RewardedCampaignPopupBgInitializer final
    : public platform::Cloneable<RewardedCampaignPopupBgInitializer, RewardedCampaignAbstractBgInitializer> {
protected:
    std::string GetCurrentBackGround() const override;
};

class CampaignSystemEventSender {
public:
    CampaignSystemEventSender(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                              std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> fireBaseEvent)
        : _coreDataModel(std::move(coreDataModel)), _fireBaseEvent(std::move(fireBaseEvent)) {}
    void PopupOpenEvent(const std::string& popupType, const std::string& itemId, const std::string& itemName);
    void PopupClickEvent(const std::string& popupType, const std::string& itemId, const std::string& itemName);

private:
    void SendPopupEvent(const std::string& eventName, const std::string& popupType, const std::string& itemId,
                        const std::string& itemName);

    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _fireBaseEvent;
};

class CampaignSystemEventBehaviour : public platform::Component {
public:
    void Construct(std::shared_ptr<CampaignSystemEventSender> sender) {
        _campaignSystemEventSender = std::move(sender);
    }
    // Sends the opening now and arms one more click report on the button.
    void PopupOpenActions(const IAPProduct* package, const std::string& itemName);

    platform::Ref<platform::Button> clickButton;

protected:
    virtual void SendOnPopupOpenEvent(const IAPProduct* package, const std::string& itemName) = 0;
    virtual void SendOnPopupClickEvent(const IAPProduct* package, const std::string& itemName) = 0;
    void onCloned(const platform::CloneMap& map) override { clickButton = map.map(clickButton); }

    std::shared_ptr<CampaignSystemEventSender> _campaignSystemEventSender;
};

class RewardedCampaignSystemEventBehaviour final
    : public platform::Cloneable<RewardedCampaignSystemEventBehaviour, CampaignSystemEventBehaviour> {
public:
    static constexpr const char* PopupType = "campaign_rewarded";

protected:
    void SendOnPopupOpenEvent(const IAPProduct* package, const std::string& itemName) override;
    void SendOnPopupClickEvent(const IAPProduct* package, const std::string& itemName) override;
};

class RewardedCampaignUI final : public platform::Cloneable<RewardedCampaignUI> {
public:
    struct Services {
        std::shared_ptr<RewardedCampaignSystemController> controller;
        std::shared_ptr<platform::SignalBus> signalBus;
        std::shared_ptr<economy::flights::InOutControllerReferences> references;
        std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;
        std::shared_ptr<economy::flights::InOutController> tapToClaimInOutController;
    };
    // The flight's layer, under the popups.
    static constexpr int kFlightLayerOrder = -1;

    void Construct(Services services) { s_ = std::move(services); }

    void SetPackageUIContent();
    void SetRewardedCampaignHeaderText(const std::string& key);
    void SetRewardedCampaignSloganText(const std::string& key);
    void ControlRewardedCampaignState();
    economy::flights::VisualTexts GetLifeAndCoinData();
    economy::flights::VisualTexts GetBottomBoosterData();
    economy::flights::VisualTexts GetPowerUpsData();

    std::shared_ptr<data::ConsumableData> consumableData;
    platform::Ref<platform::UIText> sloganText;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<CampaignSystemEventBehaviour> eventBehaviour;

protected:
    void onEnable() override;
    void onDisable() override { watched_.unsubscribe(); }
    void start() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    const data::ConsumableData* Reward();

    Services s_;
    SceneSubscription watched_;
};

using RewardedCampaignContentControllerAbstract = ContentControllerAbstract<RewardedCampaignUI>;

// Coins, then unlimited lives.
class RewardedCampaignFirstContentController final
    : public platform::Cloneable<RewardedCampaignFirstContentController, RewardedCampaignContentControllerAbstract> {
protected:
    void start() override;
};

// The in-level boosters, "x" and the count.
class RewardedCampaignSecondContentController final
    : public platform::Cloneable<RewardedCampaignSecondContentController, RewardedCampaignContentControllerAbstract> {
protected:
    void start() override;
};

// The unlimited pre-level power-ups.
class RewardedCampaignThirdContentController final
    : public platform::Cloneable<RewardedCampaignThirdContentController, RewardedCampaignContentControllerAbstract> {
protected:
    void start() override;
};

class RewardedCampaignOnPopupOpenDataActions final
    : public platform::Cloneable<RewardedCampaignOnPopupOpenDataActions> {
public:
    void Construct(std::shared_ptr<RewardedCampaignDataModel> model) { _rewardedCampaignDataModel = std::move(model); }

protected:
    void onEnable() override;

private:
    std::shared_ptr<RewardedCampaignDataModel> _rewardedCampaignDataModel;
};

class RewardedCampaignButton final : public platform::Cloneable<RewardedCampaignButton> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<RewardedCampaignSystemController> controller,
                   std::shared_ptr<platform::SignalBus> signalBus);
    // The ads service and the connection of the watch service it makes when it starts; without
    // them it uses the one set.
    void ConstructWatch(std::shared_ptr<gameplay::loop::AdsController> ads,
                        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
        ads_ = std::move(ads);
        connection_ = std::move(connection);
    }
    void OnClickListener();
    void OnRewardedSuccess();
    void OnRewardedFail();
    void ClosePopup();

    platform::Ref<platform::Button> claimButton;
    // Where the watch service's notice shows.
    platform::Ref<platform::UIText> noticeText;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController;

protected:
    void start() override;
    void onCloned(const platform::CloneMap& map) override {
        claimButton = map.map(claimButton);
        noticeText = map.map(noticeText);
        alive_ = std::make_shared<bool>(true);
    }

private:
    std::shared_ptr<gameplay::loop::AdsController> ads_;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection_;
    // An ad's answer that comes after the popup is gone finds this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<RewardedCampaignSystemController> _rewardedCampaignSystemController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::string _rewardedAdTag;
};

inline constexpr const char* RewardedCampaignTestPopup = "Popup_RewardedCampaign_Test";
// The campaigns the developer tools offer to test, in their order.
inline constexpr const char* RewardedCampaignTestNames[] = {"CampaignMorning",         "CampaignAfternoon",
                                                            "CampaignNight",           "CampaignNewWeek",
                                                            "CampaignMondayAfternoon", "CampaignMondayNight"};

// The testers' popup: any campaign of the record by the controller's CampaignPopupTestName,
// whatever the day and hour; its watched ad grants that campaign's reward without touching the
// campaign's saved state. A name the record lacks shows and grants nothing.
class RewardedCampaignTestUI final : public platform::Cloneable<RewardedCampaignTestUI> {
public:
    struct Services {
        std::shared_ptr<RewardedCampaignSystemController> controller;
        std::shared_ptr<economy::flights::InOutControllerReferences> references;
        std::shared_ptr<platform::SignalBus> signalBus;
        std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;
        std::shared_ptr<economy::flights::InOutController> tapToClaimInOutController;
    };
    static constexpr int kFlightLayerOrder = 20;

    void Construct(Services services) { s_ = std::move(services); }
    void SetPackageUIContent();
    void ControlRewardedCampaignState();
    // The campaign shown; null when the record has no campaign of the test name.
    const UnlockableItemBase* Campaign() const;

    std::shared_ptr<data::ConsumableData> consumableData;
    platform::Ref<platform::UIText> sloganText;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::GameObject> parentBackgroundTransform;

protected:
    void onEnable() override;
    void onDisable() override { watched_.unsubscribe(); }
    void start() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    Services s_;
    std::shared_ptr<const RewardedCampaign> _currentRewardedCampaign;
    SceneSubscription watched_;
};

class RewardedCampaignTestButton final : public platform::Cloneable<RewardedCampaignTestButton> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<platform::SignalBus> signalBus) {
        _popupManager = std::move(popupManager);
        _signalBus = std::move(signalBus);
    }
    void OnClickListener();
    void OnRewardedSuccess();
    void OnRewardedFail() { ClosePopup(); }
    void ClosePopup();

    platform::Ref<platform::Button> claimButton;
    platform::Ref<RewardedCampaignTestUI> _currentRewardedCampaign;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController;

protected:
    void start() override;
    void onCloned(const platform::CloneMap& map) override {
        claimButton = map.map(claimButton);
        _currentRewardedCampaign = map.map(_currentRewardedCampaign);
        alive_ = std::make_shared<bool>(true);
    }

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::store::campaigns
