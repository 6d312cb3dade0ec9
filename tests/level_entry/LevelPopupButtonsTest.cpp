// The level popups' leaving buttons: the quit button's signal from the level's state, the reset
// of the chosen power-ups, and the one return to the map behind the loading cover; the retry
// popup's close and retry; the close buttons that close only the top popup, swap two popups or
// ask the rewarded-ads record first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace levels = ombrix::systems::levels;
namespace signals = ombrix::signals;
namespace m3 = ombrix::gameplay::match3;

// Stands in for the first-move source. The flag is a plain field, so a test can flip it after the
// listener has been constructed; the signal must carry the value at the click.
class QuitTestFirstInput final : public ombrix::gameplay::integration::IFirstInputReceivedGetter {
public:
    bool IsFirstInputReceived() const override { return received; }
    bool received = false;
};

// Counts resets instead of doing one, so a test can tell a single reset from none or from one per
// click.
class QuitTestPowerUps final : public m3::MPPowerUpsToSpawnProviderBase {
public:
    void ResetData() override { ++resets; }
    int resets = 0;
};

// A plain struct rather than a gtest fixture, so the table test below can build a fresh one for
// each case while LevelQuitButtonTest reuses it as a base. The subscriptions capture this, so an
// instance must stay where it was built.
struct LevelQuitButton {
    LevelQuitButton() {
        bus->DeclareSignal<signals::SignalLevelQuit>();
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnReturnMap>();
        bus->DeclareSignal<signals::OmbSignalLoadScene>();
        heard.push_back(bus->Subscribe<signals::SignalLevelQuit>([this](const signals::SignalLevelQuit& quit) {
            // Two digits, first the first move and then the win: "quit 10" is a level left after a
            // move without a win.
            events.push_back(std::string("quit ") + (quit.isFirstInputReceived ? "1" : "0") +
                             (quit.isGameWin ? "1" : "0"));
        }));
        heard.push_back(bus->Subscribe<signals::ILoadingEffectEvent::OnReturnMap>([this] {
            events.push_back("cover");
            // Taken from the scene's own clock, which the tests also read at the click, so the two
            // times can be subtracted.
            coverAt = stack.ui.Now();
        }));
        heard.push_back(bus->Subscribe<signals::OmbSignalLoadScene>([this](const signals::OmbSignalLoadScene& load) {
            // The quotes keep the entry readable even when the scene name has no characters.
            events.push_back("load '" + load.sceneName + "'");
            loadAt = stack.ui.Now();
        }));
        auto& object = stack.ui.Rect("Quit");
        button = &object.addComponent<platform::Button>();
        // The dependencies are handed over before the step below, so no stepped frame meets a
        // listener without its bus, state, input and power-ups.
        object.addComponent<levels::LevelQuitPopupQuitButtonListener>().Construct(bus, state, input, powerUps);
        stack.ui.Step();
    }

    PopupStack stack;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<m3::PlainGameState> state = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<QuitTestFirstInput> input = std::make_shared<QuitTestFirstInput>();
    std::shared_ptr<QuitTestPowerUps> powerUps = std::make_shared<QuitTestPowerUps>();
    platform::Button* button = nullptr;
    std::vector<platform::SignalSubscription> heard;
    std::vector<std::string> events;
    // A negative time means the signal has not been heard.
    double coverAt = -1;
    double loadAt = -1;
};

TEST(LevelQuitSignal, CarriesTheFirstMoveAndTheWin) {
    // The Pause case has a move but no win, and the Win case a win but no move, so swapped flags
    // would fail. Pause also shows that a state other than Play does not count as a win by itself.
    struct Case {
        bool firstInput;
        m3::GameState state;
        const char* signal;
    };
    for (const Case& item : {Case{false, m3::GameState::Play, "quit 00"}, Case{true, m3::GameState::Pause, "quit 10"},
                             Case{false, m3::GameState::Win, "quit 01"}}) {
        SCOPED_TRACE(item.signal);
        // Built anew for each case, because a button that has quit once ignores later clicks.
        LevelQuitButton quit;
        quit.input->received = item.firstInput;
        quit.state->state = item.state;
        quit.button->onClick.Invoke();
        // Stops the case here if nothing was heard, since front() on an empty vector is undefined.
        ASSERT_FALSE(quit.events.empty());
        // Only the first entry is compared: the cover event follows it in the same click.
        EXPECT_EQ(quit.events.front(), item.signal);
        EXPECT_EQ(quit.powerUps->resets, 1);
    }
}

// The helper base comes first, so the button and its recorders are ready before the test body,
// which uses them as its own members.
struct LevelQuitButtonTest : LevelQuitButton, ::testing::Test {};

TEST_F(LevelQuitButtonTest, TheReturnCoversTheScreenAndAsksForTheMapOnceAFifthOfASecondLater) {
    const double clickAt = stack.ui.Now();
    button->onClick.Invoke();
    // No frame has been stepped since the click, so the quit signal and then the cover must both
    // be fired inside the click itself; only the load waits.
    EXPECT_EQ(events, (std::vector<std::string>{"quit 00", "cover"}));
    // This click falls inside the waiting time, and the one after the full second falls after the
    // load was asked for. Neither may add an event or a second reset.
    button->onClick.Invoke();
    stack.ui.Seconds(1.0f);
    button->onClick.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"quit 00", "cover", "load ''"}))
        << "each quit signal costs a life and a loss: a button quits once";
    EXPECT_EQ(powerUps->resets, 1);
    // Exact equality holds because the clock moves only when the scene is stepped, and the cover
    // is fired within the click.
    EXPECT_DOUBLE_EQ(coverAt, clickAt);
    // The lower bound forgives only rounding. The upper bound leaves 0.05 seconds because the wait
    // can end only on a stepped frame, a little after the exact delay.
    EXPECT_GE(loadAt - clickAt, levels::LevelQuitPopupQuitButtonListener::ReturnDelaySeconds - 1e-6);
    EXPECT_LT(loadAt - clickAt, levels::LevelQuitPopupQuitButtonListener::ReturnDelaySeconds + 0.05);
}

TEST_F(LevelQuitButtonTest, TwoFastClicksOnTheRetryPopupsCloseReturnOnce) {
    auto& object = stack.ui.Rect("RetryClose");
    auto& close = object.addComponent<platform::Button>();
    // This listener shares the bus with the fixture's quit button, so its signals land in the same
    // event list. It takes no state or power-ups, and the expected list has no quit entry.
    object.addComponent<levels::RetryLevelPopupCloseButtonListener>().Construct(bus);
    stack.ui.Step();
    close.onClick.Invoke();
    // Puts the second click in a later frame but still before the return's delay has run out,
    // which is when a second return could be started.
    stack.ui.Step();
    close.onClick.Invoke();
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cover", "load ''"}));
}

TEST(LevelCloseButton, ClosesItsPopupOnlyWhileItIsOnTopAndNothingWithoutOne) {
    PopupStack stack;
    const auto quit = stack.Add("Popup_LevelQuit");
    stack.Add("Popup_Other");
    auto& object = stack.ui.Rect("Close");
    auto& button = object.addComponent<platform::Button>();
    auto& close = object.addComponent<levels::CloseButtonListener>();
    close.Construct(stack.manager);
    stack.ui.Step();
    // The listener's popup field is still unset here, so the click must pass without closing
    // anything or failing.
    button.onClick.Invoke();
    stack.manager->OpenPopup("Popup_LevelQuit");
    stack.ui.Step(10);

    // From here the button has a popup, but Popup_Other is opened above it, so the click must be
    // refused.
    close.popup = quit;
    stack.manager->OpenPopup("Popup_Other");
    stack.ui.Step(10);
    // Capturing starts after the popups have opened, so the counted lines come from the click and
    // the frames after it.
    platform::LogCapture log;
    button.onClick.Invoke();
    stack.ui.Step(10);
    // Names lists the open popups from the bottom to the top; both must still be there.
    EXPECT_EQ(stack.Names(), "Popup_LevelQuit Popup_Other");
    EXPECT_GE(log.countAny("PopupManager | "), 1u);

    // With the other popup gone the button's own popup is on top, and the same click now closes
    // it, leaving the stack empty.
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(10);
    button.onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "");
}

TEST(CloseThenOpenButton, ReplacesItsPopupByTheOther) {
    PopupStack stack;
    const auto shop = stack.Add("Popup_Shop");
    const auto info = stack.Add("Popup_Info");
    auto& object = stack.ui.Rect("Swap");
    auto& button = object.addComponent<platform::Button>();
    auto& swap = object.addComponent<levels::CloseThenOpenButtonListener>();
    swap.Construct(stack.manager);
    // The two fields name the popup to leave and the popup to show. Only the first is open before
    // the click, and only the second may be open after it.
    swap._willClosePopup = shop;
    swap._willOpenPopup = info;
    stack.ui.Step();
    stack.manager->OpenPopup("Popup_Shop");
    stack.ui.Step(10);
    button.onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_Info");
}

// A record in which only canClose matters to the close button test; the other overrides return
// neutral values to satisfy the interface.
class PrePlayTestRecord final : public ombrix::gameplay::integration::RewardedAdsRemoteConfigManager {
public:
    platform::Task<> InitializeTask() const override { return {}; }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }
    int32_t GameWinRewardedType() const override { return 0; }
    std::vector<float> RewardedMultiplies() const override { return {}; }
    bool PrePlayCanClose() const override { return canClose; }
    bool canClose = false;
};

TEST(PrePlayCloseButton, ClosesTheTopPopupOnlyWhileTheRecordAllowsIt) {
    for (const bool canClose : {false, true}) {
        SCOPED_TRACE(canClose);
        PopupStack stack;
        stack.Add("Popup_LevelPlay");
        stack.Add("Popup_PrePlayRewarded");
        auto record = std::make_shared<PrePlayTestRecord>();
        record->canClose = canClose;
        auto& object = stack.ui.Rect("PrePlayClose");
        auto& button = object.addComponent<platform::Button>();
        object.addComponent<levels::PrePlayCloseButtonListener>().Construct(record, stack.manager);
        stack.ui.Step();
        stack.manager->OpenPopup("Popup_LevelPlay");
        // Opened additively, the rewarded popup lies over the level popup instead of replacing it.
        // A permitted close therefore uncovers Popup_LevelPlay, and a refused one leaves both
        // names.
        stack.manager->OpenPopupAdditively("Popup_PrePlayRewarded");
        stack.ui.Step(10);
        button.onClick.Invoke();
        stack.ui.Step(10);
        EXPECT_EQ(stack.Names(), canClose ? "Popup_LevelPlay" : "Popup_LevelPlay Popup_PrePlayRewarded");
    }
}

// Sets up a running "Game" scene with a loading screen and a retry button, so a click starts a
// real scene change through the loader.
struct RetryButtonFixture : ::testing::Test {
    RetryButtonFixture() {
        scenes.registerScene("Game");
        scenes.registerScene(levels::RetryLevelPopupRetryButtonListener::RetrySceneName);
        auto& screenObject = stack.ui.scene.createGameObject("LoadingScreen");
        screen = &screenObject.addComponent<levels::LoadingScreenController>();
        // Half a second for each clip makes a whole retry last about one second: 0.5 to close,
        // then 0.5 to open.
        screen->closeAnimationClip = std::make_shared<platform::AnimationClip>("Close", 0.5f);
        screen->openAnimationClip = std::make_shared<platform::AnimationClip>("Open", 0.5f);
        screen->Construct(loader, tasks);
        auto& object = stack.ui.Rect("Retry");
        button = &object.addComponent<platform::Button>();
        object.addComponent<levels::RetryLevelPopupRetryButtonListener>().Construct(loader, screen);
        // The first load gets its ten frames before the handler is connected, so loadedAt stays
        // negative until the retry's own load ends.
        loader->LoadScene("Game");
        stack.ui.Step(10);
        loaded = loader->OnSceneLoaded.connect(
            [this](const ombrix::systems::SceneLoadEventArgs& args) { loadedAt = stack.ui.Now(); });
    }

    // Order matters: tasks and scenes are built on this stack's loop, and the loader on both of
    // them. Members are destroyed in reverse, so the loader goes before what it was built from.
    PopupStack stack;
    platform::FrameTasks tasks{stack.ui.loop};
    platform::SceneManager scenes{stack.ui.loop};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
    levels::LoadingScreenController* screen = nullptr;
    platform::Button* button = nullptr;
    platform::Connection loaded;
    double loadedAt = -1;
};

TEST_F(RetryButtonFixture, TheCoverClosesBeforeTheRetrySceneAndOpensAfterIt) {
    ASSERT_EQ(scenes.activeSceneName(), "Game");
    const double clickAt = stack.ui.Now();
    button->onClick.Invoke();
    // The loader is busy and knows its target at once, although the scene itself changes only
    // after the cover has closed.
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_EQ(loader->SceneToLoad(), "LevelCommon");
    stack.ui.Seconds(0.3f);
    EXPECT_EQ(scenes.activeSceneName(), "Game") << "the close animation plays first";
    // Now 0.7 seconds after the click: the closing clip ended at 0.5, so the scene is active,
    // while the opening clip still has about 0.3 to run.
    stack.ui.Seconds(0.4f);
    EXPECT_EQ(scenes.activeSceneName(), "LevelCommon");
    EXPECT_LT(loadedAt, 0) << "the open animation runs after the activation, before the load ends";
    stack.ui.Seconds(0.6f);
    // Two clips of 0.5 give 1.0, less 0.05 for frame steps. A load that never ended would leave
    // loadedAt at -1 and fail here too.
    EXPECT_GE(loadedAt - clickAt, 1.0 - 0.05);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(RetryButtonFixture, ASecondClickWhileLoadingIsRefusedTwiceAndStartsNoSecondLoad) {
    button->onClick.Invoke();
    stack.ui.Step();
    platform::LogCapture log;
    button->onClick.Invoke();
    // One refused click writes two such lines, so the count is exactly two and not one.
    EXPECT_EQ(log.countAny("Scene load in progress"), 2u);
    // Two seconds cover the one-second retry with room to spare, so the first load must finish
    // normally despite the refused click.
    stack.ui.Seconds(2.0f);
    EXPECT_EQ(scenes.activeSceneName(), "LevelCommon");
    EXPECT_FALSE(loader->IsLoading());
}

}  // namespace
}  // namespace velmora_test
