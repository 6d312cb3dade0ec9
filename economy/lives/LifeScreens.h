#pragma once
// The lives on screen: the top bar's widget, the button that opens the life shop, and the shop.
//
// The widget shows the on-screen copy's lives, or the unlimited icon and no count while
// unlimited lives run (the copy's own unlimited end), and the plus button with an interactable
// button only while lives are missing. It refreshes when made, on each change of the copy and
// each time its lives timer asks for fresh values.
//
// The shop (Popup_LifeShop) shows the persistent lives or the unlimited sprite, and offers one
// life for a rewarded ad only at 0 lives without unlimited time: the normal rewarded button,
// or the grey one while the rewarded life's cooldown runs. In a level it closes itself, once per
// opening, as soon as a life is there; on the map it stays open. A granted rewarded life flies
// into the lives target on the map (the only scene with flights) and closes the shop.
#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "economy/lives/ILifeBannerCampaign.h"
#include "economy/lives/IRewardedButtonController.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/RewardedAdLifeShop.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"
#include "ui/timers/ConsumableTimers.h"

namespace ombrix::economy::lives {

// A bus subscription that a cloned component does not share: the clone subscribes itself.
struct HeldSubscription {
    HeldSubscription() = default;
    HeldSubscription(const HeldSubscription&) {}
    HeldSubscription& operator=(const HeldSubscription&) { return *this; }
    platform::SignalSubscription subscription;
};

class ITopBarLife {
public:
    virtual ~ITopBarLife() = default;
    virtual void OpenPlusButton() = 0;
    virtual void ClosePlusButton() = 0;
    virtual void OpenSingleLifeText() = 0;
    virtual void CloseSingleLifeText() = 0;
    virtual void UpdateSingleLifeCount() = 0;
};

class LifeTopBarUI final : public platform::Cloneable<LifeTopBarUI>, public ITopBarLife {
public:
    void Construct(std::shared_ptr<LifeController> lifeController, std::shared_ptr<data::PlayerData> uiPlayerData) {
        _lifeController = std::move(lifeController);
        _uiPlayerData = std::move(uiPlayerData);
    }

    void UpdateUI();
    void OpenPlusButton() override;
    void ClosePlusButton() override;
    void OpenSingleLifeText() override;
    void CloseSingleLifeText() override;
    void UpdateSingleLifeCount() override;

    platform::Ref<platform::Image> lifeImage;
    platform::Ref<platform::UIText> lifeCountText;
    platform::Ref<platform::GameObject> plusButton;
    platform::Ref<platform::Button> button;
    platform::Sprite singleLifeIcon;
    platform::Sprite unlimitedLifeIcon;
    platform::Ref<ui::timers::EnergyTimer> _energyTimer;

protected:
    void start() override;
    void onDestroy() override;

private:
    bool IsUnlimited() const;
    int64_t UiLives() const;

    std::shared_ptr<LifeController> _lifeController;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    flights::HeldConnection inventoryChanged_;
    flights::HeldConnection timerAsks_;
};

class LifeBarButtonListener final : public platform::Cloneable<LifeBarButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* LifeShopPopup = "Popup_LifeShop";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<data::PlayerData> playerData) {
        _popupManager = std::move(popupManager);
        _playerData = std::move(playerData);
    }
    void OnClickListener() override;
    // Interactable only while the shop has something to sell; otherwise left as it is.
    void TryActivateButton() override;

private:
    bool CanRefill() const;

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<data::PlayerData> _playerData;
};

class LifeShopPopupUI final : public platform::Cloneable<LifeShopPopupUI> {
public:
    static constexpr const char* LifeShopPopup = "Popup_LifeShop";
    static constexpr const char* GameScene = "Game";

    void Construct(std::shared_ptr<data::PlayerData> uiPlayerData, std::shared_ptr<LifeController> lifeController,
                   std::shared_ptr<RewardedAdLifeShop> rewardedAdLifeShop,
                   std::shared_ptr<flights::InOutControllerReferences> inOutControllerReferences,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<ILifeBannerCampaign> rewardedCampaignSystemController,
                   std::shared_ptr<data::PlayerData> playerData);

    void SetUI();
    void ControlLifeShopPopupState();
    void AfterRewardedWatched();

    platform::Sprite singleLifeSprite;
    platform::Sprite unlimitedLifeSprite;
    platform::Ref<platform::GameObject> videoRewardButton;
    platform::Ref<platform::GameObject> greyVideoRewardButton;
    platform::Ref<platform::Image> lifeIconImage;
    platform::Ref<platform::UIText> lifeCountText;
    std::shared_ptr<flights::InOutController> defaultTInOutController;

    // A shop cloned from its popup's template shows on its own parts.
    void onCloned(const platform::CloneMap& map) override;

protected:
    void start() override { SetUI(); }
    void onEnable() override;
    void onDisable() override;

private:
    bool UiHasUnlimited() const;
    int64_t PersistentLives() const;
    bool CloseOnce();

    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<LifeController> _lifeController;
    std::shared_ptr<RewardedAdLifeShop> _rewardedAdLifeShop;
    std::shared_ptr<flights::InOutControllerReferences> _inOutControllerReferences;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ILifeBannerCampaign> _rewardedCampaignSystemController;
    std::shared_ptr<data::PlayerData> _playerData;
    bool _hasAlreadyClosedPopup = false;
    flights::HeldConnection inventoryChanged_;
    HeldSubscription watched_;
    HeldSubscription cooldownOver_;
};

}  // namespace ombrix::economy::lives
