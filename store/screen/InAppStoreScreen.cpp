#include "store/screen/InAppStoreScreen.h"

#include "economy/flights/InOutAssets.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "store/screen/ContentControllers.h"
#include "store/screen/IWelcomePackController.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr platform::Color CardColor{0.98f, 0.95f, 0.88f, 1.0f};
constexpr platform::Color BadgeColor{0.85f, 0.2f, 0.2f, 1.0f};
constexpr float CardHeight = 150.0f;
constexpr float BannerHeight = 90.0f;
constexpr float Gap = 12.0f;

GameObject& Part(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    auto& part = parent.createChild(name);
    ui::AnchorScreenPart(part, anchorMin, anchorMax);
    return part;
}

platform::UIText& Label(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, float size,
                        platform::Color colour) {
    return ui::ScreenLabel(Part(parent, name, anchorMin, anchorMax), "", size, colour);
}

InAppBuyButtonListener& BuyButton(GameObject& parent, Vector2 anchorMin, Vector2 anchorMax) {
    auto& button = Part(parent, "BuyButton", anchorMin, anchorMax);
    button.addComponent<platform::Image>().setColor(ui::palette::Go);
    button.addComponent<platform::Button>();
    auto& listener = button.addComponent<InAppBuyButtonListener>();
    listener.priceText = platform::Ref<platform::UIText>(&Label(button, "Price", {0.0f, 0.0f}, {1.0f, 1.0f}, 24.0f,
                                                                 ui::palette::Label));
    return listener;
}

std::shared_ptr<GameObject> GiftTemplate() {
    std::shared_ptr<GameObject> gift = GameObject::createDetached("Gift");
    ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, {64.0f, 56.0f});
    auto& object = gift->addComponent<InAppGiftObject>();
    object.GiftImage = platform::Ref<platform::Image>(
        &Part(*gift, "Picture", {0.15f, 0.35f}, {0.85f, 1.0f}).addComponent<platform::Image>());
    object.GiftText = platform::Ref<platform::UIText>(&Label(*gift, "Amount", {0.0f, 0.0f}, {1.0f, 0.35f}, 16.0f, ui::palette::Ink));
    return gift;
}

template <class Controller>
void Row(GameObject& card, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
         const std::shared_ptr<const GameObject>& gift) {
    auto& row = Part(card, name, anchorMin, anchorMax);
    auto& controller = row.addComponent<Controller>();
    controller.giftObjectPrefab = gift;
    controller.instantiateTarget = platform::Ref<GameObject>(&row);
}

std::shared_ptr<GameObject> PackageCard(const std::shared_ptr<const economy::flights::ConsumableItemUIHelper>& visuals) {
    std::shared_ptr<GameObject> card = GameObject::createDetached("InAppPackage");
    ui::PlaceScreenPart(*card, {0.0f, 0.0f}, {0.0f, CardHeight});
    auto& rect = *card->getComponent<platform::RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    card->addComponent<platform::Image>().setColor(CardColor);
    auto& ui = card->addComponent<InAppPackageUI>();
    ui.dataHelper = visuals;
    ui.headerText = platform::Ref<platform::UIText>(&Label(*card, "Header", {0.03f, 0.78f}, {0.7f, 0.98f}, 24.0f, ui::palette::TitleInk));
    ui.packageImage = platform::Ref<platform::Image>(
        &Part(*card, "Picture", {0.02f, 0.1f}, {0.16f, 0.75f}).addComponent<platform::Image>());
    auto& badge = Part(*card, "Badge", {0.72f, 0.78f}, {0.98f, 0.98f});
    badge.addComponent<platform::Image>().setColor(BadgeColor);
    ui.badgeObject = platform::Ref<GameObject>(&badge);
    ui.badgeText = platform::Ref<platform::UIText>(&Label(badge, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 18.0f, ui::palette::Label));
    const std::shared_ptr<const GameObject> gift = GiftTemplate();
    Row<InAppVirtualCurrencyAndEnergyContentController>(*card, "CoinsAndLives", {0.18f, 0.4f}, {0.5f, 0.76f}, gift);
    Row<InAppGameplayBoostersContentController>(*card, "Boosters", {0.5f, 0.4f}, {0.76f, 0.76f}, gift);
    Row<InAppMenuPlayBoostersContentController>(*card, "PowerUps", {0.18f, 0.04f}, {0.5f, 0.4f}, gift);
    Row<InAppUnlimitedMenuPlayBoostersContentController>(*card, "UnlimitedPowerUps", {0.5f, 0.04f}, {0.76f, 0.4f}, gift);
    ui._buyButton = platform::Ref<InAppBuyButtonListener>(&BuyButton(*card, {0.78f, 0.1f}, {0.98f, 0.5f}));
    return card;
}

std::shared_ptr<GameObject> SingleBanner(const std::shared_ptr<const economy::flights::ConsumableItemUIHelper>& visuals) {
    std::shared_ptr<GameObject> banner = GameObject::createDetached("InAppBanner");
    ui::PlaceScreenPart(*banner, {0.0f, 0.0f}, {0.0f, BannerHeight});
    auto& rect = *banner->getComponent<platform::RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    banner->addComponent<platform::Image>().setColor(CardColor);
    auto& ui = banner->addComponent<InAppBannerUI>();
    ui.dataHelper = visuals;
    ui.giftImage = platform::Ref<platform::Image>(
        &Part(*banner, "Gift", {0.03f, 0.1f}, {0.15f, 0.9f}).addComponent<platform::Image>());
    ui.countText = platform::Ref<platform::UIText>(&Label(*banner, "Count", {0.18f, 0.1f}, {0.7f, 0.9f}, 26.0f, ui::palette::Ink));
    ui._buyButton = platform::Ref<InAppBuyButtonListener>(&BuyButton(*banner, {0.74f, 0.15f}, {0.98f, 0.85f}));
    return banner;
}

// Stacks what the screen made, top down, once it has made it.
class StoreListLayout final : public platform::Cloneable<StoreListLayout> {
public:
    void lateUpdate() override {
        const auto* screen = gameObject().getComponent<InAppScreenUI>();
        if (!screen) return;
        float top = 0.0f;
        for (const auto& made : screen->Made) {
            auto* object = made.get();
            if (!object || !object->activeSelf()) continue;
            auto* rect = object->getComponent<platform::RectTransform>();
            if (!rect) continue;
            rect->anchoredPosition = {0.0f, -top - rect->sizeDelta.y / 2.0f};
            top += rect->sizeDelta.y + Gap;
        }
    }
};

class NoWelcomePack final : public IWelcomePackController {
public:
    bool CanWelcomePackInstantiate() const override { return false; }
};

}  // namespace

InAppScreenUI::Services StoreScreenServices(platform::DiContainer& project,
                                            const std::shared_ptr<ui::popups::PopupManager>& popups) {
    InAppScreenUI::Services services;
    services.catalog = project.tryResolve<IAPProductCatalog>();
    services.playerData = project.tryResolve<data::PlayerData>();
    services.coreDataModel = project.tryResolve<data::CoreDataModel>();
    services.welcomePackController = project.tryResolve<IWelcomePackController>();
    if (!services.welcomePackController) services.welcomePackController = std::make_shared<NoWelcomePack>();
    services.adsController = project.tryResolve<map::tutorials::IInterstitialShowPermission>();
    if (const auto tutorials = project.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>())
        services.shopRewardsLevel = tutorials->GetTutorialLevel("ShopRewards");
    const auto store = project.tryResolve<IAPStore>();
    services.construct = [weak = std::weak_ptr<ui::popups::PopupManager>(popups), store](GameObject& made) {
        if (auto* button = made.getComponentInChildren<InAppBuyButtonListener>(true)) button->Construct(weak.lock(), store);
    };
    return services;
}

InAppScreenUI& BuildStoreList(GameObject& root, InAppScreenUI::Services services,
                              std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    const bool wasActive = root.activeSelf();
    root.setActive(false);
    auto& top = Part(root, "RemoveAdsBanner", {0.0f, 0.88f}, {1.0f, 1.0f});
    top.addComponent<platform::Image>().setColor(CardColor);
    ui::ScreenLabel(Part(top, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}), "Remove Ads", 24.0f, ui::palette::Offer);
    top.addComponent<InAppRemoveAdsBannerController>();
    auto& shopRewards = Part(root, "ShopRewardsBanner", {0.0f, 0.0f}, {1.0f, 0.0f});
    auto& list = Part(root, "List", {0.0f, 0.0f}, {1.0f, 0.86f});
    auto& screen = root.addComponent<InAppScreenUI>();
    screen.InAppPackagePrefab = PackageCard(visuals);
    screen.InAppBannerPrefab = SingleBanner(visuals);
    screen.instantiateTarget = platform::Ref<GameObject>(&list);
    screen.ShopRewardsBanner = platform::Ref<GameObject>(&shopRewards);
    screen.removeAdsBanner = platform::Ref<GameObject>(&top);
    screen.normalContentLayoutGroupTopPadding = 0.0f;
    screen.removeAdsContentLayoutGroupTopPadding = -60.0f;
    screen.services = std::move(services);
    root.addComponent<StoreListLayout>();
    root.setActive(wasActive);
    return screen;
}

void AddInAppStoreScreen(ui::popups::PopupCatalog& catalog, const std::shared_ptr<ui::popups::PopupManager>& popups,
                         platform::DiContainer& project) {
    static constexpr const char* Name = "Screen_InApp";
    std::shared_ptr<GameObject> panel = GameObject::createDetached(std::string("Content_") + Name);
    ui::AnchorScreenPart(*panel, {0.05f, 0.05f}, {0.95f, 0.95f});
    panel->addComponent<platform::Image>().setColor(ui::palette::Panel);
    ui::ScreenLabel(Part(*panel, "Title", {0.05f, 0.92f}, {0.95f, 0.99f}), "Store", 30.0f, ui::palette::TitleInk);
    auto& close = Part(*panel, "Close", {0.35f, 0.01f}, {0.65f, 0.07f});
    close.addComponent<platform::Image>().setColor(ui::palette::Muted);
    close.addComponent<platform::Button>();
    ui::ScreenLabel(Part(close, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), "Close", 24.0f, ui::palette::Label);
    class CloseStore final : public platform::Cloneable<CloseStore, ui::AbstractButtonListener> {
    public:
        void OnClickListener() override {
            if (const auto held = popups.lock()) held->ClosePopup(Name);
        }
        std::weak_ptr<ui::popups::PopupManager> popups;
    };
    close.addComponent<CloseStore>().popups = popups;
    auto flights = project.tryResolve<economy::flights::InOutAssets>();
    if (!flights) flights = std::make_shared<economy::flights::InOutAssets>();
    BuildStoreList(Part(*panel, "Store", {0.03f, 0.09f}, {0.97f, 0.91f}), StoreScreenServices(project, popups),
                   flights->Visuals());
    auto popup = std::make_shared<ui::popups::Popup>(Name);
    popup->SetContentTemplate(std::move(panel));
    catalog.Add(popup);
}

}  // namespace ombrix::store
