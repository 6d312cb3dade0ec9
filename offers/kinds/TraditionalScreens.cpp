#include "offers/kinds/TraditionalScreens.h"

#include <string>

#include "offers/kinds/TraditionalController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/TierManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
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

// Closes the popup it sits in.
class TraditionalCloseButtonListener final
    : public platform::Cloneable<TraditionalCloseButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override {
        if (const auto manager = popups.lock())
            manager->ClosePopup(std::string(OffersPopupNames::OffersTraditionalPopupName));
    }
};

// Starts the purchase of the current tier's package and closes the popup; the store's answer
// reaches the offer through the purchase service.
class TraditionalBuyButtonListener final
    : public platform::Cloneable<TraditionalBuyButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::weak_ptr<TraditionalController> controller;
    std::weak_ptr<store::IAPStore> store;
    void OnClickListener() override {
        const auto offer = controller.lock();
        const auto purchases = store.lock();
        if (!offer || !purchases || !offer->IsAvailable()) return;
        const auto product = offer->converter()->GetOfferProduct(offer->tierManager()->TierLevel());
        if (!product) return;
        purchases->OnPurchaseClicked(product->ProductID, product->ConsumableDataPackage);
        if (const auto manager = popups.lock())
            manager->ClosePopup(std::string(OffersPopupNames::OffersTraditionalPopupName));
    }
};

// Shows the current tier's price when the popup opens.
class TraditionalPriceLabel final : public platform::Cloneable<TraditionalPriceLabel> {
public:
    TraditionalPriceLabel() = default;
    TraditionalPriceLabel(const TraditionalPriceLabel& other)
        : Cloneable(other), controller(other.controller), store(other.store), text(other.text) {}
    std::weak_ptr<TraditionalController> controller;
    std::weak_ptr<store::IAPStore> store;
    platform::Ref<platform::UIText> text;

protected:
    void onCloned(const platform::CloneMap& map) override { text = map.map(text); }
    void onEnable() override {
        const auto offer = controller.lock();
        const auto purchases = store.lock();
        if (!offer || !purchases || !text) return;
        const auto product = offer->converter()->GetOfferProduct(offer->tierManager()->TierLevel());
        const auto discount = offer->converter()->GetOfferDiscountModel(offer->tierManager()->TierLevel());
        if (!product) return;
        std::string price = purchases->GetProductPriceString(*product);
        if (price.empty()) price = store::FormatDefaultPrice(product->DefaultPrice) + " USD";
        if (discount.HasDiscount) price += "  -" + std::to_string(static_cast<int>(discount.DiscountPercentage)) + "%";
        text->text = price;
    }
};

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

}  // namespace

std::shared_ptr<const platform::GameObject> MakeTraditionalMapButton() {
    std::shared_ptr<platform::GameObject> badge = platform::GameObject::createDetached(Names::MapButton);
    ombrix::ui::PlaceScreenPart(*badge, {0, 0}, {120, 120});
    badge->addComponent<platform::Image>().setColor(kTraditionalBadge);
    auto& ribbon = ombrix::ui::ScreenPart(*badge, "Ribbon", {0, -40}, {130, 36});
    ribbon.addComponent<platform::Image>().setColor(kTraditionalRibbon);
    ombrix::ui::ScreenLabel(ombrix::ui::ScreenPart(ribbon, "Label", {0, 0}, {130, 36}), "Offer", 22.0f, palette::Ink);
    return badge;
}

std::shared_ptr<ui::popups::Popup> MakeTraditionalPopup(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                        std::shared_ptr<TraditionalController> controller,
                                                        std::shared_ptr<store::IAPStore> store) {
    auto panel = platform::GameObject::createDetached(Names::Content);
    ombrix::ui::AnchorScreenPart(*panel, {0.12f, 0.25f}, {0.88f, 0.75f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& heading = panel->createChild("Title");
    ombrix::ui::AnchorScreenPart(heading, {0.05f, 0.75f}, {0.95f, 0.95f});
    ombrix::ui::ScreenLabel(heading, "Special offer", 34.0f, palette::Offer);
    auto& priceObject = panel->createChild(Names::Price);
    ombrix::ui::AnchorScreenPart(priceObject, {0.1f, 0.45f}, {0.9f, 0.7f});
    auto& priceText = ombrix::ui::ScreenLabel(priceObject, "", 30.0f, palette::Ink);
    auto& price = priceObject.addComponent<TraditionalPriceLabel>();
    price.controller = controller;
    price.store = store;
    price.text = platform::Ref<platform::UIText>(&priceText);

    auto& buy = PopupButton(*panel, Names::Buy, "Buy", {0.15f, 0.1f}, {0.5f, 0.35f}, palette::Go);
    auto& buying = buy.addComponent<TraditionalBuyButtonListener>();
    buying.popups = popupManager;
    buying.controller = controller;
    buying.store = store;
    auto& close = PopupButton(*panel, Names::Close, "Close", {0.55f, 0.1f}, {0.85f, 0.35f}, kTraditionalClose);
    close.addComponent<TraditionalCloseButtonListener>().popups = popupManager;
    return ombrix::ui::popups::PopupFrom(OffersPopupNames::OffersTraditionalPopupName, std::move(panel));
}

}  // namespace ombrix::offers
