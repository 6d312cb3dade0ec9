/*
 * Puts the daily event's parts into a level and onto the map, and adds nothing to either when the
 * container has no DailyEventManager. A level gets one object with the counting component. The map
 * is served in two stages: InstallBindings makes and binds the sequence step, then BuildMapParts
 * looks that step up again, adds the popups to the catalogue and builds the bar and its fly-in on
 * the canvas. InstallBindings therefore has to run first, or the bar is constructed with a null
 * step. The builders lay out objects and fill in the components' references; services follow
 * through Construct.
 */
#include "features/live_events/daily_event/DailyEventSceneInstallers.h"

#include <memory>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "features/live_events/daily_event/DailyEventGamePlayController.h"
#include "features/live_events/daily_event/DailyEventMapInOut.h"
#include "features/live_events/daily_event/DailyEventPopups.h"
#include "features/live_events/daily_event/DailyEventProgressBarUI.h"
#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "map/sequence/NewSequenceElement.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

using platform::GameObject;

constexpr platform::Color DailyBarPanel{0.14f, 0.12f, 0.22f, 0.85f};
constexpr platform::Color DailyBarTrack{0.25f, 0.25f, 0.32f, 1.0f};
constexpr platform::Color DailyBarFill{0.95f, 0.45f, 0.35f, 1.0f};

// The bar along the map's left edge, just below the top bar; the room's buttons stand in the row
// below it and the left feature column below them.
DailyEventProgressBarUI& BuildDailyBar(GameObject& canvas) {
    GameObject& holder = canvas.createChild(DailyEventMapInstaller::BarName);
    // The holder is pinned by one anchor at the left edge, 0.826 of the way along the vertical
    // axis, and has the same 300 by 110 size as the bar inside it. A change of size has to be made
    // in both lines.
    ui::PinScreenPart(holder, {0.0f, 0.826f}, {170.0f, 0.0f}, {300.0f, 110.0f});
    GameObject& bar = ui::ScreenPart(holder, "DailyEventBar", {0.0f, 0.0f}, {300.0f, 110.0f});
    bar.addComponent<platform::Image>().setColor(DailyBarPanel);
    // The button gets no listener here. BuildMapParts finds it again through ui.bar and adds one,
    // so it must stay on this same object.
    bar.addComponent<platform::Button>();
    // The component sits on the holder while the panel, button and labels hang under the child
    // bar. Switching ui.bar off thus hides the picture without disabling the component that runs
    // it.
    auto& ui = holder.addComponent<DailyEventProgressBarUI>();
    ui.bar = &bar;
    GameObject& icon = ui::ScreenPart(bar, "TargetImage", {-110.0f, 10.0f}, {64.0f, 64.0f});
    ui.targetImage = &icon.addComponent<platform::Image>();
    GameObject& track = ui::ScreenPart(bar, "Slider", {20.0f, 10.0f}, {170.0f, 26.0f});
    track.addComponent<platform::Image>().setColor(DailyBarTrack);
    GameObject& fill = ui::AnchoredScreenPart(track, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f});
    fill.addComponent<platform::Image>().setColor(DailyBarFill);
    auto& slider = track.addComponent<platform::Slider>();
    // As built, the fill covers the whole track. The slider receives its rect before setValue(0),
    // so the bar starts out empty rather than full.
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    slider.setValue(0.0f);
    ui.progressBar = &slider;
    ui.progressText = &ui::ScreenLabel(ui::ScreenPart(track, "ProgressText", {0.0f, 0.0f}, {170.0f, 26.0f}), "", 22.0f,
                                       platform::Color::white());
    GameObject& reward = ui::ScreenPart(bar, "RewardImage", {125.0f, 10.0f}, {44.0f, 44.0f});
    ui.rewardImage = &reward.addComponent<platform::Image>();
    // The amount is a child of the reward picture, so scaling or hiding the picture does the same
    // to its number.
    ui.rewardAmount = &ui::ScreenLabel(ui::ScreenPart(reward, "RewardAmount", {0.0f, -26.0f}, {60.0f, 22.0f}), "",
                                       18.0f, platform::Color::white());
    // The chest has exactly the reward's position and size. It starts inactive because the two
    // would otherwise be drawn on one spot.
    GameObject& chest = ui::ScreenPart(bar, "Chest", {125.0f, 10.0f}, {44.0f, 44.0f});
    chest.addComponent<platform::Image>().sprite = platform::Sprite{"DailyEventChest"};
    chest.setActive(false);
    ui.chest = &chest;
    // Only the transform matters here, so the part has no picture. It lies 50 units below the
    // reward's centre: y goes from 10 to -40.
    ui.rewardPopoverSpawn = &ui::ScreenPart(bar, "RewardPopoverSpawn", {125.0f, -40.0f}, {10.0f, 10.0f}).transform();
    // The sparkle behind the reward while it changes.
    GameObject& sparkle = ui::ScreenPart(bar, "RewardChangeParticle", {125.0f, 10.0f}, {70.0f, 70.0f});
    sparkle.addComponent<platform::UIParticle>().setColor(platform::Color{1.0f, 0.9f, 0.4f, 1.0f});
    // At 70 units against the reward's 44 it would show all around the reward, so it stays off
    // until a change of reward needs it.
    sparkle.setActive(false);
    ui._rewardChangeParticle = &sparkle;
    ui.remainingTimeText = &ui::ScreenLabel(ui::ScreenPart(bar, "RemainingTime", {20.0f, -32.0f}, {200.0f, 28.0f}), "",
                                            22.0f, platform::Color::white());
    return ui;
}

// Makes a centred, inactive picture for one of the fly-in's effects. It takes no raycasts, so
// while shown it doesn't catch taps meant for the map below. The Image is returned rather than its
// object so that the caller can still tint it, as the glow does.
platform::Image& DailyEventMapPicture(GameObject& parent, const char* name, platform::Vector2 size) {
    GameObject& part = ui::ScreenPart(parent, name, {0.0f, 0.0f}, size);
    auto& picture = part.addComponent<platform::Image>();
    picture.sprite = platform::Sprite{"FlightStar"};
    picture.raycastTarget = false;
    part.setActive(false);
    return picture;
}

// The fly-in over the whole map: its dimming, the flying objects' place in the middle with the
// glow and sparkle around them, and the burst at the target.
DailyEventMapInOutController& BuildDailyMapInOut(GameObject& canvas, const DailyEventTypesPlaceHolder& types) {
    GameObject& layer = ui::AnchoredScreenPart(canvas, "DailyEventMapInOut", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& flyIn = layer.addComponent<DailyEventMapInOutController>();
    GameObject& dimming = ui::AnchoredScreenPart(layer, "DailyEventBackground", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& shade = dimming.addComponent<platform::Image>();
    // Black with zero alpha: even when switched on, the dimming shows nothing until its alpha is
    // raised. With raycasts off, this full-screen picture leaves the map's buttons reachable.
    shade.setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
    shade.raycastTarget = false;
    dimming.setActive(false);
    flyIn.background = &shade;
    // Both anchors are 0.5, so this is a point in the middle of the layer, not an area. The glow
    // and sparkle are its children and stay with it; the target burst hangs on the layer instead,
    // because it belongs at the bar's icon.
    GameObject& parent = ui::AnchoredScreenPart(layer, "DailyEventInOutParent", {0.5f, 0.5f}, {0.5f, 0.5f});
    flyIn.inOutParent = &parent.transform();
    auto& glow = DailyEventMapPicture(parent, "DailyEventGlowParticle", {180.0f, 180.0f});
    glow.setColor(platform::Color{1.0f, 0.9f, 0.5f, 0.5f});
    flyIn.dailyEventGlowParticle = &glow.gameObject();
    flyIn.dailyEventSparkleParticle =
        &DailyEventMapPicture(parent, "DailyEventSparkleParticle", {120.0f, 120.0f}).gameObject();
    flyIn.dailyEventTargetParticle =
        &DailyEventMapPicture(layer, "DailyEventTargetParticle", {120.0f, 120.0f}).gameObject();
    // The holder shares the layer with the fly-in that points at it, so the two live and die
    // together.
    auto& holder = layer.addComponent<DailyEventInOutHolder>();
    AddDailyEventInOuts(holder, types);
    flyIn.holder = &holder;
    return flyIn;
}

}  // namespace

void DailyEventGameplayInstaller::InstallBindings(platform::DiContainer& container) {
    const auto manager = container.tryResolve<DailyEventManager>();
    // Having no manager is an ordinary case and ends quietly. Past this point the signal bus and
    // the types are asked for with resolve, not tryResolve, so a run with the event has to bind
    // both.
    if (!manager) return;
    auto& counting = scene_.createGameObject(DailyEventMatch3GameplayController::ObjectName)
                         .addComponent<DailyEventMatch3GameplayController>();
    counting.Construct(container.resolve<platform::SignalBus>(), manager,
                       container.resolve<DailyEventTypesPlaceHolder>());
}

void DailyEventMapInstaller::InstallBindings(platform::DiContainer& container) {
    const auto manager = container.tryResolve<DailyEventManager>();
    if (!manager) return;
    auto step = std::make_shared<DailyEventSequenceStarterNew>(manager, container.tryResolve<data::CoreDataModel>(),
                                                               container.tryResolve<ui::popups::PopupManager>());
    // One instance is bound twice: by its own type, for BuildMapParts to hand to the bar, and as a
    // named NewSequenceElement for the map's lists. It has to be the same object, or the bar would
    // listen to a step that the map never runs.
    container.bindInstance(step);
    container.bindInstance<map::sequence::NewSequenceElement>(step, DailyEventSequenceStarterNew::StepName);
}

void DailyEventMapInstaller::BuildMapParts(platform::DiContainer& container) {
    const auto manager = container.tryResolve<DailyEventManager>();
    if (!manager) return;
    const auto popups = container.tryResolve<ui::popups::PopupManager>();
    // The last member is the container's plain address, so the container must outlive whatever
    // keeps these services.
    DailyEventPopupServices services{manager,
                                     container.tryResolve<DailyEventDataModel>(),
                                     popups,
                                     container.tryResolve<systems::levels::ILevelPlayOpener>(),
                                     container.tryResolve<platform::SignalBus>(),
                                     &container};
    if (const auto catalog = container.tryResolve<ui::popups::PopupCatalog>()) {
        catalog->Add(MakeDailyEventTargetPopup(services));
        catalog->Add(MakeDailyEventStepsPopup(services));
        catalog->Add(MakeDailyEventFinishedPopup(services));
    }
    // Without a canvas the popups stay in the catalogue but no bar is built. The step copes with
    // that: when nobody listens for its flight it logs and ends instead of waiting.
    if (!canvas_) return;
    auto& ui = BuildDailyBar(*canvas_);
    // Without the types the bar is still built, only with no fly-in. Its reference stays null, and
    // FlyingObject then returns null.
    if (const auto types = container.tryResolve<DailyEventTypesPlaceHolder>()) {
        auto& flyIn = BuildDailyMapInOut(*canvas_, *types);
        flyIn.Construct(manager, &tasks_);
        ui.dailyEventMapInOutController = &flyIn;
    }
    if (auto* button = ui.bar ? ui.bar->getComponent<platform::Button>() : nullptr)
        button->gameObject().addComponent<DailyEventProgressBarButtonListener>().Construct(popups, manager);
    DailyEventProgressBarUI::Services bar;
    bar.manager = manager;
    bar.step = container.tryResolve<DailyEventSequenceStarterNew>();
    // The player data and the flight assets are looked up in the project container, the other
    // services in the map's own container.
    bar.playerData = project_.tryResolve<data::PlayerData>();
    bar.popups = popups;
    bar.signalBus = container.tryResolve<platform::SignalBus>();
    bar.tasks = &tasks_;
    if (const auto assets = project_.tryResolve<economy::flights::InOutAssets>()) bar.flight = assets->Default();
    bar.flightReferences = container.tryResolve<economy::flights::InOutControllerReferences>();
    bar.mapTargets = container.tryResolve<economy::flights::InOutMapTargetReferenceHolder>();
    // Handed over last, when the labels, pictures and fly-in are already set, so the bar has its
    // parts by the time it has its services.
    ui.Construct(std::move(bar));
}

}  // namespace ombrix::features::liveevents
