/*
 * Builds the store's scrolling list in code, for the game scene's popup and for the map's store
 * page. Both entry points collect services from the project container and pass them to
 * BuildStoreList, which lays out the view, makes detached templates for the cards and banners and
 * hands them to InAppScreenUI. StoreListLayout then reads that screen's Made list and
 * contentTopPadding and stacks the entries that are active, while StoreRowSpace shortens the view
 * when the daily rewards row is on. The root stays inactive until every field is set, because the
 * screen makes its list when the root first becomes active.
 */
#include "store/screen/InAppStoreScreen.h"

#include <vector>

#include "economy/flights/InOutAssets.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ports/AdsController.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "store/screen/ContentControllers.h"
#include "store/screen/IWelcomePackBannerButton.h"
#include "store/screen/IWelcomePackController.h"
#include "store/screen/NoWelcomePack.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr platform::Color CardColor{0.98f, 0.95f, 0.88f, 1.0f};
constexpr platform::Color BannerColor{0.9f, 0.95f, 0.99f, 1.0f};
constexpr platform::Color TopBannerColor{0.99f, 0.88f, 0.7f, 1.0f};
constexpr platform::Color WelcomeColor{0.99f, 0.8f, 0.85f, 1.0f};
constexpr platform::Color ViewColor{0.2f, 0.17f, 0.3f, 0.35f};
// StoreListLayout reads an entry's height back from its rectangle, so these values only size the
// templates; Gap is added after each entry that shows.
constexpr float CardHeight = 170.0f;
constexpr float BannerHeight = 90.0f;
constexpr float TopBannerHeight = 80.0f;
constexpr float Gap = 12.0f;
// Cards start below the top remove-ads banner while it shows, else at the list's top.
constexpr float NormalTopPadding = TopBannerHeight + Gap;
// With a banner of 80 and a gap of 12, the list starts at 92 while the top banner shows and at 12
// when it does not.
constexpr float RemoveAdsTopPadding = Gap;
// The pictures the store's parts show beside the products' own.
constexpr const char* BadgeSprite = "InApp_Badge";
constexpr const char* RemoveAdsBannerSprite = "InApp_RemoveAdsBanner";
constexpr const char* WelcomeBannerSprite = "InApp_WelcomeBanner";

// Starts with an empty text, which whoever holds the returned reference fills in later. The
// anchors are shares of the parent, so the label grows with it.
platform::UIText& Label(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, float size,
                        platform::Color colour) {
    return ui::ScreenLabel(ui::AnchoredScreenPart(parent, name, anchorMin, anchorMax), "", size, colour);
}

// A buy button's look, its listener still to come.
GameObject& BuyButtonPart(GameObject& parent, Vector2 anchorMin, Vector2 anchorMax) {
    auto& button = ui::AnchoredScreenPart(parent, "BuyButton", anchorMin, anchorMax);
    button.addComponent<platform::Image>().setColor(ui::palette::Go);
    button.addComponent<platform::Button>();
    // The price text is a child of the button because PlainListener and WelcomeBanner find it
    // again by its type. A second text put in front of it could be taken for the price.
    Label(button, "Price", {0.0f, 0.0f}, {1.0f, 1.0f}, 20.0f, ui::palette::Label);
    return button;
}

// Turns a button's look into one that sells, by adding the listener and pointing it at the
// button's own text. The listener still lacks its popup manager and store here; the construct
// function from StoreScreenServices gives it both.
InAppBuyButtonListener& PlainListener(GameObject& button) {
    auto& listener = button.addComponent<InAppBuyButtonListener>();
    listener.priceText = platform::Ref<platform::UIText>(button.getComponentInChildren<platform::UIText>(true));
    return listener;
}

InAppBuyButtonListener& BuyButton(GameObject& parent, Vector2 anchorMin, Vector2 anchorMax) {
    return PlainListener(BuyButtonPart(parent, anchorMin, anchorMax));
}

// One gift icon with its amount below it, 50 wide and 56 high. It belongs to no card: the rows
// hold it through a shared pointer, so it lives as long as one of them does.
std::shared_ptr<GameObject> CardGiftTemplate() {
    std::shared_ptr<GameObject> gift = GameObject::createDetached("Gift");
    ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, {50.0f, 56.0f});
    auto& object = gift->addComponent<InAppGiftObject>();
    object.GiftImage = platform::Ref<platform::Image>(
        &ui::AnchoredScreenPart(*gift, "Icon", {0.15f, 0.35f}, {0.85f, 1.0f}).addComponent<platform::Image>());
    object.GiftText =
        platform::Ref<platform::UIText>(&Label(*gift, "Amount", {0.0f, 0.0f}, {1.0f, 0.35f}, 16.0f, ui::palette::Ink));
    return gift;
}

// Works for any controller that has giftObjectPrefab and instantiateTarget. The row is its own
// target, so the gifts land inside the row's anchors and not loose on the card.
template <class Controller>
void Row(GameObject& card, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
         const std::shared_ptr<const GameObject>& gift) {
    auto& row = ui::AnchoredScreenPart(card, name, anchorMin, anchorMax);
    auto& controller = row.addComponent<Controller>();
    controller.giftObjectPrefab = gift;
    controller.instantiateTarget = platform::Ref<GameObject>(&row);
}

// A template laid out from the list's top edge, across the list's width.
std::shared_ptr<GameObject> ListEntry(const std::string& name, float height, platform::Color colour) {
    std::shared_ptr<GameObject> entry = GameObject::createDetached(name);
    // The width of 0 is meant: with the anchors at 0 and 1 across, the size counts on top of the
    // parent's width, so the entry is as wide as the list. The vertical place is set later by
    // StoreListLayout.
    auto& rect = ui::PlaceScreenPart(*entry, {0.0f, 0.0f}, {0.0f, height});
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    entry->addComponent<platform::Image>().setColor(colour);
    return entry;
}

// An empty sprite name leaves the image without a picture, for the package and single-product
// views to set once their product is known.
platform::Image& Picture(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                         const std::string& sprite = {}) {
    auto& image = ui::AnchoredScreenPart(parent, name, anchorMin, anchorMax).addComponent<platform::Image>();
    // The picture is no target for touches, so it does not take a tap or a drag meant for what
    // lies under it.
    image.raycastTarget = false;
    if (!sprite.empty()) image.sprite.name = sprite;
    return image;
}

// The template for a package. It wires the parts InAppPackageUI fills in, then adds four rows of
// gifts that sit in a grid between the picture on the left and the buy button on the right.
std::shared_ptr<GameObject> PackageCard(
    const std::shared_ptr<const economy::flights::ConsumableItemUIHelper>& visuals) {
    std::shared_ptr<GameObject> card = ListEntry("InAppPackage", CardHeight, CardColor);
    auto& ui = card->addComponent<InAppPackageUI>();
    ui.dataHelper = visuals;
    ui.headerText = platform::Ref<platform::UIText>(
        &Label(*card, "Header", {0.03f, 0.8f}, {0.7f, 0.98f}, 24.0f, ui::palette::TitleInk));
    ui.packageImage = platform::Ref<platform::Image>(&Picture(*card, "Picture", {0.02f, 0.12f}, {0.17f, 0.78f}));
    auto& badge = ui::AnchoredScreenPart(*card, "Badge", {0.72f, 0.78f}, {0.98f, 0.98f});
    badge.addComponent<platform::Image>().sprite.name = BadgeSprite;
    ui.badgeObject = platform::Ref<GameObject>(&badge);
    ui.badgeText =
        platform::Ref<platform::UIText>(&Label(badge, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 18.0f, ui::palette::Label));
    // All four rows share this one template, so a change to it shows in each of them.
    const std::shared_ptr<const GameObject> gift = CardGiftTemplate();
    // Anchors are shares of the card: this row spans 0.19 to 0.4 across and the next one starts at
    // 0.4, so widening one row means moving its neighbour.
    Row<InAppVirtualCurrencyAndEnergyContentController>(*card, "CoinsAndLives", {0.19f, 0.42f}, {0.4f, 0.78f}, gift);
    Row<InAppGameplayBoostersContentController>(*card, "Boosters", {0.4f, 0.42f}, {0.76f, 0.78f}, gift);
    Row<InAppMenuPlayBoostersContentController>(*card, "PowerUps", {0.19f, 0.04f}, {0.5f, 0.4f}, gift);
    Row<InAppUnlimitedMenuPlayBoostersContentController>(*card, "UnlimitedPowerUps", {0.5f, 0.04f}, {0.76f, 0.4f},
                                                         gift);
    ui._buyButton = platform::Ref<InAppBuyButtonListener>(&BuyButton(*card, {0.78f, 0.12f}, {0.98f, 0.5f}));
    return card;
}

// The template for a single product: a gift picture, a count and a buy button. InAppBannerUI fills
// them from its product, so no text or sprite is set here.
std::shared_ptr<GameObject> SingleBanner(
    const std::shared_ptr<const economy::flights::ConsumableItemUIHelper>& visuals) {
    std::shared_ptr<GameObject> banner = ListEntry("InAppBanner", BannerHeight, BannerColor);
    auto& ui = banner->addComponent<InAppBannerUI>();
    ui.dataHelper = visuals;
    ui.giftImage = platform::Ref<platform::Image>(&Picture(*banner, "Gift", {0.03f, 0.1f}, {0.15f, 0.9f}));
    ui.countText =
        platform::Ref<platform::UIText>(&Label(*banner, "Count", {0.18f, 0.1f}, {0.7f, 0.9f}, 26.0f, ui::palette::Ink));
    ui._buyButton = platform::Ref<InAppBuyButtonListener>(&BuyButton(*banner, {0.74f, 0.15f}, {0.98f, 0.85f}));
    return banner;
}

// The welcome pack's own banner: its picture, title and buy button, with the price before the
// pack's discount under the title. The pack's offer, when the game runs it, sells from the button.
std::shared_ptr<GameObject> WelcomeBanner(IWelcomePackBannerButton* offer) {
    std::shared_ptr<GameObject> banner = ListEntry("WelcomePackBanner", BannerHeight, WelcomeColor);
    Picture(*banner, "Picture", {0.03f, 0.1f}, {0.15f, 0.9f}, WelcomeBannerSprite);
    ui::ScreenLabel(ui::AnchoredScreenPart(*banner, "Title", {0.18f, 0.45f}, {0.72f, 0.95f}),
                    localization::GetTranslationFromLocalizedTexts::GetLocalizedText("InApp_Pack_Welcome_Title"), 26.0f,
                    ui::palette::TitleInk);
    // Made with or without an offer. Without one nothing here writes to it, so it stays an empty
    // line under the title.
    auto& before = Label(*banner, "BeforeDiscount", {0.18f, 0.05f}, {0.72f, 0.45f}, 20.0f, ui::palette::Muted);
    auto& button = BuyButtonPart(*banner, {0.74f, 0.15f}, {0.98f, 0.85f});
    // Exactly one side takes charge of the button. An offer gets the banner, the button and both
    // texts to drive itself; without an offer the button gets the store's plain listener, which
    // the screen's construct function can then find.
    if (offer)
        offer->AddBuyButton({*banner, button, *button.getComponentInChildren<platform::UIText>(true), before});
    else
        PlainListener(button);
    return banner;
}

// Stacks what the screen made, top down below the screen's top padding, and sizes the list to
// hold it, so the list scrolls over all of it. The entries' rectangles are looked up once, when
// the screen has made them.
class StoreListLayout final : public platform::Cloneable<StoreListLayout> {
public:
    // The cached rectangles belong to the original's entries. Emptying the cache makes its size
    // differ from the copy's Made list as soon as that holds something, so the next lateUpdate
    // looks the copy's own rectangles up.
    void onCloned(const platform::CloneMap& map) override {
        screen = map.map(screen);
        entries_.clear();
    }
    // Restacks on each call and not only when the list is made, so the entries below close up when
    // a card hides itself, for example after a purchase.
    void lateUpdate() override {
        const InAppScreenUI* shown = screen.get();
        auto* list = shown ? shown->instantiateTarget.get() : nullptr;
        if (!list) return;
        // The number of entries is the sign that the list changed. Code that swaps an entry in
        // Made while keeping the count must clear this cache too, or the old rectangle stays in
        // use.
        if (entries_.size() != shown->Made.size()) {
            entries_.clear();
            listRect_ = platform::Ref<platform::RectTransform>(list->getComponent<platform::RectTransform>());
            // An object that is gone still gets an empty reference, so both lists keep the same
            // length and the lookup is not repeated on every pass.
            for (const auto& made : shown->Made)
                entries_.emplace_back(made.get() ? made.get()->getComponent<platform::RectTransform>() : nullptr);
        }
        // Example: from a padding of 92, a card of 170 is centred at -177 and moves top to 274; a
        // banner of 90 is then centred at -319 and moves top to 376, which becomes the list's
        // height.
        float top = shown->contentTopPadding;
        for (const auto& entry : entries_) {
            platform::RectTransform* rect = entry.get();
            // An inactive entry is passed over before top moves, so it leaves neither a hole nor a
            // double gap.
            if (!rect || !rect->gameObject().activeSelf()) continue;
            // The position is that of the entry's centre, hence the half height. It is negative
            // because the entries are anchored to the list's top edge and y grows upward.
            rect->anchoredPosition = {0.0f, -top - rect->sizeDelta.y / 2.0f};
            top += rect->sizeDelta.y + Gap;
        }
        // The height includes the gap after the last entry, so the end of the list keeps a margin
        // of 12 when scrolled fully down.
        if (auto* rect = listRect_.get()) rect->sizeDelta.y = top;
    }

    platform::Ref<InAppScreenUI> screen;

private:
    std::vector<platform::Ref<platform::RectTransform>> entries_;
    platform::Ref<platform::RectTransform> listRect_;
};

// The share of the store's height the daily rewards row takes at its bottom.
constexpr float ShopRewardsRowTop = 0.3f;

// Makes room for the daily rewards row under the list while the row is shown.
class StoreRowSpace final : public platform::Cloneable<StoreRowSpace> {
public:
    platform::Ref<platform::RectTransform> viewport;

protected:
    // Without the mapping, a copied row would move the edge of the original's viewport in place of
    // its own.
    void onCloned(const platform::CloneMap& map) override { viewport = map.map(viewport); }
    // The row covers the bottom 0.3 of the root, so the view starts at 0.31 and a strip of 0.01
    // stays free between them. Disabling the row gives the whole height back.
    void onEnable() override { Place(ShopRewardsRowTop + 0.01f); }
    void onDisable() override { Place(0.0f); }

private:
    void Place(float bottom) {
        // Only the bottom edge moves. The left anchor is written back as it was, and the top stays
        // where BuildStoreList put it.
        if (auto* rect = viewport.get()) rect->anchorMin = {rect->anchorMin.x, bottom};
    }
};

// Takes the project's shared assets when they are bound, else makes a set just for this list, so
// there is an object to ask for the visuals either way.
std::shared_ptr<const economy::flights::ConsumableItemUIHelper> Visuals(platform::DiContainer& project) {
    auto flights = project.tryResolve<economy::flights::InOutAssets>();
    if (!flights) flights = std::make_shared<economy::flights::InOutAssets>();
    return flights->Visuals();
}

}  // namespace

// Gathers what the project has bound. A service that is not bound stays null, apart from the
// welcome pack's controller, which is replaced by one that always refuses, so that answer can be
// asked without a null check.
InAppScreenUI::Services StoreScreenServices(platform::DiContainer& project,
                                            const std::shared_ptr<ui::popups::PopupManager>& popups) {
    InAppScreenUI::Services services;
    services.catalog = project.tryResolve<IAPProductCatalog>();
    services.playerData = project.tryResolve<data::PlayerData>();
    services.coreDataModel = project.tryResolve<data::CoreDataModel>();
    services.welcomePackController = project.tryResolve<IWelcomePackController>();
    if (!services.welcomePackController) services.welcomePackController = std::make_shared<NoWelcomePack>();
    services.welcomePackBannerButton = project.tryResolve<IWelcomePackBannerButton>();
    services.adsController = project.tryResolve<gameplay::loop::IInterstitialShowCondition>();
    // The lambda keeps the tutorials' container and reads the level at the moment of the call, so
    // a schedule loaded after this point still counts.
    services.shopRewardsLevel = [tutorials =
                                     project.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>()] {
        return tutorials ? tutorials->GetTutorialLevel("ShopRewards") : 0;
    };
    const auto store = project.tryResolve<IAPStore>();
    // The screen keeps this function, and a shared pointer in it would let a store screen keep the
    // popup manager alive. Once the manager is gone, lock gives the button a null pointer.
    services.construct = [weak = std::weak_ptr<ui::popups::PopupManager>(popups), store](GameObject& made) {
        // Only the first listener found is served, which fits templates with one buy button each.
        // A welcome banner run by an offer may have no such listener and is then left alone.
        if (auto* button = made.getComponentInChildren<InAppBuyButtonListener>(true))
            button->Construct(weak.lock(), store);
    };
    return services;
}

// `withShopRewards`: the daily rewards row is filled in below the list (the map's page); else its
// banner object stays empty and takes no room.
InAppScreenUI& BuildStoreList(GameObject& root, InAppScreenUI::Services services,
                              std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals,
                              bool withShopRewards) {
    const bool wasActive = root.activeSelf();
    // Holds back activation while the parts are put together. The screen makes its list when the
    // root becomes active, and by then it needs its services, its templates and the list object.
    root.setActive(false);
    auto& view = ui::AnchoredScreenPart(root, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    view.addComponent<platform::Image>().setColor(ViewColor);
    view.addComponent<platform::RectMask>();
    auto& scroll = view.addComponent<platform::ScrollRect>();
    auto& list = view.createChild("List");
    auto& listRect = list.addComponent<platform::RectTransform>();
    listRect.anchorMin = {0.0f, 1.0f};
    listRect.anchorMax = {1.0f, 1.0f};
    // The pivot sits on the top edge, so when StoreListLayout raises the height the list grows
    // downward and its first entry keeps its place.
    listRect.pivot = {0.0f, 1.0f};
    listRect.sizeDelta = {0.0f, 0.0f};
    scroll.viewport = platform::Ref<platform::RectTransform>(view.getComponent<platform::RectTransform>());
    scroll.content = platform::Ref<platform::RectTransform>(&listRect);

    // A child of the list, so it scrolls with the cards. It is not in Made, so StoreListLayout
    // never moves it; the larger top padding is what keeps the cards off it.
    auto& top = list.createChild("RemoveAdsBanner");
    // The centre lies 40 below the top edge, so the banner covers 0 to 80 and the first card at 92
    // clears it by one gap.
    auto& topRect = ui::PlaceScreenPart(top, {0.0f, -TopBannerHeight / 2.0f}, {0.0f, TopBannerHeight});
    topRect.anchorMin = {0.0f, 1.0f};
    topRect.anchorMax = {1.0f, 1.0f};
    top.addComponent<platform::Image>().setColor(TopBannerColor);
    Picture(top, "Picture", {0.03f, 0.1f}, {0.15f, 0.9f}, RemoveAdsBannerSprite);
    ui::ScreenLabel(ui::AnchoredScreenPart(top, "Text", {0.18f, 0.0f}, {1.0f, 1.0f}),
                    localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Remove Ads"), 26.0f,
                    ui::palette::Offer);
    top.addComponent<InAppRemoveAdsBannerController>();
    // The daily rewards row sits below the list while it shows; the map fills it in.
    auto& shopRewards = ui::AnchoredScreenPart(root, "ShopRewardsBanner", {0.0f, 0.0f},
                                               {1.0f, withShopRewards ? ShopRewardsRowTop : 0.0f});
    // The component sits on the banner object itself, so showing or hiding the banner also resizes
    // the view. Without the row nothing touches the viewport, which then fills the root.
    if (withShopRewards)
        shopRewards.addComponent<StoreRowSpace>().viewport =
            platform::Ref<platform::RectTransform>(view.getComponent<platform::RectTransform>());

    auto& screen = root.addComponent<InAppScreenUI>();
    screen.InAppPackagePrefab = PackageCard(visuals);
    screen.InAppBannerPrefab = SingleBanner(visuals);
    // Reads the offer's button from services, so it has to come before the move further down,
    // which leaves that pointer empty.
    screen.WelcomePackBanner = WelcomeBanner(services.welcomePackBannerButton.get());
    screen.instantiateTarget = platform::Ref<GameObject>(&list);
    screen.ShopRewardsBanner = platform::Ref<GameObject>(&shopRewards);
    screen.removeAdsBanner = platform::Ref<GameObject>(&top);
    screen.normalContentLayoutGroupTopPadding = NormalTopPadding;
    screen.removeAdsContentLayoutGroupTopPadding = RemoveAdsTopPadding;
    screen.services = std::move(services);
    root.addComponent<StoreListLayout>().screen = platform::Ref<InAppScreenUI>(&screen);
    // Restores the state the caller had. If the root was active, the screen wakes here with all
    // its fields set; if not, the list waits until someone activates the root.
    root.setActive(wasActive);
    return screen;
}

// Makes the popup's panel detached from any scene, with title, Close and list, and then gives it
// to the catalog under the name that ClosePopup uses as well.
void AddInAppStoreScreen(ui::popups::PopupCatalog& catalog, const std::shared_ptr<ui::popups::PopupManager>& popups,
                         platform::DiContainer& project,
                         std::shared_ptr<const shoprewards::ShopRewardStepServices> shopRewards) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached(std::string("Content_") + InAppScreenName);
    ui::AnchorScreenPart(*panel, {0.05f, 0.05f}, {0.95f, 0.95f});
    panel->addComponent<platform::Image>().setColor(ui::palette::Panel);
    ui::ScreenLabel(ui::AnchoredScreenPart(*panel, "Title", {0.05f, 0.92f}, {0.95f, 0.99f}),
                    localization::GetTranslationFromLocalizedTexts::GetLocalizedText("InApp_Store_Title"), 30.0f,
                    ui::palette::TitleInk);
    auto& close = ui::AnchoredScreenPart(*panel, "Close", {0.35f, 0.01f}, {0.65f, 0.07f});
    close.addComponent<platform::Image>().setColor(ui::palette::Muted);
    close.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(close, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}),
                    localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Button_Close"), 24.0f,
                    ui::palette::Label);
    // The panel ends up in the popup catalog, so its listener holds the manager weakly. A tap
    // after the manager is gone does nothing.
    class CloseStore final : public platform::Cloneable<CloseStore, ui::AbstractButtonListener> {
    public:
        void OnClickListener() override {
            if (const auto held = popups.lock()) held->ClosePopup(InAppScreenName);
        }
        std::weak_ptr<ui::popups::PopupManager> popups;
    };
    close.addComponent<CloseStore>().popups = popups;
    // Whether there are shop rewards is read here, before the pointer is moved into the row below.
    // The list takes 0.09 to 0.91 of the panel's height, between Close and the title.
    auto& list = BuildStoreList(ui::AnchoredScreenPart(*panel, "Store", {0.03f, 0.09f}, {0.97f, 0.91f}),
                                StoreScreenServices(project, popups), Visuals(project), shopRewards != nullptr);
    // The row can only be filled once BuildStoreList has made its banner object. Without shop
    // rewards that object has no height and stays empty.
    if (auto* banner = list.ShopRewardsBanner.get(); banner && shopRewards)
        shoprewards::BuildShopRewardsRow(*banner, std::move(shopRewards));
    catalog.Add(ui::popups::PopupFrom(InAppScreenName, std::move(panel)));
}

// Always keeps room for the daily rewards row while its banner shows, and leaves filling it to the
// caller through the returned screen's ShopRewardsBanner. The list is 0.37 of the page high, so
// the row takes about 0.11 of the page, from 0.13 to 0.24.
InAppScreenUI& BuildMapStorePage(GameObject& page, platform::DiContainer& project,
                                 const std::shared_ptr<ui::popups::PopupManager>& popups) {
    // From above the version line to below the banner carousel's dots.
    return BuildStoreList(ui::AnchoredScreenPart(page, "StoreList", {0.03f, 0.13f}, {0.97f, 0.5f}),
                          StoreScreenServices(project, popups), Visuals(project), true);
}

}  // namespace ombrix::store
