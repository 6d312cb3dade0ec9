/*
 * Builds the pass's button on the map in code, adds the pass's framed popups to the catalogue and
 * makes the button's step for the map's sequence. The button is put together while hidden: first
 * its parts, then the components that drive them, then the services, and last the switch beside
 * it, which may show it at once. The framed popups come from a small table, and a component on the
 * host gives their Close buttons a listener when they open, because the templates must not hold
 * the popup manager.
 */
#include "features/live_events/battle_pass/BattlePassMapRow.h"

#include <array>
#include <string>
#include <utility>

#include "economy/flights/MapButtonInOut.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassMapButton.h"
#include "features/live_events/battle_pass/BattlePassSequenceControllerNew.h"
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;

// The pass's own colours: a violet button, a golden bar, a red badge.
constexpr platform::Color BattlePassFace{0.42f, 0.24f, 0.66f, 1.0f};
constexpr platform::Color BattlePassBarTrack{0.18f, 0.1f, 0.3f, 1.0f};
constexpr platform::Color BattlePassBarFill{1.0f, 0.78f, 0.2f, 1.0f};
constexpr platform::Color BattlePassBadge{0.88f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color BattlePassKey{1.0f, 0.86f, 0.35f, 1.0f};

// One row for each framed popup. The name serves twice: it registers the popup in the catalogue
// and lets the wiring recognise it when it opens.
struct BattlePassFrame {
    const char* name;
    const char* title;
    // Where the Close stands across the frame, from its centre.
    float closeX;
};

// The popups shown as a titled frame; every other popup of the pass is a screen of its own. The
// start popup gets its start button, in the right half of its foot, from the screens: its Close
// keeps to the left half.
constexpr std::array<BattlePassFrame, 2> BattlePassFrames{{
    {BattlePassPopupNames::Start, "A New Battle Pass", -95.0f},
    {BattlePassPopupNames::Finished, "Battle Pass Finished", 0.0f},
}};

// Looks through the window's rect transforms and returns the first object with this name, or null
// when there is none, which the caller has to check.
platform::GameObject* BattlePassChildNamed(platform::GameObject& window, const std::string& name) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

bool IsBattlePassFrame(const std::string& name) {
    for (const auto& frame : BattlePassFrames)
        if (name == frame.name) return true;
    return false;
}

// Gives each opened frame's Close button the stack: a template holding the stack would keep the
// stack, and with it the catalog that holds the template, alive for good.
class BattlePassFrameWiring final : public platform::Cloneable<BattlePassFrameWiring> {
public:
    BattlePassFrameWiring() = default;
    // A copy starts without a connection, since the handler belongs to the component whose
    // Construct was called.
    BattlePassFrameWiring(const BattlePassFrameWiring& other) : Cloneable(other) {}

    void Construct(const std::shared_ptr<ui::popups::PopupManager>& popups) {
        // The handler is stored in the manager's own event, so it holds the manager weakly; a
        // strong pointer here would let the manager keep itself alive.
        opened_ = popups->PopupOpened.connect(
            [weak = std::weak_ptr<ui::popups::PopupManager>(popups)](const ui::popups::PopupManager::PopupPtr& popup) {
                const auto held = weak.lock();
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                // Every opened popup comes through here, so those outside the table, such as the
                // pass's main screen, are passed over.
                if (!held || !window || !IsBattlePassFrame(popup->name())) return;
                auto* close = BattlePassChildNamed(*window, BattlePassMapNames::CloseButton);
                // A window that already has the listener is left alone, so opening it again does
                // not add a second one that would answer the same tap.
                if (!close || close->getComponent<systems::levels::CloseButtonListener>()) return;
                auto& listener = close->addComponent<systems::levels::CloseButtonListener>();
                listener.Construct(held);
                listener.popup = popup;
            });
    }

private:
    platform::Connection opened_;
};

// The corners are fractions of the parent: from {0.08, 0.38} to {0.92, 0.55} the part covers 84%
// of the width and 17% of the height.
platform::GameObject& BattlePassPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                                     platform::Vector2 max, platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

}  // namespace

BattlePassMapButtonController& BuildBattlePassMapButton(platform::GameObject& parent,
                                                        const BattlePassMapServices& services) {
    auto& object = ui::layout::FeatureColumnPart(parent, ui::layout::FeatureSide::Left, BattlePassMapNames::Button);
    // Hidden from the start, so the components added below are not enabled before they are wired.
    // It stays hidden until BattlePassMapButtonActiveController finds a pass to show.
    object.setActive(false);
    object.addComponent<platform::Image>().setColor(BattlePassFace);
    object.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(object, "BattlePassTitle", {0.05f, 0.6f}, {0.95f, 0.95f}), "Battle Pass",
                    22.0f, palette::Label);

    auto& track = BattlePassPart(object, "BattlePassBarTrack", {0.08f, 0.38f}, {0.92f, 0.55f}, BattlePassBarTrack);
    auto& bar = BattlePassPart(track, BattlePassMapNames::Bar, {0.0f, 0.0f}, {1.0f, 1.0f}, BattlePassBarFill);
    auto* fill = bar.getComponent<platform::Image>();
    // The bar is moved by its fill amount, which only counts for a Filled image. It spans the
    // whole track, so a share of 1.0 fills the track from end to end.
    fill->type = platform::Image::Type::Filled;
    auto& claimGroup = BattlePassPart(object, "BattlePassClaimGlow", {0.0f, 0.0f}, {1.0f, 0.35f}, palette::Lit);
    claimGroup.setActive(false);

    auto& timerObject = ui::AnchoredScreenPart(object, BattlePassMapNames::Timer, {0.05f, 0.02f}, {0.95f, 0.34f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 20.0f, palette::Label);
    // This label has the same anchors as the countdown, so the two would overlap if shown
    // together. It starts hidden, and ShowClaim swaps them.
    auto& claimObject = ui::AnchoredScreenPart(object, BattlePassMapNames::ClaimLabel, {0.05f, 0.02f}, {0.95f, 0.34f});
    ui::ScreenLabel(claimObject, "Claim!", 20.0f, palette::Ink);
    claimObject.setActive(false);

    // The upper corner lies beyond 1.0 on purpose: the badge hangs over the button's right edge by
    // 2% of its width and over the top by 4% of its height.
    auto& badge = BattlePassPart(object, BattlePassMapNames::Badge, {0.82f, 0.78f}, {1.02f, 1.04f}, BattlePassBadge);
    auto& badgeText = ui::ScreenCaption(badge, "", 18.0f, palette::Label);
    badge.setActive(false);

    // The key that pops into the button after a won level.
    auto& key = BattlePassPart(object, "BattlePassKeyInOut", {0.4f, 0.4f}, {0.6f, 0.7f}, BattlePassKey);
    key.setActive(false);
    auto& inOut = object.addComponent<economy::flights::MapButtonInOut>();
    inOut.Construct(services.audioController);
    inOut._inOutObjectTransform = &key.transform();
    inOut._inOutObjectImage = key.getComponent<platform::Image>();

    // Where the tutorial's copy of the button goes.
    object.addComponent<BattlePassMapButtonTargetProvider>();
    auto& button = object.addComponent<BattlePassMapButtonController>();
    button.MapButtonInOut = &inOut;
    button._progressBar = fill;
    button._notifGroup = &badge;
    button._notifCountText = &badgeText;
    button._claimGroup = &claimGroup;
    // The button gets the objects of the two labels and not their texts, because it only switches
    // them on and off. The words of the countdown are written through the timer's own _timerText
    // below.
    button._timerText = &timerObject;
    button._claimText = &claimObject;

    auto& timer = timerObject.addComponent<BattlePassTimer>();
    timer._timerText = &timerText;
    timer.Construct(services.battlePassController, services.signalBus);

    auto& listener = object.addComponent<BattlePassMapButtonListener>();
    // The listener's own Construct hides the one of its base class, so the base has to be named to
    // be reached. Both calls are needed: this one passes the audio controller, the next the pass
    // and the popups.
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services.battlePassController, services.popupManager);

    // The switch lives beside the button, not on it: a hidden button must still hear the start.
    auto& active = parent.createChild("BattlePassMapButtonActive").addComponent<BattlePassMapButtonActiveController>();
    // Must be set before active.Construct, which may run CheckAndOpenButton at once; without a
    // buttonParent that call returns and a running pass would not be shown.
    active.buttonParent = &object;
    // The button gets its services while it is still hidden. If a pass is running,
    // active.Construct shows the button, and its first onEnable then finds everything in place.
    button.Construct(services.battlePassController, services.battlePassDataModel, services.gameWinBattlePassReward,
                     services.audioController);
    active.Construct(services.battlePassController, services.battlePassDataModel);
    return button;
}

void AddBattlePassPopupFrames(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                              const std::shared_ptr<ui::popups::PopupManager>& popupManager) {
    for (const auto& frame : BattlePassFrames) {
        ui::popups::TitledPopupSpec spec;
        spec.name = frame.name;
        spec.contentName = std::string("Content_") + frame.name;
        spec.title = frame.title;
        spec.panelSize = {380.0f, 240.0f};
        spec.titleAt = {0.0f, 70.0f};
        spec.titleSize = {340.0f, 50.0f};
        spec.titleFont = 30.0f;
        spec.titleColour = palette::TitleInk;
        spec.panelColour = palette::Panel;
        // The wiring looks for the Close button by this same name; if the two differ, the button
        // gets no listener.
        spec.buttonName = BattlePassMapNames::CloseButton;
        spec.buttonLabel = "Close";
        // At -95 a button 140 wide reaches from -165 to -25, inside the left half of the 380 wide
        // panel. At 0 it is centred, from -70 to 70.
        spec.buttonAt = {frame.closeX, -60.0f};
        spec.buttonSize = {140.0f, 56.0f};
        spec.buttonColour = palette::Muted;
        spec.labelColour = platform::Color::white();
        catalog.Add(ui::popups::MakeTitledPopup(spec));
    }
    // One component serves all the frames, since it tells them apart by name as they open. With no
    // popup manager there is no event to listen to, so it is not added.
    if (popupManager) host.addComponent<BattlePassFrameWiring>().Construct(popupManager);
}

// The step gets the address of the button on the map, not a copy, so it acts on the button the
// player sees.
std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> MakeBattlePassMapStep(
    const BattlePassMapServices& services, BattlePassMapButtonController& button) {
    return std::make_shared<BattlePassSequenceControllerNew>(services.battlePassController, services.popupManager,
                                                             &button);
}

}  // namespace ombrix::features::liveevents
