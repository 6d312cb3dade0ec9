/*
 * Builds the traditional offer's map badge and popup as detached object trees and runs the popup's
 * buy and close buttons. MakeTraditionalPopup lays out the panel and wires the controller, the
 * store and the offer system into its parts. When enabled, the buy button reads the discount and
 * then the product of the current tier, and its price methods use both to write the struck-through
 * price. The buy and close buttons find the popup by the name it is given at the end of
 * MakeTraditionalPopup.
 */
#include "offers/kinds/TraditionalScreens.h"

#include <cstdlib>
#include <string>

#include "offers/kinds/TraditionalController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/TierManager.h"
#include "offers/views/OfferViews.h"
#include "offers/views/TraditionalViews.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/PriceBeforeDiscount.h"
#include "store/screen/ContentControllers.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

namespace palette = ombrix::ui::palette;
using Names = TraditionalScreenNames;

constexpr platform::Color kTraditionalBadge{0.85f, 0.3f, 0.45f, 1.0f};
constexpr platform::Color kTraditionalRibbon{0.98f, 0.78f, 0.25f, 1.0f};
constexpr platform::Color kTraditionalClose{0.55f, 0.55f, 0.6f, 1.0f};
// The line through a pre-discount price.
constexpr const char* kStrikeName = "Strike";

// Closes the popup it sits in.
class TraditionalCloseButtonListener final
    : public platform::Cloneable<TraditionalCloseButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    // Weak, so the button does not keep the manager alive; once the manager is gone, a click does
    // nothing.
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override {
        if (const auto manager = popups.lock())
            manager->ClosePopup(std::string(OffersPopupNames::OffersTraditionalPopupName));
    }
};

// "4.99 EUR" into 4.99 and "EUR"; false for a text of another shape.
bool SplitTraditionalStorePrice(const std::string& text, float& amount, std::string& iso) {
    // The last blank separates number and currency. In "4.99 EUR" it is at index 4, giving "4.99"
    // and "EUR". A text with no blank, or whose last blank is its first or last character, is
    // refused.
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 >= text.size()) return false;
    const std::string number = text.substr(0, blank);
    char* end = nullptr;
    amount = std::strtof(number.c_str(), &end);
    // The number must be used up to its last character. "EUR 4.99" fails because "EUR" is no
    // number, and "1 299.00 EUR" fails because parsing stops at the inner blank. By then amount
    // has been written, so callers must not use it after false.
    if (end != number.c_str() + number.size()) return false;
    iso = text.substr(blank + 1);
    return true;
}

}  // namespace

// The base maps its own references first; the label added by this class has to be mapped here, or
// a clone would write its price into the source's label.
void TraditionalPackageBuyButtonListener::onCloned(const platform::CloneMap& map) {
    OffersBuyButtonListener::onCloned(map);
    beforeDiscountPriceText = map.map(beforeDiscountPriceText);
}

void TraditionalPackageBuyButtonListener::OnClickListener() {
    // Read before the base handles the click, so that nothing the click changes, such as the
    // active offer, can alter the answer.
    const bool selling = OfferSystemController && OfferSystemController->GetActiveOfferController() && IAPController &&
                         IAPController->IsInitialized();
    OffersBuyButtonListener::OnClickListener();
    // With no active offer or a store that is not ready the popup stays open, and the player can
    // try again.
    if (selling && PopupManager) PopupManager->ClosePopup(std::string(OffersPopupNames::OffersTraditionalPopupName));
}

void TraditionalPackageBuyButtonListener::SetDiscountValue() {
    // Cleared first, so a missing controller or a tier without a discount does not keep the
    // percentage of an earlier opening.
    discountPercentage = NoDiscount;
    const auto offer = controller.lock();
    if (!offer) return;
    const auto discount = offer->converter()->GetOfferDiscountModel(offer->tierManager()->TierLevel());
    if (discount.HasDiscount) discountPercentage = discount.DiscountPercentage;
}

void TraditionalPackageBuyButtonListener::SetOfferProduct() {
    const auto offer = controller.lock();
    if (!offer) return;
    // A tier without a package leaves _product null, which the price methods check, and the method
    // ends before productID or the base's product is touched.
    _product = offer->converter()->GetOfferProduct(offer->tierManager()->TierLevel());
    if (!_product) return;
    productID = _product->ProductID;
    SetProduct(productID);
}

void TraditionalPackageBuyButtonListener::SetPriceTextViaDefaultPrice() {
    OffersBuyButtonListener::SetPriceTextViaDefaultPrice();
    // The percentage is a float, hence the approximate comparison. Without a discount or a product
    // the label is left as it was, which in a new popup means empty with its line hidden.
    if (store::Approximately(discountPercentage, NoDiscount) || !_product) return;
    if (const auto before = store::GetPriceBeforeDiscount(discountPercentage, _product->DefaultPrice))
        ShowBeforeDiscount("$" + store::FormatDefaultPrice(*before));
}

// Works from the price text the store gives, so the earlier price is in the same currency as the
// price being asked. If that text cannot be split, only the ordinary price is written by the base.
void TraditionalPackageBuyButtonListener::SetPriceTextViaLocalizedPrice() {
    OffersBuyButtonListener::SetPriceTextViaLocalizedPrice();
    if (store::Approximately(discountPercentage, NoDiscount) || !_product || !IAPController) return;
    float amount = 0.0f;
    std::string iso;
    if (!SplitTraditionalStorePrice(IAPController->GetProductPriceString(*_product), amount, iso)) return;
    if (const auto before = store::GetPriceBeforeDiscount(discountPercentage, amount))
        ShowBeforeDiscount(store::FormatDefaultPrice(*before) + iso);
}

void TraditionalPackageBuyButtonListener::onEnable() {
    // The popup's window is made afresh each time it opens: the tier of that moment.
    SetDiscountValue();
    // Runs second because the price methods need the discount as well as the product, and both are
    // then in place when SetProduct is called.
    SetOfferProduct();
}

void TraditionalPackageBuyButtonListener::ShowBeforeDiscount(const std::string& text) {
    auto* label = beforeDiscountPriceText.get();
    if (!label) return;
    label->text = text;
    // A pre-discount price is drawn struck through.
    platform::GameObject& holder = label->gameObject();
    // The line is found by name among the label's direct children, and is shown only with a text,
    // so that no bar crosses an empty label.
    for (size_t i = 0; i < holder.childCount(); ++i)
        if (holder.child(i).name() == kStrikeName) holder.child(i).setActive(!text.empty());
}

namespace {

// Makes a coloured button whose caption is a child filling it. The buy button later takes this
// caption as its price text, so the UIText must stay inside the button's tree.
platform::GameObject& PopupButton(platform::GameObject& panel, const char* name, const char* label,
                                  platform::Vector2 min, platform::Vector2 max, platform::Color colour) {
    auto& button = panel.createChild(name);
    ombrix::ui::AnchorScreenPart(button, min, max);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& caption = button.createChild("Label");
    ombrix::ui::AnchorScreenPart(caption, {0, 0}, {1, 1});
    ombrix::ui::ScreenLabel(caption, label, 26.0f, palette::Label);
    return button;
}

// Makes the one gift cell that the four content rows share as their prefab: the icon fills the
// upper part and the amount the lower 35 percent. It is changed only while being built and is
// handed out as const.
std::shared_ptr<const platform::GameObject> TraditionalGiftTemplate() {
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached("Gift");
    ombrix::ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, {50.0f, 56.0f});
    auto& object = gift->addComponent<store::InAppGiftObject>();
    auto& icon = gift->createChild("Icon");
    ombrix::ui::AnchorScreenPart(icon, {0.15f, 0.35f}, {0.85f, 1.0f});
    // The component points at the template's own icon and amount text, so both children must exist
    // before it is complete.
    object.GiftImage = &icon.addComponent<platform::Image>();
    auto& amount = gift->createChild("Amount");
    ombrix::ui::AnchorScreenPart(amount, {0.0f, 0.0f}, {1.0f, 0.35f});
    object.GiftText = &ombrix::ui::ScreenLabel(amount, "", 16.0f, palette::Ink);
    return gift;
}

// Adds one content row to the panel; the controller type decides which part of the package the row
// stands for.
template <class Controller>
void TraditionalContentRow(platform::GameObject& panel, const char* name, int index,
                           const std::shared_ptr<const platform::GameObject>& gift) {
    // Rows run downwards from 0.78 in steps of 0.08, each 0.075 high, which leaves a gap of 0.005.
    // Index 0 spans 0.705 to 0.78 and index 3 spans 0.465 to 0.54, still above the earlier price,
    // whose top is at 0.39.
    const float top = 0.78f - 0.08f * static_cast<float>(index);
    auto& row = panel.createChild(name);
    ombrix::ui::AnchorScreenPart(row, {0.05f, top - 0.075f}, {0.95f, top});
    auto& controller = row.addComponent<Controller>();
    controller.giftObjectPrefab = gift;
    // The row itself is the parent for the gifts, so they stay within its anchors.
    controller.instantiateTarget = platform::Ref<platform::GameObject>(&row);
}

}  // namespace

std::shared_ptr<const platform::GameObject> MakeTraditionalMapButton() {
    std::shared_ptr<platform::GameObject> badge = platform::GameObject::createDetached(Names::MapButton);
    // Its column's cell, whatever the cell's size: a fixed size ran over the cells around it.
    ombrix::ui::AnchorScreenPart(*badge, {0, 0}, {1, 1});
    badge->addComponent<platform::Image>().setColor(kTraditionalBadge);
    // Anchored as fractions of the badge, from 4 to 34 percent of its height, so the ribbon scales
    // with the cell.
    auto& ribbon = ombrix::ui::AnchoredScreenPart(*badge, "Ribbon", {0.0f, 0.04f}, {1.0f, 0.34f});
    ribbon.addComponent<platform::Image>().setColor(kTraditionalRibbon);
    ombrix::ui::ScreenLabel(ombrix::ui::AnchoredScreenPart(ribbon, "Label", {0, 0}, {1, 1}), "Offer", 22.0f,
                            palette::Ink);
    OfferMapButtonParts::AddTo(*badge);
    return badge;
}

// Returns a new popup on each call. The shared pointers are copied into the parts that need them,
// and system and visuals are moved at their last use.
std::shared_ptr<ui::popups::Popup> MakeTraditionalPopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<TraditionalController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    auto panel = platform::GameObject::createDetached(Names::Content);
    ombrix::ui::AnchorScreenPart(*panel, {0.08f, 0.15f}, {0.92f, 0.85f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& package = panel->addComponent<TraditionalPackagePopupUI>();
    package.Construct(controller);
    package.consumableItemUIHelper = std::move(visuals);
    auto& heading = panel->createChild("Title");
    ombrix::ui::AnchorScreenPart(heading, {0.05f, 0.86f}, {0.75f, 0.97f});
    package.headerTitle = &ombrix::ui::ScreenLabel(heading, "", 34.0f, palette::Offer);
    auto& slogan = panel->createChild("Slogan");
    ombrix::ui::AnchorScreenPart(slogan, {0.05f, 0.79f}, {0.75f, 0.86f});
    package.headerSubtitle = &ombrix::ui::ScreenLabel(slogan, "", 22.0f, palette::Ink);
    auto& badge = panel->createChild(Names::Badge);
    // Starts at 0.76, just right of the title and slogan, which both end at 0.75.
    ombrix::ui::AnchorScreenPart(badge, {0.76f, 0.8f}, {0.97f, 0.97f});
    badge.addComponent<platform::Image>().setColor(kTraditionalBadge);
    auto& badgeText = badge.createChild("Label");
    ombrix::ui::AnchorScreenPart(badgeText, {0, 0}, {1, 1});
    package._badgeText = &ombrix::ui::ScreenLabel(badgeText, "", 24.0f, palette::Label);

    // Outside the map, where the badge's countdown is not on screen, the popup counts down itself.
    auto& timer = panel->createChild(Names::ShopTimer);
    ombrix::ui::AnchorScreenPart(timer, {0.76f, 0.73f}, {0.97f, 0.8f});
    auto& shopTimer = timer.addComponent<TraditionalShopPopupTimer>();
    // Takes a copy of system, which must happen before the buy button's Construct below moves it
    // away.
    shopTimer.Construct(system);
    shopTimer._timerText = &ombrix::ui::ScreenLabel(timer, "", 20.0f, palette::Offer);

    // The package's four rows, each hidden when the package has nothing of its kind.
    const std::shared_ptr<const platform::GameObject> gift = TraditionalGiftTemplate();
    TraditionalContentRow<TraditionalPackageFirstContentController>(*panel, Names::FirstContent, 0, gift);
    TraditionalContentRow<TraditionalPackageSecondContentController>(*panel, Names::SecondContent, 1, gift);
    TraditionalContentRow<TraditionalPackageThirdContentController>(*panel, Names::ThirdContent, 2, gift);
    TraditionalContentRow<TraditionalPackageFourthContentController>(*panel, Names::FourthContent, 3, gift);

    // The buy button's caption is the price; above it the pre-discount price, smaller and struck
    // through, both written by the button by one path.
    auto& buy = PopupButton(*panel, Names::Buy, "Buy", {0.15f, 0.1f}, {0.5f, 0.3f}, palette::Go);
    // A child of the panel and not of the button, so the search for priceText below finds the
    // button's caption and not this label.
    auto& before = panel->createChild(Names::BeforeDiscount);
    ombrix::ui::AnchorScreenPart(before, {0.15f, 0.31f}, {0.5f, 0.39f});
    auto& beforeText = ombrix::ui::ScreenLabel(before, "", 22.0f, palette::Ink);
    // Must carry this name and sit directly under the label, since ShowBeforeDiscount looks for it
    // there.
    auto& strike = before.createChild(kStrikeName);
    // A thin bar across the middle half of the label, from 47 to 53 percent of its height.
    ombrix::ui::AnchorScreenPart(strike, {0.25f, 0.47f}, {0.75f, 0.53f});
    strike.addComponent<platform::Image>().setColor(palette::Ink);
    // Hidden while the label is empty; ShowBeforeDiscount turns it on with the first text.
    strike.setActive(false);
    auto& buying = buy.addComponent<TraditionalPackageBuyButtonListener>();
    buying.beforeDiscountPriceText = &beforeText;
    // Named in full to choose the store button's Construct, which takes the popup manager and the
    // store; the call after it hands over the offer system.
    buying.ombrix::store::InAppBuyButtonListener::Construct(popupManager, store);
    buying.Construct(std::move(system));
    // The listener locks this at each use and returns early if the controller is gone.
    buying.controller = controller;
    buying.priceText = buy.getComponentInChildren<platform::UIText>();
    auto& close = PopupButton(*panel, Names::Close, "Close", {0.55f, 0.1f}, {0.85f, 0.35f}, kTraditionalClose);
    close.addComponent<TraditionalCloseButtonListener>().popups = popupManager;
    // This name has to match the one passed to ClosePopup by the close button and the buy button,
    // or neither could close the popup.
    return ombrix::ui::popups::PopupFrom(OffersPopupNames::OffersTraditionalPopupName, std::move(panel));
}

}  // namespace ombrix::offers
