/*
 * Takes a tap on the pass's offers through to the store. The banner and the open button send their
 * analytics and bring up a purchase popup; the buy button then arms the purchase follow-up, stages
 * the analytics parameters and starts the purchase. Components get their services through
 * Construct and use them when they start, are enabled or are tapped, so Construct has to come
 * first. The bundle holds the popup stack weakly, and a tap that finds the stack gone opens
 * nothing.
 */
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"

#include <utility>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/audio/AudioController.h"
#include "foundation/utility/AppStateListeners.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

// The product carries only its id. The price query and the purchase are both made with it, so
// neither may count on another field being filled.
std::shared_ptr<store::IAPProduct> PassProduct(const BattlePassController& rules) {
    auto product = std::make_shared<store::IAPProduct>();
    product->ProductID = rules.ProductId();
    return product;
}

}  // namespace

// --- the buy button ------------------------------------------------------------------------------

void BattlePassBuyButtonListener::Construct(const BattlePassScreenServices& services, std::string source) {
    services_ = services;
    _source = std::move(source);
    // No stack yet: the template lives in the stack's own catalogue, and holding the stack there
    // would keep both alive for good. The window's copy takes it when it starts.
    store::InAppBuyButtonListener::Construct(nullptr, services.iapController);
}

void BattlePassBuyButtonListener::start() {
    // The window's copy holds the stack only while it lives; the template holds none.
    if (!PopupManager) PopupManager = services_.popupManager.lock();
    // Runs after the stack is taken, so the base class already has it during its own start.
    store::InAppBuyButtonListener::start();
    SetButton();
}

void BattlePassBuyButtonListener::SetButton() {
    if (services_.battlePassController) SetProduct(services_.battlePassController->ProductId());
}

void BattlePassBuyButtonListener::SetPriceTextViaLocalizedPrice() {
    // With the store, the rules or the label missing, the text already on the button stays.
    if (!IAPController || !services_.battlePassController || !priceText) return;
    priceText->text = IAPController->GetProductPriceString(*PassProduct(*services_.battlePassController));
}

void BattlePassBuyButtonListener::OnClickListener() {
    auto& rules = *services_.battlePassController;
    rules.SendClickEvent();
    // The source and the analytics parameters are set before the purchase is started, so they are
    // in place by the time the store answers. A follow-up that is already gone does not stop the
    // purchase.
    if (const auto handler = services_.successHandler.lock()) handler->SetSource(_source);
    using Lists = systems::analytics::analyticsevent::EventListsData;
    auto texts = std::make_shared<Lists::TextList>(
        Lists::TextList{{"popup_source", rules.PopupSource()}, {"FeatureType", FeatureType}});
    // The step is read at the tap, so the purchase is reported with the progress the player had at
    // that moment.
    auto longs = std::make_shared<Lists::LongList>(Lists::LongList{{"step", rules.GetCurrentStepTemp()}});
    ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(
        Lists(std::move(texts), std::move(longs), std::make_shared<Lists::DoubleList>()));
    if (IAPController && IAPController->IsInitialized()) {
        IAPController->OnPurchaseClicked(PassProduct(rules));
        return;
    }
    if (const auto popups = services_.popupManager.lock()) popups->OpenPopup(NoConnectionPopup, true);
}

// --- the price, the owned switch, the confirmation's sound ---------------------------------------

void BattlePassWritePrice::onEnable() {
    // Runs at each enabling, so a window opened again shows the store's price of that moment.
    if (!_text || !services_.iapController || !services_.battlePassController) return;
    _text->text = services_.iapController->GetProductPriceString(*PassProduct(*services_.battlePassController));
}

void BattlePassActivateButtonUI::onEnable() {
    // Without a data model the pass counts as not owned and the buy part shows. The two parts get
    // opposite flags, so they are not shown together.
    const bool owned = services_.battlePassDataModel && services_.battlePassDataModel->IsOwned();
    if (_activateButtonObject) _activateButtonObject->setActive(!owned);
    if (_activatedTextObject) _activatedTextObject->setActive(owned);
}

void BattlePassPurchaseScreenUI::onEnable() {
    if (services_.audioController) services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, PurchaseSound);
}

// --- the buttons that open the purchase ----------------------------------------------------------

void BattlePassOpenAdditivelyPurchasePopupButtonListener::OnClickListener() {
    services_.battlePassController->SendOpenEvent();
    if (const auto popups = services_.popupManager.lock())
        popups->OpenPopupAdditively(std::string(BattlePassPopupNames::PurchasePopup), true);
}

void BattlePassBannerButtonListener::OnClickListener() {
    auto& rules = *services_.battlePassController;
    // The sequence is started with the banner's own source before the open event is sent, so that
    // the event falls under it. Both happen even when the stack is gone and no popup can open.
    rules.StartEventSequence(_eventSource);
    rules.SendOpenEvent();
    const auto popups = services_.popupManager.lock();
    if (!popups) return;
    popups->OpenPopup(
        std::string(utility::SceneListener::IsActiveSceneGame() ? BattlePassPopupNames::PurchaseForPlayOnPopup
                                                                : BattlePassPopupNames::PurchasePopup),
        true);
}

void BattlePassBannerDestroyer::onEnable() {
    if (!services_.battlePassController) return;
    purchased_.connection = services_.battlePassController->OnBattlePassPurchased.connect([this] {
        // Let go before the object is destroyed, so the signal cannot call into a banner that no
        // longer exists.
        purchased_.connection.disconnect();
        gameObject().destroy();
    });
}

void BattlePassBannerDestroyer::onDisable() { purchased_.connection.disconnect(); }

void BattlePassCarouselPage::Dress(platform::GameObject& page, platform::GameObject& content,
                                   const std::string& eventSource) {
    // Without the rules the page stays a plain picture: the tap added below uses the controller
    // without a test.
    if (!services_.battlePassController) return;
    auto& tap = content.addComponent<BattlePassBannerButtonListener>();
    tap.Construct(services_, eventSource);
    // The base class needs its own call for the audio. It is named in full because the listener's
    // Construct, with other parameters, hides the inherited one.
    tap.ui::AbstractButtonListener::Construct(services_.audioController);
    page.addComponent<BattlePassBannerDestroyer>().Construct(services_);
}

}  // namespace ombrix::features::liveevents
