/*
 * Builds the decoration view's objects on one canvas in the map scene and wires their controllers
 * together with plain pointers. The entry function finds the room loader, gathers the services
 * from the application's and the map's containers into one struct, and passes that struct to the
 * row builders. Each builder creates its objects, adds the components and gives them their parts
 * and services. The order of the calls sets what lies over what, and the top bar has to come
 * before the item bar, which needs its progress component. When the scene has no loader, nothing
 * is built.
 */
#include "decoration/scene/DecorationHudRows.h"

#include <memory>
#include <string>
#include <utility>

#include "decoration/hud/DecorationBarUI.h"
#include "decoration/hud/DecorationHudButtons.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/placement/DecorationCompleteSequenceController.h"
#include "decoration/placement/DecorationViewButtons.h"
#include "decoration/placement/ItemBarButtons.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/screens/ScreenAnimations.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/decoration/DecorationLotusProgressBarUI.h"
#include "gameplay/integration/ports/RoomProgressPort.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "map/scene/MapRowInstaller.h"
#include "map/scene/MapRows.h"
#include "map/sequence/MapButtonSteps.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/slider/MainPageOnly.h"
#include "ui/slider/SliderMenuController.h"
#include "ui/tweens/TweenData.h"
#include "ui/tweens/TweenSequence.h"

namespace ombrix::decoration {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;

namespace deco = ombrix::decoration;
using platform::Color;
using platform::GameObject;

constexpr Color kHudGlowColor{1.0f, 0.93f, 0.45f, 1.0f};
constexpr Color kHudBarColor{0.97f, 0.94f, 0.88f, 1.0f};
constexpr Color kHudConfirmColor{0.2f, 0.45f, 0.9f, 1.0f};
constexpr Color kHudPlayColor{0.88f, 0.2f, 0.22f, 1.0f};
constexpr Color kHudAbortColor{0.55f, 0.55f, 0.6f, 1.0f};
constexpr Color kHudHighlightColor{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color kHudTopBarColor{0.35f, 0.22f, 0.5f, 1.0f};
constexpr Color kHudProgressColor{0.5f, 0.85f, 0.4f, 1.0f};
constexpr Color kHudNewRoomColor{0.25f, 0.6f, 0.75f, 1.0f};
constexpr Color kHudInk{0.15f, 0.12f, 0.1f, 1.0f};
constexpr Color kHudBubbleColor{1.0f, 1.0f, 1.0f, 0.95f};
// Invisible, yet still an Image: the brush button and the touch layer keep a rectangle that can be
// hit while painting nothing.
constexpr Color kHudClear{0.0f, 0.0f, 0.0f, 0.0f};
// Ten below the map's top bar, so that bar is drawn over the HUD wherever the two meet.
constexpr int kHudSortingOrder = map::MapSceneNames::TopBarSortingOrder - 10;
// The strip's spacing has room for this many: a fourth picture would start at 0.06 + 0.32 * 3 =
// 1.02, past the strip's right edge.
constexpr int kHudVariationButtons = 3;

// The two corners are fractions of the parent, so a part follows its parent's size, and values
// below 0 or above 1 reach outside it. The image is left as a touch target; callers that only want
// decoration turn raycastTarget off themselves.
GameObject& HudPart(GameObject& parent, const std::string& name, platform::Vector2 min, platform::Vector2 max,
                    Color colour) {
    auto& object = parent.createChild(name);
    AnchorScreenPart(object, min, max);
    object.addComponent<platform::Image>().setColor(colour);
    return object;
}

// The base class's Construct is called by its qualified name because the listeners have a
// Construct of their own that hides it. This call passes the audio only, so the caller still has
// to call the listener's own Construct.
template <class Listener>
Listener& HudButton(GameObject& object, const std::shared_ptr<ombrix::audio::AudioController>& audio) {
    object.addComponent<platform::Button>();
    auto& listener = object.addComponent<Listener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(audio);
    return listener;
}

// A button's caption over the whole button.
platform::UIText& HudCaption(GameObject& button, const std::string& text, float size) {
    auto& label = button.createChild("Label");
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    return ScreenLabel(label, text, size, Color::white());
}

// The text materials of the star cost: blue while the stars cover it, red while they do not.
std::shared_ptr<platform::Material> CostMaterial(Color colour) {
    // Made anew on each call, so the two cost colours never share one material and setting one
    // leaves the other alone.
    auto material = std::make_shared<platform::Material>("UI/CostText");
    material->color = colour;
    return material;
}

// The glow's pulse: grown a little and back, looped by the button while an item is affordable.
ombrix::ui::tweens::TweenSequence& GlowPulse(GameObject& glow) {
    namespace tweens = ombrix::ui::tweens;
    tweens::TweenDataList pulse;
    pulse.name = "GlowPulse";
    // Two steps of 0.5 seconds, up to 1.12 and back to 1.0: a pulse takes one second and ends at
    // the size it began with, so the loop shows no jump.
    for (const float scale : {1.12f, 1.0f}) {
        tweens::TweenData step;
        step.objectToTween = &glow.transform();
        step.tweenType = tweens::TweenType::Scale;
        step.targetVector = {scale, scale, 1.0f};
        step.duration = 0.5f;
        pulse.TweenDatas.push_back(step);
    }
    // The sequence sits on the glow it scales, so its pointer to the transform does not outlive
    // that object. The list is added before BuildSequence, which can only build from what is
    // there.
    auto& sequence = glow.addComponent<tweens::TweenSequence>();
    sequence.sequences.push_back(std::move(pulse));
    sequence.BuildSequence();
    return sequence;
}

// What the row builders share. The loader and the bus are borrowed: the scene object and the
// application's container own them. The loader is never null when a builder runs, while the shared
// pointers from audio down may be empty, since they are resolved as optional.
struct HudServices {
    deco::ConceptLoader* loader = nullptr;
    platform::SignalBus* bus = nullptr;
    std::shared_ptr<ombrix::audio::AudioController> audio;
    std::shared_ptr<ombrix::data::PlayerData> persistent;
    std::shared_ptr<ombrix::gameplay::integration::TutorialDataModel> tutorials;
    std::shared_ptr<ombrix::systems::levels::ILevelPlayOpener> opener;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
};

// The brush button: brush icon, home icon, and the glow of an affordable item.
void BrushButtonRow(map::MapRows& rows, GameObject& canvas, const HudServices& hud) {
    // The clear background is the button's one touch target; the glow and both icons inside it are
    // switched off as targets.
    auto& button = HudPart(canvas, DecorationHud::ButtonName, {0.03f, 0.06f}, {0.2f, 0.18f}, kHudClear);
    // Made before the icons, so it lies behind them, and a tenth of the button larger on each
    // side, so it shows around them.
    auto& glow = HudPart(button, "ReadyGroup", {-0.1f, -0.1f}, {1.1f, 1.1f}, kHudGlowColor);
    // As a target the glow would also take taps in the margin outside the button.
    glow.getComponent<platform::Image>()->raycastTarget = false;
    auto& particle = button.createChild("ReadyParticle");
    // Both corners are the centre: the particles need a point to start from, not an area.
    AnchorScreenPart(particle, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto& brush = HudPart(button, "Brush", {0.0f, 0.0f}, {1.0f, 1.0f}, Color::white());
    auto& home = HudPart(button, "Home", {0.0f, 0.0f}, {1.0f, 1.0f}, Color::white());
    // The icons are pictures of their own: a paint brush, and the house that leads back home.
    for (auto [icon, sprite] : {std::pair{&brush, "DecorationBrush"}, std::pair{&home, "DecorationHome"}}) {
        auto* image = icon->getComponent<platform::Image>();
        image->raycastTarget = false;
        image->sprite = platform::Sprite{sprite};
    }
    // The two icons cover the same rectangle, so only one may show; the row starts with the brush.
    home.setActive(false);
    auto& listener = HudButton<deco::DecorationBrushButtonListener>(button, hud.audio);
    listener.Construct(hud.bus, hud.loader);
    auto& controller = button.addComponent<deco::DecorationMetaButtonController>();
    controller._homeObject = &home;
    controller._brushObject = &brush;
    controller._readyGroup = &glow;
    controller._particle = &particle.addComponent<platform::ParticleSystem>();
    controller._tweenSequence = &GlowPulse(glow);
    // Comes after the parts are assigned, so anything the controller does from here on finds them
    // in place.
    controller.Construct(hud.bus, hud.loader, hud.persistent);
    // Entered in both lists, the one that switches the map's buttons on and the one that switches
    // them off. In only one of them the button could be locked and not released, or the reverse.
    if (rows.buttonsActivator) rows.buttonsActivator->mapButtons.emplace_back(&listener);
    if (rows.buttonDeactivator) rows.buttonDeactivator->mapButtons.emplace_back(&listener);
}

// The decoration view belongs to the room's page: a slide to another page (the store, the
// events) closes it, or its touch layer, over the whole screen, would take that page's taps.
class DecorationViewPageWatch final : public platform::Cloneable<DecorationViewPageWatch> {
public:
    DecorationViewPageWatch() = default;
    // Copies the base only: loader_ and slid_ keep their defaults. The handler captures the
    // original's this, so a clone stays idle until its own Construct connects it.
    DecorationViewPageWatch(const DecorationViewPageWatch& other) : Cloneable(other) {}

    // The loader is borrowed and has to outlive the connection. With no slider there is nothing to
    // watch, and the component stays idle.
    void Construct(std::shared_ptr<ui::slider::ISliderMenuController> slider, const IRoomOnScreen* loader) {
        loader_ = loader;
        // Drops an earlier connection first, so a second Construct does not leave two handlers,
        // and a null slider leaves none.
        slid_.disconnect();
        if (!slider) return;
        slid_ = slider->OnScreenSlided.connect([this](int, int page) {
            // Asked for at each slide rather than kept, because the loaded room can change after
            // Construct; no loader or no room means nothing to close.
            auto* room = loader_ ? loader_->GetConceptController() : nullptr;
            // With the view open, a slide to the store gives a page other than MainTabPage and
            // closes the view. A slide back to the main page, or one made while the view is
            // closed, changes nothing.
            if (page != ui::slider::SliderMenuController::MainTabPage && room && room->OnInspect())
                room->SetOnInspect(false);
        });
    }

protected:
    // The handler holds this, so a slide after the component's end would otherwise call into a
    // destroyed object.
    void onDestroy() override { slid_.disconnect(); }

private:
    const IRoomOnScreen* loader_ = nullptr;
    platform::Connection slid_;
};

// Over the whole map, under the HUD: while the view is open it takes the tap and hands it to the
// room; while closed it is no target, so the map's own buttons take theirs.
void TouchLayerRow(map::MapRows& rows, GameObject& canvas, const HudServices& hud) {
    auto& layer = HudPart(canvas, DecorationHud::TouchName, {0.0f, 0.0f}, {1.0f, 1.0f}, kHudClear);
    // The layer covers the full screen, so it must start as no target, or it would take the map's
    // taps before the view was ever opened.
    layer.getComponent<platform::Image>()->raycastTarget = false;
    auto& touch = HudButton<deco::DecorationCallRaycastButtonListener>(layer, hud.audio);
    touch.Construct(rows.sceneContainer.tryResolve<deco::ConceptPlayerInputListener>(), hud.bus, hud.loader);
    // Off together with the raycast target above, to match the closed view. The blocker added next
    // gets the bus, through which it follows the view's opening and closing.
    layer.getComponent<platform::Button>()->interactable = false;
    layer.addComponent<deco::DecorationBlockerRaycastController>().Construct(hud.bus);
    // Without a slider in the map's container the watch does nothing, and the touch layer works as
    // before.
    layer.addComponent<DecorationViewPageWatch>().Construct(
        rows.sceneContainer.tryResolve<ui::slider::ISliderMenuController>(), hud.loader);
    if (rows.buttonsActivator) rows.buttonsActivator->mapButtons.emplace_back(&touch);
    if (rows.buttonDeactivator) rows.buttonDeactivator->mapButtons.emplace_back(&touch);
}

// Under the map's top bar while the view is open: the room's progress.
ombrix::gameplay::integration::DecorationLotusProgressBarUI* DecorationTopBarRow(map::MapRows& rows, GameObject& canvas,
                                                                                 const HudServices& hud) {
    // The controller gets an object of its own beside the bar: placed on the bar, it would be
    // switched off together with what it hides.
    auto& holder = canvas.createChild("DecorationTopBarController");
    auto& bar = HudPart(canvas, DecorationHud::TopBarName, {0.0f, 0.82f}, {1.0f, 0.9f}, kHudTopBarColor);
    bar.getComponent<platform::Image>()->raycastTarget = false;
    auto& top = holder.addComponent<deco::DecorationTopBarController>();
    top.barParent = &bar;
    // The feature columns and the daily event's bar hang from the map's top bar, where this bar
    // stands: they step aside while the view is open.
    top.coveredLayer = map::MapCanvas(rows);
    top.coveredNames = {ui::layout::FeatureColumnNames::Left, ui::layout::FeatureColumnNames::Right,
                        map::MapSceneNames::EventBarName};
    top.Construct(hud.bus);
    auto& track = HudPart(bar, "ProgressTrack", {0.25f, 0.25f}, {0.75f, 0.75f}, kHudBarColor);
    auto& fill = HudPart(track, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, kHudProgressColor);
    auto& slider = track.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    auto& label = bar.createChild("ProgressText");
    AnchorScreenPart(label, {0.78f, 0.0f}, {0.98f, 1.0f});
    auto& text = ScreenLabel(label, "", 26.0f, Color::white());
    auto& progress = bar.addComponent<ombrix::gameplay::integration::DecorationLotusProgressBarUI>();
    progress.progressBarSlider = &slider;
    progress.progressBarText = &text;
    // The room's loader comes from the map's container, the reward service and the bus from the
    // application's. The lookups are optional, so any of the three may arrive empty.
    progress.Construct(rows.sceneContainer,
                       rows.sceneContainer.tryResolve<ombrix::gameplay::integration::ConceptLoader>(),
                       rows.project.tryResolve<ombrix::gameplay::integration::MetaRewardController>(),
                       rows.project.tryResolve<platform::SignalBus>());
    // Handed to the item bar's completion sequence, so both work with this one component. The
    // bar's object owns it; the pointer is only lent.
    return &progress;
}

// The item bar: the variation strip whose pictures are its buttons, the star cost, confirm or
// play a level, abort, and the close group.
void ItemBarRow(map::MapRows& rows, GameObject& canvas, const HudServices& hud,
                ombrix::gameplay::integration::DecorationLotusProgressBarUI* progress) {
    const auto model = rows.project.tryResolve<deco::ConceptDataModel>();
    // Carries the completion sequence and the bar's controller. The bar itself starts inactive,
    // and components on it would be inactive too, with nothing left to show it.
    auto& holder = canvas.createChild("DecorationBarController");
    // From 0.085 to 0.365 of the screen's height, which leaves a small gap above the bottom menu.
    auto& bar = HudPart(canvas, DecorationHud::ItemBarName, {0.05f, DecorationHud::ItemBarBottom},
                        {0.95f, DecorationHud::ItemBarBottom + 0.28f}, kHudBarColor);
    bar.setActive(false);
    // One sequence for the whole bar: the confirm, play, back and close buttons below all get this
    // pointer, so they act on the same bar and progress display.
    auto& sequence = holder.addComponent<deco::DecorationCompleteSequenceController>();
    sequence.Construct(hud.loader);
    sequence.selectionBar = &bar;
    sequence._decorationLotusProgressBarUI = progress;

    auto& strip = HudPart(bar, "VariationStrip", {0.03f, 0.45f}, {0.97f, 0.95f}, kHudClear);
    strip.getComponent<platform::Image>()->raycastTarget = false;
    // A single highlight serves the strip: its component and the picture buttons all point to this
    // object. It is made before the pictures, so it lies behind them, and stays hidden until there
    // is a choice to mark.
    auto& highlight = ScreenPart(strip, "SelectBackground", {0.0f, 0.0f}, {130.0f, 130.0f});
    highlight.addComponent<platform::Image>().setColor(kHudHighlightColor);
    highlight.getComponent<platform::Image>()->raycastTarget = false;
    highlight.setActive(false);
    auto& stripUI = strip.addComponent<deco::DecorationBarUI>();
    stripUI.Construct(hud.loader);
    stripUI.selectBackgroundObject = &highlight;
    for (int v = 1; v <= kHudVariationButtons; ++v) {
        // v counts from 1, so the pictures span 0.06 to 0.30, 0.38 to 0.62 and 0.70 to 0.94 of the
        // strip, with gaps of 0.08 and equal margins at both ends.
        const float left = 0.06f + 0.32f * static_cast<float>(v - 1);
        auto& picture =
            HudPart(strip, "Variation" + std::to_string(v), {left, 0.05f}, {left + 0.24f, 0.95f}, Color::white());
        // Order matters here: the list counts from 0 and the buttons from 1, so variationImages[0]
        // is the picture whose button has _index 1.
        stripUI.variationImages.emplace_back(picture.getComponent<platform::Image>());
        auto& choose = HudButton<deco::ConceptVariationSelectButtonListener>(picture, hud.audio);
        choose.Construct(hud.loader);
        choose._index = v;
        choose.selectBackgroundObject = &highlight;
    }

    // Its parts are filled in as they are built below; its Construct is the last call of this row.
    auto& controller = holder.addComponent<deco::DecorationBarUIController>();
    controller._barGroup = &bar;
    auto& cost = HudPart(bar, "StarCost", {0.03f, 0.08f}, {0.25f, 0.4f}, kHudClear);
    HudPart(cost, "Star", {0.0f, 0.1f}, {0.35f, 0.9f}, Color{0.98f, 0.82f, 0.2f, 1.0f});
    auto& costLabel = cost.createChild("Cost");
    AnchorScreenPart(costLabel, {0.4f, 0.0f}, {1.0f, 1.0f});
    controller._barMetaCurrency = &cost;
    controller._currentQuestRequiredMetaCurrencyText = &ScreenLabel(costLabel, "", 30.0f, kHudInk);
    // The cost text takes its blue from the Place button and its red from the Play button, so
    // changing either constant recolours both.
    controller._blueRequiredMetaCurrencyTextMaterial = CostMaterial(kHudConfirmColor);
    controller._redRequiredMetaCurrencyTextMaterial = CostMaterial(kHudPlayColor);

    auto& confirmObject = HudPart(bar, DecorationHud::ConfirmName, {0.62f, 0.08f}, {0.95f, 0.4f}, kHudConfirmColor);
    auto& confirm = HudButton<deco::ConceptVariationSelectCompleteButtonListener>(confirmObject, hud.audio);
    // Placing works with the progress model and both sets of player data, the persistent one and
    // the interface's copy. rows.uiCopy is dereferenced here, so it must be set before this row is
    // built.
    confirm.Construct(hud.loader, model, hud.persistent, rows.uiCopy->playerData);
    confirm._decorationCompleteSequenceController = &sequence;
    HudCaption(confirmObject, "Place", 28.0f);
    controller._variationSelectButton = &confirmObject;

    // Same rectangle as the confirm button: the two stand for each other and should not show
    // together. If both were active, this one, made later, would lie on top.
    auto& playObject = HudPart(bar, DecorationHud::PlayName, {0.62f, 0.08f}, {0.95f, 0.4f}, kHudPlayColor);
    auto& play = HudButton<deco::DecorationOpenLevelPlayPopupButtonListener>(playObject, hud.audio);
    play.Construct(hud.opener, hud.loader);
    play._decorationCompleteSequenceController = &sequence;
    HudCaption(playObject, "Play", 28.0f);
    controller._levelPlayButton = &playObject;

    auto& abortObject = HudPart(bar, "AbortButton", {0.3f, 0.08f}, {0.57f, 0.4f}, kHudAbortColor);
    auto& abort = HudButton<deco::ConceptVariationSelectAbortButtonListener>(abortObject, hud.audio);
    abort.Construct(hud.loader);
    abort._decorationCompleteSequenceController = &sequence;
    HudCaption(abortObject, "Back", 28.0f);
    controller._abortButton = &abortObject;
    auto& closeGroup = HudPart(bar, "CloseGroup", {0.93f, 0.88f}, {1.0f, 1.0f}, kHudClear);
    auto& closeObject = HudPart(closeGroup, "Close", {0.0f, 0.0f}, {1.0f, 1.0f}, kHudAbortColor);
    ombrix::ui::CloseCross(closeObject);
    // The same listener and sequence as the Back button, so the cross and Back leave the choice in
    // the same way and a change to that listener reaches both.
    auto& close = HudButton<deco::ConceptVariationSelectAbortButtonListener>(closeObject, hud.audio);
    close.Construct(hud.loader);
    close._decorationCompleteSequenceController = &sequence;
    controller._closeButtonGroup = &closeGroup;
    // From 1.02 to 1.22 of the bar's height, so it floats just above the bar's top edge. As the
    // bar's child it still disappears whenever the bar is hidden.
    auto& bubble = HudPart(bar, "QuestPopover", {0.2f, 1.02f}, {0.8f, 1.22f}, kHudBubbleColor);
    // Neither the bubble nor its text is a target, so a tap on the hint reaches what lies below
    // it.
    bubble.getComponent<platform::Image>()->raycastTarget = false;
    auto& bubbleGroup = bubble.addComponent<platform::CanvasGroup>();
    // Starts transparent as well as inactive, so activating the bubble shows nothing until the
    // fade raises the alpha.
    bubbleGroup.setAlpha(0.0f);
    auto& bubbleText = bubble.createChild("Text");
    AnchorScreenPart(bubbleText, {0.04f, 0.0f}, {0.96f, 1.0f});
    ScreenLabel(bubbleText, "Choose a style, then place it", 26.0f, kHudInk).raycastTarget = false;
    bubble.setActive(false);
    auto& bubbleFade = bubble.addComponent<deco::ConceptQuestPopoverFadeAnimation>();
    bubbleFade._canvasGroup = &bubbleGroup;
    bubbleFade._fadeDuration = 0.3f;
    bubbleFade._stayOpenDuration = 2.0f;
    controller._questPopover = &bubble;
    // Centred over the confirm and play buttons: (0.75 + 0.82) / 2 and (0.62 + 0.95) / 2 both give
    // 0.785, and its lower edge at 0.42 clears their top at 0.4. Moving the buttons means moving
    // the arrow.
    auto& arrow = HudPart(bar, "TutorialArrow", {0.75f, 0.42f}, {0.82f, 0.5f}, Color::white());
    arrow.getComponent<platform::Image>()->raycastTarget = false;
    controller._tutorialArrowObject = &arrow;
    // Last, once every part above has been assigned; a new part for this controller has to be set
    // before this call.
    controller.Construct(hud.bus, hud.loader, hud.persistent, hud.tutorials);
}

// Shown once the loaded room is finished and another follows; what its tap does is the room
// unlock's (it finds the button by its name).
void NewRoomButtonRow(GameObject& canvas, const HudServices& hud, std::shared_ptr<deco::ConceptDataModel> model) {
    // The button starts inactive, so the controller that brings it up stands on a separate object.
    auto& holder = canvas.createChild("DecorationNewRoomButtonController");
    auto& button = HudPart(canvas, DecorationHud::NewRoomButtonName, {0.75f, 0.68f}, {0.97f, 0.8f}, kHudNewRoomColor);
    // A bare Button instead of HudButton: no listener is attached in this row, and the object's
    // name is the link to the one that handles the tap.
    button.addComponent<platform::Button>();
    HudCaption(button, "New room", 26.0f);
    button.setActive(false);
    auto& controller = holder.addComponent<deco::DecorationNewRoomButtonController>();
    controller._buttonObject = &button;
    controller.Construct(std::move(model), hud.loader, hud.bus);
}

// The popup the star counter opens (the map menu wires the counter): its continue closes it and
// asks for the level-play popup.
void NotEnoughStarRow(map::MapRows& rows, GameObject& canvas, const HudServices& hud) {
    // On the HUD's canvas and not in the popup, so a routine the continue button starts here does
    // not end with the window that button closes.
    auto& runner = canvas.addComponent<ombrix::utilities::common::CoroutineRunner>();
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    // Without a catalogue or a popup manager the popup is left out, and the rest of the HUD is
    // built all the same.
    if (catalog && hud.popups) {
        // Built outside the scene, since it is the content the catalogue keeps for the window, not
        // a part of the HUD. The listener's own PopupName names both the content and the entry, so
        // opening and closing refer to the same window.
        auto content = GameObject::createDetached(deco::NotEnoughContinueButtonListener::PopupName);
        // The parts are placed from the centre, which leaves 260 units to each side and 180 up and
        // down. The close button, 60 wide at (220, 140), reaches 250 and 170, ten units inside the
        // corner.
        content->addComponent<platform::RectTransform>().sizeDelta = {520.0f, 360.0f};
        content->addComponent<platform::Image>().setColor(kHudBarColor);
        auto& title = ScreenPart(*content, "Title", {0.0f, 120.0f}, {480.0f, 50.0f});
        ScreenLabel(title, "Not enough stars", 34.0f, kHudInk);
        auto& body = ScreenPart(*content, "Body", {0.0f, 30.0f}, {480.0f, 80.0f});
        ScreenLabel(body, "Play a level to earn stars", 26.0f, kHudInk);
        auto& go = ScreenPart(*content, "Continue", {0.0f, -110.0f}, {260.0f, 80.0f});
        go.addComponent<platform::Image>().setColor(kHudPlayColor);
        auto& listener = HudButton<deco::NotEnoughContinueButtonListener>(go, hud.audio);
        listener.Construct(hud.popups, &runner, hud.opener);
        // A label without its own rectangle has no box to be drawn in: it fills its button.
        ScreenLabel(ombrix::ui::AnchoredScreenPart(go, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "Play", 28.0f,
                    Color::white());
        // The map menu's popups wiring gives the close button its popup when the window opens.
        auto& close = ScreenPart(*content, map::MapSceneNames::MenuCloseButtonName, {220.0f, 140.0f}, {60.0f, 60.0f});
        ombrix::ui::CloseCross(close);
        close.addComponent<platform::Button>();
        // Gives up ownership of the content, so this comes after all its parts are wired; content
        // is empty from here on.
        catalog->Add(
            ombrix::ui::popups::PopupFrom(deco::NotEnoughContinueButtonListener::PopupName, std::move(content)));
    }
}

}  // namespace

// Run once the map's containers are filled and the room's row has created the loader, because the
// services are looked up here and then kept by the components.
void DecorationHudRows(map::MapRows& rows) {
    // Found by its object name, which ConceptMapRow gives it. If this ran before that row, the
    // lookup would fail and the HUD would be left out without a message.
    auto* loaderObject = rows.scene.find(deco::ConceptLoader::ObjectName);
    auto* loader = loaderObject ? loaderObject->getComponent<deco::ConceptLoader>() : nullptr;
    // A run without the decoration game has no view to open.
    if (!loader) return;
    HudServices hud;
    hud.loader = loader;
    // The bus is the one service asked for with resolve, as required; the others may be absent.
    // Only the plain pointer is kept, so the application's container has to hold the bus for as
    // long as the HUD lives.
    hud.bus = rows.project.resolve<platform::SignalBus>().get();
    hud.audio = rows.project.tryResolve<ombrix::audio::AudioController>();
    hud.persistent = rows.project.tryResolve<ombrix::data::PlayerData>();
    hud.tutorials = rows.project.tryResolve<ombrix::map::tutorials::TutorialDataModel>();
    // These two come from the map's container, unlike the bus, audio, player data and tutorials
    // above, which come from the application's.
    hud.opener = rows.sceneContainer.tryResolve<ombrix::systems::levels::ILevelPlayOpener>();
    hud.popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();

    auto& canvas = rows.scene.createGameObject(DecorationHud::CanvasName);
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = kHudSortingOrder;
    // The HUD is the map page's: the store and events pages hide it.
    if (auto slider = rows.sceneContainer.tryResolve<ombrix::ui::slider::ISliderMenuController>())
        canvas.addComponent<ombrix::ui::slider::MainPageOnly>().Construct(std::move(slider));
    // Drawn and hit in this order: the touch layer lowest.
    TouchLayerRow(rows, canvas, hud);
    auto* progress = DecorationTopBarRow(rows, canvas, hud);
    BrushButtonRow(rows, canvas, hud);
    NewRoomButtonRow(canvas, hud, rows.project.tryResolve<deco::ConceptDataModel>());
    // After the brush button because the two overlap: the brush spans 0.06 to 0.18 of the height
    // and the bar begins at 0.085. While shown, the bar lies over that part of the brush and takes
    // the taps there.
    ItemBarRow(rows, canvas, hud, progress);
    // Adds only the coroutine runner to the canvas and nothing that is drawn, so its place in the
    // order does not affect the layers.
    NotEnoughStarRow(rows, canvas, hud);
}

}  // namespace ombrix::decoration
