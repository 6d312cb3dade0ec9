/*
 * Builds the growing offer's popup as a tree of scene objects and keeps its texts, steps and buy
 * buttons in line with the offer's model. MakeGrowingOfferPopup creates the parts and hands over
 * controllers and references before the content becomes a popup. On enable, the manager writes
 * texts and rewards, the steps work out their look, and the buy buttons take up their products.
 * They all read the same growing controller: its start tier selects the products, its order number
 * separates bought, current and locked steps. A tap on a buy button shakes the lock or goes on to
 * the purchase and closes the popup.
 */
#include "offers/views/GrowingViews.h"

#include <cstdio>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/base/Log.h"
#include "store/IAPStore.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

using GrowingNames = GrowingScreenNames;

// An empty key gives an empty text without a lookup.
std::string GrowingLocalized(const std::string& key) {
    return key.empty() ? std::string() : localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// Two digits are the least, not the most: 7 gives "07" and 123 gives "123". The buffer has room
// for the longest int64_t, which takes 20 characters with its sign, and the closing zero.
std::string GrowingTwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

void GrowingShow(platform::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// The event connection is left out on purpose: its handler captures the source's this, so a copy
// has to make its own in onEnable. The locked and claimed flags also start as false and are worked
// out there. The references still point at the source's parts until onCloned maps them.
OffersStepViewUI::OffersStepViewUI(const OffersStepViewUI& other)
    : Cloneable(other),
      stepIndex(other.stepIndex),
      offerIcon(other.offerIcon),
      offerAmount(other.offerAmount),
      buyButton(other.buyButton),
      claimedButton(other.claimedButton),
      backgroundButton(other.backgroundButton),
      tickObject(other.tickObject),
      claimedBackground(other.claimedBackground),
      currentStepParticle(other.currentStepParticle),
      lockAnimator(other.lockAnimator),
      _growingController(other._growingController) {}

// Each reference to a part must be listed here; one left out would keep pointing into the tree the
// copy was made from, and the copy would then change the source's look.
void OffersStepViewUI::onCloned(const platform::CloneMap& map) {
    offerIcon = map.map(offerIcon);
    offerAmount = map.map(offerAmount);
    buyButton = map.map(buyButton);
    claimedButton = map.map(claimedButton);
    backgroundButton = map.map(backgroundButton);
    tickObject = map.map(tickObject);
    claimedBackground = map.map(claimedBackground);
    currentStepParticle = map.map(currentStepParticle);
    lockAnimator = map.map(lockAnimator);
}

// Without a controller nothing is read and both flags keep their values, so Construct has to come
// before the step is enabled. This is the one place that works out the flags; UpdateUI only uses
// them.
void OffersStepViewUI::onEnable() {
    if (!_growingController) return;
    // The connection outlives a disable, so this check keeps a second enable from adding a second
    // handler. onDestroy cuts it, since the handler holds a bare this.
    if (!animationDone_.connected())
        animationDone_ = _growingController->OnAnimationDone.connect([this] { UpdateUI(); });
    const int bought = _growingController->model()->CurrentOrderNumber();
    // With one step bought, step 0 is claimed (0 < 1), step 2 is locked (1 < 2), and step 1 is
    // neither: it is the one to buy. A step can't be both.
    _isLocked = bought < stepIndex;
    _isClaimed = stepIndex < bought;
    UpdateUI();
}

// May come before the step's onEnable; the redraw then uses the flags as they stand, and onEnable
// draws again with fresh ones. An empty sprite and text clear the step.
void OffersStepViewUI::SetOfferData(const platform::Sprite& newIcon, const std::string& newCount) {
    if (auto* icon = offerIcon.get()) icon->sprite = newIcon;
    if (auto* amount = offerAmount.get()) amount->text = newCount;
    UpdateUI();
}

void OffersStepViewUI::UpdateUI() {
    if (auto* lock = lockAnimator.get()) lock->gameObject().setActive(_isLocked);
    // A locked step keeps its buy button as well, because a tap on it is what shakes the lock. Buy
    // and claimed buttons follow one flag in opposite senses, so just one of the two shows.
    if (auto* buy = buyButton.get()) buy->gameObject().setActive(!_isClaimed);
    if (auto* claimed = claimedButton.get()) claimed->gameObject().setActive(_isClaimed);
    GrowingShow(tickObject.get(), _isClaimed);
    GrowingShow(claimedBackground.get(), _isClaimed);
    if (auto* background = backgroundButton.get()) background->interactable = _isLocked;
    // Read afresh from the model at each redraw, unlike the two flags. Once three steps are bought
    // the number is 3, which matches none of the steps 0 to 2, and no particle shows.
    const bool current = _growingController && _growingController->model()->CurrentOrderNumber() == stepIndex;
    GrowingShow(currentStepParticle.get(), current);
}

// A negative time counts as zero and gives "00:00:00". The form changes at exactly one day: 86399
// gives "23:59:59", 86400 gives "1d 00h" when the texts for the units are "d" and "h".
std::string GrowingOfferUIManager::GetFormattedTimerString(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    constexpr int64_t Day = 86400;
    // The hours left after whole days are taken out, used only by the long form: 183600 seconds
    // are 2 days and 10800 seconds, so 3 hours. Minutes and seconds are dropped there, not
    // rounded.
    const int64_t hours = seconds % Day / 3600;
    // For example 18429 seconds: 18429 / 3600 is 5, the remaining 429 / 60 is 7, and 9 seconds are
    // left, which gives "05:07:09".
    if (seconds < Day)
        return GrowingTwoDigits(seconds / 3600) + ":" + GrowingTwoDigits(seconds % 3600 / 60) + ":" +
               GrowingTwoDigits(seconds % 60);
    return std::to_string(seconds / Day) + GrowingLocalized("d") + " " + GrowingTwoDigits(hours) +
           GrowingLocalized("h");
}

// Maps the steps too, so a copied manager fills its own three steps and not those of the source.
// The controller, popup manager and item helper are shared pointers and stay common to both.
void GrowingOfferUIManager::onCloned(const platform::CloneMap& map) {
    headerTitle = map.map(headerTitle);
    headerSubtitle = map.map(headerSubtitle);
    _timerText = map.map(_timerText);
    offerStepOne = map.map(offerStepOne);
    offerStepTwo = map.map(offerStepTwo);
    offerStepThree = map.map(offerStepThree);
    closeButton = map.map(closeButton);
}

void GrowingOfferUIManager::start() {
    // The close button closes the popup whatever the offer's state: a popup shown for an offer
    // that ended or was bought out must never hold the map.
    if (auto* close = closeButton.get()) close->onClick.AddListener([this] { CloseUI(); });
}

// Runs at each enable, so a reopened popup gets fresh texts and rewards. The time is written once
// per call; nothing here counts it down while the popup stays open.
void GrowingOfferUIManager::SetUI() {
    if (!_growingController) return;
    const auto& converter = _growingController->converter();
    if (auto* text = headerTitle.get()) text->text = GrowingLocalized(converter->GetOfferLocalizedHeaderKey());
    if (auto* text = headerSubtitle.get()) text->text = GrowingLocalized(converter->GetOfferLocalizedSloganKey());
    if (auto* text = _timerText.get()) text->text = GetFormattedTimerString(_growingController->GetDuration());
    // The start tier goes to all three steps, and SetOfferProduct uses the same tier for the
    // purchase. Both must keep to it, or a step would show one package and sell another.
    UpdateOffers(_growingController->model()->CurrentGrowingStartTier());
}

void GrowingOfferUIManager::UpdateOffers(int tierLevel) {
    if (auto* step = offerStepOne.get()) UpdateOfferStepUI(*step, tierLevel, 0);
    if (auto* step = offerStepTwo.get()) UpdateOfferStepUI(*step, tierLevel, 1);
    if (auto* step = offerStepThree.get()) UpdateOfferStepUI(*step, tierLevel, 2);
}

// Needs a controller and a converter, which it doesn't check; SetUI tests the controller before it
// comes here. orderNumber counts from 0, like stepIndex.
void GrowingOfferUIManager::UpdateOfferStepUI(OffersStepViewUI& panel, int tierLevel, int orderNumber) {
    const auto product = _growingController->converter()->GetOfferProduct(tierLevel, orderNumber);
    // A missing product, package or item helper clears the step and logs a warning, so no picture
    // from an earlier fill stays on it.
    if (!product || !product->ConsumableDataPackage || !consumableItemUIHelper) {
        platform::Log::warning("GrowingOfferUIManager | no product at tier " + std::to_string(tierLevel) + ", step " +
                               std::to_string(orderNumber));
        panel.SetOfferData({}, "");
        return;
    }
    // A step shows only the first item of its package.
    const auto [visual, text] =
        consumableItemUIHelper->GetConsumableItemByDataStringSingle(*product->ConsumableDataPackage);
    // An item without a visual still shows its text, beside an empty sprite.
    panel.SetOfferData(visual ? visual->sprite : platform::Sprite{}, text);
}

void GrowingOfferUIManager::CloseUI() {
    if (_popupManager) _popupManager->ClosePopup(OffersPopupNames::OffersGrowingPopupName, false);
}

// Looks the product up by the start tier and this button's place in the ladder, the same pair that
// UpdateOfferStepUI uses for the picture. If none is found, _product is null and OnClickListener
// doesn't close the popup.
void GrowingOfferBuyButtonListener::SetOfferProduct() {
    if (!_growingController) return;
    const auto& model = _growingController->model();
    _product = _growingController->converter()->GetOfferProduct(model->CurrentGrowingStartTier(), orderNumber);
    if (!_product) return;
    productID = _product->ProductID;
    SetProduct(productID);
}

void GrowingOfferBuyButtonListener::OnClickListener() {
    // Compares with the model at the moment of the tap, not with the step's flags. With no step
    // bought, a tap on step 2 gives 0 < 2: the lock shakes and the purchase is never reached.
    if (_growingController && _growingController->model()->CurrentOrderNumber() < orderNumber) {
        if (auto* lock = lockAnimator.get()) lock->SetTrigger(GrowingNames::LockShakeTrigger);
        return;
    }
    // Worked out before the base class handles the tap, so a state changed by the purchase can't
    // alter the answer. If there is no active offer, no initialized store or no product, the popup
    // stays open.
    const bool selling = OfferSystemController && OfferSystemController->GetActiveOfferController() && IAPController &&
                         IAPController->IsInitialized() && _product;
    OffersBuyButtonListener::OnClickListener();
    // The store's processing and purchase-complete popups take the popup's place; the claim opens
    // it again at the next step.
    if (selling && PopupManager) PopupManager->ClosePopup(OffersPopupNames::OffersGrowingPopupName);
}

namespace {

namespace palette = ombrix::ui::palette;

constexpr platform::Color GrowingkStep{0.9f, 0.97f, 0.9f, 1.0f};
constexpr platform::Color GrowingkStepClaimed{0.7f, 0.85f, 0.7f, 1.0f};
constexpr platform::Color GrowingkLock{0.45f, 0.4f, 0.5f, 0.9f};
constexpr platform::Color GrowingkParticle{1.0f, 0.85f, 0.3f, 0.55f};
constexpr platform::Color GrowingkTick{0.2f, 0.65f, 0.3f, 1.0f};
constexpr platform::Color GrowingkClose{0.55f, 0.55f, 0.6f, 1.0f};

// Returns the button's own object, not its caption. The caption is a child that fills the button,
// which is where the price text of a buy button is found later.
platform::GameObject& GrowingLabelButton(platform::GameObject& parent, const char* name, const std::string& label,
                                         platform::Vector2 min, platform::Vector2 max, platform::Color colour) {
    auto& button = parent.createChild(name);
    ombrix::ui::AnchorScreenPart(button, min, max);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& caption = button.createChild("Label");
    ombrix::ui::AnchorScreenPart(caption, {0, 0}, {1, 1});
    ombrix::ui::ScreenLabel(caption, label, 22.0f, palette::Label);
    return button;
}

platform::GameObject& GrowingPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                                  platform::Vector2 max, platform::Color colour) {
    auto& part = parent.createChild(name);
    ombrix::ui::AnchorScreenPart(part, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

void GrowingAddStep(platform::GameObject& content, GrowingOfferUIManager& manager, int index,
                    const std::shared_ptr<ui::popups::PopupManager>& popupManager,
                    const std::shared_ptr<GrowingController>& controller, const std::shared_ptr<store::IAPStore>& store,
                    const std::shared_ptr<OfferSystemController>& system) {
    // Three columns of width 0.28 with gaps of 0.04: the left edges are 0.04, 0.36 and 0.68, and
    // the last column ends at 0.96. A fourth would start at 1.0, outside the content.
    const float left = 0.04f + 0.32f * static_cast<float>(index);
    auto& stepObject = content.createChild(std::string(GrowingNames::Step) + std::to_string(index));
    ombrix::ui::AnchorScreenPart(stepObject, {left, 0.2f}, {left + 0.28f, 0.76f});
    auto& step = stepObject.addComponent<OffersStepViewUI>();
    step.stepIndex = index;
    step.Construct(controller);

    // Under everything: the step's background button (it takes taps only while locked), the card
    // that holds the rest of the step, so its picture and its buy button are the card's own; over
    // it the look of a bought step, and the particle that marks the step to buy next.
    auto& background = GrowingLabelButton(stepObject, GrowingNames::Background, "", {0, 0}, {1, 1}, GrowingkStep);
    step.backgroundButton = background.getComponent<platform::Button>();
    auto& claimedBackground =
        GrowingPart(background, GrowingNames::ClaimedBackground, {0, 0}, {1, 1}, GrowingkStepClaimed);
    step.claimedBackground = &claimedBackground;
    // The box runs past the card on all sides, by 4% of its width and 3% of its height, and its
    // colour is translucent, so the card stays visible through it.
    step.currentStepParticle =
        &GrowingPart(background, GrowingNames::Particle, {-0.04f, -0.03f}, {1.04f, 1.03f}, GrowingkParticle);

    auto& icon = background.createChild("Icon");
    ombrix::ui::AnchorScreenPart(icon, {0.2f, 0.45f}, {0.8f, 0.9f});
    step.offerIcon = &icon.addComponent<platform::Image>();
    auto& amount = background.createChild("Amount");
    ombrix::ui::AnchorScreenPart(amount, {0.0f, 0.3f}, {1.0f, 0.45f});
    step.offerAmount = &ombrix::ui::ScreenLabel(amount, "", 24.0f, palette::Ink);
    step.tickObject = &GrowingPart(background, GrowingNames::Tick, {0.7f, 0.8f}, {0.95f, 0.97f}, GrowingkTick);

    auto& buy = GrowingLabelButton(background, GrowingNames::Buy, "Buy", {0.08f, 0.04f}, {0.92f, 0.26f}, palette::Go);
    // Takes exactly the place of the buy button; UpdateUI shows one or the other.
    auto& claimed = GrowingLabelButton(background, GrowingNames::Claimed, "Bought", {0.08f, 0.04f}, {0.92f, 0.26f},
                                       GrowingkStepClaimed);
    step.buyButton = buy.getComponent<platform::Button>();
    step.claimedButton = claimed.getComponent<platform::Button>();

    // Over the step, under its buy button: the lock of a step not reached yet.
    auto& lock = GrowingPart(background, GrowingNames::Lock, {0.0f, 0.28f}, {1.0f, 1.0f}, GrowingkLock);
    auto& lockCaption = lock.createChild("Label");
    ombrix::ui::AnchorScreenPart(lockCaption, {0, 0.3f}, {1, 0.7f});
    ombrix::ui::ScreenLabel(lockCaption, "Locked", 22.0f, palette::Label);
    // One animator serves two users: the step shows or hides its object, and the buy listener sets
    // the trigger, which must carry the name registered here.
    auto& animator = lock.addComponent<platform::Animator>();
    animator.addTrigger(GrowingNames::LockShakeTrigger);
    step.lockAnimator = &animator;

    auto& buying = buy.addComponent<GrowingOfferBuyButtonListener>();
    // Each class layer takes its own dependencies. The Construct of the last class hides those of
    // its bases, so the base calls need their qualified names, and all three are needed.
    buying.ombrix::store::InAppBuyButtonListener::Construct(popupManager, store);
    buying.OffersBuyButtonListener::Construct(system);
    buying.Construct(controller);
    buying.orderNumber = index;
    buying.lockAnimator = &animator;
    buying.priceText = buy.getComponentInChildren<platform::UIText>();

    // The manager has one field per step, so a larger GrowingScreenNames::Steps would need new
    // fields here, in onCloned and in UpdateOffers.
    if (index == 0) manager.offerStepOne = &step;
    if (index == 1) manager.offerStepTwo = &step;
    if (index == 2) manager.offerStepThree = &step;
}

}  // namespace

// The header, slogan and time are created empty and get their text from SetUI when the manager is
// enabled. The content is moved into the popup last, after the references are set.
std::shared_ptr<ui::popups::Popup> MakeGrowingOfferPopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<GrowingController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    auto content = platform::GameObject::createDetached(GrowingNames::Content);
    ombrix::ui::AnchorScreenPart(*content, {0.06f, 0.2f}, {0.94f, 0.8f});
    content->addComponent<platform::Image>().setColor(palette::Panel);
    auto& manager = content->addComponent<GrowingOfferUIManager>();
    // The popup manager and controller are copied because the steps below need them too; the item
    // helper has no later use here and is moved.
    manager.Construct(controller, popupManager, std::move(visuals));
    auto& header = content->createChild("Header");
    ombrix::ui::AnchorScreenPart(header, {0.05f, 0.88f}, {0.95f, 0.98f});
    manager.headerTitle = &ombrix::ui::ScreenLabel(header, "", 32.0f, palette::Offer);
    auto& slogan = content->createChild("Slogan");
    ombrix::ui::AnchorScreenPart(slogan, {0.05f, 0.82f}, {0.7f, 0.88f});
    manager.headerSubtitle = &ombrix::ui::ScreenLabel(slogan, "", 22.0f, palette::Ink);
    auto& timer = content->createChild(GrowingNames::Timer);
    ombrix::ui::AnchorScreenPart(timer, {0.7f, 0.82f}, {0.95f, 0.88f});
    manager._timerText = &ombrix::ui::ScreenLabel(timer, "", 22.0f, palette::Offer);
    for (int index = 0; index < GrowingNames::Steps; ++index)
        GrowingAddStep(*content, manager, index, popupManager, controller, store, system);
    auto& close =
        GrowingLabelButton(*content, GrowingNames::Close, "Close", {0.35f, 0.03f}, {0.65f, 0.15f}, GrowingkClose);
    manager.closeButton = close.getComponent<platform::Button>();
    return ombrix::ui::popups::PopupFrom(OffersPopupNames::OffersGrowingPopupName, std::move(content));
}

}  // namespace ombrix::offers
