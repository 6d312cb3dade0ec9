// The in-level screens' contents on a fake-timed scene: the out-of-moves notice closes three
// seconds after its last showing, the settings screen shows the level and the build's version, the
// tap-to-skip screen keeps one listener however often it shows, the win screen's tap to continue
// leaves for the map or reveals a due level-reach reward, and the level-reach bar fills its last
// level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "gameplay/integration/rewards/LevelReachProgressBarUI.h"
#include "gameplay/integration/screens/InLevelScreens.h"
#include "platform/base/Log.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
namespace popups = ombrix::ui::popups;

// An audio controller that makes no sound. Its overrides are empty except the one that stops a
// looped sound, which records its call so a test can compare the whole list of stops.
class ScreenSounds final : public ombrix::audio::AudioController {
public:
    ScreenSounds() : AudioController(nullptr) {}
    void PlayOneShot(const std::string&, const std::string&) override {}
    void MuteStatus(bool) override {}
    void PlayLoopedSound(const std::string&, const std::string&) override {}
    void StopLoopedSound(const std::string& bank, const std::string& sound) override {
        // Bank and sound are joined with a slash, so stopping "Well" in "Win" is recorded as
        // "Win/Well". Repeated stops are kept as separate entries.
        stopped.push_back(bank + "/" + sound);
    }
    void StartGameSceneSounds() override {}
    void StopGameSceneSounds() override {}
    void PlayMainSceneMusic() override {}
    void PlayGameSceneMusic() override {}
    void SetMainSceneMusic() override {}
    void SetGameSceneMusic() override {}
    std::vector<std::string> stopped;
};

// Sets up a popup manager over a catalog with a single popup, whose content template carries the
// out-of-moves screen. The runner, layer and background are references into the scene of `ui`, so
// `ui` has to stay declared before them: members are built in the order of declaration and
// destroyed in reverse.
class InLevelScreens : public ::testing::Test {
protected:
    InLevelScreens() {
        // The runner component has to be added before the manager is made, because the result of
        // looking it up is dereferenced straight away.
        runner.addComponent<ombrix::utilities::common::CoroutineRunner>();
        background.addComponent<platform::Image>();
        manager = std::make_shared<popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runner.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        std::shared_ptr<platform::GameObject> content =
            platform::GameObject::createDetached("Content_Screen_OutOfMoves");
        content->addComponent<platform::RectTransform>();
        content->addComponent<integration::OutOfMovesScreenUI>();
        auto popup = std::make_shared<popups::Popup>("Screen_OutOfMoves");
        popup->SetContentTemplate(content);
        catalog->Add(popup);
        // Tests of this fixture subscribe to these two signals on the shared bus, so they are
        // declared here before a test body runs.
        bus->DeclareSignal<ombrix::signals::OmbSignalTapToSkipActivated>();
        bus->DeclareSignal<ombrix::signals::OmbSignalLoadScene>();
    }
    // Frames from now until the close of the notice was asked.
    int FramesUntilClosed(const platform::LogCapture& log, int bound) {
        // Steps one frame at a time until the captured log holds a close request. If none comes,
        // the loop ends at the bound and returns it, so a caller has to pass a bound above the
        // highest count it accepts: 600 against 181 below.
        int frames = 0;
        // The log is searched from the start of the capture. A request left over from an earlier
        // opening would end the loop at zero frames, which is why the caller opens a new capture
        // for each run.
        while (log.countAny("popup close request : Screen_OutOfMoves") == 0 && frames < bound) {
            ui.Step();
            ++frames;
        }
        return frames;
    }

    UiScene ui;
    platform::GameObject& runner = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<popups::PopupCatalog> catalog = std::make_shared<popups::PopupCatalog>();
    std::shared_ptr<popups::PopupManager> manager;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
};

TEST_F(InLevelScreens, TheOutOfMovesNoticeClosesThreeSecondsAfterItsLastShowing) {
    // The second run hides the notice after 1 s and keeps it hidden for 2.5 s. Together that is
    // 3.5 s, longer than the three-second wait, so a wait that ran on while hidden would already
    // have asked for the close.
    for (const bool hiddenOnce : {false, true}) {
        SCOPED_TRACE(hiddenOnce ? "hidden at 1 s and shown again" : "left alone");
        platform::LogCapture log;
        manager->OpenPopup("Screen_OutOfMoves", false);
        auto* window = manager->ActivePopupObjectInScene();
        ASSERT_TRUE(window);
        auto* notice = window->getComponentInChildren<integration::OutOfMovesScreenUI>();
        ASSERT_TRUE(notice);
        notice->Construct(manager);
        if (hiddenOnce) {
            ui.Seconds(1.0f);
            window->setActive(false);
            ui.Seconds(2.5f);
            EXPECT_EQ(log.countAny("popup close request : Screen_OutOfMoves"), 0u) << "the hidden wait went on";
            // Showing the notice again has to start a full wait. If it resumed the old one, about
            // 2 s or 120 frames would be left, which falls below the lower limit of 179.
            window->setActive(true);
        }
        // 3 s at 60 frames a second, give or take the frame the wait began in.
        const int frames = FramesUntilClosed(log, 600);
        EXPECT_GE(frames, 179);
        EXPECT_LE(frames, 181);
        // The loop above ends at the request to close. Another 30 frames, half a second, are
        // stepped before the popup has to be gone from the stack.
        ui.Step(30);
        EXPECT_FALSE(manager->IsPopupInStack(catalog->LoadPopup("Screen_OutOfMoves")));
    }
}

TEST(InLevelSettingsScreen, ItShowsTheLevelAndTheBuildsVersionAndSlidesItsButtonsIn) {
    UiScene ui;
    auto& screen = ui.Rect("Screen_SettingsGame");
    auto& level = ui.Rect("Level", &screen);
    auto& version = ui.Rect("Version", &screen);
    auto& buttons = ui.Rect("Buttons", &screen);
    auto& in = ui.Rect("In", &screen);
    auto& out = ui.Rect("Out", &screen);
    // The two targets differ in height alone: 0 is the shown place and -400 the hidden one. The
    // checks on the buttons further down are measured against these two numbers.
    in.transform().setPosition({0, 0, 0});
    out.transform().setPosition({0, -400, 0});
    auto& settings = screen.addComponent<integration::SettingsGameScreenUI>();
    settings.levelText = platform::Ref<platform::UIText>(&level.addComponent<platform::UIText>());
    settings.versionText = platform::Ref<platform::UIText>(&version.addComponent<platform::UIText>());
    settings.movingButtons = platform::Ref<platform::Transform>(&buttons.transform());
    settings.movingButtonsInTarget = platform::Ref<platform::Transform>(&in.transform());
    settings.movingButtonsOutTarget = platform::Ref<platform::Transform>(&out.transform());
    const auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(57);
    // The level, the texts and the targets are set before this call. The texts are then checked
    // with no frame stepped in between, so they have to be filled by the time it returns.
    settings.Construct(core);
    EXPECT_EQ(settings.levelText->text, "Level 57");
    EXPECT_EQ(settings.versionText->text, "Version " + ombrix::utility::VersionHelper::CurrentVersion());
    ui.Step();
    // One frame has passed and the slide may have begun, so the check leaves 100 units of travel
    // from -400 instead of asking for the exact hidden place.
    EXPECT_LT(buttons.transform().position().y, -300.0f) << "the buttons start at their hidden place";
    // The slide has to be over within this half second, since the next check accepts no more than
    // a thousandth of a unit from the shown place.
    ui.Seconds(0.5f);
    EXPECT_NEAR(buttons.transform().position().y, 0.0f, 1e-3f);
}

TEST_F(InLevelScreens, TheTapToSkipScreenShownTwiceKeepsOneListenerAndAClickHidesItsCaption) {
    auto& screen = ui.Rect("Screen_TapToSkip");
    // The screen stays inactive while its fields are filled, so its first showing comes after it
    // has its button, caption and bus.
    screen.setActive(false);
    auto& caption = ui.Rect("Caption", &screen);
    auto& button = screen.addComponent<platform::Button>();
    // A listener that is not the screen's own and does nothing. The button's event is therefore
    // not empty when the screen registers, and the count of signals is unaffected.
    button.onClick.AddListener([] {});
    auto& skip = screen.addComponent<integration::TapToSkipScreenUI>();
    skip.tapToSkipButton = platform::Ref<platform::Button>(&button);
    skip.tapToSkipTextGO = platform::Ref<platform::GameObject>(&caption);
    skip.Construct(bus);
    int fired = 0;
    auto heard = bus->Subscribe<ombrix::signals::OmbSignalTapToSkipActivated>([&] { ++fired; });
    // Two showings with a hiding between them. If each showing added a listener and none was taken
    // away or refused, the single click below would be heard twice.
    screen.setActive(true);
    screen.setActive(false);
    screen.setActive(true);
    button.onClick.Invoke();
    EXPECT_EQ(fired, 1);
    // This reads the caption's own flag, so the caption itself has to be switched off. The screen
    // around it is still active at this point.
    EXPECT_FALSE(caption.activeSelf());
    button.onClick.Invoke();
    EXPECT_EQ(fired, 2) << "each further click skips again";
}

TEST_F(InLevelScreens, TapToContinueStopsTheWinSoundThenLeavesOrRevealsTheDueLevelReachReward) {
    const auto record = std::make_shared<integration::LevelReachData>();
    // The step starts at level 10 and spans 5 levels, so its reward falls due at 10 + 5 = 15.
    // Level 12 lies inside the step with nothing due yet.
    record->Levels = {10};
    integration::LevelReachStepData step;
    step.Range = 5;
    step.Rewards.push_back(std::make_shared<ombrix::data::ConsumableData>());
    record->LevelReachSteps = {step};
    const auto core = std::make_shared<ombrix::data::CoreDataModel>();
    const auto reach = std::make_shared<integration::LevelReachController>(record, core);
    // Both passes share the record, the core model and the reach controller. The level is changed
    // in the core model, while the screen, the listener and the sound recorder are made anew for
    // each pass.
    for (const int level : {12, 15}) {
        SCOPED_TRACE(level);
        core->SetCurrentLevel(level);
        auto& screen = ui.Rect("Screen_GameWin");
        auto& ordinary = ui.Rect("Default", &screen);
        auto& claim = ui.Rect("Claim", &screen);
        // The claim content starts hidden, so finding it active after the click at level 15 shows
        // that the click revealed it.
        claim.setActive(false);
        auto& listener = screen.addComponent<integration::GameWinTapToContinueButtonListener>();
        listener.defaultContent = platform::Ref<platform::GameObject>(&ordinary);
        listener.levelReachClaimContent = platform::Ref<platform::GameObject>(&claim);
        const auto sounds = std::make_shared<ScreenSounds>();
        listener.Construct(reach, bus, sounds);
        std::vector<std::string> loads;
        auto heard = bus->Subscribe<ombrix::signals::OmbSignalLoadScene>(
            [&](const ombrix::signals::OmbSignalLoadScene& signal) { loads.push_back(signal.sceneName); });
        listener.OnClickListener();
        // The whole list is compared, so exactly one stop is expected, at level 12 as well as at
        // level 15.
        EXPECT_EQ(sounds->stopped, (std::vector<std::string>{"WinScreenSounds/WellDoneScreen"}));
        const bool due = level == 15;
        // With nothing due there is exactly one load signal. With a reward due there is none,
        // because the player stays on the screen to claim it, and the two contents swap places.
        EXPECT_EQ(loads, due ? std::vector<std::string>{} : std::vector<std::string>{""});
        EXPECT_EQ(claim.activeSelf(), due);
        EXPECT_EQ(ordinary.activeSelf(), !due);
    }
}

// The level-reach bar starts one level short of the player's progress and fills the last level in
// 0.8 s; outside every step of the table it keeps what the scene gave it.
TEST_F(InLevelScreens, TheLevelReachBarFillsTheLastLevelOfTheProgressAndStaysAsItIsOutsideTheTable) {
    const auto record = std::make_shared<integration::LevelReachData>();
    // With a start at 5 and a range of 5, the step covers the progress up to level 10. The
    // position inside it is the level less 5.
    record->Levels = {5};
    integration::LevelReachStepData step;
    step.Range = 5;
    step.Rewards.push_back(std::make_shared<ombrix::data::ConsumableData>());
    record->LevelReachSteps = {step};
    const auto core = std::make_shared<ombrix::data::CoreDataModel>();
    const auto reach = std::make_shared<integration::LevelReachController>(record, core);
    struct Case {
        int32_t level;
        const char* first;
        float firstValue;
        const char* last;
        float lastValue;
    };
    // Level 7 is 7 - 5 = 2 levels into the step, so the bar starts at 1/5 = 0.2 and ends at 2/5 =
    // 0.4. Level 10 is the full step, from 4/5 to 5/5. Level 3 lies before the step, so text and
    // value stay as set below.
    for (const Case& c : {Case{7, "1/5", 0.2f, "2/5", 0.4f}, Case{10, "4/5", 0.8f, "5/5", 1.0f},
                          Case{3, "scene", 0.5f, "scene", 0.5f}}) {
        SCOPED_TRACE(c.level);
        core->SetCurrentLevel(c.level);
        auto& bar = ui.Rect("LevelReachBar");
        // The bar is kept inactive until its references and the controller are in place.
        // Activating it is what begins the fill.
        bar.setActive(false);
        auto& fill = ui.Rect("Fill", &bar);
        auto& slider = bar.addComponent<platform::Slider>();
        slider.fillRect = fill.getComponent<platform::RectTransform>();
        // A half is none of the values expected at levels 7 and 10, so a slider that was left
        // alone there cannot pass for one that was set.
        slider.setValue(0.5f);
        auto& count = ui.Rect("Count", &bar).addComponent<platform::UIText>();
        count.text = "scene";
        auto& view = bar.addComponent<integration::LevelReachProgressBarUI>();
        view.levelReachSlider = platform::Ref<platform::Slider>(&slider);
        view.levelReachSliderText = platform::Ref<platform::UIText>(&count);
        view.Construct(reach);
        bar.setActive(true);
        // No frame has been stepped since the activation, so the starting count and value have to
        // be set by the activation itself and not by the first frame of the fill.
        EXPECT_EQ(count.text, c.first);
        EXPECT_FLOAT_EQ(slider.value(), c.firstValue);
        // This is the middle of the 0.8 s fill. The slider is on its way and is not checked, but
        // the count still has to show the old level.
        ui.Seconds(0.4f);
        EXPECT_EQ(count.text, c.first) << "the count changes before the fill ends";
        // The fill's 0.8 s, with a few frames for the tween to start and the routine to see it end.
        ui.Seconds(0.5f);
        EXPECT_EQ(count.text, c.last);
        // The end value is reached by a tween, so a small tolerance is allowed here, whereas the
        // starting value above is compared as a float that was set directly.
        EXPECT_NEAR(slider.value(), c.lastValue, 1e-5f);
    }
}

}  // namespace

}  // namespace velmora_test
