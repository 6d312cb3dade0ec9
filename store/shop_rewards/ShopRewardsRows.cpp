/*
 * Builds the scene objects of the track: a template per kind of step, the row that clones them,
 * and the bundle of services they work with. SceneShopRewardServices gathers the bundle from the
 * two containers, and BuildShopRewardsRow needs it with a manager inside. The row builder makes
 * detached templates, gives them one popover and hands the banner a factory that clones a
 * template, places the clone and passes it the services. The width of a step comes from the
 * manager's RewardSteps at the moment of cloning, so the day's steps must be drawn before the
 * factory runs.
 */
#include "store/shop_rewards/ShopRewardsRows.h"

#include <utility>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"
#include "ui/texts/FlyText.h"

namespace ombrix::store::shoprewards {

namespace {

using platform::GameObject;
using platform::Vector2;
using RowNames = ShopRewardsRowNames;

constexpr platform::Color RowColor{0.96f, 0.9f, 0.98f, 1.0f};
constexpr platform::Color StepColor{0.99f, 0.97f, 0.92f, 1.0f};

std::string RowText(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

// Pictures are made deaf to taps, so that decoration does not take them from the buttons; a part
// that must be tapped turns raycastTarget on again. A null sprite leaves the name unset, for a
// picture whose content depends on the step.
platform::Image& RowPicture(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                            const char* sprite) {
    auto& image = ui::AnchoredScreenPart(parent, name, anchorMin, anchorMax).addComponent<platform::Image>();
    image.raycastTarget = false;
    if (sprite) image.sprite.name = sprite;
    return image;
}

platform::Sprite Named(const char* name) {
    platform::Sprite sprite;
    sprite.name = name;
    return sprite;
}

// The claim, locked and claimed buttons all take this same rectangle, so they lie on one another
// and the view has to show one at a time. No Button component is added here: the caller adds it to
// the claim button, while the other two stay plain pictures. The caption is a child of its own, so
// `label` is the way to reach it for a text that changes.
GameObject& StepButton(GameObject& step, const char* name, platform::Color colour, const std::string& caption,
                       platform::UIText** label = nullptr) {
    auto& button = ui::AnchoredScreenPart(step, name, {0.08f, 0.03f}, {0.92f, 0.27f});
    button.addComponent<platform::Image>().setColor(colour);
    auto& text = ui::ScreenLabel(ui::AnchoredScreenPart(button, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, 18.0f,
                                 ui::palette::Label);
    if (label) *label = &text;
    return button;
}

// Adds the view and fills the fields common to every kind, so the kinds differ only in their claim
// button and extras. The caller must still set claimButton, which is not wired here.
template <class View>
View& WireStep(GameObject& step) {
    auto& view = step.addComponent<View>();
    auto& hole = RowPicture(step, "Hole", {0.15f, 0.35f}, {0.85f, 0.95f}, RowNames::UnlockedHoleSprite);
    view.holeImage = &hole;
    view.lockedHoleBackground = Named(RowNames::LockedHoleSprite);
    view.unlockedHoleBackground = Named(RowNames::UnlockedHoleSprite);
    view.chestImage = Named(RowNames::ChestSprite);
    auto& reward = RowPicture(step, RowNames::Reward, {0.25f, 0.45f}, {0.75f, 0.9f}, nullptr);
    // RowPicture has just turned this off, but the reward carries the popover's button and has to
    // receive taps.
    reward.raycastTarget = true;
    view.rewardImage = &reward;
    view.popoverButton = &reward.gameObject().addComponent<platform::Button>();
    view.popoverParent = &reward.transform();
    view.rewardCount = &ui::ScreenLabel(ui::AnchoredScreenPart(step, RowNames::Count, {0.1f, 0.28f}, {0.9f, 0.42f}), "",
                                        18.0f, ui::palette::Ink);
    view.lockObject =
        &RowPicture(step, RowNames::LockObject, {0.3f, 0.5f}, {0.7f, 0.85f}, RowNames::LockSprite).gameObject();
    view.exclamationMark =
        &RowPicture(step, RowNames::Exclamation, {0.78f, 0.82f}, {0.98f, 1.0f}, RowNames::ExclamationSprite)
             .gameObject();
    view.lockButton = &StepButton(step, RowNames::Lock, ui::palette::Muted, RowText("Locked"));
    view.claimedButton = &StepButton(step, RowNames::Claimed, ui::palette::Ok, RowText("Claimed"));
    return view;
}

}  // namespace

// The step belongs to no scene and lives as long as the returned pointer; it is an original to
// clone, not a step to show.
std::shared_ptr<GameObject> ShopRewardStepTemplate(const std::string& kind) {
    std::shared_ptr<GameObject> step = GameObject::createDetached("ShopRewardStep_" + kind);
    // Placed in the row by the banner, which shares the row's width among the day's steps.
    ui::AnchorScreenPart(*step, {0.0f, 0.0f}, {1.0f, 1.0f});
    MakeShopRewardStep(*step, kind);
    return step;
}

// Turns an empty object into a step. The picture and the view are added without looking for
// existing ones, so call it once for an object. TutorialKind is chosen by the caller alone, as the
// record's kinds do not include it; a kind matching none of the three tests, "Free" among them,
// becomes a free step.
void MakeShopRewardStep(GameObject& step, const std::string& kind) {
    step.addComponent<platform::Image>().setColor(StepColor);
    if (kind == ShopRewardsManager::Currency) {
        auto& view = WireStep<CurrencyShopRewardStepView>(step);
        // The price differs from step to step, so the caption starts empty and the view keeps a
        // pointer to it.
        platform::UIText* price = nullptr;
        auto& claim = StepButton(step, RowNames::Claim, ui::palette::Action, "", &price);
        view.claimButton = &claim.addComponent<platform::Button>();
        view.currencyText = price;
        auto& badge = ui::AnchoredScreenPart(step, RowNames::Discount, {0.0f, 0.82f}, {0.4f, 1.0f});
        badge.addComponent<platform::Image>().setColor(ui::palette::Offer);
        view.discountText = &ui::ScreenLabel(ui::AnchoredScreenPart(badge, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}), "",
                                             16.0f, ui::palette::Label);
        // The view holds the badge as well as its text, so that the whole badge can be hidden,
        // background included.
        view.discountBadge = &badge;
    } else if (kind == ShopRewardsManager::Rewarded) {
        auto& view = WireStep<RewardedShopRewardStepView>(step);
        view.claimButton =
            &StepButton(step, RowNames::Claim, ui::palette::Go, RowText("Watch")).addComponent<platform::Button>();
    } else if (kind == ShopRewardsRowNames::TutorialKind) {
        auto& view = WireStep<ShopRewardsTutorialStep>(step);
        view.isTutorialStep = true;
        view.claimButton =
            &StepButton(step, RowNames::Claim, ui::palette::Go, RowText("Free")).addComponent<platform::Button>();
    } else {
        auto& view = WireStep<FreeShopRewardStepViewTutorial>(step);
        view.claimButton =
            &StepButton(step, RowNames::Claim, ui::palette::Go, RowText("Free")).addComponent<platform::Button>();
    }
}

// Returns null, with the banner untouched, when there are no services or no manager. The returned
// row is a component of the banner and is not owned by the caller.
ShopRewardsBanner* BuildShopRewardsRow(GameObject& banner, std::shared_ptr<const ShopRewardStepServices> services) {
    if (!services || !services->manager) return nullptr;
    const bool wasActive = banner.activeSelf();
    // The banner stays inactive while its parts are added and wired, so no half-filled row is ever
    // active. Its former state is put back at the end, which keeps a hidden banner hidden.
    banner.setActive(false);
    if (!banner.getComponent<platform::Image>()) banner.addComponent<platform::Image>().setColor(RowColor);
    ui::ScreenLabel(ui::AnchoredScreenPart(banner, "Title", {0.03f, 0.8f}, {0.6f, 1.0f}), RowText("ShopRewards_Title"),
                    20.0f, ui::palette::TitleInk);
    auto& timerText = ui::ScreenLabel(ui::AnchoredScreenPart(banner, RowNames::Timer, {0.6f, 0.8f}, {0.97f, 1.0f}), "",
                                      18.0f, ui::palette::Offer);
    auto& timer = timerText.gameObject().addComponent<ShopRewardsTimer>();
    timer.text = &timerText;
    timer.Construct(services->manager, services->signalBus);
    auto& steps = ui::AnchoredScreenPart(banner, RowNames::Steps, {0.02f, 0.02f}, {0.98f, 0.8f});

    auto& row = banner.addComponent<ShopRewardsBanner>();
    row.layoutGroup = &steps;
    // One popover, for the steps of several items, shared by the three templates.
    std::shared_ptr<GameObject> popoverHolder = GameObject::createDetached("ShopRewardsPopover");
    auto& popover = economy::flights::MakeRewardPopoverTemplate(*popoverHolder, services->visuals);
    // Shares ownership of the holder while pointing at the popover component inside it: any
    // template keeping this pointer keeps the whole popover object alive after this function
    // returns.
    const std::shared_ptr<const ui::popovers::PopoverUI> popoverPrefab(popoverHolder, &popover);
    const auto withPopover = [&popoverPrefab](std::shared_ptr<GameObject> group) {
        if (auto* view = group->getComponent<ShopRewardStepView>()) view->popoverPrefab = popoverPrefab;
        return group;
    };
    row.freeGroup = withPopover(ShopRewardStepTemplate(ShopRewardsManager::Free));
    row.currencyGroup = withPopover(ShopRewardStepTemplate(ShopRewardsManager::Currency));
    row.videoGroup = withPopover(ShopRewardStepTemplate(ShopRewardsManager::Rewarded));
    const std::weak_ptr<ShopRewardsManager> manager = services->manager;
    // The factory captures the services by value, so the bundle lives at least as long as the
    // factory does. A parent outside a scene yields null instead of a step.
    row.Construct(services->manager,
                  [services, manager](const GameObject& original, GameObject& parent) -> GameObject* {
                      auto* scene = parent.scene();
                      if (!scene) return nullptr;
                      auto& made = scene->instantiate(original, &parent);
                      // Side by side: the row's width shared by the day's steps.
                      const auto held = manager.lock();
                      // Without a manager or any drawn step the count is 1, which avoids a
                      // division by zero and gives a lone step the full width.
                      const size_t count = held && !held->RewardSteps.empty() ? held->RewardSteps.size() : 1;
                      // The clone is already a child of the parent here, hence the minus one. The
                      // parent must hold nothing but the day's steps, since any other child would
                      // push the new step to the right.
                      const size_t index = parent.childCount() - 1;
                      const float width = 1.0f / static_cast<float>(count);
                      if (auto* rect = made.getComponent<platform::RectTransform>()) {
                          // Each step gets an equal share less 0.01 on either side. With 5 steps
                          // the width is 0.2, so the third (index 2) spans 0.41 to 0.59, leaving
                          // 0.02 between neighbours. At MaxSteps, 16, a step still keeps 0.0425.
                          rect->anchorMin = {width * static_cast<float>(index) + 0.01f, 0.0f};
                          rect->anchorMax = {width * static_cast<float>(index + 1) - 0.01f, 1.0f};
                          // With no offset and no extra size the anchors alone decide the
                          // rectangle, whatever the template carried.
                          rect->anchoredPosition = {0.0f, 0.0f};
                          rect->sizeDelta = {0.0f, 0.0f};
                      }
                      // Only clones are given the services; the templates never are.
                      if (auto* view = made.getComponent<ShopRewardStepView>()) view->Construct(services);
                      return &made;
                  });
    banner.setActive(wasActive);
    return &row;
}

// Most lookups may find nothing and leave their field null, so users of the bundle must check what
// they need. What belongs to the current scene, the flight references and the popovers, comes from
// the scene's container, the other lookups from the project's.
std::shared_ptr<ShopRewardStepServices> SceneShopRewardServices(platform::DiContainer& project,
                                                                platform::DiContainer& sceneContainer,
                                                                ui::popups::PopupManager* popups) {
    auto services = std::make_shared<ShopRewardStepServices>();
    services->manager = project.tryResolve<ShopRewardsManager>();
    services->model = project.tryResolve<ShopRewardsDataModel>();
    services->playerData = project.tryResolve<data::PlayerData>();
    // The same type as the line above, told apart by its id: a second player record kept for the
    // display.
    services->uiPlayerData = project.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId);
    services->signalBus = project.tryResolve<platform::SignalBus>();
    auto flights = project.tryResolve<economy::flights::InOutAssets>();
    // Both fields below are read through this pointer, so a project without the binding gets
    // default assets, made for this bundle and not bound in the container.
    if (!flights) flights = std::make_shared<economy::flights::InOutAssets>();
    services->visuals = flights->Visuals();
    services->floatInOutController = flights->Float();
    services->references = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>();
    services->popovers = sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    services->appsFlyer = project.tryResolve<systems::analytics::analyticsevent::IAnalyticsEvent>(
        systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId);
    // Made anew on each call, so every bundle has a controller of its own; the ads controller is
    // passed on even when the lookup found none.
    services->rewardedButtonController = std::make_shared<gameplay::loop::AdsRewardedButtonController>(
        project.tryResolve<gameplay::loop::AdsController>(),
        std::make_shared<ui::texts::FlyTextProvider>(gameplay::loop::RewardedNoticeTemplate(), project),
        platform::Ref<platform::Transform>());
    // Without a popup manager or its parent there is nowhere to put the text, and floatingText
    // stays null.
    if (popups && popups->PopupParent()) {
        auto settings = std::make_shared<ui::texts::FloatingTextSettings>();
        std::shared_ptr<GameObject> label = GameObject::createDetached("ShopRewardsFlyText");
        ui::PlaceScreenPart(*label, {0.0f, 0.0f}, {520.0f, 60.0f});
        ui::ScreenLabel(*label, "", 30.0f, ui::palette::TitleInk);
        label->addComponent<ui::texts::FloatingTextUI>();
        // The settings share ownership of the detached label, which therefore outlives this block
        // as the template of the floating texts.
        settings->text = label;
        settings->moveDistance = 60.0f;
        services->floatingText =
            std::make_shared<ui::texts::FloatingTextProvider>(settings, *popups->PopupParent(), project);
    }
    return services;
}

}  // namespace ombrix::store::shoprewards
