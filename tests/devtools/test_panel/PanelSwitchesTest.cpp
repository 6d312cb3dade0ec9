// The panel's switches that need no board or room: the camera's zoom, the debug clicker, the
// tutorials' label, the UI click pattern's vibration values, and the offer tier's strict field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/test_panel/CheatCommand.h"
#include "devtools/test_panel/TestPanelInstaller.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/haptics/HapticPattern.h"

namespace {

using ombrix::devtools::TestPopupManager;
using ombrix::utility::SceneListener;
using ombrix::utility::SceneManagerEvents;

// Operates the panel's switches for a player who is already a test user, so no password is
// involved. A test binds the service a switch acts on, calls Panel() to install and start the
// panel, then uses the switch directly or through RunCheat. The effect is read from the panel's
// label fields and from the bound object itself, such as the camera, the signal bus or the haptic
// pattern. Bindings come before Panel() throughout.
struct PanelSwitches : ::testing::Test {
    platform::Scene scene;
    platform::DiContainer container;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();

    PanelSwitches() {
        // A test user's panel is unlocked from the start.
        core->SetIsTestUser(true);
        container.bindInstance(core);
    }
    // The update lets the panel start, which is when it takes up the test user flag set in the
    // constructor.
    TestPopupManager& Panel() {
        TestPopupManager& panel = ombrix::devtools::InstallTestPanel(scene, container);
        scene.update();
        return panel;
    }
};

// The size to return to is the 7.5 the camera had before the first zoom, not a constant of the
// panel. The label names what the next press will do, hence \"Zoom In\" while zoomed out.
TEST_F(PanelSwitches, TwoZoomsReturnTheCameraToItsFirstSize) {
    auto& eye = scene.createGameObject("Main Camera");
    auto& camera = eye.addComponent<platform::Camera>();
    camera.setOrthographicSize(7.5f);
    // The scene owns the camera. Built on an empty shared pointer, this one points at the camera
    // without owning it, so the container never deletes it.
    container.bindInstance(std::shared_ptr<platform::Camera>(std::shared_ptr<void>{}, &camera));
    TestPopupManager& panel = Panel();
    panel.CameraZoomInOut();
    EXPECT_EQ(camera.orthographicSize(), TestPopupManager::ZoomedOutSize);
    EXPECT_EQ(panel.zoomButtonLabel, "Zoom In");
    panel.CameraZoomInOut();
    EXPECT_EQ(camera.orthographicSize(), 7.5f);
    EXPECT_EQ(panel.zoomButtonLabel, "Zoom Out");
    // A size the camera took by other means is neither end: the button leaves it.
    camera.setOrthographicSize(12.0f);
    panel.CameraZoomInOut();
    EXPECT_EQ(camera.orthographicSize(), 12.0f);
}

TEST_F(PanelSwitches, TheDebugClickerSwitchesOnlyInTheGameScene) {
    auto bus = std::make_shared<platform::SignalBus>();
    using Toggle = ombrix::signals::ITestPopupEvents::OnToggleRightClicker;
    // Declared before anyone subscribes to it or fires it.
    bus->DeclareSignal<Toggle>();
    std::vector<bool> heard;
    auto listening = bus->Subscribe<Toggle>([&](const Toggle& toggle) { heard.push_back(toggle.IsOn); });
    container.bindInstance(bus);
    // Both classes keep their state in statics that outlive a test, so they are reset here and
    // again at the end.
    SceneListener::Reset();
    SceneManagerEvents::Reset();
    // Has to come before the scene is announced, or the listener would not learn that \"Map\" is
    // active.
    SceneListener::SubscribeToSceneManager();
    SceneManagerEvents::LoadedAndActivated("Map");
    TestPopupManager& panel = Panel();
    panel.ToggleRightClicker();
    // The press in \"Map\" sends no signal at all, not even one saying off.
    EXPECT_TRUE(heard.empty());
    SceneManagerEvents::LoadedAndActivated("Game");
    panel.ToggleRightClicker();
    EXPECT_TRUE(panel.debugClickerTextShown);
    EXPECT_EQ(panel.debugClickerLabel, "<color=white>Debug Clicker:<color=green> ON </color>");
    panel.ToggleRightClicker();
    EXPECT_FALSE(panel.debugClickerTextShown);
    EXPECT_EQ(panel.debugClickerLabel, "<color=white>Debug Clicker:<color=#9a9a9a> OFF </color>");
    // Exactly two signals, one for each press in \"Game\"; the press in \"Map\" has left nothing
    // behind to be delivered later.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    SceneListener::Reset();
    SceneManagerEvents::Reset();
}

TEST_F(PanelSwitches, TheTutorialsToggleOnlyRelabels) {
    TestPopupManager& panel = Panel();
    struct Case {
        const char* toggle;
        const char* text;
        float red;
    };
    // Of these texts \"0\" alone gives ENABLED. A text that is neither a number nor a truth value,
    // like \"maybe\", counts as disabling. \"0\" stands between two others so that the label has
    // to change in both directions.
    for (const Case& c : {Case{"true", "DISABLED", 1.0f}, Case{"0", "ENABLED", 0.15f}, Case{"1", "DISABLED", 1.0f},
                          Case{"maybe", "DISABLED", 1.0f}}) {
        SCOPED_TRACE(c.toggle);
        // The password may stay empty because the panel is unlocked already. The cheat's value is
        // echoed in the brackets.
        EXPECT_EQ(ombrix::devtools::RunCheat(panel, {"DisableTutorials", c.toggle}, ""),
                  std::string("cheat: DisableTutorials done (") + c.toggle + ")");
        EXPECT_EQ(panel.tutorialsEnabledText, c.text);
        EXPECT_EQ(panel.tutorialsEnabledColour[0], c.red);
    }
}

TEST_F(PanelSwitches, VibrationValuesTuneTheFirstEntryOfTheSharedClickPattern) {
    auto pattern = std::make_shared<ombrix::ui::haptics::HapticConstantScriptableObject>();
    // Two entries with different numbers, so that a write to the wrong entry or to all of them
    // would be noticed.
    pattern->hapticConstants = {{0.3f, 0.4f, 0.1f}, {0.9f, 0.9f, 0.9f}};
    container.bindInstance(pattern, "UIHaptic_ButtonClick");
    // What a settings screen plays is the same asset.
    ASSERT_EQ(ombrix::ui::haptics::SharedHapticPattern(container, "UIHaptic_ButtonClick"), pattern);
    TestPopupManager& panel = Panel();
    platform::LogCapture log;
    // Three values, one for each field; a field without a number and one out of bounds are left.
    EXPECT_EQ(ombrix::devtools::RunCheat(panel, {"SetVibrationValues", "0.75,x,0.2"}, ""),
              "cheat: SetVibrationValues done (0.75)");
    // The values go by position to vibration, frequency and duration. 0.75 and 0.2 are taken,
    // while \"x\" leaves the frequency at 0.4 without shifting the third value into its place. The
    // reply above quotes the first value alone.
    EXPECT_EQ(pattern->hapticConstants[0], (platform::HapticConstant{0.75f, 0.4f, 0.2f}));
    EXPECT_EQ(log.countAny("Test Panel | vibration is set."), 1u);
    EXPECT_EQ(log.countAny("Test Panel | frequency is set."), 0u);
    EXPECT_EQ(log.countAny("Test Panel | duration is set."), 1u);
    ombrix::devtools::RunCheat(panel, {"SetVibrationValues", "2,0.5"}, "");
    // 2 is out of bounds and is dropped rather than cut to a limit, so 0.75 stays. 0.5 becomes the
    // frequency, and the missing third value leaves the duration at 0.2.
    EXPECT_EQ(pattern->hapticConstants[0], (platform::HapticConstant{0.75f, 0.5f, 0.2f}));
    EXPECT_EQ(pattern->hapticConstants[1], (platform::HapticConstant{0.9f, 0.9f, 0.9f}));
}

TEST_F(PanelSwitches, AnOfferTierThatIsNoWholeNumberIsRefusedBeforeTheOffersHearOfIt) {
    TestPopupManager& panel = Panel();
    platform::LogCapture log;
    // Spaces around a whole number are accepted, so of the four texts three are refused and \" 3
    // \" passes on to the offers.
    for (const char* typed : {"", "two", "2.5", " 3 "}) {
        SCOPED_TRACE(typed);
        panel.offersTierInputField = typed;
        panel.SetCurrentOffer("TraditionalController");
    }
    EXPECT_EQ(log.count(platform::LogLevel::Error, "SetCurrentOffer | Input string was not in a correct format."), 3u);
    // A whole number reaches the offers' switches, which find no offer system in this scene.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "The offer system is not there: nothing changed."), 1u);
}

}  // namespace
