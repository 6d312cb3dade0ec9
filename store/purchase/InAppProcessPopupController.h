#pragma once
// The popups of every purchase, wherever it starts: "Popup_PurchaseProcessing" from the start,
// then "Popup_PurchaseFailed", or the purchase-complete popup of the product's kind and scene,
// which lists what the granting handler left in "CurrentInAppRewards". A success whose grant did
// not reach the saved inventory (the purchase service says so while the success is raised) is
// shown as a failure: the store keeps that purchase and delivers it again.
//
// The success routine, one popup operation after the other ("in the map": the active scene is
// "Map"; "swap A to B": close A, open B):
// 1. piggy bank: close the processing popup;
// 2. live-ops offer: in the map swap processing to "Popup_Offer_PurchaseComplete_Multiple"; else
//    close processing without showing what lies below, then swap "Screen_InApp" to
//    "Popup_PurchaseCompleteMultiple_Simple";
// 3. play-on banner, 4. life banner: swap processing to the banner's popup of the scene;
// 5. else close processing without showing what lies below, then swap "Screen_InApp" to the
//    single, package or endless-treasure popup of the scene, or only close "Screen_InApp" for a
//    kind without one (the battle pass). The stack closes "Screen_InApp" only when it is on top.
// A step that throws is logged and the topmost popup is closed, so no one is left behind the
// processing popup.
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/routine/Routine.h"
#include "store/IAPStore.h"

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::store {

class InAppProcessPopupController final : public platform::IDisposable {
public:
    static constexpr const char* ProcessingPopup = "Popup_PurchaseProcessing";
    static constexpr const char* FailedPopup = "Popup_PurchaseFailed";
    static constexpr const char* StoreScreen = "Screen_InApp";
    static constexpr const char* MapSceneName = "Map";
    static constexpr const char* _multiplePurchaseCompletePopupMap = "Popup_PurchaseCompleteMultiple_InOut";
    static constexpr const char* _singlePurchaseCompletePopupMap = "Popup_PurchaseCompleteSingle_InOut";
    static constexpr const char* _multiplePurchaseCompletePopupGame = "Popup_PurchaseCompleteMultiple_Simple";
    static constexpr const char* _singlePurchaseCompletePopupGame = "Popup_PurchaseCompleteSingle_Simple";
    static constexpr const char* _multipleEndlessTreasurePurchaseCompletePopup =
        "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple";
    static constexpr const char* _multipleOffersMapCompletePopup = "Popup_Offer_PurchaseComplete_Multiple";
    static constexpr const char* _multipleOffersGameCompletePopup = "Popup_PurchaseCompleteMultiple_Simple";
    static constexpr const char* _multiplePlayOnBannersGameCompletePopup =
        "Popup_Offer_Banner_PurchaseComplete_Simple_Multiple";
    static constexpr const char* _multiplePlayOnBannersMapCompletePopup =
        "Popup_Offer_Banner_PurchaseComplete_Inout_Multiple";
    static constexpr const char* _multipleBannerLifeGameCompletePopup =
        "Popup_Offer_Life_Banner_PurchaseComplete_Simple_Multiple";

    InAppProcessPopupController(std::shared_ptr<IAPStore> iapController,
                                std::shared_ptr<ui::popups::PopupManager> popupManager,
                                utilities::common::CoroutineRunner& coroutineRunner,
                                std::shared_ptr<data::PlayerData> uiPlayerData);
    void Dispose() override;

    void OnPurchaseStartAction();
    void OnPurchaseFailedAction(const IAPStore::ProductPtr& product, const std::string& failureMessage,
                                const std::string& receipt);
    void OnPurchaseSucceededAction(const IAPStore::ProductPtr& product, double price, const std::string& currencyCode);

private:
    platform::Routine WrapExceptionCor(IAPStore::ProductPtr product);
    void UnSubscribePurchaseEvents();

    std::shared_ptr<IAPStore> _iapController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    utilities::common::CoroutineRunner& _coroutineRunner;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    platform::Connection started_;
    platform::Connection succeeded_;
    platform::Connection failed_;
};

}  // namespace ombrix::store
