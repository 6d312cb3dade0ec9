/*
 * Fills the traditional offer's popup, runs its shop countdown and opens or removes its banner. On
 * enable the popup looks up the product of the current tier and keeps its package; the four
 * content controllers then each ask it for one group of items in start and build their gift
 * objects from that. The package must be stored before they ask, or their groups come back empty.
 * The shop timer writes straight to its own label and broadcasts nothing, while the banner listens
 * for the claim and then destroys itself.
 */
#include "offers/views/TraditionalViews.h"

#include <exception>

#include "foundation/data/ConsumableData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/system/IOfferController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "store/IAPStore.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::offers {

namespace {

// An empty key gives an empty text without a lookup.
std::string TraditionalLocalized(const std::string& key) {
    return key.empty() ? std::string() : localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

// Replaces the first "{0}" only: in "{0} off" it is found at 0, its three characters give way to
// the formatted number and " off" stays. A format without the placeholder, or an empty one, comes
// back unchanged.
std::string TraditionalPackagePopupUI::DiscountBadgeText(const std::string& format, float discountPercentage) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, store::FormatDefaultPrice(discountPercentage));
    return text;
}

// A copy starts with references to the original's labels; without this mapping it would write its
// texts onto the original popup.
void TraditionalPackagePopupUI::onCloned(const platform::CloneMap& map) {
    headerTitle = map.map(headerTitle);
    headerSubtitle = map.map(headerSubtitle);
    _badgeText = map.map(_badgeText);
}

void TraditionalPackagePopupUI::onEnable() {
    if (!_controller) return;
    // Read before the header is filled, because the discount on the badge is looked up by this
    // tier.
    _tierLevel = _controller->tierManager()->TierLevel();
    const auto product = _controller->converter()->GetOfferProduct(_tierLevel);
    // A tier without a product clears the package of an earlier enable, so the groups come back
    // empty instead of showing old items.
    _consumableData = product ? product->ConsumableDataPackage : nullptr;
    SetHeaderAndSloganLocalization();
}

void TraditionalPackagePopupUI::SetHeaderAndSloganLocalization() {
    if (!_controller) return;
    const auto& converter = _controller->converter();
    if (auto* title = headerTitle.get()) title->text = TraditionalLocalized(converter->GetOfferLocalizedHeaderKey());
    // The badge shows the record's discount even when it is none.
    if (auto* badge = _badgeText.get())
        badge->text = DiscountBadgeText(TraditionalLocalized(discountPercentageLocalizationKey),
                                        converter->GetOfferDiscountModel(_tierLevel).DiscountPercentage);
    if (auto* slogan = headerSubtitle.get())
        slogan->text = TraditionalLocalized(converter->GetOfferLocalizedSloganKey());
}

// The four getters differ only in the helper method they pass in, so the null checks and the error
// handling sit here. A standard exception from the helper costs that one group its items, and the
// popup still opens with the others.
economy::flights::VisualTexts TraditionalPackagePopupUI::Pairs(Group group) const {
    if (!_consumableData || !consumableItemUIHelper) return {};
    try {
        return ((*consumableItemUIHelper).*group)(*_consumableData);
    } catch (const std::exception& cause) {
        platform::Log::error(std::string("TraditionalPackagePopupUI | the package shows no items: ") + cause.what());
        return {};
    }
}

economy::flights::VisualTexts TraditionalPackagePopupUI::GetLifeAndCoinData() const {
    return Pairs(&economy::flights::ConsumableItemUIHelper::GetVirtualCurrencyAndEnergyData);
}
economy::flights::VisualTexts TraditionalPackagePopupUI::GetBottomBoosterData() const {
    return Pairs(&economy::flights::ConsumableItemUIHelper::GetGameplayBoostersData);
}
// This group holds the unlimited menu play boosters; the plain ones come from
// GetMenuPlayBoostersData.
economy::flights::VisualTexts TraditionalPackagePopupUI::GetPowerUpsData() const {
    return Pairs(&economy::flights::ConsumableItemUIHelper::GetUnlimitedMenuPlayBoostersData);
}
economy::flights::VisualTexts TraditionalPackagePopupUI::GetMenuPlayBoostersData() const {
    return Pairs(&economy::flights::ConsumableItemUIHelper::GetMenuPlayBoostersData);
}

// The base's start runs first, and without a PackageUI no gift objects are made. The other three
// content controllers follow the same steps, each with its own group.
void TraditionalPackageFirstContentController::start() {
    TraditionalPackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetLifeAndCoinData();
    InitialGiftObjects(GiftDictionary);
}

void TraditionalPackageSecondContentController::start() {
    TraditionalPackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetBottomBoosterData();
    InitialGiftObjects(GiftDictionary);
}

void TraditionalPackageSecondContentController::ChangeGiftUI(
    const std::pair<economy::flights::VisualRef, std::string>& entry, platform::GameObject& giftObject) {
    // The base goes first, so the text written below is the one that stays: an entry of "3" shows
    // as "x3".
    TraditionalPackageContentControllerAbstract::ChangeGiftUI(entry, giftObject);
    if (auto* gift = giftObject.getComponent<store::InAppGiftObject>())
        if (auto* text = gift->GiftText.get()) text->text = "x" + entry.second;
}

void TraditionalPackageThirdContentController::start() {
    TraditionalPackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetPowerUpsData();
    InitialGiftObjects(GiftDictionary);
}

void TraditionalPackageFourthContentController::start() {
    TraditionalPackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetMenuPlayBoostersData();
    InitialGiftObjects(GiftDictionary);
}

void TraditionalShopPopupTimer::onEnable() {
    // Matches any scene name that contains "Map", with that capital, whereas the claim actions
    // compare the whole name. The return comes before the base's onEnable, so no countdown starts
    // on a timer that is being destroyed.
    if (utility::SceneManagerEvents::ActiveSceneName().find("Map") != std::string::npos) {
        // The map counts the offer down on its badge.
        if (auto* scene = gameObject().scene()) scene->destroy(*this);
        return;
    }
    OffersSystemTimerBase::onEnable();
    // Shows the time at once instead of waiting for the first tick.
    InitTimer();
}

void TraditionalShopPopupTimer::GetValues() {
    // Mixing the shared pointer with nullptr makes the conditional yield a copy, so the offer
    // stays alive to the end of the method, even if finishing it makes the system let go of it.
    const auto& offer = _offersSystemController ? _offersSystemController->GetActiveOfferController() : nullptr;
    if (!offer) return;
    RemainingTime = offer->GetDuration();
    if (RemainingTime >= 0) return;
    // The base never finishes a negative start; an offer past its end must still end.
    RemainingTime = -1;
    // Called after RemainingTime is set, so whatever runs from here already sees -1. A duration of
    // exactly 0 does not come this far and is left to the base.
    OnTimerFinishActions();
}

void TraditionalShopPopupTimer::InitTimer() {
    const auto& offer = _offersSystemController ? _offersSystemController->GetActiveOfferController() : nullptr;
    if (!offer) return;
    UpdateText(ui::timers::TimerFormatter::GetFormattedTimerString(offer->GetDuration()));
}

// While the offer is not available, a tick with 10 seconds left keeps the label as it is, but 0 is
// still written. The string overload does the writing.
void TraditionalShopPopupTimer::UpdateText(int64_t remaining) {
    const auto& offer = _offersSystemController ? _offersSystemController->GetActiveOfferController() : nullptr;
    if (!offer) return;
    if (offer->IsAvailable() || remaining <= 0)
        UpdateText(ui::timers::TimerFormatter::GetFormattedTimerString(remaining));
}

void TraditionalShopPopupTimer::UpdateText(const std::string& text) {
    if (auto* label = _timerText.get()) label->text = text;
}

void TraditionalShopPopupTimer::OnTimerFinishActions() {
    if (_offersSystemController) _offersSystemController->OnTimerFinished();
}

// Without a controller the banner stays closed.
bool ScrollViewBannerElementTraditionalPackage::BannerOpenCondition() {
    return _traditionalController && _traditionalController->IsAvailable();
}

void TraditionalPackageBannerDestroyer::Construct(std::shared_ptr<TraditionalController> traditionalController) {
    _traditionalController = std::move(traditionalController);
    // Dropped before the checks below, so a second Construct with no controller, or on a hidden
    // banner, leaves no old subscription behind.
    claimed_.disconnect();
    // A template (out of the scene or out of sight) only keeps the controller: its copies listen.
    if (_traditionalController && gameObject().scene() && gameObject().activeInHierarchy())
        claimed_ = _traditionalController->OnTraditionalPurchaseCompletePopupClaimButtonClick.connect(
            [this] { DestroyBanner(); });
}

// Destroys the whole banner object, not just this component as the shop timer does on the map.
void TraditionalPackageBannerDestroyer::DestroyBanner() { gameObject().destroy(); }

}  // namespace ombrix::offers
