/*
 * Handles taps on the path's free and paid steps and the return to the path after a purchase. Both
 * buttons ask the shared step state first, and a step that isn't available answers with a text and
 * a shaking lock. A free claim pays into the inventory, moves the progress on and then reports the
 * offer as claimed. A paid tap only hands the product to the store; once the purchase-complete
 * popup is claimed, the last class closes the top popup and sends the same report after a delay.
 * The step's product or rewards must be set before a tap can claim them.
 */
#include "offers/views/EnchantedPathButtons.h"

#include <exception>
#include <utility>

#include "foundation/audio/AudioController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersSourceHelpers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/tween/TweenManager.h"
#include "store/IAPStore.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::offers {

namespace {

// Click events and purchase analytics both take their source from here, so they name the same one.
std::string PathSource(const EnchantedPathController& controller) {
    return OffersSourceHelpers::GetOffersSource(controller.Source(), EnchantedPathController::OfferType);
}

}  // namespace

void EnchantedPathStepButtonState::ShowText(const EnchantedPathButtonServices& services, const char* key) const {
    const std::string text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
    platform::Log::info(std::string("EnchantedPath | ") + text);
    if (services.floatingTextProvider)
        services.floatingTextProvider->GenerateText(text, nullptr, animationTextPosition.get());
}

void EnchantedPathStepButtonState::CannotBeCollectedActions(const EnchantedPathButtonServices& services) const {
    ShowText(services, EnchantedPathTexts::CAN_NOT_COLLECT);
    // The text above appears in either case, but a lock hidden in the scene neither sounds nor
    // shakes. With no parent set, the method goes on and tries both.
    if (lockObjectAnimationParent && !lockObjectAnimationParent->activeInHierarchy()) return;
    if (services.audioController)
        services.audioController->PlayOneShot(EnchantedPathTexts::SoundBank, EnchantedPathTexts::PadlockWobble);
    if (auto* lock = lockObjectAnimator.get()) lock->SetTrigger(EnchantedPathTexts::LockShake);
}

// --- free --------------------------------------------------------------------------------------

void EnchantedPathFreeButtonListener::SetEndlessTreasureStepDataModel(const EnchantedPathOfferTierModel& step) {
    _consumableData = step.ConsumableData;
}

void EnchantedPathFreeButtonListener::OnClickListener() {
    if (!services_.enchantedPathController) return;
    if (!state._availableToClaim) {
        state.CannotBeCollectedActions(services_);
        return;
    }
    ClaimTreasureRewards();
}

// Goes past the availability check that a tap makes, so the caller has to know that the step can
// be claimed.
void EnchantedPathFreeButtonListener::ClaimRewards() {
    if (services_.enchantedPathController) ClaimTreasureRewards();
}

void EnchantedPathFreeButtonListener::SendPopupClickEvent() {
    if (const auto& controller = services_.enchantedPathController)
        controller->SendPopupClickEvent(PathSource(*controller), "");
}

void EnchantedPathFreeButtonListener::ClaimTreasureRewards() {
    // Closed before the transaction, so a further tap gets the locked answer instead of a second
    // grant. Only a refusal opens the step again.
    state._availableToClaim = false;
    if (auto* button = Button()) button->interactable = false;
    // Sent before the outcome is known, so a refused claim also counts as a click.
    SendPopupClickEvent();
    auto& controller = *services_.enchantedPathController;
    // Missing player data or a step without rewards counts as a refusal. After this test a paid
    // claim is sure to have a package, which the earnings report below dereferences unchecked.
    const bool paid = services_.playerData && _consumableData &&
                      data::Transaction<data::ConsumableData>(*services_.playerData->consumableData())
                          .AddThenCommit(*_consumableData);
    if (!paid) {
        platform::Log::error(data::transactionFailedLine("EnchantedPathFreeButtonListener", "ClaimTreasureRewards"));
        // Refused: the step stays the current one and may be tried again.
        state._availableToClaim = true;
        if (auto* button = Button()) button->interactable = true;
        return;
    }
    controller.SendEarnVirtualCurrency(*_consumableData);
    const auto& model = controller.model();
    // The progress moves before the claim is announced: going from 2 to 3, a listener that reads
    // the model during the event already finds 3.
    model->SetCurrentStepProgress(model->CurrentStepProgress() + 1);
    if (services_.offerSystemController) services_.offerSystemController->OnOnOfferClaimed();
}

// --- paid --------------------------------------------------------------------------------------

void EnchantedPathIAPButtonListener::Construct(EnchantedPathButtonServices services) {
    services_ = std::move(services);
    // The parts are read from the member because the parameter has just been moved from. Each base
    // keeps its own share of the services, so all three need their call.
    ui::AbstractButtonListener::Construct(services_.audioController);
    store::InAppBuyButtonListener::Construct(services_.popups, services_.store);
    OffersBuyButtonListener::Construct(services_.offerSystemController);
}

void EnchantedPathIAPButtonListener::SetEnchantedPathStepDataModel(int tierLevel) {
    const auto& controller = services_.enchantedPathController;
    // Without a controller or a product the id becomes empty and is still passed on, so the button
    // doesn't keep the product of an earlier step.
    _product = controller ? controller->converter()->GetOfferProduct(tierLevel) : nullptr;
    productID = _product ? _product->ProductID : std::string();
    SetProduct(productID);
}

void EnchantedPathIAPButtonListener::SendPopupClickEvent() {
    if (const auto& controller = services_.enchantedPathController)
        controller->SendPopupClickEvent(PathSource(*controller), "");
}

void EnchantedPathIAPButtonListener::OnClickListener() {
    if (!services_.enchantedPathController) return;
    if (!state._availableToClaim) {
        state.CannotBeCollectedActions(services_);
        return;
    }
    // Unlike a free claim, this leaves the state and the button as they are, so the step can be
    // tapped again if the purchase doesn't go through.
    BuyInApp();
}

void EnchantedPathIAPButtonListener::BuyInApp() {
    try {
        // With no connection checker the player counts as online and the purchase goes ahead.
        const bool online = !services_.connection || services_.connection->CanConnect();
        if (!online) {
            state.ShowText(services_, EnchantedPathTexts::NO_INTERNET);
            return;
        }
        if (!IAPController) {
            platform::Log::warning("EnchantedPathIAPButtonListener | no store: no purchase");
            return;
        }
        auto& controller = *services_.enchantedPathController;
        // The contents follow the model's inner tier at the moment of the tap, while the product
        // id dates from the last SetEnchantedPathStepDataModel call; the two belong together as
        // long as both tiers are the same.
        const auto package = controller.converter()->GetOfferProduct(controller.model()->CurrentInnerTier());
        if (!package) {
            platform::Log::warning("EnchantedPathIAPButtonListener | the inner tier has no product: no purchase");
            return;
        }
        // Set before the store is called, so the source is already in place when the purchase
        // starts.
        controller.SetEventAnalyticAdditionalParameters(PathSource(controller));
        IAPController->OnPurchaseClicked(productID, package->ConsumableDataPackage);
        // Reached only once the store has taken the call: a tap that ends offline, without a store
        // or in an exception sends no click event.
        SendPopupClickEvent();
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Exception on EnchantedPathIAPButtonListener BuyInApp. ") + error.what());
    }
}

// --- after the purchase-complete claim -----------------------------------------------------------

EnchantedPathAfterPurchaseCompleteClaimActions::EnchantedPathAfterPurchaseCompleteClaimActions(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<offers::OfferSystemController> offerSystemController,
    std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
    std::shared_ptr<EnchantedPathController> enchantedPathController, OfferClaimFlight flight)
    : OffersAfterPurchaseCompletePopupClaimButtonClick(std::move(popupManager), std::move(offerSystemController),
                                                       std::move(sliderMenuController)),
      _enchantedPathController(std::move(enchantedPathController)),
      flight_(std::move(flight)) {
    // The controller is required here, as it is dereferenced without a check. The member is used
    // because the parameter was moved from in the initializer list.
    ListenTo(_enchantedPathController->OnEnchantedPathPurchaseCompletePopupClaimButtonClick);
}

void EnchantedPathAfterPurchaseCompleteClaimActions::ClosePopup() {
    // Closes whichever popup is on top. With none open, or no manager, the wait still starts and
    // the claim is still reported.
    if (PopupManager)
        if (const auto top = PopupManager->ActivePopup()) PopupManager->ClosePopup(top);
    WaitForReOpenPopup();
}

void EnchantedPathAfterPurchaseCompleteClaimActions::WaitForReOpenPopup() {
    // The wait holds the offer system, not this object: a scene that goes within the wait still
    // hears the claim, which then finds no popup listening.
    auto clock = std::make_shared<float>(0.0f);
    // The tween serves as a timer: its value runs from 0 to 1 but drives nothing, and only its
    // completion counts. Both lambdas share the clock, which keeps it alive after this method
    // returns.
    auto wait = platform::TweenManager::main().to<float>(
        [clock] { return *clock; }, [clock](const float& value) { *clock = value; }, 1.0f, ReOpenDelaySeconds);
    wait->onComplete([system = OfferSystemController] {
        if (system) system->OnOnOfferClaimed();
    });
}

// Sends the report that the wait would send, but at once; the popup itself is not opened here.
void EnchantedPathAfterPurchaseCompleteClaimActions::OpenPopup() {
    if (OfferSystemController) OfferSystemController->OnOnOfferClaimed();
}

}  // namespace ombrix::offers
