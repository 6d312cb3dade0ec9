#pragma once
// The pieces every offer popup and map button is made of. They reach the offer logic only through
// the offer system and the active offer it hands out:
//   OfferPackageDurationTimer   counts the active offer down once a second, broadcasts the text
//                               ("00:00:03" ... "00:00:00") and ends the offer on the tick that
//                               shows zero; an offer already past its end ends at once, silently.
//                               An offer the player may not be shown yet (below its level gate)
//                               broadcasts nothing while time is left.
//   OfferTimerBehaviour         a label that shows the active offer's time at enable and every
//                               broadcast after it.
//   OffersMapButtonListener     the map button: the active offer's popup with the source "map".
//   OffersBuyButtonListener     the base of each package's buy button: the click report, then
//                               "Popup_NoConnection" while the store is down, else the purchase
//                               of the offer's own package.
//   OffersPurchaseCompleteButtonListener  the claim of the offer purchase-complete popup.
//   OffersAfterPurchaseCompletePopupClaimButtonClick  what a kind does after that claim: close
//                               the popups and slide the map to its main page, then (on the map
//                               only) the kind's own fly-in.
// An offer that ends while one of these is on screen leaves them with no active offer: they then
// do nothing, say so once in the log, and never start a purchase.
#include <cstdint>
#include <memory>
#include <string>

#include "offers/system/OfferRecords.h"
#include "offers/system/OffersSystemTimerBase.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/di/Lifecycle.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "store/InAppBuyButtonListener.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::ui::slider {
class ISliderMenuController;
}  // namespace ombrix::ui::slider

namespace ombrix::offers {

class IOfferController;
class OfferSystemController;

struct OfferMapButtonParts {
    static constexpr const char* Timer = "Timer";
    // Makes the badge a button that opens the active offer's popup, with the offer's countdown
    // under it; the services come when the map instantiates the badge.
    static void AddTo(platform::GameObject& badge);
    // Lets the scene's container inject the badge's listener and label.
    static void Register(platform::DiContainer& sceneContainer);
};

// The active offer, or null with one log line per view and reason.
IOfferController* ActiveOfferOrLog(const std::shared_ptr<OfferSystemController>& system, bool& logged,
                                   const char* view);

class OfferPackageDurationTimer final : public platform::Cloneable<OfferPackageDurationTimer, OffersSystemTimerBase> {
public:
    OfferPackageDurationTimer() = default;
    // A copy counts nothing until it is constructed.
    OfferPackageDurationTimer(const OfferPackageDurationTimer& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<OfferSystemController> offersSystemController);

    void GetValues() override;
    void UpdateText(int64_t remaining) override;
    void OnTimerFinishActions() override;

protected:
    void onDestroy() override { availability_.disconnect(); }

private:
    std::shared_ptr<OfferSystemController> _offersSystemController;
    platform::Connection availability_;
    bool loggedNoOffer_ = false;
};

class OfferTimerBehaviour final : public platform::Cloneable<OfferTimerBehaviour> {
public:
    OfferTimerBehaviour() = default;
    OfferTimerBehaviour(const OfferTimerBehaviour& other)
        : Cloneable(other), _timerText(other._timerText), _offersSystemController(other._offersSystemController) {}

    void Construct(std::shared_ptr<OfferSystemController> offersSystemController) {
        _offersSystemController = std::move(offersSystemController);
    }
    void InitTimer();
    void UpdateText(const std::string& text);

    platform::Ref<platform::UIText> _timerText;

protected:
    void onCloned(const platform::CloneMap& map) override { _timerText = map.map(_timerText); }
    void onEnable() override;
    void onDisable() override { changed_.disconnect(); }

private:
    std::shared_ptr<OfferSystemController> _offersSystemController;
    platform::Connection changed_;
    bool loggedNoOffer_ = false;
};

class OffersMapButtonListener final : public platform::Cloneable<OffersMapButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* MapSource = "map";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<OfferSystemController> offerSystemController) {
        _popupManager = std::move(popupManager);
        _offerSystemController = std::move(offerSystemController);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<OfferSystemController> _offerSystemController;
    bool loggedNoOffer_ = false;
};

class OffersPurchaseCompleteButtonListener final
    : public platform::Cloneable<OffersPurchaseCompleteButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::shared_ptr<OfferSystemController> _offerSystemController;
};

// The buy button of a one-time offer: its product is the catalogue's, set with the popup, and it
// binds it with the product's own default price each time it is enabled (so a product changed in
// between shows its new price); a tap is the store button's, with no offer analytics.
class OneTimeOfferBuyButtonListener final
    : public platform::Cloneable<OneTimeOfferBuyButtonListener, store::InAppBuyButtonListener> {
public:
    std::shared_ptr<const store::IAPProduct> productData;

protected:
    void onEnable() override {
        if (productData) SetProduct(productData, productData->DefaultPrice);
    }
};

// A kind's buy button sets `_product` and `productID` (the offer's package, not the store
// catalogue's product the base binds by id) and then SetProduct(productID) to show its price.
class OffersBuyButtonListener : public store::InAppBuyButtonListener {
public:
    void Construct(std::shared_ptr<OfferSystemController> offerSystemController) {
        OfferSystemController = std::move(offerSystemController);
    }
    void OnClickListener() override;
    void SetPriceTextViaLocalizedPrice() override;
    void OnPurchaseClicked();
    virtual void SendPopupClickEvent();
    void SetEventAnalyticAdditionalParameters();
    // The analytics source of the active offer's popup; empty with none.
    std::string Source() const;

    std::shared_ptr<offers::OfferSystemController> OfferSystemController;

protected:
    // Deliberately the same names as the base's: the purchase and the localized price use the
    // offer's package, the default price text uses the base's catalogue entry.
    std::shared_ptr<IAPOffersProduct> _product;
    std::string productID;
    bool loggedNoOffer_ = false;
};

// One per kind, made by the map scene's container, which disposes it (it stops listening) when
// the scene ends.
class OffersAfterPurchaseCompletePopupClaimButtonClick : public platform::IDisposable {
public:
    static constexpr int MainPage = 1;

    OffersAfterPurchaseCompletePopupClaimButtonClick(
        std::shared_ptr<ui::popups::PopupManager> popupManager,
        std::shared_ptr<offers::OfferSystemController> offerSystemController,
        std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController);
    ~OffersAfterPurchaseCompletePopupClaimButtonClick() override = default;
    OffersAfterPurchaseCompletePopupClaimButtonClick(const OffersAfterPurchaseCompletePopupClaimButtonClick&) = delete;
    OffersAfterPurchaseCompletePopupClaimButtonClick& operator=(
        const OffersAfterPurchaseCompletePopupClaimButtonClick&) = delete;

    void StartActions();
    virtual void ClosePopup();
    virtual void PlayInOut() = 0;
    virtual void OpenPopup() = 0;
    void Dispose() override { claimed_.disconnect(); }

protected:
    // Subscribes StartActions to the kind's claim event.
    void ListenTo(platform::Event<>& claimed);

    std::shared_ptr<ui::popups::PopupManager> PopupManager;
    std::shared_ptr<offers::OfferSystemController> OfferSystemController;
    std::shared_ptr<ui::slider::ISliderMenuController> _sliderMenuController;

private:
    platform::Connection claimed_;
};

}  // namespace ombrix::offers
