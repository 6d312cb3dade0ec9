/*
 * Builds the campaign objects of the map scene in code: two popups and a map button for the
 * rewarded campaign, a countdown for the life shop, and the popup and button parts of the themed
 * campaign. RewardedCampaignRows checks its services, binds what the popups will resolve, then
 * adds the popups to the catalog and places the rest in the scene. CampaignThemePopupTemplate and
 * CampaignThemeButtonRow are separate entries that share the services gathered by ThemeServices.
 * Popup panels are built detached, and the map controllers sit on holders that stay inactive until
 * their references are set, because enabling them puts those references to use.
 */
#include "store/campaigns/CampaignMapRows.h"

#include <memory>
#include <string>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/LifeShopRows.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/campaigns/CampaignTheme.h"
#include "store/campaigns/CampaignThemeViews.h"
#include "store/campaigns/CampaignTimers.h"
#include "store/campaigns/CampaignWatchAd.h"
#include "store/campaigns/RewardedCampaignSystem.h"
#include "store/campaigns/RewardedCampaignViews.h"
#include "store/purchase/IAPProductCatalog.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

namespace {

using ombrix::ui::AnchoredScreenPart;
using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::popups::PopupManager;
using Names = RewardedCampaignRowNames;
namespace palette = ombrix::ui::palette;

// The alpha of 0 leaves the map button's own image unseen, so its look comes from the backdrop and
// countdown children.
constexpr platform::Color CampaignClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr platform::Color CampaignNoticeInk{0.75f, 0.15f, 0.1f, 1.0f};

// The close button of the campaign popups: it closes its popup by name, holding the stack weakly
// (the popup's template lives in the stack's own catalog).
class RewardedCampaignCloseButton final
    : public platform::Cloneable<RewardedCampaignCloseButton, ombrix::ui::AbstractButtonListener> {
public:
    // The default name serves the main campaign popup; a button on another popup has to pass that
    // popup's name, or its click would look for the wrong one.
    void Construct(std::weak_ptr<PopupManager> popups, std::string popupName = RewardedCampaignPopup) {
        popups_ = std::move(popups);
        popupName_ = std::move(popupName);
    }
    void OnClickListener() override {
        // Two misses end quietly: the popup manager may already be gone, or it may hold no popup
        // of that name.
        if (const auto popups = popups_.lock())
            if (const auto popup = popups->GetPopupWithGiveName(popupName_)) popups->ClosePopup(popup);
    }

private:
    std::weak_ptr<PopupManager> popups_;
    std::string popupName_;
};

platform::GameObject& CampaignButtonPart(platform::GameObject& parent, const char* name, platform::Vector2 from,
                                         platform::Vector2 to, platform::Color colour, const std::string& caption) {
    auto& button = AnchoredScreenPart(parent, name, from, to);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& label = AnchoredScreenPart(button, "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(label, caption, 26.0f, palette::Label);
    return button;
}

// The picture takes the upper 70% of the 64 by 64 gift and the amount the lower 30%. Both
// references on InAppGiftObject point at children of this same object, so renaming the children
// does no harm, but replacing them means setting the references again.
std::shared_ptr<platform::GameObject> CampaignGiftTemplate() {
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached("Gift");
    gift->addComponent<platform::RectTransform>().sizeDelta = {64.0f, 64.0f};
    auto& object = gift->addComponent<InAppGiftObject>();
    auto& picture = AnchoredScreenPart(*gift, "Picture", {0.1f, 0.3f}, {0.9f, 1.0f});
    object.GiftImage = platform::Ref<platform::Image>(&picture.addComponent<platform::Image>());
    auto& amount = AnchoredScreenPart(*gift, "Amount", {0.0f, 0.0f}, {1.0f, 0.3f});
    object.GiftText = platform::Ref<platform::UIText>(&ScreenLabel(amount, "", 18.0f, palette::Ink));
    return gift;
}

// The controller type is the template argument because the three gift groups differ in their
// controller and their height on the panel, not in how they are built. The gift is shared as
// const, so one template serves all three and lives as long as a group holds it.
template <class Group>
void GiftGroup(platform::GameObject& panel, const char* name, float bottom, float top,
               const std::shared_ptr<const platform::GameObject>& gift) {
    auto& group = AnchoredScreenPart(panel, name, {0.08f, bottom}, {0.92f, top});
    auto& controller = group.addComponent<Group>();
    controller.giftObjectPrefab = gift;
}

// The panel is laid out in fractions of its height, from the bottom: buttons from 0.03 to 0.16,
// the notice up to 0.24, three gift groups of 0.16 each up to 0.72, then slogan and header. Parts
// come before the components that refer to them, which is why RewardedCampaignUI is added near the
// end. Results of tryResolve may be null and are passed on as they are.
std::shared_ptr<ombrix::ui::popups::Popup> CampaignPopup(
    map::MapRows& rows, const std::shared_ptr<RewardedCampaignSystemController>& campaign,
    const std::shared_ptr<PopupManager>& popups, const std::shared_ptr<economy::flights::InOutAssets>& flights) {
    auto& project = rows.project;
    const auto bus = project.resolve<platform::SignalBus>();
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + RewardedCampaignPopup);
    AnchorScreenPart(*panel, {0.1f, 0.22f}, {0.9f, 0.78f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& backdrop = AnchoredScreenPart(*panel, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& background = panel->addComponent<RewardedCampaignPopupBgInitializer>();
    background.Construct(campaign);
    background.parentBackgroundTransform = platform::Ref<platform::GameObject>(&backdrop);

    auto& header = AnchoredScreenPart(*panel, Names::Header, {0.05f, 0.84f}, {0.95f, 0.97f});
    auto& headerText = ScreenLabel(header, "", 32.0f, palette::TitleInk);
    auto& slogan = AnchoredScreenPart(*panel, Names::Slogan, {0.05f, 0.74f}, {0.95f, 0.84f});
    auto& sloganText = ScreenLabel(slogan, "", 22.0f, palette::Ink);
    const std::shared_ptr<const platform::GameObject> gift = CampaignGiftTemplate();
    GiftGroup<RewardedCampaignFirstContentController>(*panel, Names::Groups[0], 0.56f, 0.72f, gift);
    GiftGroup<RewardedCampaignSecondContentController>(*panel, Names::Groups[1], 0.4f, 0.56f, gift);
    GiftGroup<RewardedCampaignThirdContentController>(*panel, Names::Groups[2], 0.24f, 0.4f, gift);

    auto& notice = AnchoredScreenPart(*panel, Names::Notice, {0.05f, 0.17f}, {0.95f, 0.24f});
    auto& noticeText = ScreenLabel(notice, "", 20.0f, CampaignNoticeInk);
    // Starts hidden. Its band from 0.17 to 0.24 lies between the buttons and the third gift group,
    // so showing it covers neither.
    notice.setActive(false);

    auto& watch = CampaignButtonPart(*panel, Names::Watch, {0.08f, 0.03f}, {0.55f, 0.16f}, palette::Go, "Watch");
    auto& watchButton = *watch.getComponent<platform::Button>();
    auto& rewarded = watch.addComponent<RewardedCampaignButton>();
    rewarded.Construct(popups, campaign, bus);
    rewarded.ConstructWatch(project.tryResolve<gameplay::loop::AdsController>(),
                            project.tryResolve<utilities::connectivity::INetworkConnectionChecker>());
    rewarded.claimButton = platform::Ref<platform::Button>(&watchButton);
    rewarded.noticeText = platform::Ref<platform::UIText>(&noticeText);
    // Two components share the one button: RewardedCampaignButton holds it as claimButton and this
    // one as clickButton. Both references have to name the same object, or the click and its event
    // would part ways.
    auto& events = watch.addComponent<RewardedCampaignSystemEventBehaviour>();
    // The sender is looked up while the panel is being built, so RewardedCampaignRows has to bind
    // it before calling this function; bound later, it would not be found here.
    events.Construct(rows.sceneContainer.tryResolve<CampaignSystemEventSender>());
    events.clickButton = platform::Ref<platform::Button>(&watchButton);
    auto& close = CampaignButtonPart(*panel, Names::Close, {0.6f, 0.03f}, {0.92f, 0.16f}, palette::Muted, "Close");
    close.addComponent<RewardedCampaignCloseButton>().Construct(popups);

    auto& ui = panel->addComponent<RewardedCampaignUI>();
    ui.Construct({campaign, bus, rows.sceneContainer.tryResolve<economy::flights::InOutControllerReferences>(),
                  flights->Visuals(), flights->Default()});
    ui.headerText = platform::Ref<platform::UIText>(&headerText);
    ui.sloganText = platform::Ref<platform::UIText>(&sloganText);
    ui.eventBehaviour = platform::Ref<CampaignSystemEventBehaviour>(&events);
    panel->addComponent<RewardedCampaignOnPopupOpenDataActions>().Construct(
        project.tryResolve<RewardedCampaignDataModel>());
    return ombrix::ui::popups::PopupFrom(RewardedCampaignPopup, panel);
}

// The testers' popup: the campaign of the controller's test name, its watch button playing that
// campaign's ad (a missing ad is only logged here) and a close.
std::shared_ptr<ombrix::ui::popups::Popup> CampaignTestPopup(
    map::MapRows& rows, const std::shared_ptr<RewardedCampaignSystemController>& campaign,
    const std::shared_ptr<PopupManager>& popups, const std::shared_ptr<economy::flights::InOutAssets>& flights) {
    auto& project = rows.project;
    const auto bus = project.resolve<platform::SignalBus>();
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + RewardedCampaignTestPopup);
    AnchorScreenPart(*panel, {0.1f, 0.3f}, {0.9f, 0.7f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& backdrop = AnchoredScreenPart(*panel, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& header = AnchoredScreenPart(*panel, Names::Header, {0.05f, 0.78f}, {0.95f, 0.95f});
    auto& headerText = ScreenLabel(header, "", 30.0f, palette::TitleInk);
    auto& slogan = AnchoredScreenPart(*panel, Names::Slogan, {0.05f, 0.6f}, {0.95f, 0.78f});
    auto& sloganText = ScreenLabel(slogan, "", 22.0f, palette::Ink);
    auto& ui = panel->addComponent<RewardedCampaignTestUI>();
    // The order differs from the one RewardedCampaignUI takes above: here the flight references
    // come before the bus.
    ui.Construct({campaign, rows.sceneContainer.tryResolve<economy::flights::InOutControllerReferences>(), bus,
                  flights->Visuals(), flights->Default()});
    ui.headerText = platform::Ref<platform::UIText>(&headerText);
    ui.sloganText = platform::Ref<platform::UIText>(&sloganText);
    // The test UI takes the backdrop itself, where the main popup has a separate background
    // component for it.
    ui.parentBackgroundTransform = platform::Ref<platform::GameObject>(&backdrop);
    auto& watch = CampaignButtonPart(*panel, Names::Watch, {0.08f, 0.06f}, {0.55f, 0.3f}, palette::Go, "Watch");
    auto& button = watch.addComponent<RewardedCampaignTestButton>();
    button.Construct(popups, bus);
    button.claimButton = platform::Ref<platform::Button>(watch.getComponent<platform::Button>());
    // The button refers to the UI component, so the UI has to be added to the panel first.
    button._currentRewardedCampaign = platform::Ref<RewardedCampaignTestUI>(&ui);
    button.rewardedButtonController = std::make_shared<CampaignWatchAd>(
        project.tryResolve<gameplay::loop::AdsController>(),
        project.tryResolve<utilities::connectivity::INetworkConnectionChecker>(), nullptr);
    auto& close = CampaignButtonPart(*panel, Names::Close, {0.6f, 0.06f}, {0.92f, 0.3f}, palette::Muted, "Close");
    // The popup's own name must be passed here, since the default would close the main campaign
    // popup instead.
    close.addComponent<RewardedCampaignCloseButton>().Construct(popups, RewardedCampaignTestPopup);
    return ombrix::ui::popups::PopupFrom(RewardedCampaignTestPopup, panel);
}

// The button sits on the map's canvas, hidden until the campaign is offered; its controller
// lives on an object of its own that stays active, so it hears the state while the button hides.
void CampaignMapButton(map::MapRows& rows, const std::shared_ptr<RewardedCampaignSystemController>& campaign,
                       const std::shared_ptr<PopupManager>& popups) {
    // Without a canvas of this name the scene gets neither the button nor its controller, and the
    // rest of the campaign's rows still go ahead.
    auto* canvas = rows.scene.find("MapCanvas");
    if (!canvas) return;
    const auto bus = rows.project.resolve<platform::SignalBus>();
    auto& button = ui::layout::FeatureColumnPart(*canvas, ui::layout::FeatureSide::Right, Names::MapButton);
    // Turned off before its components are added, so they are not enabled half set up; the
    // controller made below is handed the button to show.
    button.setActive(false);
    button.addComponent<platform::Image>().setColor(CampaignClear);
    button.addComponent<platform::Button>();
    button.addComponent<RewardedCampaignMapButtonListener>().Construct(popups);
    auto& backdrop = AnchoredScreenPart(button, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& background = button.addComponent<RewardedCampaignMapButtonBgInitializer>();
    background.Construct(campaign);
    background.parentBackgroundTransform = platform::Ref<platform::GameObject>(&backdrop);
    auto& countdown = AnchoredScreenPart(button, Names::Countdown, {0.0f, 0.0f}, {1.0f, 0.3f});
    countdown.addComponent<platform::Image>().setColor(palette::Offer);
    auto& timerText = AnchoredScreenPart(countdown, "Time", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& label = timerText.addComponent<RewardedCampaignTimer>();
    label._timerText = platform::Ref<platform::UIText>(&ScreenLabel(timerText, "", 20.0f, palette::Label));
    label.Construct(bus, campaign);

    // Made whole before it takes part: its first enable already asks the campaign.
    auto& holder = rows.scene.createGameObject(Names::MapButtonController);
    holder.setActive(false);
    auto& timer = holder.addComponent<RewardedWhileActiveDurationTimer>();
    // Disabled on its own as well as through the holder, so activating the holder below starts the
    // controller but not this timer. The controller holds it as activeTimer.
    timer.setEnabled(false);
    // The bus and the campaign go in through separate overloads, so dropping either call would
    // still compile and leave the timer without one of them.
    timer.Construct(bus);
    timer.Construct(campaign);
    auto& controller = holder.addComponent<RewardedCampaignPopupMapButtonController>();
    controller.activeTimer = platform::Ref<RewardedWhileActiveDurationTimer>(&timer);
    controller.mapButtonObject = platform::Ref<platform::GameObject>(&button);
    controller.Construct(campaign, bus);
    // Has to stay last: the timer, the button, the campaign and the bus are all in place by now.
    holder.setActive(true);
}

// The life shop's greyed video button counts down the refill's cooldown: each shown shop window
// gets the countdown on its caption once, which reads the time left whenever the button shows.
class LifeShopCooldownWiring final : public platform::Cloneable<LifeShopCooldownWiring> {
public:
    LifeShopCooldownWiring() = default;
    // The connection is not copied, so a copy hears no popups until Construct is called on it.
    LifeShopCooldownWiring(const LifeShopCooldownWiring&) : platform::Cloneable<LifeShopCooldownWiring>() {}

    void Construct(const std::shared_ptr<PopupManager>& popups, std::shared_ptr<platform::SignalBus> bus,
                   std::shared_ptr<RewardedCampaignSystemController> campaign) {
        using LifeNames = economy::lives::LifeShopRowNames;
        // The handler holds the bus and the campaign as shared pointers and does not capture this,
        // so it keeps both alive for as long as it is connected. Assigning to opened_ keeps the
        // connection where onDestroy can end it.
        opened_ = popups->PopupOpened.connect(
            [bus = std::move(bus), campaign = std::move(campaign)](const PopupManager::PopupPtr& popup) {
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                if (!window || popup->name() != economy::lives::LifeShopPopupUI::LifeShopPopup) return;
                platform::GameObject* caption = nullptr;
                // A part counts when both its own name and its parent's name match, so a caption
                // of the same name under another button is passed over. The first match ends the
                // search; with no match the window is left as it is.
                for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true)) {
                    auto& part = rect->gameObject();
                    if (part.name() != LifeNames::GreyVideoLifeCaption || !part.parent() ||
                        part.parent()->name() != LifeNames::GreyVideoLifeButton)
                        continue;
                    caption = &part;
                    break;
                }
                // The countdown itself marks a caption as done: if the same window object opens
                // again, the component is found and no second one is added.
                if (!caption || caption->getComponent<RewardedLifeBannerCountdownTimer>()) return;
                auto* text = caption->getComponent<platform::UIText>();
                if (!text) return;
                auto& timer = caption->addComponent<RewardedLifeBannerCountdownTimer>();
                // Kept off while the text, the bus and the campaign are handed over, so that
                // switching it on at the end finds all three.
                timer.setEnabled(false);
                timer.timerText = platform::Ref<platform::UIText>(text);
                timer.Construct(bus);
                timer.Construct(campaign);
                timer.setEnabled(true);
            });
    }

protected:
    void onDestroy() override { opened_.disconnect(); }

private:
    platform::Connection opened_;
};

// An entry may be null. Both callers give up without the model or the theme, and the popup checks
// the catalog before it uses it; the remaining entries are passed on as found.
CampaignThemeServices ThemeServices(platform::DiContainer& project) {
    CampaignThemeServices services;
    services.model = project.tryResolve<CampaignThemeDataModel>();
    services.list = project.tryResolve<CampaignThemeDataSO>();
    services.theme = project.tryResolve<CampaignTheme>();
    services.coreDataModel = project.tryResolve<data::CoreDataModel>();
    services.store = project.tryResolve<IAPStore>();
    services.catalog = project.tryResolve<IAPProductCatalog>();
    return services;
}

}  // namespace

// Returns null when the theme model or the theme is missing, so the caller has to check the result
// before adding it to a catalog.
std::shared_ptr<ombrix::ui::popups::Popup> CampaignThemePopupTemplate(platform::DiContainer& project,
                                                                      const std::shared_ptr<PopupManager>& popups) {
    using ThemeNames = CampaignThemeRowNames;
    const auto services = ThemeServices(project);
    if (!services.model || !services.theme) return nullptr;
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + CampaignThemePopup);
    AnchorScreenPart(*panel, {0.1f, 0.22f}, {0.9f, 0.78f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& backdrop = AnchoredScreenPart(*panel, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& header = AnchoredScreenPart(*panel, ThemeNames::Header, {0.05f, 0.84f}, {0.95f, 0.97f});
    auto& headText = ScreenLabel(header, "", 32.0f, palette::TitleInk);
    auto& slogan = AnchoredScreenPart(*panel, ThemeNames::Slogan, {0.05f, 0.74f}, {0.95f, 0.84f});
    auto& sloganText = ScreenLabel(slogan, "", 22.0f, palette::Ink);
    auto& package = AnchoredScreenPart(*panel, ThemeNames::Package, {0.3f, 0.36f}, {0.7f, 0.72f});
    auto& packageImage = package.addComponent<platform::Image>();
    auto& badge = AnchoredScreenPart(*panel, ThemeNames::Badge, {0.68f, 0.6f}, {0.95f, 0.72f});
    badge.addComponent<platform::Image>().setColor(palette::Offer);
    auto& badgeLabel = AnchoredScreenPart(badge, "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& badgeText = ScreenLabel(badgeLabel, "", 22.0f, palette::Label);
    auto& before = AnchoredScreenPart(*panel, ThemeNames::BeforeDiscount, {0.08f, 0.2f}, {0.55f, 0.3f});
    auto& beforeText = ScreenLabel(before, "", 22.0f, palette::Muted);

    auto& buy = CampaignButtonPart(*panel, ThemeNames::Buy, {0.08f, 0.03f}, {0.55f, 0.18f}, palette::Go, "");
    auto& listener = buy.addComponent<CampaignThemeBuyButtonListener>();
    listener.Construct(popups, services.store);
    listener.ConstructTheme(services);
    // Finds the "Label" child that CampaignButtonPart made with an empty caption, so the price is
    // written on the button's face. The price before the discount has a text of its own above the
    // button.
    listener.priceText = platform::Ref<platform::UIText>(buy.getComponentInChildren<platform::UIText>());
    listener.beforeDiscountPriceText = platform::Ref<platform::UIText>(&beforeText);
    // Its close is wired by the map menu's popup wiring when the window opens.
    CampaignButtonPart(*panel, ThemeNames::Close, {0.6f, 0.03f}, {0.92f, 0.18f}, palette::Muted, "Close");

    auto& ui = panel->addComponent<CampaignThemeUI>();
    ui.Construct(services);
    ui.campaignBgTransform = platform::Ref<platform::GameObject>(&backdrop);
    ui.headText = platform::Ref<platform::UIText>(&headText);
    ui.sloganText = platform::Ref<platform::UIText>(&sloganText);
    ui.badgeText = platform::Ref<platform::UIText>(&badgeText);
    // The picture is chosen while the template is built, from the campaign active at that moment.
    // With no active campaign, no catalog or no product for the package ID, the image is left
    // without a sprite.
    if (const auto* campaign = services.ActiveCampaign())
        if (services.catalog)
            if (const auto product = services.catalog->GetProductFromID(services.PackageId(*campaign)))
                packageImage.sprite = platform::Sprite{product->Sprite};
    return ombrix::ui::popups::PopupFrom(CampaignThemePopup, panel);
}

// Adds to a button that already exists and leaves it untouched when the theme model or the theme
// is missing. The controller goes on an object of its own, so hiding the button does not stop it.
void CampaignThemeButtonRow(platform::Scene& scene, platform::DiContainer& project, platform::GameObject& themeButton) {
    const auto services = ThemeServices(project);
    if (!services.model || !services.theme) return;
    auto& backdrop = AnchoredScreenPart(themeButton, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The backdrop is added after the button's existing children, so it is moved to the front of
    // the list to be drawn behind them.
    backdrop.setSiblingIndex(0);
    // Anchors above 1 let the sale tag stick out of the button, by 10% of its width on the right
    // and 25% of its height at the top.
    auto& sale = AnchoredScreenPart(themeButton, CampaignThemeRowNames::Sale, {0.7f, 0.55f}, {1.1f, 1.25f});
    // Off while the text component is added and given its services, so its first enable already
    // has them.
    sale.setActive(false);
    sale.addComponent<CampaignThemeSaleText>().Construct(services);
    sale.setActive(true);
    auto& holder = scene.createGameObject(CampaignThemeRowNames::Controller);
    holder.setActive(false);
    auto& controller = holder.addComponent<CampaignThemeButton>();
    controller.campaignButton = platform::Ref<platform::GameObject>(&themeButton);
    controller.campaignButtonBgTransform = platform::Ref<platform::GameObject>(&backdrop);
    controller.Construct(services);
    holder.setActive(true);
}

// The campaign controller comes from the project container, the popup manager and the catalog from
// the scene's. If one of the three is missing nothing is bound or built, so a map without them
// simply has no rewarded campaign.
void RewardedCampaignRows(map::MapRows& rows) {
    const auto campaign = rows.project.tryResolve<RewardedCampaignSystemController>();
    const auto popups = rows.sceneContainer.tryResolve<PopupManager>();
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    if (!campaign || !popups || !catalog) return;
    namespace ev = systems::analytics::analyticsevent;
    // Bound to the scene container, so the sender belongs to this map, and bound before the popups
    // are built because the main popup resolves it during its construction.
    rows.sceneContainer.bindInstance(std::make_shared<CampaignSystemEventSender>(
        rows.project.tryResolve<data::CoreDataModel>(), rows.project.tryResolve<ev::IAnalyticsEvent>()));
    // The run's one flight asset: its visuals point into its templates, so it must outlive them.
    auto flights = rows.project.tryResolve<economy::flights::InOutAssets>();
    // The asset goes into the project container, so a later map in the same run finds it here and
    // reuses it. It has to exist before the two popups, which take its visuals and default as they
    // are built.
    if (!flights) {
        flights = std::make_shared<economy::flights::InOutAssets>();
        rows.project.bindInstance(flights);
    }
    catalog->Add(CampaignPopup(rows, campaign, popups, flights));
    catalog->Add(CampaignTestPopup(rows, campaign, popups, flights));
    CampaignMapButton(rows, campaign, popups);
    // The wiring acts on popups opened after this point, so it is connected here while the map is
    // being set up.
    rows.scene.createGameObject("LifeShopCooldown")
        .addComponent<LifeShopCooldownWiring>()
        .Construct(popups, rows.project.resolve<platform::SignalBus>(), campaign);
}

}  // namespace ombrix::store::campaigns
