#pragma once
// What each offer kind does once the player claims its purchase-complete popup: every popup
// closes; the traditional, growing and buy-one-get-two offers also slide the map to its main
// page (choose-one and pick-one-buy-all leave it where it is); on the map the bought package
// flies into the counters from the screen's centre on layer 20; after the growing and
// buy-one-get-two flights their popup opens again at the next step (the growing one then tells
// its steps the animation is done). Elsewhere than on the map nothing flies and nothing reopens.
// The package is the one the granting handler left in "CurrentInAppRewards"; without one, or
// without a flight, the claim only closes.
//
// The map scene's offer installer makes them with the scene, each listening to its kind until
// the scene's container disposes it.
#include <memory>

#include "foundation/data/DataCarrier.h"
#include "offers/views/OfferViews.h"

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights

namespace ombrix::offers {

class BuyOneGetTwoController;
class ChooseOneController;
class GrowingController;
class PickOneBuyAllController;
class TraditionalController;

using OfferRewardsCarrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

// The two flights the map scene hands every claim: the kinds fly the package with the default
// one; the float one is held for kinds whose rewards fly from their own popup.
struct OfferClaimFlight {
    std::shared_ptr<economy::flights::InOutController> defaultInOutController;
    std::shared_ptr<OfferRewardsCarrier> _currentInAppDataCarrier;
    std::shared_ptr<economy::flights::InOutControllerReferences> _controllerReferences;
    std::shared_ptr<economy::flights::InOutController> floatInOutController;
};

// The flight of the claimed package, with the kind's action when it lands.
class OfferKindClaimActions : public OffersAfterPurchaseCompletePopupClaimButtonClick {
public:
    OfferKindClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                          std::shared_ptr<offers::OfferSystemController> offerSystemController,
                          std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                          OfferClaimFlight flight, platform::Event<>& claimed);
    ~OfferKindClaimActions() override {
        *alive_ = false;
        Dispose();
    }

    void PlayInOut() override;
    void OpenPopup() override {}

protected:
    // Whether the flight's landing opens the popup again.
    virtual bool ReopensAfterFlight() const { return false; }

private:
    OfferClaimFlight flight_;
    // A flight that lands after the map scene went reopens nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TraditionalPackageAfterPurchaseCompleteClaimActions final : public OfferKindClaimActions {
public:
    TraditionalPackageAfterPurchaseCompleteClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                        std::shared_ptr<offers::OfferSystemController> system,
                                                        std::shared_ptr<ui::slider::ISliderMenuController> slider,
                                                        OfferClaimFlight flight,
                                                        std::shared_ptr<TraditionalController> traditionalController);

private:
    std::shared_ptr<TraditionalController> _traditionalController;
};

class PickOneBuyAllOfferAfterPurchaseCompleteClaimActions final : public OfferKindClaimActions {
public:
    PickOneBuyAllOfferAfterPurchaseCompleteClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                        std::shared_ptr<offers::OfferSystemController> system,
                                                        std::shared_ptr<ui::slider::ISliderMenuController> slider,
                                                        OfferClaimFlight flight,
                                                        std::shared_ptr<PickOneBuyAllController> controller);
    // The map stays on its page.
    void ClosePopup() override;

private:
    std::shared_ptr<PickOneBuyAllController> _PickOneBuyAllController;
};

class ChooseOneOfferAfterPurchaseCompleteClaimActions final : public OfferKindClaimActions {
public:
    ChooseOneOfferAfterPurchaseCompleteClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                    std::shared_ptr<offers::OfferSystemController> system,
                                                    std::shared_ptr<ui::slider::ISliderMenuController> slider,
                                                    OfferClaimFlight flight,
                                                    std::shared_ptr<ChooseOneController> controller);
    // The map stays on its page.
    void ClosePopup() override;

private:
    std::shared_ptr<ChooseOneController> _ChooseOneController;
};

class GrowingOfferAfterPurchaseCompleteClaimActions final : public OfferKindClaimActions {
public:
    GrowingOfferAfterPurchaseCompleteClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                  std::shared_ptr<offers::OfferSystemController> system,
                                                  std::shared_ptr<ui::slider::ISliderMenuController> slider,
                                                  OfferClaimFlight flight,
                                                  std::shared_ptr<GrowingController> controller);
    void OpenPopup() override;

protected:
    bool ReopensAfterFlight() const override { return true; }

private:
    std::shared_ptr<GrowingController> _growingController;
};

class BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions final : public OfferKindClaimActions {
public:
    BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                       std::shared_ptr<offers::OfferSystemController> system,
                                                       std::shared_ptr<ui::slider::ISliderMenuController> slider,
                                                       OfferClaimFlight flight,
                                                       std::shared_ptr<BuyOneGetTwoController> controller);
    void OpenPopup() override;

protected:
    bool ReopensAfterFlight() const override { return true; }

private:
    std::shared_ptr<BuyOneGetTwoController> _buyOneGetTwoController;
};

}  // namespace ombrix::offers
