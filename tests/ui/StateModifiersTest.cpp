// UI state modifiers heard through the signal bus: booster images that dim unless they belong
// to the chosen booster, positions measured from their default however often a signal comes,
// the settings button's darken switch, the decoration element's tutorial check, and buttons
// locked during a tutorial focus.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/statemodifiers/StateModifiers.h"

namespace velmora_test {
namespace {

using namespace ombrix::utilities::common::ui::statemodifiers;
using ombrix::gameplay::match3::OmbSignalBoosterSelected;
using ombrix::gameplay::match3::OmbSignalBoosterTargetSelected;
using ombrix::gameplay::match3::OmbSignalBoosterUsageAborted;
using platform::Color;
using platform::Vector3;
namespace signals = ombrix::signals;

// Differs from the grey below and from plain white, so a modifier that came back to a fixed colour
// instead of the one it found would fail the checks.
constexpr Color kSceneColour{0.2f, 0.6f, 0.9f, 1.0f};
// The tests never hand this grey to a modifier; it is what the modifiers apply by themselves, so a
// change of their default shows here.
constexpr Color kDisabled{0.5f, 0.5f, 0.5f, 1.0f};

class StateModifierTest : public ::testing::Test {
protected:
    // Every signal used by the tests is declared up front, so a test can place modifiers of
    // different kinds on the one bus in any order.
    StateModifierTest() {
        bus->DeclareSignal<OmbSignalBoosterSelected>();
        bus->DeclareSignal<OmbSignalBoosterTargetSelected>();
        bus->DeclareSignal<OmbSignalBoosterUsageAborted>();
        bus->DeclareSignal<signals::IEnableButtonsEvent::DarkenSettingsButton>();
        bus->DeclareSignal<signals::IConceptEvents::QuestInspectStarted>();
        bus->DeclareSignal<signals::IConceptEvents::QuestInspectCompleted>();
        bus->DeclareSignal<signals::ICloseGameplayObjects::CloseUI>();
        bus->DeclareSignal<signals::IFocusOnTutorialBalls::Focus>();
        bus->DeclareSignal<signals::IFocusOnTutorialBalls::ClearFocus>();
    }

    // The modifier is created with its object, after its services are in, as the container does.
    template <class Modifier, class... Extra>
    Modifier& Place(const std::string& name, Vector3 at = {}, Extra... extra) {
        platform::GameObject& object = ui.Rect(name, nullptr, {50, 50}, false);
        // Inactive until the end: the image, the button, the position and the bus must all be
        // there before the modifier first wakes, since it works on its neighbours and takes the
        // scene's colour and place as its defaults.
        object.setActive(false);
        object.getComponent<platform::RectTransform>()->anchoredPosition = {at.x, at.y};
        object.addComponent<platform::Image>().setColor(kSceneColour);
        object.addComponent<platform::Button>();
        auto& modifier = object.addComponent<Modifier>();
        modifier.Construct(bus, extra...);
        object.setActive(true);
        return modifier;
    }
    static Color ColourOf(const platform::Component& modifier) {
        return modifier.gameObject().getComponent<platform::Image>()->color();
    }
    // Local position, while Place sets the anchored one. The tests therefore read a starting value
    // first and compare against that rather than against the numbers given to Place.
    static Vector3 At(const platform::Component& modifier) { return modifier.transform().localPosition(); }

    UiScene ui;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
};

TEST_F(StateModifierTest, BoosterImagesDarkenUnlessTheyAreTheChosenBoosterAndComeBackAfterward) {
    auto& none = Place<OnBoosterSelectedChangeImageColor>("None");
    auto& first = Place<OnBoosterSelectedChangeImageColor>("GPBooster1");
    // Set after Place has already activated the object, which works because the type is compared
    // when a signal arrives. The first image keeps the default type, and the checks below need
    // that to match neither 0 nor 1.
    first.boosterType = 0;
    auto& second = Place<OnBoosterSelectedChangeImageColor>("GPBooster2");
    second.boosterType = 1;

    bus->Fire(OmbSignalBoosterSelected{0});
    EXPECT_EQ(ColourOf(none), kDisabled);
    EXPECT_EQ(ColourOf(first), kSceneColour);
    EXPECT_EQ(ColourOf(second), kDisabled);
    bus->Fire(OmbSignalBoosterTargetSelected{});
    for (auto* image : {&none, &first, &second}) EXPECT_EQ(ColourOf(*image), kSceneColour);

    // A second round with the other booster shows that the scene colour was not lost: had the grey
    // been taken as the colour to restore, the second image would now stay grey.
    bus->Fire(OmbSignalBoosterSelected{1});
    EXPECT_EQ(ColourOf(first), kDisabled);
    EXPECT_EQ(ColourOf(second), kSceneColour);
    bus->Fire(OmbSignalBoosterUsageAborted{});
    for (auto* image : {&none, &first, &second}) EXPECT_EQ(ColourOf(*image), kSceneColour);
}

TEST_F(StateModifierTest, TwoBoosterSelectionsEndAtTheDefaultPlusTheOffsetNotTwice) {
    auto& slide = Place<OnBoosterSelectedChangeLocalPosition>("Slide", {10, 20, 0});
    slide.offset = {0, -100, 0};
    int completed = 0;
    // The connection is kept in a variable for the length of the test, so the counter goes on
    // hearing the event.
    auto done = slide.OnAnimationCompleted.connect([&] { ++completed; });
    ui.Step();  // started: the default is where it stands
    EXPECT_EQ(slide.defaultPosition, At(slide));
    const Vector3 home = At(slide);

    // The second selection comes 0.1 seconds after the first. The target is worked out from
    // defaultPosition and not from where the element stands, so it ends at home - 100 and not at
    // home - 200. Each of the two selections still reports a completion.
    bus->Fire(OmbSignalBoosterSelected{2});
    ui.Seconds(0.1f);
    bus->Fire(OmbSignalBoosterSelected{2});
    ui.Seconds(0.4f);
    EXPECT_NEAR(At(slide).y, home.y - 100.0f, 1e-3f);
    EXPECT_EQ(completed, 2);
    bus->Fire(OmbSignalBoosterTargetSelected{});
    ui.Seconds(0.4f);
    EXPECT_NEAR(At(slide).y, home.y, 1e-3f);
}

TEST_F(StateModifierTest, ACustomDefaultIsUsedEvenWhenTheElementStartedElsewhere) {
    // Built by hand instead of through Place, because the custom default has to be set before the
    // first activation; otherwise the element's own starting place could be taken as the default.
    platform::GameObject& object = ui.Rect("Custom", nullptr, {50, 50}, false);
    object.setActive(false);
    auto& slide = object.addComponent<OnGameWinChangeLocalPosition>();
    slide.useCustomDefaultPosition = true;
    slide.defaultPosition = {50, 50, 0};
    slide.offset = {0, 300, 0};
    slide.Construct(bus);
    object.setActive(true);
    ui.Step();
    slide.MoveToDefaultPosition();
    ui.Seconds(0.4f);
    EXPECT_NEAR(At(slide).x, 50.0f, 1e-3f);
    EXPECT_NEAR(At(slide).y, 50.0f, 1e-3f);
    // The end of a level moves it once, and nothing brings it back.
    bus->Fire(signals::ICloseGameplayObjects::CloseUI{});
    ui.Seconds(0.4f);
    // The default's 50 plus the offset's 300. The booster signal below, which sends the booster
    // slide home, must leave this one at 350.
    EXPECT_NEAR(At(slide).y, 350.0f, 1e-3f);
    bus->Fire(OmbSignalBoosterTargetSelected{});
    ui.Seconds(0.4f);
    EXPECT_NEAR(At(slide).y, 350.0f, 1e-3f);
}

TEST_F(StateModifierTest, TheSettingsButtonDarkensAndComesBackToItsSceneColour) {
    auto& settings = Place<OnSettingsButtonDarkenChangeImageColor>("Settings");
    bus->Fire(signals::IEnableButtonsEvent::DarkenSettingsButton{true});
    EXPECT_EQ(ColourOf(settings), kDisabled);
    bus->Fire(signals::IEnableButtonsEvent::DarkenSettingsButton{false});
    EXPECT_EQ(ColourOf(settings), kSceneColour);
}

class ShownTutorials final : public ITutorialShownCheck {
public:
    // Answers yes for one name alone, so the test also checks which tutorial the element asks
    // about.
    bool HasShownGivenTutorial(const std::string& name) const override { return shown && name == "Decoration"; }
    bool shown = false;
};

TEST_F(StateModifierTest, TheDecorationElementReturnsOnlyOnceItsTutorialWasShown) {
    // The test keeps its own pointer to the object the element holds, so setting shown later
    // changes the element's next answer.
    auto tutorials = std::make_shared<ShownTutorials>();
    auto& element = Place<DecorationChangeLocalPosition>("Quest", {0, 0, 0},
                                                         std::static_pointer_cast<ITutorialShownCheck>(tutorials));
    element.offset = {200, 0, 0};
    ui.Step();
    const float home = At(element).x;
    // The start moves the element out by 200. The completion right after it is ignored while the
    // tutorial has not been shown, so the element ends at home + 200. The same signal after the
    // flag is set brings it back.
    bus->Fire(signals::IConceptEvents::QuestInspectStarted{});
    bus->Fire(signals::IConceptEvents::QuestInspectCompleted{});
    ui.Seconds(0.4f);
    EXPECT_NEAR(At(element).x, home + 200.0f, 1e-3f);
    tutorials->shown = true;
    bus->Fire(signals::IConceptEvents::QuestInspectCompleted{});
    ui.Seconds(0.4f);
    EXPECT_NEAR(At(element).x, home, 1e-3f);
}

TEST_F(StateModifierTest, ATutorialFocusLocksButtonsUntilItClearsAndADestroyedModifierHearsNothing) {
    auto& lock = Place<OnTutorialFocusChangeButtonState>("Lock");
    auto& dim = Place<OnTutorialFocusChangeImageColor>("Dim");
    auto* button = lock.gameObject().getComponent<platform::Button>();
    bus->Fire(signals::IFocusOnTutorialBalls::Focus{});
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(ColourOf(dim), kDisabled);
    bus->Fire(signals::IFocusOnTutorialBalls::ClearFocus{});
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(ColourOf(dim), kSceneColour);

    // The object goes during the next step, not in this call, so the step must come before the
    // signal. The image that still dims shows that the signal was delivered and that other
    // listeners are unaffected.
    lock.gameObject().destroy();
    ui.Step();
    bus->Fire(signals::IFocusOnTutorialBalls::Focus{});  // would reach freed memory if still heard
    EXPECT_EQ(ColourOf(dim), kDisabled);
}

// A modifier placed by code waits for its object's first activation, as one of scene data waits
// for its injection; an object already active would subscribe before the bus is in, and is refused.
TEST_F(StateModifierTest, APlacedModifierHearsItsBusOnceItsObjectIsActivated) {
    platform::GameObject& object = ui.Rect("Placed", nullptr, {50, 50}, false);
    // The object is still active here, so the call throws. The same object is then switched off
    // and takes both modifiers, which start listening when it is activated.
    EXPECT_THROW(PlaceModifier<OnTutorialFocusChangeButtonState>(object, bus), std::logic_error);
    object.setActive(false);
    object.addComponent<platform::Image>().setColor(kSceneColour);
    auto& button = object.addComponent<platform::Button>();
    PlaceModifier<OnTutorialFocusChangeButtonState>(object, bus);
    PlaceModifier<OnTutorialFocusChangeImageColor>(object, bus);
    object.setActive(true);
    bus->Fire(signals::IFocusOnTutorialBalls::Focus{});
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(object.getComponent<platform::Image>()->color(), kDisabled);
    bus->Fire(signals::IFocusOnTutorialBalls::ClearFocus{});
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(object.getComponent<platform::Image>()->color(), kSceneColour);
}

}  // namespace
}  // namespace velmora_test
