#pragma once
// What the player sees of remove-ads and its campaign:
//   RemoveAdsBuyButtonListener / RemoveAdsCloseButtonListener  the lose road's "Popup_RemoveAds":
//       buy the remove-ads product (success swaps the popup for the purchase-complete popup,
//       whose close opens the retry popup; failure opens the failed popup), or close it for the
//       retry popup; a store that is not up shows "{0} $" with the default price and a tap opens
//       "Popup_NoConnection";
//   RemoveAdsCampaignButtonListener  the map button that opens "Popup_RemoveAdsCampaign";
//   RemoveAdsCampaignButtonTimer  the button's stage countdown, which rolls the campaign on to
//       its next stage the moment a stage runs out while it is on screen, hidden at the last stage;
//   RemoveAdsCampaignMapButtonController  shows the button to a player who has bought nothing, was
//       offered the campaign once, is at level 200 or below and is shown interstitials; any
//       purchase hides it at once;
//   RemoveAdsCampaignBuyButtonListener  the campaign popup's buy button, bound to the product the
//       popup's stage offers (IRemoveAdsCampaignProduct).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "store/campaigns/SceneSubscription.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
class UIText;
}  // namespace platform
namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::gameplay::loop {
class IInterstitialShowCondition;
}
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::store::campaigns {

class RemoveAdsCampaignController;
class RemoveAdsDataModel;

struct RemoveAdsPopupNames {
    static constexpr const char* RemoveAds = "Popup_RemoveAds";
    static constexpr const char* PurchaseComplete = "Popup_PurchaseCompleteSingle_Simple";
    static constexpr const char* PurchaseFailed = "Popup_PurchaseFailed";
    static constexpr const char* RetryLevel = "Popup_RetryLevel";
    static constexpr const char* Campaign = "Popup_RemoveAdsCampaign";
};

// The product the campaign popup offers in the current stage. The popup's own controller answers
// it, a component of the popup, so the buy button holds it as a scene handle that follows the
// popup's copy.
class IRemoveAdsCampaignProduct : public platform::Component {
public:
    // Null when the stage has no product in the catalog.
    virtual IAPStore::ProductPtr GetRemoveAdsCampaign() const = 0;
};

class RemoveAdsBuyButtonListener final
    : public platform::Cloneable<RemoveAdsBuyButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* FailedLog = "Remove ads purchase failed";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<IAPStore> iapController) {
        _popupManager = std::move(popupManager);
        _iapController = std::move(iapController);
    }
    void OnClickListener() override;

    IAPStore::ProductPtr removeAdsProduct;
    std::string purchaseCompletedPopup = RemoveAdsPopupNames::PurchaseComplete;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnPurchaseSucceeded(const IAPStore::ProductPtr& product);
    void OnPurchaseFailed(const IAPStore::ProductPtr& product);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<IAPStore> _iapController;
    SceneConnection succeeded_;
    SceneConnection failed_;
    SceneConnection popupClosed_;
};

class RemoveAdsCloseButtonListener final
    : public platform::Cloneable<RemoveAdsCloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class RemoveAdsCampaignButtonListener final
    : public platform::Cloneable<RemoveAdsCampaignButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

class RemoveAdsCampaignButtonTimer final : public platform::Cloneable<RemoveAdsCampaignButtonTimer> {
public:
    void Construct(std::shared_ptr<RemoveAdsCampaignController> controller, std::shared_ptr<RemoveAdsDataModel> model) {
        _removeAdsCampaignController = std::move(controller);
        _removeAdsDataModel = std::move(model);
    }
    void CanSetTimer();
    // One frame's countdown.
    void SetTimer();

    int32_t LastCampaignIndex = 3;
    // The seconds left at which a stage counts as run out.
    int64_t FirstCampaignIndex = 0;
    platform::Ref<platform::GameObject> timeGroup;
    platform::Ref<platform::UIText> timerText;

protected:
    void awake() override;
    void onEnable() override { CanSetTimer(); }
    void onCloned(const platform::CloneMap& map) override;

private:
    void update() override { SetTimer(); }

    std::shared_ptr<RemoveAdsCampaignController> _removeAdsCampaignController;
    std::shared_ptr<RemoveAdsDataModel> _removeAdsDataModel;
};

class RemoveAdsCampaignMapButtonController final : public platform::Cloneable<RemoveAdsCampaignMapButtonController> {
public:
    static constexpr const char* FailureFormat =
        "Exception on RemoveAdsCampaignMapButtonController OnPurchaseSuccess. {0}";

    void Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel, std::shared_ptr<IAPStore> iapController,
                   std::shared_ptr<RemoveAdsDataModel> removeAdsDataModel,
                   std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> showCondition) {
        _coreDataModel = std::move(coreDataModel);
        _iapController = std::move(iapController);
        _removeAdsDataModel = std::move(removeAdsDataModel);
        _showCondition = std::move(showCondition);
    }
    void OnPurchaseSuccess(const IAPStore::ProductPtr& product, double localizedPrice,
                           const std::string& isoCurrencyCode);
    // Whether the button is offered to the player now.
    bool IsOffered() const;

    int32_t MaxCampaignLevel = 200;
    platform::Ref<platform::GameObject> mapButton;

protected:
    void onEnable() override;
    void onDisable() override;
    void onCloned(const platform::CloneMap& map) override { mapButton = map.map(mapButton); }

private:
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<IAPStore> _iapController;
    std::shared_ptr<RemoveAdsDataModel> _removeAdsDataModel;
    std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> _showCondition;
    SceneConnection purchased_;
};

class RemoveAdsCampaignBuyButtonListener final
    : public platform::Cloneable<RemoveAdsCampaignBuyButtonListener, InAppBuyButtonListener> {
public:
    platform::Ref<const IRemoveAdsCampaignProduct> _removeAdsCampaignPopupController;

    void onCloned(const platform::CloneMap& map) override {
        InAppBuyButtonListener::onCloned(map);
        _removeAdsCampaignPopupController = map.map(_removeAdsCampaignPopupController);
    }

protected:
    void start() override;
};

}  // namespace ombrix::store::campaigns
