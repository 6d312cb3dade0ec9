// The in-level settings in the game as shipped: the settings button pauses the board under
// "Screen_SettingsGame", whose switches show the saved settings, and a second click closes it and
// hands the board back; with the enable signal off the button does nothing; its contact button
// leads through the support flow.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "level_entry/popups/LevelPopups.h"
#include "level_entry/settings/SettingsScreens.h"
#include "match3/model/field/Field.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Haptics.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/support/SupportScreens.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
using ombrix::systems::levels::SettingsScreenParts;
using ombrix::ui::support::SupportScreenParts;

// Level and seed are both fixed, so each test in the fixture asks for the same level 1 with the
// same seed. The assets path is built from the source directory given to the build, so the tests
// play on the real assets.
GameOptions SettingsLevel() {
    GameOptions options;
    options.level = 1;
    options.seed = 1;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

// A new fixture, and so a new game, is made for each test; a setting or popup one test changes on
// the game is not carried into the next through these members.
class InLevelSettings : public ::testing::Test {
protected:
    // Loading happens here and not in a constructor because ASSERT_TRUE needs a function that
    // returns void. A failed load is a fatal failure, so the test body is skipped and the loader's
    // own error text is printed.
    void SetUp() override { ASSERT_TRUE(game.Load()) << game.error(); }
    // The cast gives null when the running gameplay is not the match-three one, or when there is
    // none.
    ombrix::gameplay::match3::MatchThreeGameplay* Board() {
        return dynamic_cast<ombrix::gameplay::match3::MatchThreeGameplay*>(game.board()->gameplay.get());
    }
    // Runs whole frames of the composition. Popups need some to open or close, so the tests step
    // between a click and the check of what it put on top.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.composition().Frame();
    }
    ombrix::ui::popups::PopupManager& Popups() { return game.composition().levelEnd->popups(); }

    // Members are built in this order and destroyed in reverse: the data folder and the log
    // capture must exist before the game starts and outlive it, so the game has to stay last.
    TempDataFolder folder;
    platform::LogCapture log;
    HeadlessGame game{SettingsLevel()};
};

TEST_F(InLevelSettings, TheButtonPausesTheBoardUnderTheScreenAndASecondClickHandsItBack) {
    auto* board = Board();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->CanAcceptInput());
    platform::Button* button = game.composition().settingsScreens->button();
    ASSERT_TRUE(button);
    // The popup is fetched before it opens and the handle kept, so the same object can be looked
    // for in the stack after it has closed.
    const auto screen = Popups().GetPopupWithGiveName("Screen_SettingsGame");

    button->onClick.Invoke();
    // No frame runs between the click and this check, so the pause has to happen inside the click
    // itself and not on the next update.
    EXPECT_FALSE(board->CanAcceptInput()) << "the pause reaches the board at once";
    Frames(30);
    ASSERT_TRUE(Popups().IsPopupActive(screen));
    const auto* window = screen->ObjectInScene.get();
    ASSERT_TRUE(window);
    const auto music = game.composition().root->Project().resolve<ombrix::data::SettingsDataModel>();
    // Stays true when no line is found. With music at 100 the line must be hidden, so a missing
    // line then fails the comparison below.
    bool lineShown = true;
    // The search takes in inactive objects, as a hidden line is one. The parent's name is compared
    // too, to pick out the music switch's own line.
    for (const auto* item : window->getComponentsInChildren<platform::Transform>(true))
        if (item->gameObject().name() == SettingsScreenParts::Line &&
            item->parent()->gameObject().name() == SettingsScreenParts::Music)
            lineShown = item->gameObject().activeSelf();
    // The line marks anything but full volume: at 100 it is hidden, at 0 or 99 it shows.
    EXPECT_EQ(lineShown, music->music() != 100.0f);
    // A click on a switch vibrates by the screen's click pattern while vibration is on.
    auto motor = std::dynamic_pointer_cast<platform::RecordingHaptics>(game.composition().settingsScreens->haptics());
    ASSERT_TRUE(motor);
    // Set while the screen is already open, so the click has to follow the current setting.
    music->SetVibration(true);
    for (auto* item : window->getComponentsInChildren<platform::Button>(true))
        if (item->gameObject().name() == SettingsScreenParts::Sound) item->onClick.Invoke();
    // The whole list is compared, so a second pulse, or none, fails as well.
    EXPECT_EQ(motor->played(), (std::vector<platform::HapticConstant>{{0.4f, 0.6f, 0.05f}}));
    Frames(10);

    button->onClick.Invoke();
    Frames(30);
    // Asks for the stack and not just the top: a screen left open beneath another popup would also
    // fail.
    EXPECT_FALSE(Popups().IsPopupInStack(screen));
    EXPECT_TRUE(board->CanAcceptInput());
}

TEST_F(InLevelSettings, WithTheEnableSignalOffTheButtonIgnoresClicks) {
    platform::Button* button = game.composition().settingsScreens->button();
    ASSERT_TRUE(button);
    game.composition().root->Bus().Fire(ombrix::signals::SignalEnableSettingsButton{false});
    // The click goes through the pointer handler instead of raising onClick directly, so whatever
    // the button checks on a pointer click takes part.
    button->OnPointerClick({});
    Frames(30);
    EXPECT_EQ(Popups().ActivePopup(), nullptr);
    EXPECT_TRUE(Board()->CanAcceptInput());
}

// The settings' Quit asks for the level-quit popup over the screen; its Close goes back to the
// settings, its Quit gives the level up before the first move and asks for the map behind the cover.
TEST_F(InLevelSettings, QuitOpensTheLevelQuitPopupWhoseQuitGivesTheLevelUpAndAsksForTheMap) {
    namespace signals = ombrix::signals;
    auto& bus = game.composition().root->Bus();
    // All three listeners write to one list, which lets the last check compare their order as well
    // as their content. It is declared before the subscriptions because their lambdas hold a
    // reference to it.
    std::vector<std::string> heard;
    auto quits = bus.Subscribe<signals::SignalLevelQuit>([&](const signals::SignalLevelQuit& quit) {
        // The first digit is whether a first input was received, the second whether the level was
        // won: "quit 00" is a level left unplayed and unwon.
        heard.push_back(std::string("quit ") + (quit.isFirstInputReceived ? "1" : "0") + (quit.isGameWin ? "1" : "0"));
    });
    auto cover = bus.Subscribe<signals::ILoadingEffectEvent::OnReturnMap>([&] { heard.push_back("cover"); });
    auto loads = bus.Subscribe<signals::OmbSignalLoadScene>(
        [&](const signals::OmbSignalLoadScene& load) { heard.push_back("load '" + load.sceneName + "'"); });
    // Searches one window only, so a button of the same name on the screen beneath is not taken by
    // mistake.
    const auto named = [](platform::GameObject& window, const char* name) -> platform::Button* {
        for (auto* item : window.getComponentsInChildren<platform::Button>(true))
            if (item->gameObject().name() == name) return item;
        return nullptr;
    };
    const auto top = [&] {
        const auto active = Popups().ActivePopup();
        return active ? active->name() : std::string();
    };
    game.composition().settingsScreens->button()->onClick.Invoke();
    Frames(30);
    ASSERT_EQ(top(), "Screen_SettingsGame");
    named(*Popups().ActivePopupObjectInScene(), SettingsScreenParts::Quit)->onClick.Invoke();
    Frames(30);
    ASSERT_EQ(top(), "Popup_LevelQuit");
    platform::GameObject* quitWindow = Popups().ActivePopupObjectInScene();
    const auto* description = quitWindow->getComponentInChildren<ombrix::systems::levels::LevelQuitPopupUI>();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->lifeImage->sprite.name, "Life") << "the new player has no unlimited lives";
    named(*quitWindow, SettingsScreenParts::Close)->onClick.Invoke();
    Frames(30);
    ASSERT_EQ(top(), "Screen_SettingsGame");
    // Opening the quit popup and closing it again must send none of the three signals; only its
    // own Quit does.
    EXPECT_TRUE(heard.empty());

    // The window on top is asked for again, since the pointer kept above belongs to the popup that
    // was just closed.
    named(*Popups().ActivePopupObjectInScene(), SettingsScreenParts::Quit)->onClick.Invoke();
    Frames(30);
    ASSERT_EQ(top(), "Popup_LevelQuit");
    named(*Popups().ActivePopupObjectInScene(), SettingsScreenParts::QuitLevel)->onClick.Invoke();
    Frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"quit 00", "cover", "load ''"}));
}

// Without a support service a report fails: the form, the waiting screen and the failure popup
// follow one another, the address stays for the next report and OK closes the popup.
TEST_F(InLevelSettings, TheContactButtonLeadsThroughTheFormToTheFailurePopupWithoutASupportService) {
    namespace support = ombrix::ui::support;
    const auto top = [&] {
        const auto active = Popups().ActivePopup();
        return active ? active->name() : std::string();
    };
    // The run names no active scene yet: the engine's scene manager would name this one "Game".
    ombrix::utility::SceneListener::Reset();
    ombrix::utility::SceneManagerEvents::Reset();
    // The listener has to subscribe before the scene event is raised, or it would miss the name.
    // Both resets come first because this state is static and could hold something from an earlier
    // test.
    ombrix::utility::SceneListener::SubscribeToSceneManager();
    ombrix::utility::SceneManagerEvents::LoadedAndActivated("Game");
    game.composition().settingsScreens->button()->onClick.Invoke();
    Frames(30);
    platform::GameObject* settings = Popups().ActivePopupObjectInScene();
    ASSERT_TRUE(settings);
    platform::GameObject* contact = FindNamedObject(*settings, SettingsScreenParts::Contact);
    ASSERT_TRUE(contact);
    contact->getComponent<platform::Button>()->onClick.Invoke();
    Frames(30);
    ASSERT_EQ(top(), support::ContactUsNames::Form);
    const std::string boardState = game.board()->gameplay->GetStateLog();
    ASSERT_FALSE(boardState.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error, boardState), 2u)
        << "the contact button and the game scene's report logger each write the board's state";
    platform::GameObject* form = Popups().ActivePopupObjectInScene();
    auto* submit = FindNamedObject(*form, SupportScreenParts::Submit)->getComponent<platform::Button>();
    EXPECT_FALSE(submit->interactable);
    // The trailing space is deliberate: the address is expected back without it after the report
    // is sent.
    FindNamedObject(*form, SupportScreenParts::Email)
        ->getComponent<platform::InputField>()
        ->setText("player@example.com ");
    FindNamedObject(*form, SupportScreenParts::Message)
        ->getComponent<platform::InputField>()
        ->setText("The board froze.");
    EXPECT_TRUE(submit->interactable);
    auto* composer = game.composition().supportScreens->composer();
    ASSERT_TRUE(composer->CurrentUserReport) << "the report is made while the form shows";

    submit->onClick.Invoke();
    // Long enough to pass through the waiting screen, so only the popup that ends the attempt is
    // checked.
    Frames(40);
    EXPECT_EQ(top(), support::ContactUsNames::Unsuccess);
    EXPECT_EQ(log.countAny("no https report endpoint is set"), 1u);
    EXPECT_EQ(log.countAny("the server user id cannot be read: no signed-in game-server account"), 1u)
        << "the report asks the game-server session, which has no account in this run";
    EXPECT_EQ(composer->EmailString, "player@example.com");
    // Only the message is cleared after the failed report; the address is kept, trimmed.
    EXPECT_EQ(composer->DescriptionString, "");
    FindNamedObject(*Popups().ActivePopupObjectInScene(), SupportScreenParts::Ok)
        ->getComponent<platform::Button>()
        ->onClick.Invoke();
    Frames(30);
    // OK leads straight back to the settings, so neither the form nor the waiting screen may
    // remain above them.
    EXPECT_EQ(top(), "Screen_SettingsGame");
    // Clears the static scene state again, so "Game" is not left as the scene for tests that run
    // later in the same process.
    ombrix::utility::SceneListener::Reset();
    ombrix::utility::SceneManagerEvents::Reset();
}

}  // namespace

}  // namespace velmora_test
