// The level popups' leaving buttons: the quit button's signal from the level's state, the reset
// of the chosen power-ups, and the one return to the map behind the loading cover; the close
// button that closes only the top popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace levels = ombrix::systems::levels;
namespace signals = ombrix::signals;
namespace m3 = ombrix::gameplay::match3;

class QuitTestFirstInput final : public ombrix::gameplay::integration::IFirstInputReceivedGetter {
public:
    bool IsFirstInputReceived() const override { return received; }
    bool received = false;
};

class QuitTestPowerUps final : public m3::MPPowerUpsToSpawnProviderBase {
public:
    void ResetData() override { ++resets; }
    int resets = 0;
};

struct LevelQuitButton : ::testing::Test {
    LevelQuitButton() {
        bus->DeclareSignal<signals::SignalLevelQuit>();
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnReturnMap>();
        bus->DeclareSignal<signals::OmbSignalLoadScene>();
        heard.push_back(bus->Subscribe<signals::SignalLevelQuit>([this](const signals::SignalLevelQuit& quit) {
            events.push_back(std::string("quit ") + (quit.isFirstInputReceived ? "1" : "0") +
                             (quit.isGameWin ? "1" : "0"));
        }));
        heard.push_back(bus->Subscribe<signals::ILoadingEffectEvent::OnReturnMap>([this] {
            events.push_back("cover");
            coverAt = stack.ui.Now();
        }));
        heard.push_back(bus->Subscribe<signals::OmbSignalLoadScene>([this](const signals::OmbSignalLoadScene& load) {
            events.push_back("load '" + load.sceneName + "'");
            loadAt = stack.ui.Now();
        }));
        auto& object = stack.ui.Rect("Quit");
        button = &object.addComponent<platform::Button>();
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
    double coverAt = -1;
    double loadAt = -1;
};

TEST_F(LevelQuitButton, TheSignalCarriesTheFirstMoveAndTheWin) {
    struct Case {
        bool firstInput;
        m3::GameState state;
        const char* signal;
    };
    for (const Case& item : {Case{false, m3::GameState::Play, "quit 00"}, Case{true, m3::GameState::Pause, "quit 10"},
                             Case{false, m3::GameState::Win, "quit 01"}}) {
        SCOPED_TRACE(item.signal);
        events.clear();
        input->received = item.firstInput;
        state->state = item.state;
        button->onClick.Invoke();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), item.signal);
    }
    EXPECT_EQ(powerUps->resets, 3);
}

TEST_F(LevelQuitButton, TheReturnCoversTheScreenAndAsksForTheMapOnceAFifthOfASecondLater) {
    const double clickAt = stack.ui.Now();
    button->onClick.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"quit 00", "cover"}));
    button->onClick.Invoke();
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"quit 00", "cover", "quit 00", "load ''"}))
        << "a second click quits again but starts no second return";
    EXPECT_DOUBLE_EQ(coverAt, clickAt);
    EXPECT_GE(loadAt - clickAt, levels::LevelQuitPopupQuitButtonListener::ReturnDelaySeconds - 1e-6);
    EXPECT_LT(loadAt - clickAt, levels::LevelQuitPopupQuitButtonListener::ReturnDelaySeconds + 0.05);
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
    button.onClick.Invoke();
    stack.manager->OpenPopup("Popup_LevelQuit");
    stack.ui.Step(10);

    close.popup = quit;
    stack.manager->OpenPopup("Popup_Other");
    stack.ui.Step(10);
    platform::LogCapture log;
    button.onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_LevelQuit Popup_Other");
    EXPECT_GE(log.countAny("PopupManager | "), 1u);

    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(10);
    button.onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "");
}

}  // namespace
}  // namespace velmora_test
