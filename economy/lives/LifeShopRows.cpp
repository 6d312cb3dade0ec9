/*
 * Builds the life shop from code-made objects and registers it as a popup template. LifeShopRows
 * is the entry point: it equips the lives widget, builds a detached panel with its buttons, adds
 * the popup to the scene's catalog and then starts a component that listens for popups opening.
 * The work is split because the template exists before any window does: what depends on an open
 * window is attached by LifeShopCloseWiring when that window appears. Player data, prices and ads
 * come from the project container, while the popup manager, catalog, slider and flight references
 * come from the scene container.
 */
#include "economy/lives/LifeShopRows.h"

#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "economy/lives/BuyConsumablePopupContinueButton.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/LifeSystemInstaller.h"
#include "economy/lives/RewardedAdLifeShop.h"
#include "economy/store/StoreRoute.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::economy::lives {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;
namespace palette = ombrix::ui::palette;

namespace lives = ombrix::economy::lives;
using ombrix::ui::popups::PopupManager;
using Names = LifeShopRowNames;

constexpr platform::Color ShopLifeColor{0.9f, 0.25f, 0.35f, 1.0f};

// The shop's part of that name inside its window.
platform::GameObject* ShopPart(platform::GameObject& window, const std::string& name) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// Makes a coloured button with a label stretched over its whole area. The label is created even
// for an empty caption, so a text that is known only later has an object to go into. The child's
// name has to stay equal to LifeShopRowNames::GreyVideoLifeCaption, by which the countdown label
// is known elsewhere. The panel owns the new object; the returned reference is for adding
// components.
platform::GameObject& ShopButton(platform::GameObject& panel, const char* name, platform::Vector2 anchorMin,
                                 platform::Vector2 anchorMax, platform::Color colour, const std::string& caption) {
    auto& button = panel.createChild(name);
    AnchorScreenPart(button, anchorMin, anchorMax);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& label = button.createChild("Caption");
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(label, caption, 28.0f, platform::Color::white());
    return button;
}

// The plus badge on the lives widget: the widget shows it while lives are missing, and the
// widget's button (the whole widget) opens the shop.
void PlusButtonRow(platform::DiContainer& project, platform::GameObject* lives,
                   const std::shared_ptr<PopupManager>& popups) {
    // The parameter and the namespace alias are both called lives. A name in front of :: is looked
    // up among namespaces and types only, so lives::LifeTopBarUI still means the namespace. A null
    // slot and a slot without the widget component end the same way: no badge and no button.
    auto* widget = lives ? lives->getComponent<lives::LifeTopBarUI>() : nullptr;
    if (!widget) return;
    auto& plus = ScreenPart(*lives, Names::PlusButton, {-30.0f, -18.0f}, {26.0f, 26.0f});
    plus.addComponent<platform::Image>().setColor(palette::Ok);
    auto& sign = plus.createChild("Plus");
    AnchorScreenPart(sign, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(sign, "+", 24.0f, platform::Color::white());
    // The widget's slot takes the tap; its own image stays clear.
    lives->addComponent<platform::Image>().setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& button = lives->addComponent<platform::Button>();
    lives->addComponent<lives::LifeBarButtonListener>().Construct(popups,
                                                                  project.tryResolve<ombrix::data::PlayerData>());
    // The widget gets references to the badge and the button made here.
    widget->plusButton = platform::Ref<platform::GameObject>(&plus);
    widget->button = platform::Ref<platform::Button>(&button);
}

// The prices of the map's buy buttons, read when a button starts.
lives::BuyPowerUpPopupContinueButtonRefillLife::PriceList Prices(platform::DiContainer& project) {
    using Initializer = ombrix::gameplay::integration::ConsumablePriceInitializer;
    // Held weakly, so a button that keeps this function does not keep the price initializer alive.
    // Each call locks it again and asks for the current data, so prices that arrive after the shop
    // was built are still seen. The result is null when no initializer was bound or it is already
    // gone, so callers must accept null.
    const std::weak_ptr<Initializer> prices = project.tryResolve<Initializer>();
    return [prices]() -> std::shared_ptr<const ombrix::gameplay::integration::ConsumablePrice> {
        const auto held = prices.lock();
        return held ? held->CurrentData() : nullptr;
    };
}

// Assembles the shop's panel and wraps it as a popup. The panel is created outside any scene and
// owned by the shared pointer, which passes to the popup at the end. Children are placed by
// fractions of their parent: the panel spans 0.12 to 0.88 of the width, which is 0.76 of it, and
// the refill button spans 0.08 to 0.48 of the panel, so it takes 0.40 * 0.76 = 0.304 of the full
// width.
std::shared_ptr<ombrix::ui::popups::Popup> LifeShopPopup(platform::DiContainer& project,
                                                         platform::DiContainer& sceneContainer,
                                                         const std::shared_ptr<PopupManager>& popups) {
    // Two inventories are in play: player is the persistent one and shown is the interface's copy.
    // They have the same type, so the compiler will not notice if they are swapped in the
    // Construct calls below, where their order differs.
    const auto player = project.tryResolve<ombrix::data::PlayerData>();
    const auto shown = project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    const auto controller = project.tryResolve<lives::LifeController>();
    // The bus is the one dependency here taken with resolve, so it has to be bound in the
    // project's container before the shop is built. The others are taken with tryResolve and may
    // be null.
    const auto bus = project.resolve<platform::SignalBus>();
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + lives::LifeShopPopupUI::LifeShopPopup);
    AnchorScreenPart(*panel, {0.12f, 0.3f}, {0.88f, 0.7f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& title = panel->createChild("Title");
    AnchorScreenPart(title, {0.05f, 0.78f}, {0.95f, 0.95f});
    ScreenLabel(title, "Lives", 32.0f, palette::TitleInk);
    auto& icon = panel->createChild(Names::LifeIcon);
    AnchorScreenPart(icon, {0.4f, 0.5f}, {0.6f, 0.75f});
    auto& iconImage = icon.addComponent<platform::Image>();
    iconImage.setColor(ShopLifeColor);
    auto& count = icon.createChild(Names::LifeCount);
    AnchorScreenPart(count, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Starts empty; the shop component receives a reference to this text below.
    auto& countText = ScreenLabel(count, "", 30.0f, platform::Color::white());
    auto& offer = panel->createChild("RefillText");
    AnchorScreenPart(offer, {0.05f, 0.36f}, {0.95f, 0.5f});
    ScreenLabel(offer, "Refill all lives", 24.0f, palette::Ink);

    auto& shop = panel->addComponent<lives::LifeShopPopupUI>();
    shop.lifeIconImage = platform::Ref<platform::Image>(&iconImage);
    shop.lifeCountText = platform::Ref<platform::UIText>(&countText);
    // With no life left a watched ad gives one; the window hands the button its placement.
    const auto rewardedLife = project.tryResolve<lives::RewardedAdLifeShop>();
    // Without a bound placement neither video button is built and both of the shop's references to
    // them stay empty.
    if (rewardedLife) {
        auto& video =
            ShopButton(*panel, Names::VideoLifeButton, {0.64f, 0.52f}, {0.95f, 0.74f}, palette::Go, "Watch +1");
        video.addComponent<lives::RewardedAdLifeShopButton>();
        shop.videoRewardButton = platform::Ref<platform::GameObject>(&video);
        // The campaign's rows give its caption the countdown when the shop opens.
        auto& grey = ShopButton(*panel, Names::GreyVideoLifeButton, {0.64f, 0.52f}, {0.95f, 0.74f}, palette::Muted,
                                std::string());
        // The greyed twin can't be tapped, and it starts inactive so that a fresh window does not
        // show it over the video button.
        grey.getComponent<platform::Button>()->interactable = false;
        grey.setActive(false);
        shop.greyVideoRewardButton = platform::Ref<platform::GameObject>(&grey);
    }
    // Called after the icon, count and video references are filled, so that Construct finds them
    // in place. Here the interface's copy of the inventory goes first and the persistent one last.
    shop.Construct(shown, controller, rewardedLife,
                   sceneContainer.tryResolve<ombrix::economy::flights::InOutControllerReferences>(), bus, popups,
                   project.tryResolve<lives::ILifeBannerCampaign>(), player);

    // The refill's caption is its price.
    auto& refill = ShopButton(*panel, Names::RefillButton, {0.08f, 0.08f}, {0.48f, 0.32f}, palette::Ok, std::string());
    auto& buy = refill.addComponent<lives::BuyPowerUpPopupContinueButtonRefillLife>();
    namespace analytics = ombrix::systems::analytics::analyticsevent;
    // Here the persistent inventory goes first. The store route is the way out for a player short
    // of coins; it combines the scene's slider with the project's analytics, and either may be
    // null.
    buy.Construct(player, shown, popups, bus,
                  std::make_shared<ombrix::economy::store::StoreRoute>(
                      popups, sceneContainer.tryResolve<ombrix::ui::slider::ISliderMenuController>(),
                      std::make_shared<ombrix::economy::store::StoreOpenEventSender>(
                          project.tryResolve<analytics::IAnalyticsEvent>())));
    // Passes the price reader, not a price, so nothing is fixed while the template is being built.
    buy.ConstructLives(controller, Prices(project));
    ShopButton(*panel, Names::CloseButton, {0.52f, 0.08f}, {0.92f, 0.32f}, palette::Muted, "Close");

    return ombrix::ui::popups::PopupFrom(lives::LifeShopPopupUI::LifeShopPopup, panel);
}

// The shop's close button is given its popup when the window opens: held in the template it
// would keep the popup alive. The video button is given its placement and the watch-ad service,
// whose notices fly over that window's button.
class LifeShopCloseWiring final : public platform::Cloneable<LifeShopCloseWiring> {
public:
    LifeShopCloseWiring() = default;
    // The copy leaves the connection out on purpose of ownership: a clone starts with no
    // subscription, so destroying it can't cut the one that the constructed component holds.
    LifeShopCloseWiring(const LifeShopCloseWiring&) : platform::Cloneable<LifeShopCloseWiring>() {}

    void Construct(const std::shared_ptr<PopupManager>& popups, platform::DiContainer& project) {
        std::shared_ptr<ombrix::ui::texts::FlyTextProvider> notices =
            std::make_shared<ombrix::ui::texts::FlyTextProvider>(ombrix::gameplay::loop::RewardedNoticeTemplate(),
                                                                 project);
        // The handler is stored in the manager's own signal, so it captures the manager weakly; a
        // shared pointer there would make the manager keep itself alive. The notices, placement,
        // ads and connectivity services are resolved once, here, and shared by every later opening
        // of the shop.
        opened_ = popups->PopupOpened.connect(
            [weak = std::weak_ptr<PopupManager>(popups), notices,
             placement = project.tryResolve<lives::RewardedAdLifeShop>(),
             ads = project.tryResolve<ombrix::gameplay::loop::AdsController>(),
             connectivity = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>()](
                const PopupManager::PopupPtr& popup) {
                const auto held = weak.lock();
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                // The signal reports each opened popup, so others are filtered out by name, as is
                // a popup that has no object in the scene.
                if (!held || !window || popup->name() != lives::LifeShopPopupUI::LifeShopPopup) return;
                auto* video = window->getComponentInChildren<lives::RewardedAdLifeShopButton>(true);
                // An existing controller means the button is already wired. Skipping it matters
                // because Construct adds a click listener on each call, and a second one would ask
                // for two ads with one tap. The button reference is set before Construct, which
                // adds no listener without it.
                if (video && !video->rewardedButtonController) {
                    video->button =
                        platform::Ref<platform::Button>(video->gameObject().getComponent<platform::Button>());
                    video->rewardedButtonController = ombrix::gameplay::integration::ForButton(
                        std::make_shared<ombrix::gameplay::loop::AdsRewardedButtonController>(
                            ads, notices, platform::Ref<platform::Transform>(), connectivity),
                        video->gameObject());
                    video->Construct(placement);
                }
                auto* close = ShopPart(*window, Names::CloseButton);
                // The listener's presence marks a close button that is already wired, so a window
                // that is reported again does not get a second one.
                if (!close || close->getComponent<ombrix::systems::levels::CloseButtonListener>()) return;
                auto& listener = close->addComponent<ombrix::systems::levels::CloseButtonListener>();
                listener.Construct(held);
                listener.popup = popup;
            });
    }

protected:
    // The manager can outlive this component, so the handler is taken off its signal when the
    // component goes.
    void onDestroy() override { opened_.disconnect(); }

private:
    platform::Connection opened_;
};

}  // namespace

void LifeShopRows(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer,
                  platform::GameObject* livesSlot, std::shared_ptr<const platform::GameObject> banner) {
    const auto popups = sceneContainer.tryResolve<PopupManager>();
    const auto catalog = sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    // Without a manager or a catalog nothing at all is built, not even the plus badge, since its
    // tap needs the manager.
    if (!popups || !catalog) return;
    PlusButtonRow(project, livesSlot, popups);
    // In place of the level entry's plain "no lives" panel.
    auto shop = LifeShopPopup(project, sceneContainer, popups);
    // The banner has to be attached before the next line moves the popup into the catalog and
    // leaves this pointer empty.
    if (banner) shop->Additionals.push_back(std::move(banner));
    catalog->Add(std::move(shop));
    scene.createGameObject("LifeShopCloseWiring").addComponent<LifeShopCloseWiring>().Construct(popups, project);
}

}  // namespace ombrix::economy::lives
