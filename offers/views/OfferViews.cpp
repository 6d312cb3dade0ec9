/*
 * Connects the offer widgets to the offer system, which they ask for the active offer on each use
 * instead of storing it, since an offer can end while they are on screen. The countdown starts
 * from the offer's duration and hands its text to the system, and the badge label takes it from
 * the system's event, so neither knows the other. A buy tap reports the click, checks the store,
 * sets the analytics parameters and only then starts the purchase. A claim's actions close the
 * popups before anything flies. Until their services are set, the widgets do nothing.
 */
#include "offers/views/OfferViews.h"

#include <utility>

#include "foundation/utility/AppStateListeners.h"
#include "offers/system/IOfferController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersSourceHelpers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::offers {

void OfferMapButtonParts::AddTo(platform::GameObject& badge) {
    badge.addComponent<platform::Button>();
    badge.addComponent<OffersMapButtonListener>();
    // Inside the badge's top: below it, the countdown ran onto the next button of its column.
    auto& timer = ui::AnchoredScreenPart(badge, Timer, {0.0f, 0.68f}, {1.0f, 0.98f});
    auto& text = ui::ScreenLabel(timer, "", 22.0f, ui::palette::Offer);
    // The label belongs to this badge; in a copy, onCloned points the reference at the copy's own
    // label.
    timer.addComponent<OfferTimerBehaviour>()._timerText = &text;
}

void OfferMapButtonParts::Register(platform::DiContainer& sceneContainer) {
    sceneContainer.instantiator().registerClass<OffersMapButtonListener, ui::AbstractButtonListener>();
    sceneContainer.instantiator().registerClass<OfferTimerBehaviour>();
}

IOfferController* ActiveOfferOrLog(const std::shared_ptr<OfferSystemController>& system, bool& logged,
                                   const char* view) {
    // Not constructed yet: nothing to say.
    if (!system) return nullptr;
    // The pointer does not own the offer, so callers use it within one call and do not keep it.
    // The caller's flag is not reset here: after its one log line a view stays silent.
    IOfferController* offer = system->GetActiveOfferController().get();
    if (!offer && !logged) {
        logged = true;
        platform::Log::info(std::string(view) + ": no active offer, nothing to do");
    }
    return offer;
}

// May run again: the old subscription goes first, so one availability change does not read the
// start twice. A null system leaves the timer unsubscribed.
void OfferPackageDurationTimer::Construct(std::shared_ptr<OfferSystemController> offersSystemController) {
    _offersSystemController = std::move(offersSystemController);
    availability_.disconnect();
    if (!_offersSystemController) return;
    availability_ = _offersSystemController->OnAvailabilityControlAction.connect([this] { GetValues(); });
    // A timer already running when its services come reads its start now, as an enable would.
    if (isActiveAndEnabled()) GetValues();
}

void OfferPackageDurationTimer::GetValues() {
    IOfferController* offer = ActiveOfferOrLog(_offersSystemController, loggedNoOffer_, "offer countdown");
    if (!offer) return;
    RemainingTime = offer->GetDuration();
    if (RemainingTime >= 0) return;
    // The shared timer base never finishes a negative start; an offer already past its end
    // must still end, and without a text.
    OnTimerFinishActions();
    // Set after the finish call, so a duration of -5, say, leaves -1 here whatever that call did
    // to the value.
    RemainingTime = -1;
}

void OfferPackageDurationTimer::UpdateText(int64_t remaining) {
    IOfferController* offer = ActiveOfferOrLog(_offersSystemController, loggedNoOffer_, "offer countdown");
    if (!offer) return;
    // Zero passes even for an offer that is not available: with 3 seconds left nothing is sent,
    // with 0 the closing text still goes out.
    if (!offer->IsAvailable() && remaining > 0) return;
    _offersSystemController->OnOfferTimerChanged(ui::timers::TimerFormatter::GetFormattedTimerString(remaining));
}

void OfferPackageDurationTimer::OnTimerFinishActions() {
    if (_offersSystemController) _offersSystemController->OnTimerFinished();
}

// Writes the current time first, so the label is not blank or stale until the next broadcast. With
// no active offer it subscribes to nothing until the next enable.
void OfferTimerBehaviour::onEnable() {
    if (!ActiveOfferOrLog(_offersSystemController, loggedNoOffer_, "offer timer text")) return;
    InitTimer();
    changed_ = _offersSystemController->OnOfferTimerChangedAction.connect(
        [this](const std::string& text) { UpdateText(text); });
}

void OfferTimerBehaviour::InitTimer() {
    IOfferController* offer = ActiveOfferOrLog(_offersSystemController, loggedNoOffer_, "offer timer text");
    if (!offer) return;
    UpdateText(ui::timers::TimerFormatter::GetFormattedTimerString(offer->GetDuration()));
}

void OfferTimerBehaviour::UpdateText(const std::string& text) {
    if (auto* label = _timerText.get()) label->text = text;
}

void OffersMapButtonListener::OnClickListener() {
    IOfferController* offer = ActiveOfferOrLog(_offerSystemController, loggedNoOffer_, "offer map button");
    if (!offer || !_popupManager) return;
    _popupManager->OpenPopup(offer->PopupName(), true);
    // The source must be set before the report below, which reads it back from the offer.
    offer->SetSource(MapSource);
    offer->SendPopupOpenEvent(OffersSourceHelpers::GetOffersSource(offer->Source(), offer->GetOfferType()), "");
}

void OffersPurchaseCompleteButtonListener::OnClickListener() {
    if (!_offerSystemController) return;
    // Asks for the latest purchased offer, not the active one, so a claim does not depend on the
    // bought offer still being active.
    if (const auto& latest = _offerSystemController->GetLatestPurchasedOfferController())
        latest->OnPurchaseCompletePopupClaimButtonClick();
    else
        platform::Log::info("offer claim: no purchased offer, nothing to claim");
}

// Does its own null checks because ActiveOfferOrLog needs a flag it can write, which a const
// method cannot give it from its members.
std::string OffersBuyButtonListener::Source() const {
    const IOfferController* offer =
        OfferSystemController ? OfferSystemController->GetActiveOfferController().get() : nullptr;
    if (!offer) return {};
    return OffersSourceHelpers::GetOffersSource(offer->Source(), offer->GetOfferType());
}

void OffersBuyButtonListener::OnClickListener() {
    // An offer that ended under its open popup has no package left to sell.
    IOfferController* offer = ActiveOfferOrLog(OfferSystemController, loggedNoOffer_, "offer buy button");
    if (!offer) return;
    SendPopupClickEvent();
    // A missing store controller counts as no connection. The click has been reported by now, so
    // taps made while the store is down are counted too.
    if (!IAPController || !IAPController->IsInitialized()) {
        if (PopupManager) PopupManager->OpenPopup(NoConnectionPopup, true);
        return;
    }
    // Comes before the purchase, so the parameters are in place when it starts.
    SetEventAnalyticAdditionalParameters();
    OnPurchaseClicked();
}

// Public, so it repeats the store check for callers that do not come through OnClickListener. The
// kind's button must have set both the package and productID.
void OffersBuyButtonListener::OnPurchaseClicked() {
    if (!IAPController || !_product) {
        platform::Log::warning("offer buy button: no package bound, no purchase");
        return;
    }
    IAPController->OnPurchaseClicked(productID, _product->ConsumableDataPackage);
}

void OffersBuyButtonListener::SendPopupClickEvent() {
    if (IOfferController* offer = ActiveOfferOrLog(OfferSystemController, loggedNoOffer_, "offer buy button"))
        offer->SendPopupClickEvent(Source(), "");
}

void OffersBuyButtonListener::SetEventAnalyticAdditionalParameters() {
    if (IOfferController* offer = ActiveOfferOrLog(OfferSystemController, loggedNoOffer_, "offer buy button"))
        offer->SetEventAnalyticAdditionalParameters(Source());
}

void OffersBuyButtonListener::SetPriceTextViaLocalizedPrice() {
    if (!IAPController || !_product) return;
    if (auto* label = priceText.get()) label->text = IAPController->GetProductPriceString(*_product);
}

OffersAfterPurchaseCompletePopupClaimButtonClick::OffersAfterPurchaseCompletePopupClaimButtonClick(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<offers::OfferSystemController> offerSystemController,
    std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController)
    : PopupManager(std::move(popupManager)),
      OfferSystemController(std::move(offerSystemController)),
      _sliderMenuController(std::move(sliderMenuController)) {}

void OffersAfterPurchaseCompletePopupClaimButtonClick::ListenTo(platform::Event<>& claimed) {
    // The handler holds a bare pointer to this object, so Dispose must run before the object goes.
    // The destructor here does not do it; OfferKindClaimActions calls it in its own.
    claimed_ = claimed.connect([this] { StartActions(); });
}

// ClosePopup and PlayInOut are virtual, so each kind can change its step but not the order. An
// unknown scene name counts as not being the map: no flight follows, and the claim is reported
// done at once with false.
void OffersAfterPurchaseCompletePopupClaimButtonClick::StartActions() {
    ClosePopup();
    const auto& scene = utility::SceneListener::ActiveSceneName();
    if (scene && *scene == utility::SceneListener::MAP_SCENE_NAME)
        PlayInOut();
    else if (OfferSystemController)
        OfferSystemController->OnOfferClaimActionsDone.raise(false);
}

void OffersAfterPurchaseCompletePopupClaimButtonClick::ClosePopup() {
    if (PopupManager) PopupManager->CloseAllPopups();
    if (_sliderMenuController) _sliderMenuController->SlideScreen(MainPage);
}

}  // namespace ombrix::offers
