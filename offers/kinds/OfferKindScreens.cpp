/*
 * Builds, in code, the map buttons of five offer kinds and the popups of choose one and pick one
 * buy all. KindPopup puts together what both popups share (panel, title, package rows, close
 * button), and each Make...Popup passes it callbacks that add the kind's own header, row contents
 * and buy button. Building reads no package: OfferKindRows asks for the packages when the popup is
 * enabled, hides the rows that have none and binds the others' products to their buy buttons. A
 * tap on a bound button then runs the store purchase and closes the popup. The listeners find the
 * popup by name, so they must hold the same name the popup is created with.
 */
#include "offers/kinds/OfferKindScreens.h"

#include <string>

#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersSourceHelpers.h"
#include "offers/system/TierManager.h"
#include "offers/views/ChooseOnePickOneViews.h"
#include "offers/views/OfferViews.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/screen/ContentControllers.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

namespace palette = ombrix::ui::palette;
using KindNames = OfferKindScreenNames;

constexpr platform::Color kKindRibbon{0.98f, 0.78f, 0.25f, 1.0f};
constexpr platform::Color kKindClose{0.55f, 0.55f, 0.6f, 1.0f};

class OfferKindCloseButtonListener final
    : public platform::Cloneable<OfferKindCloseButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    // Weak, so the button does not keep the manager alive; once the manager is gone, a tap does
    // nothing.
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::string popupName;
    void OnClickListener() override {
        if (const auto manager = popups.lock()) manager->ClosePopup(popupName);
    }
};

// Its row's package: the price on the button and, on a tap, its purchase through the store with
// the offer's own contents; the store's answer reaches the offer through the purchase service.
class OfferKindBuyButtonBase : public OffersBuyButtonListener {
public:
    // Set by KindPopup to the name it also gives PopupFrom, which is how ClosePopup finds the
    // right popup.
    std::string popupName;
    // The purchase, then the popup closes: the store's processing and purchase-complete popups
    // take its place.
    void OnClickListener() override {
        // Worked out before the base handler runs, so closing depends on the state at the moment
        // of the tap and not on what the purchase changes. With no active offer, no initialized
        // store or no bound product, the popup stays open.
        const bool selling = OfferSystemController && OfferSystemController->GetActiveOfferController() &&
                             IAPController && IAPController->IsInitialized() && _product;
        OffersBuyButtonListener::OnClickListener();
        if (selling && PopupManager) PopupManager->ClosePopup(popupName);
    }
    // Needs a non-null product, since it is dereferenced at once; OfferKindRows skips null entries
    // before calling. The id is read from `_product` because the argument is empty after the move.
    void Bind(std::shared_ptr<IAPOffersProduct> product) {
        _product = std::move(product);
        productID = _product->ProductID;
        SetProduct(productID);
    }
};

// The popup-click report goes to the button's own kind, with the package's product id.
template <class Derived, class Controller>
class OwnKindBuyButtonListener : public platform::Cloneable<Derived, OfferKindBuyButtonBase> {
public:
    // Weak as well: if the controller is gone, the click report is dropped and nothing else in the
    // tap depends on it.
    std::weak_ptr<Controller> kind;
    void SendPopupClickEvent() override {
        const auto controller = kind.lock();
        if (!controller) return;
        // The source is built from the controller's own Source and offer type. `this->` is
        // required because the base class depends on the template parameters, so a bare productID
        // would not be looked up there.
        controller->SendPopupClickEvent(
            OffersSourceHelpers::GetOffersSource(controller->Source(), controller->GetOfferType()), this->productID);
    }
};

class ChooseOneOfferBuyButtonListener final
    : public OwnKindBuyButtonListener<ChooseOneOfferBuyButtonListener, ChooseOneController> {};
class PickOneBuyAllOfferBuyButtonListener final
    : public OwnKindBuyButtonListener<PickOneBuyAllOfferBuyButtonListener, PickOneBuyAllController> {};

// Fills the rows as the popup opens: each row's price and the product its buy button sells.
class OfferKindRows final : public platform::Cloneable<OfferKindRows> {
public:
    // Called again at each enable; an unset function counts as no packages, which hides all the
    // rows.
    OfferedPackages packages;
    std::weak_ptr<store::IAPStore> store;
    // Kept in package order: rows[i] shows entry i of what `packages` returns.
    std::vector<platform::Ref<platform::GameObject>> rows;

    // A cloned list still refers to the rows of the object it was copied from. Mapping them to the
    // copy's rows makes onEnable fill the popup being opened and not its template.
    void onCloned(const platform::CloneMap& map) override {
        for (auto& row : rows) row = map.map(row);
    }

protected:
    void onEnable() override {
        const auto offered = packages ? packages() : std::vector<std::shared_ptr<IAPOffersProduct>>{};
        const auto purchases = store.lock();
        // Runs over the rows, not the packages. With three rows and two packages, row 2 gets a
        // null product and is hidden; packages beyond the last row are not shown.
        for (size_t i = 0; i < rows.size(); ++i) {
            auto* row = rows[i].get();
            if (!row) continue;
            const auto product = i < offered.size() ? offered[i] : nullptr;
            // Set in both directions, so a row hidden at one opening comes back when a later one
            // has a package for it.
            row->setActive(product != nullptr);
            if (!product) continue;
            // Without a store, or when the store has no price text yet, the package's default
            // price is shown, marked as USD.
            std::string price = purchases ? purchases->GetProductPriceString(*product) : std::string();
            if (price.empty()) price = store::FormatDefaultPrice(product->DefaultPrice) + " USD";
            // Relies on the Price label being the first text found under the row; KindPopup
            // creates it before the buy button and its caption.
            if (auto* text = row->getComponentInChildren<platform::UIText>()) text->text = price;
            if (auto* buy = row->getComponentInChildren<OfferKindBuyButtonBase>()) buy->Bind(product);
        }
    }
};

std::shared_ptr<const platform::GameObject> KindMapButton(const char* name, const char* caption,
                                                          platform::Color colour) {
    std::shared_ptr<platform::GameObject> badge = platform::GameObject::createDetached(name);
    // Its column's cell, whatever the cell's size: a fixed size ran over the cells around it.
    ombrix::ui::AnchorScreenPart(*badge, {0, 0}, {1, 1});
    badge->addComponent<platform::Image>().setColor(colour);
    // Anchors are fractions of the parent, measured from the bottom left, so the ribbon covers 4%
    // to 34% of the badge's height.
    auto& ribbon = ombrix::ui::AnchoredScreenPart(*badge, "Ribbon", {0.0f, 0.04f}, {1.0f, 0.34f});
    ribbon.addComponent<platform::Image>().setColor(kKindRibbon);
    ombrix::ui::ScreenLabel(ombrix::ui::AnchoredScreenPart(ribbon, "Label", {0, 0}, {1, 1}), caption, 22.0f,
                            palette::Ink);
    OfferMapButtonParts::AddTo(*badge);
    return badge;
}

// Returns the object and not its Button, so that the caller can add its own listener to it.
platform::GameObject& KindButton(platform::GameObject& parent, const char* name, const char* label,
                                 platform::Vector2 min, platform::Vector2 max, platform::Color colour) {
    auto& button = parent.createChild(name);
    ombrix::ui::AnchorScreenPart(button, min, max);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& caption = button.createChild("Label");
    ombrix::ui::AnchorScreenPart(caption, {0, 0}, {1, 1});
    ombrix::ui::ScreenLabel(caption, label, 24.0f, palette::Label);
    return button;
}

using AddBuyButton = std::function<OfferKindBuyButtonBase&(platform::GameObject&)>;

// What a kind adds to its popup: to the panel (with its title's text) and to each row.
struct KindPopupParts {
    // Runs before any row exists. Either function may be left unset; KindPopup checks before
    // calling.
    std::function<void(platform::GameObject& panel, platform::UIText& title)> panel;
    // Runs once the row has its price label and buy button, which KindContentRows counts on.
    // `orderNumber` starts at 0 and equals the package's index.
    std::function<void(platform::GameObject& row, int orderNumber)> row;
};

// The text starts empty; the caller gives the label to its UI manager as the subtitle. The strip
// ends at 0.75 of the width, clear of the pick-one badge that starts at 0.78.
platform::UIText& KindSlogan(platform::GameObject& panel) {
    auto& slogan = panel.createChild("Slogan");
    ombrix::ui::AnchorScreenPart(slogan, {0.05f, 0.8f}, {0.75f, 0.85f});
    return ombrix::ui::ScreenLabel(slogan, "", 20.0f, palette::Ink);
}

// Sized in fixed units, unlike the anchored parts around it, because copies of it are placed into
// content rows. For a 50 by 56 gift the icon gets 35 by 36.4 and the amount a strip 19.6 high.
// GiftImage and GiftText point at parts of the gift itself, both still blank here.
std::shared_ptr<const platform::GameObject> KindGiftTemplate(const char* name, platform::Vector2 size) {
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached(name);
    ombrix::ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, size);
    auto& object = gift->addComponent<store::InAppGiftObject>();
    auto& icon = gift->createChild("Icon");
    ombrix::ui::AnchorScreenPart(icon, {0.15f, 0.35f}, {0.85f, 1.0f});
    object.GiftImage = &icon.addComponent<platform::Image>();
    auto& amount = gift->createChild("Amount");
    ombrix::ui::AnchorScreenPart(amount, {0.0f, 0.0f}, {1.0f, 0.35f});
    object.GiftText = &ombrix::ui::ScreenLabel(amount, "", 16.0f, palette::Ink);
    return gift;
}

// The package's two rows over the price: coins and lives, then the boosters and power-ups.
template <class First, class Second>
Second& KindContentRows(platform::GameObject& row, const std::shared_ptr<const platform::GameObject>& gift) {
    // KindPopup gives the price the row's full height; it shrinks to the lowest 30% to leave room
    // for the contents above. This comes before the content children are created, so their texts
    // cannot be picked up by the lookup.
    if (auto* price = row.getComponentInChildren<platform::UIText>())
        ombrix::ui::AnchorScreenPart(price->gameObject(), {0.0f, 0.0f}, {0.6f, 0.3f});
    auto& first = row.createChild(KindNames::FirstContent);
    // The two content areas meet at 0.25 of the width, and the second ends at 0.6, just short of
    // the buy button at 0.62.
    ombrix::ui::AnchorScreenPart(first, {0.0f, 0.3f}, {0.25f, 1.0f});
    auto& firstRow = first.addComponent<First>();
    firstRow.giftObjectPrefab = gift;
    firstRow.instantiateTarget = &first;
    auto& second = row.createChild(KindNames::SecondContent);
    ombrix::ui::AnchorScreenPart(second, {0.25f, 0.3f}, {0.6f, 1.0f});
    auto& secondRow = second.addComponent<Second>();
    secondRow.giftObjectPrefab = gift;
    secondRow.instantiateTarget = &second;
    // Handed back so that a kind can add to the second row; pick one buy all sets its other gift
    // template and grid on it.
    return secondRow;
}

std::shared_ptr<ui::popups::Popup> KindPopup(const std::string& popupName, const char* title, size_t rowCount,
                                             OfferedPackages packages, const AddBuyButton& addBuy,
                                             const KindPopupParts& parts,
                                             const std::shared_ptr<ui::popups::PopupManager>& popupManager,
                                             const std::shared_ptr<const IOfferController>& offer,
                                             const std::shared_ptr<store::IAPStore>& store,
                                             const std::shared_ptr<OfferSystemController>& system) {
    auto panel = platform::GameObject::createDetached("Content_" + popupName);
    ombrix::ui::AnchorScreenPart(*panel, {0.1f, 0.2f}, {0.9f, 0.8f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& heading = panel->createChild("Title");
    ombrix::ui::AnchorScreenPart(heading, {0.05f, 0.84f}, {0.95f, 0.97f});
    auto& titleText = ombrix::ui::ScreenLabel(heading, title, 32.0f, palette::Offer);
    if (parts.panel) parts.panel(*panel, titleText);
    auto& filler = panel->addComponent<OfferKindRows>();
    // Stored, not called, so the popup can be built before the offer has packages to show.
    filler.packages = std::move(packages);
    filler.store = store;
    const float top = 0.82f;
    // The rows share the band from 0.82 down to 0.20 of the panel. Four rows are 0.155 high each:
    // row 0 spans 0.675 to 0.82 and row 3 spans 0.21 to 0.355, the 0.01 being the gap between
    // rows. The last row thus stays above the close button, whose top is at 0.17. `rowCount` must
    // not be zero.
    const float height = 0.62f / static_cast<float>(rowCount);
    for (size_t i = 0; i < rowCount; ++i) {
        const float high = top - height * static_cast<float>(i);
        auto& row = panel->createChild(std::string(KindNames::Row) + std::to_string(i));
        ombrix::ui::AnchorScreenPart(row, {0.05f, high - height + 0.01f}, {0.95f, high});
        auto& price = row.createChild(KindNames::Price);
        ombrix::ui::AnchorScreenPart(price, {0.0f, 0.0f}, {0.6f, 1.0f});
        ombrix::ui::ScreenLabel(price, "", 26.0f, palette::Ink);
        auto& buy = KindButton(row, KindNames::Buy, "Buy", {0.62f, 0.05f}, {1.0f, 0.95f}, palette::Go);
        // The kind adds its own listener type, and the shared setup below works through the base
        // reference.
        auto& buying = addBuy(buy);
        // The listener is set up in two steps, each with its own Construct. The qualified name
        // reaches the store button's version, which a Construct declared in a derived class would
        // otherwise hide.
        buying.ombrix::store::InAppBuyButtonListener::Construct(popupManager, store);
        buying.Construct(system);
        buying.popupName = popupName;
        // Points at the button's own caption, not at the row's Price label, which OfferKindRows
        // fills.
        buying.priceText = buy.getComponentInChildren<platform::UIText>();
        if (parts.row) parts.row(row, static_cast<int>(i));
        // Appended in loop order, which keeps the row index equal to the package's order number.
        filler.rows.emplace_back(&row);
    }
    auto& close = KindButton(*panel, KindNames::Close, "Close", {0.3f, 0.04f}, {0.7f, 0.17f}, kKindClose);
    auto& closing = close.addComponent<OfferKindCloseButtonListener>();
    closing.popups = popupManager;
    closing.popupName = popupName;
    // The panel is moved away here, so everything that touches it has to come earlier.
    return ombrix::ui::popups::PopupFrom(popupName, std::move(panel));
}

}  // namespace

// Like the other map button makers, builds a new detached object at every call; the kinds differ
// in object name, caption and colour.
std::shared_ptr<const platform::GameObject> MakeChooseOneMapButton() {
    return KindMapButton(KindNames::ChooseOneMapButton, "Pick 1", {0.3f, 0.55f, 0.85f, 1.0f});
}
std::shared_ptr<const platform::GameObject> MakePickOneBuyAllMapButton() {
    // The caption is fixed text; its 4 matches the four rows that MakePickOneBuyAllPopup asks for.
    return KindMapButton(KindNames::PickOneBuyAllMapButton, "Pick 1 of 4", {0.55f, 0.35f, 0.8f, 1.0f});
}
std::shared_ptr<const platform::GameObject> MakeGrowingMapButton() {
    return KindMapButton(KindNames::GrowingMapButton, "Growing", {0.25f, 0.7f, 0.4f, 1.0f});
}

std::shared_ptr<const platform::GameObject> MakeBuyOneGetTwoMapButton() {
    return KindMapButton(KindNames::BuyOneGetTwoMapButton, "1 + 2 free", {0.9f, 0.5f, 0.2f, 1.0f});
}
std::shared_ptr<const platform::GameObject> MakeEnchantedPathMapButton() {
    return KindMapButton(KindNames::EnchantedPathMapButton, "Path", {0.2f, 0.6f, 0.75f, 1.0f});
}

std::shared_ptr<ui::popups::Popup> MakeChooseOnePopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<ChooseOneController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    // The callbacks that outlive this function, for the packages and the buy buttons, hold the
    // controller weakly. The ones in `parts` may hold it strongly, as they are run during the
    // build and destroyed on return.
    std::weak_ptr<ChooseOneController> weak = controller;
    // Reads the tier at each opening, so a popup built earlier follows a change of tier. A missing
    // package is kept as a null entry, so the index still equals the order number. If the
    // controller is gone the list is empty and all rows hide.
    OfferedPackages packages = [weak] {
        std::vector<std::shared_ptr<IAPOffersProduct>> offered;
        if (const auto offer = weak.lock())
            for (int order = 0; order < 3; ++order)
                offered.push_back(offer->converter()->GetOfferProduct(offer->tierManager()->TierLevel(), order));
        return offered;
    };
    // The written return type matters: a deduced one would be a value, and KindPopup would not be
    // setting up the component that sits on the button.
    const AddBuyButton addBuy = [weak](platform::GameObject& button) -> OfferKindBuyButtonBase& {
        auto& buying = button.addComponent<ChooseOneOfferBuyButtonListener>();
        buying.kind = weak;
        return buying;
    };
    KindPopupParts parts;
    parts.panel = [controller](platform::GameObject& panel, platform::UIText& title) {
        auto& manager = panel.addComponent<ChooseOneOfferUIManager>();
        manager.Construct(controller);
        // The title label already exists, made by KindPopup; the manager gets its address and can
        // replace the fixed title.
        manager.headerTitle = &title;
        manager.headerSubtitle = &KindSlogan(panel);
    };
    // One template serves all the rows; the row callback shares its ownership.
    const auto gift = KindGiftTemplate("Gift", {50.0f, 56.0f});
    parts.row = [controller, visuals, gift](platform::GameObject& row, int orderNumber) {
        auto& step = row.addComponent<ChooseOneOfferStepViewUI>();
        step.Construct(controller);
        // The same number the package callback uses as `order`, so the view and the buy button of
        // a row concern the same package.
        step.orderNumber = orderNumber;
        step.consumableItemUIHelper = visuals;
        KindContentRows<ChooseOnePackageFirstContentController, ChooseOnePackageSecondContentController>(row, gift);
    };
    return KindPopup(OffersPopupNames::OffersChooseOnePopupName, "Choose one", 3, std::move(packages), addBuy, parts,
                     popupManager, controller, store, system);
}

std::shared_ptr<ui::popups::Popup> MakePickOneBuyAllPopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<PickOneBuyAllController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    std::weak_ptr<PickOneBuyAllController> weak = controller;
    // Works as in the choose-one popup, with order numbers 0 to 3 for the four rows.
    OfferedPackages packages = [weak] {
        std::vector<std::shared_ptr<IAPOffersProduct>> offered;
        if (const auto offer = weak.lock())
            for (int order = 0; order < 4; ++order)
                offered.push_back(offer->converter()->GetOfferProduct(offer->tierManager()->TierLevel(), order));
        return offered;
    };
    const AddBuyButton addBuy = [weak](platform::GameObject& button) -> OfferKindBuyButtonBase& {
        auto& buying = button.addComponent<PickOneBuyAllOfferBuyButtonListener>();
        buying.kind = weak;
        return buying;
    };
    KindPopupParts parts;
    parts.panel = [controller](platform::GameObject& panel, platform::UIText& title) {
        auto& manager = panel.addComponent<PickOneBuyAllOfferUIManager>();
        manager.Construct(controller);
        manager.headerTitle = &title;
        manager.headerSubtitle = &KindSlogan(panel);
        auto& badge = panel.createChild(KindNames::Badge);
        ombrix::ui::AnchorScreenPart(badge, {0.78f, 0.84f}, {0.97f, 0.98f});
        badge.addComponent<platform::Image>().setColor({0.85f, 0.3f, 0.45f, 1.0f});
        auto& label = badge.createChild("Label");
        ombrix::ui::AnchorScreenPart(label, {0, 0}, {1, 1});
        // Starts empty, like the slogan; the manager holds the label to write the badge's text.
        manager.badgeText = &ombrix::ui::ScreenLabel(label, "", 22.0f, palette::Label);
    };
    const auto gift = KindGiftTemplate("Gift", {50.0f, 56.0f});
    // Smaller than the ordinary gift in spite of its name: 40 by 46 fits the 44 by 50 grid cells
    // set below, where 50 by 56 would not.
    const auto bigger = KindGiftTemplate("BiggerGift", {40.0f, 46.0f});
    parts.row = [controller, visuals, gift, bigger](platform::GameObject& row, int orderNumber) {
        auto& step = row.addComponent<PickOneBuyAllOfferStepViewUI>();
        step.Construct(controller);
        step.orderNumber = orderNumber;
        step.consumableItemUIHelper = visuals;
        auto& second =
            KindContentRows<PickOneBuyAllPackageFirstContentController, PickOneBuyAllPackageSecondContentController>(
                row, gift);
        second._biggerGiftObject = bigger;
        // Goes on the second content object itself, the one its controller has as
        // instantiateTarget, so gifts created there become the grid's children. Cells start 48
        // apart across: 44 wide plus 4 of spacing.
        auto& grid = second.gameObject().addComponent<platform::GridLayoutGroup>();
        grid.cellSize = {44.0f, 50.0f};
        grid.spacing = {4.0f, 0.0f};
        second._gridLayoutGroup = &grid;
    };
    return KindPopup(OffersPopupNames::OffersPickOnePopupName, "Pick one", 4, std::move(packages), addBuy, parts,
                     popupManager, controller, store, system);
}

}  // namespace ombrix::offers
