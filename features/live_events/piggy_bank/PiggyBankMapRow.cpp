/*
 * Builds the piggy bank's map button in code and the map sequence step that plays it. The button
 * object is hidden first, then gets its pictures, labels and components, and only at the end are
 * the controllers given their services. The last of these, the switch on a separate child, may
 * show the button at once, so everything else has to be in place by then. Button and sequence step
 * share one coins-won holder, which the button empties after its fly-in.
 */
#include "features/live_events/piggy_bank/PiggyBankMapRow.h"

#include "economy/flights/MapButtonInOut.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankMapButton.h"
#include "features/live_events/piggy_bank/PiggyBankSequenceControllerNew.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;

constexpr platform::Color PiggyFace{0.93f, 0.5f, 0.66f, 1.0f};
constexpr platform::Color PiggyTrack{0.4f, 0.18f, 0.3f, 1.0f};
constexpr platform::Color PiggyFill{1.0f, 0.78f, 0.2f, 1.0f};
constexpr platform::Color PiggyBadge{0.88f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color PiggyCoin{1.0f, 0.82f, 0.25f, 1.0f};

// The corners are fractions of the parent, so the parts scale with the button.
platform::GameObject& PiggyPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                                platform::Vector2 max, platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

}  // namespace

PiggyBankMapButtonController& BuildPiggyBankMapButton(platform::GameObject& parent,
                                                      const PiggyBankMapServices& services) {
    auto& object = ui::layout::FeatureColumnPart(parent, ui::layout::FeatureSide::Left, PiggyBankMapNames::Button);
    // Hidden before any component is added, so the controller is not enabled while its references
    // are still empty.
    object.setActive(false);
    object.addComponent<platform::Image>().setColor(PiggyFace);
    object.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(object, "PiggyBankTitle", {0.05f, 0.6f}, {0.95f, 0.95f}), "Piggy Bank",
                    22.0f, palette::Label);
    auto& track = PiggyPart(object, "PiggyBankBarTrack", {0.08f, 0.38f}, {0.92f, 0.55f}, PiggyTrack);
    // Child of the track and as large as it, so a fill of 0.5 ends at the middle of the track.
    auto& bar = PiggyPart(track, PiggyBankMapNames::Bar, {0.0f, 0.0f}, {1.0f, 1.0f}, PiggyFill);
    auto* fill = bar.getComponent<platform::Image>();
    // The controller moves the bar through its fill amount, which needs the filled image type.
    fill->type = platform::Image::Type::Filled;

    auto& timerObject = ui::AnchoredScreenPart(object, PiggyBankMapNames::Timer, {0.05f, 0.02f}, {0.95f, 0.34f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 20.0f, palette::Label);
    // Timer, claim and finished labels occupy the same rectangle. Claim and finished start hidden,
    // and the controller hides the timer when it shows either of them.
    auto& claim = PiggyPart(object, PiggyBankMapNames::Claim, {0.05f, 0.02f}, {0.95f, 0.34f}, palette::Go);
    ui::ScreenCaption(claim, "Claim!", 20.0f, palette::Label);
    claim.setActive(false);
    auto& finished = PiggyPart(object, PiggyBankMapNames::Finished, {0.05f, 0.02f}, {0.95f, 0.34f}, palette::Muted);
    ui::ScreenCaption(finished, "Completed", 20.0f, palette::Label);
    finished.setActive(false);
    // The upper corner lies beyond 1, so the badge overhangs the button by 2% of its width and 4%
    // of its height.
    auto& badge = PiggyPart(object, PiggyBankMapNames::Badge, {0.82f, 0.78f}, {1.02f, 1.04f}, PiggyBadge);
    auto& badgeText = ui::ScreenCaption(badge, "", 18.0f, palette::Label);
    badge.setActive(false);

    // The coin that pops into the button after a won level.
    auto& coin = PiggyPart(object, "PiggyBankCoinInOut", {0.4f, 0.4f}, {0.6f, 0.7f}, PiggyCoin);
    coin.setActive(false);
    auto& inOut = object.addComponent<economy::flights::MapButtonInOut>();
    inOut.Construct(services.popup.audio);
    inOut._inOutObjectTransform = &coin.transform();
    inOut._inOutObjectImage = coin.getComponent<platform::Image>();

    auto& button = object.addComponent<PiggyBankMapButtonController>();
    // Without this link CheckInOut would skip the coin and go straight to the bar's fill.
    button.MapButtonInOut = &inOut;
    button._progressBar = fill;
    button._notifGroup = &badge;
    button._notifText = &badgeText;
    button._claimGroup = &claim;
    button._finishedGroup = &finished;
    // This _timerText is the whole object, to be shown or hidden; the countdown's field of the
    // same name below is the text it writes.
    button._timerText = &timerObject;

    auto& timer = timerObject.addComponent<PiggyBankTimer>();
    timer._timerText = &timerText;
    timer.Construct(services.popup.controller, services.signalBus);

    auto& listener = object.addComponent<PiggyBankMapButtonListener>();
    // The qualified name picks the base listener's Construct, which takes the audio; the next call
    // is the listener's own, with the controller and the popups.
    listener.ombrix::ui::AbstractButtonListener::Construct(services.popup.audio);
    listener.Construct(services.popup.controller, services.popup.popups);

    // The switch lives beside the button, not on it: a hidden button must still hear the start.
    auto& active = parent.createChild("PiggyBankMapButtonActive").addComponent<PiggyBankMapButtonActiveController>();
    // Must precede active.Construct, since CheckAndOpenButton does nothing without a buttonParent.
    active.buttonParent = &object;
    // The button comes before the switch. Its object is still hidden, so this call only stores the
    // services; if the bank is running, the switch then activates the object and onEnable finds
    // them ready.
    button.Construct(services.popup.controller, services.popup.model, services.gameWinPiggyBankReward);
    active.Construct(services.popup.controller);
    return button;
}

// Takes the button made by BuildPiggyBankMapButton, so that has to run first. Pass the same
// services to both, or the step and the button would look at different coins-won holders.
std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> MakePiggyBankMapStep(
    const PiggyBankMapServices& services, PiggyBankMapButtonController& button) {
    return std::make_shared<PiggyBankSequenceControllerNew>(services.popup.controller, services.popup.popups, &button,
                                                            services.gameWinPiggyBankReward);
}

}  // namespace ombrix::features::liveevents
