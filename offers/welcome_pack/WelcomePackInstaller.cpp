/*
 * Wires the welcome pack into the game in two stages. InstallBindings puts the saved model, the
 * controller and the store's hooks into the project container; Build later takes them from there
 * for each map scene and adds the popup, the map button, the sequence step and the component that
 * governs the button's visibility. The popup is put together in code from anchored parts, and its
 * texts and gift rows start empty. Map button, popup and step share one controller, and with it
 * the run's count and event source.
 */
#include "offers/welcome_pack/WelcomePackInstaller.h"

#include <memory>
#include <string>

#include "economy/flights/InOutAssets.h"
#include "foundation/data/CoreDataModel.h"
#include "offers/welcome_pack/WelcomePackBuyButton.h"
#include "offers/welcome_pack/WelcomePackController.h"
#include "offers/welcome_pack/WelcomePackDataModel.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "offers/welcome_pack/WelcomePackSequence.h"
#include "offers/welcome_pack/WelcomePackStoreBanner.h"
#include "offers/welcome_pack/WelcomePackViews.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "store/purchase/IAPProductCatalog.h"
#include "store/screen/ContentControllers.h"
#include "store/screen/IWelcomePackBannerButton.h"
#include "store/screen/IWelcomePackController.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

namespace palette = ombrix::ui::palette;
using ombrix::ui::AnchoredScreenPart;
using ombrix::ui::ScreenLabel;

constexpr platform::Color kWelcomePanel{0.98f, 0.93f, 0.85f, 1.0f};
constexpr platform::Color kWelcomeBadge{0.85f, 0.2f, 0.25f, 1.0f};

// The map button's click: the popup opened with the map as its source.
class WelcomePackMapButtonListener final
    : public platform::Cloneable<WelcomePackMapButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    // Weak, so the button doesn't keep the popup manager or the controller alive; a click after
    // either is gone does nothing.
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::weak_ptr<WelcomePackController> controller;
    void OnClickListener() override {
        const auto pack = controller.lock();
        const auto manager = popups.lock();
        if (!pack || !manager) return;
        manager->OpenPopup(std::string(WelcomePackHelper::PopupName));
        // Set before the event is raised, as the event carries the stored source, here
        // "welcomepack_map". The popup's later click and purchase report the same one.
        pack->SetSource("map");
        pack->SendPopupOpenEvent();
    }
};

class WelcomePackCloseButtonListener final
    : public platform::Cloneable<WelcomePackCloseButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override {
        if (const auto manager = popups.lock()) manager->ClosePopup(std::string(WelcomePackHelper::PopupName));
    }
};

// Builds one gift cell, detached from the scene, that all four rows use as their prefab. The
// amount is left empty here, since it differs from gift to gift.
std::shared_ptr<const platform::GameObject> WelcomeGiftTemplate() {
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached("Gift");
    ombrix::ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, {50.0f, 56.0f});
    auto& object = gift->addComponent<store::InAppGiftObject>();
    object.GiftImage =
        &AnchoredScreenPart(*gift, "Icon", {0.15f, 0.35f}, {0.85f, 1.0f}).addComponent<platform::Image>();
    object.GiftText =
        &ScreenLabel(AnchoredScreenPart(*gift, "Amount", {0.0f, 0.0f}, {1.0f, 0.35f}), "", 16.0f, palette::Ink);
    return gift;
}

// One of the four gift rows, under the pack's picture, `index` rows down.
template <class Controller>
void WelcomeGiftRow(platform::GameObject& panel, const char* name, int index,
                    const std::shared_ptr<const platform::GameObject>& gift) {
    // Rows are 0.065 high and 0.07 apart: row 0 spans 0.515 to 0.58 and row 3 spans 0.305 to 0.37,
    // just above the price before the discount, which ends at 0.3. A fifth row would run down to
    // 0.235, into that text and the buttons.
    const float top = 0.58f - 0.07f * static_cast<float>(index);
    auto& row = AnchoredScreenPart(panel, name, {0.05f, top - 0.065f}, {0.95f, top});
    auto& controller = row.addComponent<Controller>();
    controller.giftObjectPrefab = gift;
    // The row is its own target, so the gift cells are made as its children.
    controller.instantiateTarget = platform::Ref<platform::GameObject>(&row);
}

// Makes an image, a button and a caption in a child named "Label". The buy button passes an empty
// caption and later hands that same text over as its price text.
platform::GameObject& WelcomePopupButton(platform::GameObject& panel, const char* name, const std::string& caption,
                                         platform::Vector2 from, platform::Vector2 to, platform::Color colour) {
    auto& button = AnchoredScreenPart(panel, name, from, to);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    ScreenLabel(AnchoredScreenPart(button, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, 26.0f, palette::Label);
    return button;
}

// Builds the popup's content and wraps it as a popup, or returns null when there is no catalog or
// the catalog lacks the pack's product. The caller then adds nothing to its own catalog.
std::shared_ptr<ui::popups::Popup> MakeWelcomePackPopup(platform::DiContainer& project,
                                                        const std::shared_ptr<ui::popups::PopupManager>& popups) {
    const auto catalog = project.tryResolve<store::IAPProductCatalog>();
    const auto product = catalog ? catalog->GetProductFromID(WelcomePackHelper::ProductID) : nullptr;
    if (!product) return nullptr;
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + WelcomePackHelper::PopupName);
    ombrix::ui::AnchorScreenPart(*panel, {0.1f, 0.22f}, {0.9f, 0.78f});
    panel->addComponent<platform::Image>().setColor(kWelcomePanel);
    auto& title =
        ScreenLabel(AnchoredScreenPart(*panel, "Title", {0.05f, 0.84f}, {0.95f, 0.98f}), "", 34.0f, palette::TitleInk);
    auto& slogan =
        ScreenLabel(AnchoredScreenPart(*panel, "Slogan", {0.05f, 0.74f}, {0.95f, 0.84f}), "", 24.0f, palette::Ink);
    auto& picture = AnchoredScreenPart(*panel, "Package", {0.35f, 0.595f}, {0.65f, 0.735f});
    auto& image = picture.addComponent<platform::Image>();
    auto& badge = AnchoredScreenPart(*panel, "Badge", {0.7f, 0.61f}, {0.95f, 0.735f});
    badge.addComponent<platform::Image>().setColor(kWelcomeBadge);
    auto& badgeText =
        ScreenLabel(AnchoredScreenPart(badge, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 22.0f, palette::Label);
    const auto gift = WelcomeGiftTemplate();
    WelcomeGiftRow<WelcomePackFirstContentController>(*panel, WelcomePackMapRow::FirstContent, 0, gift);
    WelcomeGiftRow<WelcomePackSecondContentController>(*panel, WelcomePackMapRow::SecondContent, 1, gift);
    WelcomeGiftRow<WelcomePackThirdContentController>(*panel, WelcomePackMapRow::ThirdContent, 2, gift);
    WelcomeGiftRow<WelcomePackFourthContentController>(*panel, WelcomePackMapRow::FourthContent, 3, gift);

    auto& buy = WelcomePopupButton(*panel, "Buy", "", {0.08f, 0.05f}, {0.55f, 0.24f}, palette::Go);
    auto& buying = buy.addComponent<WelcomePackBuyButtonListener>();
    // The qualified name is needed, because the listener's own Construct hides the base one. It
    // runs first, so the store is in place when the prices are written.
    buying.store::InAppBuyButtonListener::Construct(popups, project.tryResolve<store::IAPStore>());
    // Finds the "Label" child made by WelcomePopupButton; the button object itself has no text.
    buying.priceText = platform::Ref<platform::UIText>(buy.getComponentInChildren<platform::UIText>());
    buying.beforeDiscountPriceText = platform::Ref<platform::UIText>(&ScreenLabel(
        AnchoredScreenPart(*panel, "BeforeDiscount", {0.08f, 0.24f}, {0.55f, 0.3f}), "", 20.0f, palette::Muted));
    // Both texts and the product must be set before the Construct below: without a product,
    // SetOfferProduct returns at once and `productID` is never filled.
    buying.offerProduct = product;
    buying.Construct(project.tryResolve<WelcomePackController>());
    auto& close = WelcomePopupButton(*panel, "Close", "Close", {0.6f, 0.05f}, {0.92f, 0.24f}, palette::Muted);
    close.addComponent<WelcomePackCloseButtonListener>().popups = popups;

    auto& ui = panel->addComponent<WelcomePackPopupUI>();
    ui.productData = product;
    // Without InOutAssets in the project, the helper pointer is left as it was.
    if (const auto flights = project.tryResolve<economy::flights::InOutAssets>())
        ui.consumableItemUIHelper = flights->Visuals();
    ui.headerTitle = platform::Ref<platform::UIText>(&title);
    ui.headerSubtitle = platform::Ref<platform::UIText>(&slogan);
    ui._badgeText = platform::Ref<platform::UIText>(&badgeText);
    ui.packageImage = platform::Ref<platform::Image>(&image);
    ui.packageSprite = product->Sprite;
    // Comes last because it gives the panel away; `panel` is empty afterwards.
    return ombrix::ui::popups::PopupFrom(WelcomePackHelper::PopupName, std::move(panel));
}

}  // namespace

void WelcomePackProjectInstaller::InstallBindings(platform::DiContainer& container) {
    // A second install must change nothing: a new controller starts with its own run flag unset
    // and would count the same run again.
    if (container.hasBinding<WelcomePackController>()) return;
    const auto provider = std::make_shared<WelcomePackDataProvider>();
    container.bindInstance(provider);
    container.bindInstance(provider->Model);
    // The controller may count the run and save while it is being constructed, so the player's
    // progress must already be bound and loaded here. It writes to the same model that was bound
    // above, which the map's step reads later.
    const auto controller =
        std::make_shared<WelcomePackController>(WelcomePackHelper::StartLevel, WelcomePackHelper::FinishLevel,
                                                container.resolve<data::CoreDataModel>(), provider->Model);
    container.bindInstance(controller);
    // Made at once: the pack's popups may open before anyone asks for the handler.
    container.bindInstance(
        std::make_shared<WelcomePackEventHandler>(container.tryResolve<platform::SignalBus>(), controller));
    // The store's stand-in said "never"; the pack answers from now on.
    if (container.hasBinding<store::IWelcomePackController>()) container.unbind<store::IWelcomePackController>();
    // An alias rather than a second instance, so the store and the map ask the same controller.
    container.bindAlias<store::IWelcomePackController, WelcomePackController>();
    // The store's welcome-pack banner sells the pack with the pack's own button.
    container.bindInstance<store::IWelcomePackBannerButton>(std::make_shared<WelcomePackStoreBannerButton>(
        controller, container.resolve<data::CoreDataModel>(), container.tryResolve<store::IAPProductCatalog>()));
}

// Adds the pack's parts to one map scene. The controller and the saved model come from the project
// and outlive the map, while the popup manager, the popup catalog and the step belong to the
// scene's container. Without a controller the map gets none of these parts.
void WelcomePackMapRow::Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                              platform::DiContainer& sceneContainer) {
    const auto controller = project.tryResolve<WelcomePackController>();
    if (!controller) return;
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    if (const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>())
        if (auto popup = MakeWelcomePackPopup(project, popups)) catalog->Add(std::move(popup));

    auto& parent = ui::layout::FeatureColumnPart(mapCanvas, ui::layout::FeatureSide::Right, ParentName);
    // Starts hidden, so the button doesn't flash up for a player outside the level window before
    // its visibility is decided.
    parent.setActive(false);
    auto& button = AnchoredScreenPart(parent, ButtonName, {0.0f, 0.0f}, {1.0f, 1.0f});
    button.addComponent<platform::Image>().sprite = platform::Sprite{ButtonSprite};
    button.addComponent<platform::Button>();
    auto& listener = button.addComponent<WelcomePackMapButtonListener>();
    listener.popups = popups;
    listener.controller = controller;
    auto step = std::make_shared<WelcomePackSequenceController>();
    step->Construct(controller, popups, project.tryResolve<WelcomePackDataModel>());
    // Bound under the step's name, which tells it apart from other sequence elements of the same
    // type.
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(step, WelcomePackSequenceController::StepName);
    // The holder is a child of the canvas and not of `parent`, so hiding the button doesn't
    // deactivate the component that controls it.
    auto& holder = mapCanvas.createChild(ControllerName);
    auto& visibility = holder.addComponent<WelcomePackMapButtonController>();
    // Set before Construct, so that the part to show or hide is known by the time Construct runs.
    visibility.welcomePackMapButtonParent = platform::Ref<platform::GameObject>(&parent);
    visibility.Construct(project.tryResolve<data::CoreDataModel>(), controller);
}

}  // namespace ombrix::offers
