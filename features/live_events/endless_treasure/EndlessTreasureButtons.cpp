/*
 * Turns taps on the chain popup's step buttons, the purchase-complete button and the map button
 * into pay-outs, ads, purchases and popup openings. Free and rewarded steps end in one shared
 * pay-out that commits the rewards, reports them and moves the progress, while the paid step only
 * hands a request to the store. Each step listener keeps its step and claimable flag in the same
 * state struct, and a tap while the flag is down leads to the refusal reaction. The step listeners
 * need their services first: until a system controller is set, their tap handlers return without
 * doing anything.
 */
#include "features/live_events/endless_treasure/EndlessTreasureButtons.h"

#include <exception>
#include <utility>

#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/base/Log.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;

// Accepts null, so a step without an assigned button can still be claimed.
void TreasureButtonOff(platform::Button* button) {
    if (button) button->interactable = false;
}

}  // namespace

void EndlessTreasureStepButtonState::ShowText(const EndlessTreasureButtonServices& services, const char* key) const {
    const std::string text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
    // Logged before the provider is checked, so the text leaves a trace even when nothing can
    // float it.
    platform::Log::info(std::string("EndlessTreasure | ") + text);
    if (services.texts) services.texts->GenerateText(text, nullptr, animationTextPosition.get());
}

void EndlessTreasureStepButtonState::CannotBeCollected(const EndlessTreasureButtonServices& services) const {
    ShowText(services, EndlessTreasureTexts::CannotBeCollected);
    // A padlock whose parent is hidden gets the text only, without sound or shake. A parent that
    // is not assigned does not count as hidden.
    if (lockObjectAnimationParent && !lockObjectAnimationParent->activeInHierarchy()) return;
    if (services.audio)
        services.audio->PlayOneShot(EndlessTreasureTexts::SoundBank, EndlessTreasureTexts::PadlockWobble);
    if (auto* lock = lockObjectAnimator.get()) lock->SetTrigger(EndlessTreasureTexts::LockShake);
}

// The system controller must be set, as it is dereferenced unchecked. The commit comes first
// because everything after it reports or builds on rewards the player already has.
bool EndlessTreasureClaims::Pay(const EndlessTreasureButtonServices& services, const data::ConsumableData& rewards,
                                const char* rewardType, bool watched) {
    auto& rules = *services.systemController;
    // Missing player data is handled like a refused commit: one log line and false, before any
    // signal or progress change, so the caller can offer the step again.
    if (!services.playerData ||
        !data::Transaction<data::ConsumableData>(*services.playerData->consumableData()).AddThenCommit(rewards)) {
        platform::Log::error(data::transactionFailedLine("EndlessTreasure", "ClaimTreasureRewards"));
        return false;
    }
    auto& model = rules.Model();
    if (services.signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = EndlessTreasureTexts::RewardSource;
        earned.ConsumableData = rewards.Copy();
        // The reported step counts from one and is read before the progress moves: with a progress
        // of 4 the signal says step 5, and only then does the progress become 5.
        earned.EventListsData = std::make_shared<EventListsData>(
            std::make_shared<EventListsData::TextList>(EventListsData::TextList{
                {"RewardType", rewardType}, {"FeatureType", rules.Chain().GetActiveTreasureKey()}}),
            std::make_shared<EventListsData::LongList>(
                EventListsData::LongList{{"RewardStep", model.CurrentStepProgress() + 1}}),
            std::make_shared<EventListsData::DoubleList>());
        services.signalBus->Fire(earned);
    }
    // Set while the claimed step is still the current one, so it has to stay ahead of the progress
    // change.
    if (watched) model.SetCurrentRewardedStepWatched(true);
    model.SetCurrentStepProgress(model.CurrentStepProgress() + 1);
    // Comes last, so the controller works with the progress already advanced.
    rules.AfterEndlessTreasureStepClaimed();
    return true;
}

// --- free ------------------------------------------------------------------------------------

void FreeTreasureButtonListener::SetOnClickListener(bool availableToClaim) {
    state.availableToClaim = availableToClaim;
}

void FreeTreasureButtonListener::OnClickListener() {
    if (!services_.systemController) return;
    if (!state.availableToClaim) {
        state.CannotBeCollected(services_);
        return;
    }
    ClaimTreasureRewards();
}

// Only the flag is skipped; the controller check stays because the claim dereferences it.
void FreeTreasureButtonListener::ClaimRewards() {
    if (services_.systemController) ClaimTreasureRewards();
}

void FreeTreasureButtonListener::SendPopupClickEvent() {
    if (services_.systemController) services_.systemController->SendPopupClickEvent();
}

// The flag and the button go down before any call into other code, so a tap arriving during those
// calls finds the step closed. The click event must precede the pay-out, which moves the progress
// on.
void FreeTreasureButtonListener::ClaimTreasureRewards() {
    state.availableToClaim = false;
    TreasureButtonOff(Button());
    SendPopupClickEvent();
    if (!EndlessTreasureClaims::Pay(services_, state.step.ConsumableDataRewards, "Free", false)) {
        // Refused: the step stays the current one and may be tried again.
        state.availableToClaim = true;
        if (auto* button = Button()) button->interactable = true;
    }
}

// --- rewarded --------------------------------------------------------------------------------

void RewardedTreasureButtonListener::Construct(EndlessTreasureButtonServices services) {
    services_ = std::move(services);
    if (auto* button = claimButton.get()) {
        // An id of 0 means nothing is registered. Removing the earlier registration lets this run
        // again without one tap calling the handler twice.
        if (clickListener_ != 0) button->onClick.RemoveListener(clickListener_);
        clickListener_ = button->onClick.AddListener([this] { OnClick(); });
    }
}

// The registered callback holds a plain pointer to this listener, so it must leave the button
// before the listener is gone.
void RewardedTreasureButtonListener::onDestroy() {
    if (auto* button = claimButton.get(); button && clickListener_ != 0) button->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

void RewardedTreasureButtonListener::SetOnClickListener(bool availableToClaim) {
    state.availableToClaim = availableToClaim;
}

void RewardedTreasureButtonListener::OnClick() {
    if (!services_.systemController) return;
    if (!state.availableToClaim) {
        state.CannotBeCollected(services_);
        return;
    }
    // Without an assigned ready look there is no wait to respect, and the tap goes on to the ad.
    if (readyButton && !readyButton->activeInHierarchy()) return;
    WatchRewarded();
}

void RewardedTreasureButtonListener::WatchRewarded() {
    if (!services_.rewardedButton) {
        platform::Log::warning("RewardedTreasureButtonListener | No watch-ad button: nothing is shown.");
        return;
    }
    // The flag stays up while the ad runs, so a failed ad has nothing to undo and the step can be
    // tapped again.
    services_.rewardedButton->ShowRewarded([this] { OnRewardedSuccess(); }, [this] { OnRewardedFail(); },
                                           EndlessTreasureTexts::RewardedTag);
}

void RewardedTreasureButtonListener::OnRewardedSuccess() {
    // The first success lowers the flag, so a repeated one ends here and cannot pay twice. The
    // same holds for a success arriving after the step was marked unavailable.
    if (!state.availableToClaim) return;
    state.availableToClaim = false;
    TreasureButtonOff(claimButton.get());
    auto& rules = *services_.systemController;
    rules.SendPopupClickEvent();
    // Reported before the pay-out, so a watched ad counts even when the inventory then refuses the
    // rewards.
    rules.OnEndlessTreasureRewardedWatched();
    if (!EndlessTreasureClaims::Pay(services_, state.step.ConsumableDataRewards, "Rewarded", true)) {
        // The step is offered again, but the next tap leads through another ad.
        state.availableToClaim = true;
        if (auto* button = claimButton.get()) button->interactable = true;
    }
}

// --- paid ------------------------------------------------------------------------------------

void IAPTreasureButtonListener::Construct(EndlessTreasureButtonServices services) {
    services_ = std::move(services);
    // Reads from the stored services because the parameter has just been moved from.
    InAppBuyButtonListener::Construct(services_.popups, services_.store);
}

// The step and the product must change together: a purchase takes its rewards from the step and
// its id from the inherited product field.
void IAPTreasureButtonListener::SetEndlessTreasureStepDataModel(const EndlessTreasureStepDataModel& step) {
    state.step = step;
    SetProduct(step.EndlessTreasureProductID.GetProductID());
}

void IAPTreasureButtonListener::SetOnClickListener(bool availableToClaim) { state.availableToClaim = availableToClaim; }

// Without a store controller the label keeps its text. An empty price from the store is replaced
// by the formatted default price.
void IAPTreasureButtonListener::SetPriceTextViaLocalizedPrice() {
    if (!IAPController) return;
    store::IAPProduct product;
    product.ProductID = productID;
    product.DefaultPrice = _inAppDefaultPrice;
    const std::string price = IAPController->GetProductPriceString(product);
    if (auto* label = priceText.get())
        label->text = price.empty() ? store::FormatDefaultPrice(_inAppDefaultPrice) : price;
}

void IAPTreasureButtonListener::OnClickListener() {
    if (!services_.systemController) return;
    if (!state.availableToClaim) {
        state.CannotBeCollected(services_);
        return;
    }
    BuyInApp();
}

// Exceptions derived from std::exception are logged here and do not leave the click handler.
void IAPTreasureButtonListener::BuyInApp() {
    try {
        const bool online = !services_.connection || services_.connection->CanConnect();
        // A missing store is answered with the same text as being offline.
        if (!online || !services_.store) {
            state.ShowText(services_, EndlessTreasureTexts::NoConnection);
            return;
        }
        auto& rules = *services_.systemController;
        // Set before the store is called, so the parameters are in place when the purchase starts.
        // The click event follows the request, so it is not sent when the store call throws.
        rules.SetEventAnalyticAdditionalParameters();
        services_.store->OnPurchaseClicked(productID, state.step.ConsumableDataRewards.Copy());
        rules.SendPopupClickEvent();
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Exception on IAPTreasureButtonListener BuyInApp. ") + error.what());
    }
}

// --- the popup and map buttons -----------------------------------------------------------------

void PurchaseEndlessTreasureCompleteSimpleButtonListener::OnClickListener() {
    if (_endlessTreasureSystemController) _endlessTreasureSystemController->OnPurchaseSuccessPopupClick();
}

void EndlessTreasureMapButtonListener::OnClickListener() {
    if (!_popupManager || !_endlessTreasureSystemController) return;
    // The popup is looked up on each tap; when there is none, neither the source mark nor the open
    // event is touched.
    const auto popup = _endlessTreasureSystemController->GetCurrentEndlessPopup(*_popupManager);
    if (!popup) return;
    _popupManager->OpenPopup(popup, true);
    // Marked before the open event is sent, so the map is already the source at that point.
    _endlessTreasureSystemController->IsPopupSourceMap = true;
    _endlessTreasureSystemController->SendPopupOpenEvent();
}

}  // namespace ombrix::features::liveevents
