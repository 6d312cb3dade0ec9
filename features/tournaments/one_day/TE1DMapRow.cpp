/*
 * Builds the one-day tournament's map button, its start popup and its step in the map sequence,
 * and separately a button with a progress bar. BuildTE1DMapParts creates the hidden button with
 * its labels, banners and tokens, then adds the components that drive them and hands them services
 * resolved from the project and scene containers. A second object beside the button carries what
 * must work while the button is hidden: the visibility switch, the popup wiring and the
 * tournament's screens. The start popup is registered as a template without handlers; the wiring
 * adds them to its window when the popup manager reports it opened. BuildTE1DProgressBarMapButton
 * relies on none of this and returns its finished component.
 */
#include "features/tournaments/one_day/TE1DMapRow.h"

#include <string>
#include <utility>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DMapButton.h"
#include "features/tournaments/one_day/TE1DMapSequence.h"
#include "features/tournaments/one_day/TE1DProgressBarMapButton.h"
#include "features/tournaments/one_day/TE1DScreenRow.h"
#include "foundation/audio/AudioController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIParticle.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/TitledPopup.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

namespace palette = ui::palette;

// The tournament's own colours: a teal button, a gold streak banner, a red badge, orange darts.
constexpr platform::Color OneDayFace{0.1f, 0.55f, 0.6f, 1.0f};
constexpr platform::Color OneDayRank{0.05f, 0.3f, 0.35f, 1.0f};
constexpr platform::Color OneDayBadge{0.88f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color OneDayStreak{1.0f, 0.75f, 0.2f, 1.0f};
constexpr platform::Color OneDayStart{0.95f, 0.5f, 0.2f, 1.0f};
constexpr platform::Color OneDayToken{1.0f, 0.55f, 0.15f, 1.0f};

// A part stretched between two anchors, given as fractions of its parent, so values below 0 or
// above 1 reach outside the parent. It comes with a flat-coloured Image, which the token loop and
// the bar's fill count on when they fetch components from the part.
platform::GameObject& OneDayPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                                 platform::Vector2 max, platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

// Returns the first object of that name under the window, or null, so callers test the result
// before use. Only objects with a RectTransform are found, and a second one of the same name would
// be ignored.
platform::GameObject* OneDayChildNamed(platform::GameObject& window, const std::string& name) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// The names set here are a contract with TE1DStartPopupWiring::Wire, which compares the popup's
// name and looks up both buttons by theirs; a name changed on one side only leaves the buttons
// without handlers.
std::shared_ptr<ui::popups::Popup> OneDayStartPopup() {
    ui::popups::TitledPopupSpec spec;
    spec.name = TE1DController::StartPopup;
    spec.contentName = std::string("Content_") + TE1DController::StartPopup;
    spec.title = "One-Day Tournament";
    spec.panelSize = {400.0f, 260.0f};
    spec.titleAt = {0.0f, 80.0f};
    spec.titleSize = {360.0f, 50.0f};
    spec.titleFont = 30.0f;
    spec.titleColour = palette::TitleInk;
    spec.buttonName = TE1DMapNames::CloseButton;
    spec.buttonLabel = "Close";
    spec.buttonAt = {90.0f, -70.0f};
    spec.buttonSize = {140.0f, 56.0f};
    spec.buttonColour = palette::Muted;
    spec.labelColour = platform::Color::white();
    ui::popups::TitledPopupButton play;
    play.name = TE1DMapNames::PlayButton;
    // The two buttons mirror each other around the centre: at x -90 with a width of 140 Play
    // covers -160 to -20, and Close at 90 covers 20 to 160. That leaves a gap of 40 and a margin
    // of 40 to each side of the 400 wide panel.
    play.label = "Play";
    play.at = {-90.0f, -70.0f};
    play.size = {140.0f, 56.0f};
    play.colour = palette::Go;
    spec.moreButtons.push_back(play);
    return ui::popups::MakeTitledPopup(spec);
}

// Gives each opened start popup its two handlers. It holds the stack and the step weakly: a
// template holding the stack would keep the stack, and the catalog that holds the template, alive.
class TE1DStartPopupWiring final : public platform::Cloneable<TE1DStartPopupWiring> {
public:
    // What the handlers need, kept until a popup opens. The weak entries are locked at that
    // moment, so an owner that has gone by then yields null instead of being kept alive from here.
    struct Services {
        std::weak_ptr<ui::popups::PopupManager> popups;
        std::shared_ptr<TE1DController> controller;
        std::weak_ptr<systems::levels::ILevelPlayOpener> opener;
        std::shared_ptr<const systems::levels::HardLevelPlayVariant> variant;
        std::shared_ptr<data::CoreDataModel> core;
        std::weak_ptr<TE1DMapSequence> step;
        std::shared_ptr<audio::AudioController> audio;
        platform::Ref<utilities::common::CoroutineRunner> runner;
    };

    TE1DStartPopupWiring() = default;
    // A clone takes over neither the services nor the connection, so it wires nothing until its
    // own Construct is called.
    TE1DStartPopupWiring(const TE1DStartPopupWiring& other) : Cloneable(other) {}

    // Needs a non-null manager, which it dereferences at once; BuildTE1DMapParts calls it only
    // when the scene has one. The services are stored before connecting, so the first popup
    // reported already finds them.
    void Construct(const std::shared_ptr<ui::popups::PopupManager>& popups, Services services) {
        services_ = std::move(services);
        opened_ = popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) { Wire(popup); });
    }

private:
    // Hears each popup the manager opens and leaves early for one that is not the start popup or
    // has no window. The locked pointer keeps the manager alive for the whole call and is what the
    // listeners receive.
    void Wire(const ui::popups::PopupManager::PopupPtr& popup) {
        const auto held = services_.popups.lock();
        auto* window = popup ? popup->ObjectInScene.get() : nullptr;
        if (!held || !window || popup->name() != TE1DController::StartPopup) return;
        // The component check makes wiring repeatable: if the same window is reported again, its
        // listener is already there and a second one is not added, so one tap is not handled
        // twice. Close gets the same check below.
        if (auto* play = OneDayChildNamed(*window, TE1DMapNames::PlayButton);
            play && !play->getComponent<TE1DPlayButtonListener>()) {
            auto& listener = play->addComponent<TE1DPlayButtonListener>();
            // The listener's own Construct hides the base's of the same name, so the base is
            // called by its qualified name to pass the audio, and the listener's own follows with
            // its services.
            listener.ui::AbstractButtonListener::Construct(services_.audio);
            // The closure takes its own copy of the pointer instead of capturing this, so it does
            // not depend on the wiring component. The level is read when the listener asks for it,
            // not when the popup opens, and is 0 without a core model.
            const auto core = services_.core;
            listener.Construct(
                held, services_.opener.lock(), services_.controller, services_.variant,
                [core] { return core ? core->currentLevel() : 0; }, services_.step.lock(), services_.runner);
            listener.popupName = TE1DController::StartPopup;
        }
        if (auto* close = OneDayChildNamed(*window, TE1DMapNames::CloseButton);
            close && !close->getComponent<TE1DStartPopupCloseButtonListener>()) {
            auto& listener = close->addComponent<TE1DStartPopupCloseButtonListener>();
            listener.ui::AbstractButtonListener::Construct(services_.audio);
            listener.Construct(held, services_.controller);
            listener.popupName = TE1DController::StartPopup;
        }
    }

    Services services_;
    // Declared after the services, so it is destroyed before them. Its callback captures this and
    // must not run once the component is gone.
    platform::Connection opened_;
};

// The "No Connection" notice of a tap, over the map's popups.
std::shared_ptr<ui::texts::FloatingTextProvider> OneDayFloatingText(ui::popups::PopupManager* popups,
                                                                    platform::DiContainer& instantiator) {
    // Without a manager or a parent for its popups there is nowhere to place the notice, and the
    // tap listener is given null. The parent is dereferenced below, so this test has to stay
    // first.
    if (!popups || !popups->PopupParent()) return nullptr;
    auto settings = std::make_shared<ui::texts::FloatingTextSettings>();
    // The label is built outside the scene and handed over through the settings; its text stays
    // empty here because this function does not know the message.
    std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("TE1DFlyText");
    ui::PlaceScreenPart(*label, {0.0f, 0.0f}, {520.0f, 60.0f});
    ui::ScreenLabel(*label, "", 30.0f, palette::TitleInk);
    label->addComponent<ui::texts::FloatingTextUI>();
    settings->text = label;
    settings->moveDistance = 60.0f;
    return std::make_shared<ui::texts::FloatingTextProvider>(settings, *popups->PopupParent(), instantiator);
}

}  // namespace

// Adds the button to the canvas and the step to the scene container. The tournament's controller,
// model and multiplier controller are required; the other services are optional and their absence
// only leaves out or empties the part that uses them.
TE1DMapParts BuildTE1DMapParts(platform::GameObject& canvas, platform::DiContainer& project,
                               platform::DiContainer& sceneContainer) {
    TE1DMapParts parts;
    const auto controller = project.tryResolve<TE1DController>();
    const auto model = project.tryResolve<TE1DDataModel>();
    const auto multiplier = project.tryResolve<TE1DMultiplierController>();
    // Checked before anything is created, so a project without the tournament gets empty parts, an
    // unchanged canvas and no step bound in the scene container. Callers must expect a result
    // without button and step.
    if (!controller || !model || !multiplier) return parts;
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    const auto audio = project.tryResolve<audio::AudioController>();
    const auto connection = project.tryResolve<utilities::connectivity::INetworkConnectionChecker>(
        nakama::NakamaInstaller::SessionCheckerId);

    // A child of the canvas and not of the button, so switching the button off does not switch
    // this object off with it.
    auto& visibility = canvas.createChild(TE1DMapNames::Visibility);
    auto& object = ui::layout::FeatureColumnPart(canvas, ui::layout::FeatureSide::Left, TE1DMapNames::Button);
    // Switched off before any component is added, so the button is not on show while half built.
    // From here on its visibility belongs to TE1DMapButtonController, added near the end.
    object.setActive(false);
    object.addComponent<platform::Image>().setColor(OneDayFace);
    object.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(object, "TE1DTitle", {0.05f, 0.62f}, {0.95f, 0.95f}), "One-Day", 22.0f,
                    palette::Label);

    // Rank and claim marker share one row without overlapping: the rank takes 0.05 to 0.45 of the
    // width, the marker 0.55 to 0.95, so both can be visible together.
    auto& rankPanel = OneDayPart(object, TE1DMapNames::RankPanel, {0.05f, 0.36f}, {0.45f, 0.6f}, OneDayRank);
    auto& rankText = ui::ScreenLabel(rankPanel, "", 18.0f, palette::Label);
    rankPanel.setActive(false);
    auto& claim = OneDayPart(object, TE1DMapNames::ClaimMarker, {0.55f, 0.36f}, {0.95f, 0.6f}, palette::Lit);
    ui::ScreenLabel(claim, "Claim!", 16.0f, palette::Ink);
    claim.setActive(false);
    // The badge hangs over the button's corner, reaching 2% past its width and 4% past its height.
    auto& badge = OneDayPart(object, TE1DMapNames::Badge, {0.82f, 0.78f}, {1.02f, 1.04f}, OneDayBadge);
    auto& badgeText = ui::ScreenLabel(badge, "", 18.0f, palette::Label);
    badge.setActive(false);
    auto& timerObject = ui::AnchoredScreenPart(object, TE1DMapNames::Timer, {0.05f, 0.02f}, {0.95f, 0.34f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 20.0f, palette::Label);

    // Both banners begin at 1.0, the button's right edge, and lie in the same height band: the
    // streak banner is 0.6 button widths long, the start banner 0.9. These anchors set the resting
    // place that the animation returns them to.
    auto& streak = OneDayPart(object, TE1DMapNames::StreakBanner, {1.0f, 0.3f}, {1.6f, 0.7f}, OneDayStreak);
    auto& streakText = ui::ScreenLabel(streak, "", 22.0f, palette::Ink);
    streak.setActive(false);
    auto& start = OneDayPart(object, TE1DMapNames::StartBanner, {1.0f, 0.3f}, {1.9f, 0.7f}, OneDayStart);
    auto& reward = OneDayPart(start, "TE1DEntryReward", {0.05f, 0.1f}, {0.3f, 0.9f}, palette::Lit);
    ui::ScreenLabel(ui::AnchoredScreenPart(start, "TE1DStartText", {0.32f, 0.0f}, {1.0f, 1.0f}), "Joined!", 20.0f,
                    palette::Label);
    start.setActive(false);

    // Added before the fly-in and the animation because each later component points to an earlier
    // one: the fly-in to this UI, the animation to the fly-in.
    auto& buttonUI = object.addComponent<TE1DMapButtonUI>();
    buttonUI.claimGroup = &claim;
    buttonUI.rankPanel = &rankPanel;
    buttonUI.rankText = &rankText;
    buttonUI.badge = &badge;
    buttonUI.badgeText = &badgeText;
    buttonUI.Construct(controller, model, connection);

    auto& inOut = object.addComponent<TE1DMapButtonInout>();
    inOut.Construct(audio, model);
    inOut.mapButtonUI = &buttonUI;
    for (int i = 0; i < TE1DMapNames::TokenCount; ++i) {
        // Each token is 0.11 wide and steps by 0.13, leaving a gap of 0.02: token 0 covers 0.05 to
        // 0.16, token 1 covers 0.18 to 0.29. The negative heights put the row outside the button's
        // lower edge.
        const float left = 0.05f + 0.13f * static_cast<float>(i);
        auto& token = OneDayPart(object, TE1DMapNames::Token, {left, -0.4f}, {left + 0.11f, -0.2f}, OneDayToken);
        // Clear until its fade-in.
        auto* picture = token.getComponent<platform::Image>();
        // Only the alpha is cleared; the token keeps its colour, so the fade-in has nothing but
        // the alpha to raise.
        picture->setColor({OneDayToken.r, OneDayToken.g, OneDayToken.b, 0.0f});
        token.setActive(false);
        // The token and its picture are appended in the same pass, which keeps both lists equally
        // long and in the same order, as the fly-in expects.
        inOut.tokens.emplace_back(&token);
        inOut.tokenImages.emplace_back(picture);
    }
    // The burst of each landing token.
    inOut._particle = &ui::AnchoredScreenPart(object, "TE1DTokenBurst", {0.3f, 0.3f}, {0.7f, 0.7f})
                           .addComponent<platform::UIParticle>();

    auto& animation = object.addComponent<TE1DMapButtonAnimation>();
    animation.MapButtonInOut = &inOut;
    animation.startBanner = &start;
    animation.rewardImage = &reward;
    animation.streakBanner = &streak;
    animation.streakText = &streakText;
    // The entry reward's flight starts at the reward picture inside the start banner, so it leaves
    // from where the player sees the reward.
    animation.flightStart = &reward.transform();
    animation.inOutReferences = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>();
    // Without the flight assets the controller pointer stays null; the banners themselves are
    // still set up.
    if (const auto flights = project.tryResolve<economy::flights::InOutAssets>())
        animation.entryRewardFlight = flights->Default();
    animation.Construct(controller, model, multiplier);

    auto& timer = timerObject.addComponent<TE1DTimer>();
    timer.timerText = &timerText;
    timer.Construct(controller, project.tryResolve<platform::SignalBus>(), connection);

    auto& listener = object.addComponent<TE1DMapButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(audio);
    listener.Construct(controller, popups, connection, OneDayFloatingText(popups.get(), sceneContainer));

    // The switch beside the button: a hidden button must still hear the tournament.
    auto& shown = visibility.addComponent<TE1DMapButtonController>();
    // The switch holds the button by reference and lives on the other object, so it can turn the
    // button back on after having turned it off.
    shown.buttonObject = &object;
    shown.Construct(controller);

    parts.button = &animation;
    // The step gets the animation as its map button, so it is made only after the animation has
    // its parts and services. The returned parts, the scene container and the popup wiring below
    // all refer to this one step.
    parts.step = std::make_shared<TE1DMapSequence>(controller, popups, &animation);
    // Only the template goes into the catalog. Its buttons do nothing until the wiring below sees
    // an opened window, so the two belong together.
    if (const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>()) catalog->Add(OneDayStartPopup());
    // Without a popup manager neither the start popup's handlers nor the tournament's screens are
    // set up, while the button and the step still are.
    if (popups) {
        TE1DStartPopupWiring::Services services;
        services.popups = popups;
        services.controller = controller;
        services.opener = sceneContainer.tryResolve<systems::levels::ILevelPlayOpener>();
        services.variant =
            std::make_shared<systems::levels::HardLevelPlayVariant>(project.tryResolve<systems::levels::IHardLevels>());
        services.core = project.tryResolve<data::CoreDataModel>();
        services.step = parts.step;
        services.audio = audio;
        // The runner comes from the scene's flight references; without them it stays empty and is
        // passed on that way.
        if (const auto references = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>())
            services.runner = references->CoroutineRunner;
        visibility.addComponent<TE1DStartPopupWiring>().Construct(popups, std::move(services));
        AddTE1DScreens(visibility, project, sceneContainer);
    }
    // Bound under its base type and the step's name, so the map sequence can be given the step
    // without knowing the tournament's class.
    sceneContainer.bindInstance<map::sequence::FeaturesWithFlyerSequenceElement>(parts.step, TE1DMapSequence::StepName);
    return parts;
}

// Unlike BuildTE1DMapParts it checks for no tournament service and leaves the button active, so
// whoever calls it decides when it is shown. The returned component belongs to the new object
// under the parent and must not be used after that object is destroyed.
TE1DProgressBarMapButton& BuildTE1DProgressBarMapButton(platform::GameObject& parent, platform::DiContainer& project,
                                                        platform::DiContainer& sceneContainer) {
    auto& object = ui::PlaceScreenPart(parent.createChild("TE1DBarMapButton"), {0.0f, 0.0f}, {150.0f, 150.0f});
    auto& button = object.gameObject();
    button.addComponent<platform::Image>().setColor(OneDayFace);
    ui::ScreenLabel(ui::AnchoredScreenPart(button, "TE1DTitle", {0.05f, 0.55f}, {0.95f, 0.95f}), "One-Day", 22.0f,
                    palette::Label);
    auto& streak = OneDayPart(button, "TE1DBarStreak", {0.15f, 0.08f}, {0.85f, 0.45f}, OneDayStreak);
    auto& streakText = ui::ScreenLabel(streak, "", 24.0f, palette::Ink);
    streak.setActive(false);

    // The bar's group starts inside the button and slides out to the right, growing.
    auto& group = button.createChild("TE1DBarGroup");
    auto& groupRect = ui::PlaceScreenPart(group, {40.0f, 0.0f}, {100.0f, 70.0f});
    group.addComponent<platform::Image>().setColor(OneDayRank);
    auto& track = OneDayPart(group, "TE1DBarTrack", {0.05f, 0.3f}, {0.75f, 0.7f}, palette::Muted);
    // Both horizontal anchors are 0, so the fill starts with no width. It is a child of the track,
    // which makes the track's width the measure of a full bar once the slider drives the fill.
    auto& fill = OneDayPart(track, "TE1DBarFill", {0.0f, 0.0f}, {0.0f, 1.0f}, OneDayToken);
    auto& slider = group.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    auto& rewards = ui::AnchoredScreenPart(group, "TE1DBarRewards", {0.78f, 0.05f}, {0.98f, 0.95f});
    // The chest picture sits on the rewards' parent itself, while the single item's picture is a
    // child, so the two can be switched separately through their own images.
    auto& chest = rewards.addComponent<platform::Image>();
    chest.sprite.name = "TE1DChest_1";
    auto& item = ui::AnchoredScreenPart(rewards, "TE1DBarItem", {0.0f, 0.25f}, {1.0f, 1.0f});
    auto& picture = item.addComponent<platform::Image>();
    picture.setColor(platform::Color::white());
    auto& amount = ui::ScreenLabel(ui::AnchoredScreenPart(rewards, "TE1DBarAmount", {0.0f, 0.0f}, {1.0f, 0.3f}), "",
                                   18.0f, palette::Label);
    group.setActive(false);
    // The single reward's float rises from above the reward.
    auto& from = ui::AnchoredScreenPart(group, "TE1DBarFloatFrom", {0.88f, 1.0f}, {0.88f, 1.0f});
    // A child of the button and not of the bar's group, so hiding the group does not hide a reward
    // that is still floating.
    auto& floating = ui::PlaceScreenPart(button.createChild("TE1DBarFloat"), {0.0f, 0.0f}, {60.0f, 60.0f});
    auto& floatPicture = floating.gameObject().addComponent<platform::Image>();
    // The floating picture passes over the button and must not catch the taps meant for it.
    floatPicture.raycastTarget = false;
    floating.gameObject().setActive(false);

    auto& bar = button.addComponent<TE1DProgressBarMapButton>();
    bar._winStreakTransform = &streak.transform();
    bar._winStreakText = &streakText;
    bar._progressSlider = &slider;
    bar._progressBarGroup = &groupRect;
    bar._rewardImagesParent = &rewards.transform();
    bar._rewardPosition = &from.transform();
    bar._rewardImage = &picture;
    bar._chestImage = &chest;
    bar._rewardCountText = &amount;
    bar._floatImage = &floatPicture;
    if (const auto flights = project.tryResolve<economy::flights::InOutAssets>())
        bar._consumableItemUI = flights->Visuals();
    bar.Construct(sceneContainer.tryResolve<economy::flights::InOutControllerReferences>(),
                  project.tryResolve<audio::AudioController>(), sceneContainer.tryResolve<ui::popups::PopupManager>());
    // Comes last because the references and services it may read are set only by the lines above.
    bar.SetUIData();
    return bar;
}

}  // namespace ombrix::features::tournaments::endless1d
