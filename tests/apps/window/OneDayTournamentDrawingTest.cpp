// The one-day tournament on the map as the window draws it, off-screen, against the loopback game
// server running a one-day tournament: once the game-server session has started, the map shows the
// tournament's button beside the other feature buttons and its step offers the start popup; a
// click on the popup's Play closes it, arms the join at the next win and opens level play. Once
// joined, a click on the map button opens the board with the player's own row highlighted among
// rows a pitch of 180 apart, and the finished screen shows the final rank as "#N".
#include <gtest/gtest.h>

#include <string>

#include "apps/window/OneDayBarPreview.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "features/tournaments/one_day/TE1DMapButton.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "features/tournaments/one_day/TE1DPlayerList.h"
#include "features/tournaments/one_day/TE1DProgressBarMapButton.h"
#include "features/tournaments/one_day/TE1DScreenRow.h"
#include "features/tournaments/one_day/TE1DScreens.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdl/WindowEvents.h"
#include "platform/services/GameServerClient.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/game_server/GameServer.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;

// One-day cycles of ten days from 2026-01-01, joinable for eight, each tier paying 100 coins on entry.
velmora::tools::GameServerOptions OneDayServerOptions() {
    velmora::tools::GameServerOptions options;
    options.now = [] { return platform::ambientClock().wallMicros() / 1'000'000; };
    std::string why;
    options.tournaments = velmora::tools::TournamentSchedule::Parse(
        R"({"tournaments":[{"id":"tournament-time-one-day","configId":1,"type":"time","startLevel":1,)"
        R"("start":1767225600,"period":864000,"joinWindow":691200,"activeDuration":777600,)"
        R"("tiers":[{"levelsRequired":9999,"maxPlayers":30,)"
        R"("entryReward":[{"_name":"VirtualCurrency","_amount":100}],)"
        R"("tierRewards":[{"position":1,"reward":[{"_name":"VirtualCurrency","_amount":500}]}]}]}]})",
        &why);
    return options;
}

struct OneDayDrawing : OffScreenGameTest {
    void SetUp() override {
        platform::PlayerPrefs::DeleteAll();
        OffScreenGameTest::SetUp();
    }
    void TearDown() override {
        OffScreenGameTest::TearDown();
        platform::PlayerPrefs::DeleteAll();
    }
    bool Drawn(const char* name, platform::CanvasDrawKind kind, const std::string& text = {}) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.kind == kind && item.object && item.object->name() == name && (text.empty() || item.text == text))
                return true;
        return false;
    }

    // The tournament running on the map built after it started, the player named; false when not.
    bool Started(std::shared_ptr<oneday::TE1DController>& controller) {
        if (server.port() <= 0 || !WaitForMap()) return false;
        WaitFor([&] {
            controller = Root().Project().tryResolve<oneday::TE1DController>();
            return controller != nullptr;
        });
        if (!controller) return false;
        const auto system = Root().Project().resolve<ombrix::nakama::NakamaSystem>();
        auto writing = Root().Project().resolve<::nakama::IClient>()->WriteStorageObjectsAsync(
            system->Session(), {{"player_data", "core", R"({"_currentLevel":1})", ""}});
        if (!WaitFor([&] { return writing.isCompleted(); })) return false;
        for (int visit = 0; visit < 4 && !controller->IsInitialized(); ++visit) {
            CloseEveryPopup();
            Seconds(3.0f);
            if (!WaitForMap()) return false;
            WaitFor([&] { return controller->IsInitialized(); }, 300);
        }
        const auto profile = Root().Project().tryResolve<ombrix::nakama::NakamaProfileController>();
        if (!controller->IsInitialized() || !profile) return false;
        profile->Model()->SetDisplayName(std::string("Dartist"));
        return true;
    }

    TempDataFolder data;
    velmora::tools::GameServer server{OneDayServerOptions()};
    std::string port = std::to_string(server.start());
    ScopedSetting enabled{"VELMORA_GAMESERVER_ENABLED", "true"};
    ScopedSetting production{"VELMORA_GAMESERVER_PRODUCTIONPORT", port};
    ScopedSetting test{"VELMORA_GAMESERVER_TESTPORT", port};
    ScopedSetting device{"VELMORA_GAMESERVER_DEVICEID", "one-day-drawing-device-01"};
};

TEST_F(OneDayDrawing, TheMapShowsTheButtonAndTheStartPopupWhosePlayArmsTheJoinAndOpensLevelPlay) {
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(WaitForMap());
    std::shared_ptr<oneday::TE1DController> controller;
    ASSERT_TRUE(WaitFor([&] {
        controller = Root().Project().tryResolve<oneday::TE1DController>();
        return controller != nullptr;
    }));
    // A new player's progress reaches the server after a level; the tournaments start from it,
    // at the next map load.
    const auto system = Root().Project().resolve<ombrix::nakama::NakamaSystem>();
    auto writing = Root().Project().resolve<::nakama::IClient>()->WriteStorageObjectsAsync(
        system->Session(), {{"player_data", "core", R"({"_currentLevel":1})", ""}});
    ASSERT_TRUE(WaitFor([&] { return writing.isCompleted(); }));
    for (int visit = 0; visit < 4 && !controller->IsInitialized(); ++visit) {
        CloseEveryPopup();
        Seconds(3.0f);
        ASSERT_TRUE(WaitForMap());
        WaitFor([&] { return controller->IsInitialized(); }, 300);
    }
    ASSERT_TRUE(controller->IsInitialized());
    const auto profile = Root().Project().tryResolve<ombrix::nakama::NakamaProfileController>();
    ASSERT_TRUE(profile);
    profile->Model()->SetDisplayName(std::string("Dartist"));
    CloseEveryPopup();
    Seconds(3.0f);
    platform::LogCapture log;
    // The map built anew now that the tournament runs: its button and its step.
    const auto* before = Root().SceneContainer();
    ASSERT_TRUE(WaitForMap());
    ASSERT_TRUE(WaitFor([&] { return Root().SceneContainer() != before && MapRoom(); }));
    // The map's load runs on: the stack is the one of the scene in front at each frame.
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    ASSERT_TRUE(WaitFor(
        [&] {
            popups = Root().SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
            if (!popups || !Root().InMapScene()) return false;
            const auto top = popups->ActivePopup();
            if (top && top->ObjectInScene && top->name() != oneday::TE1DController::StartPopup) popups->ClosePopup(top);
            return top && top->ObjectInScene && top->name() == oneday::TE1DController::StartPopup;
        },
        6 * longWait));
    const auto start = popups->ActivePopup();
    Seconds(0.5f);
    ASSERT_EQ(popups->ActivePopup(), start);
    EXPECT_TRUE(Drawn(oneday::TE1DMapNames::Button, platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("TE1DTitle", platform::CanvasDrawKind::Text, "One-Day"));
    EXPECT_TRUE(Drawn(oneday::TE1DMapNames::PlayButton, platform::CanvasDrawKind::Image));
    EXPECT_FALSE(controller->JoinOnTick);

    ASSERT_TRUE(start->ObjectInScene);
    auto* play = FindActiveNamedObject(*start->ObjectInScene, oneday::TE1DMapNames::PlayButton);
    ASSERT_TRUE(play);
    // Its handler takes clicks from the frame after the window opened.
    Frame();
    ClickAt(CentreOf(*play));
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name().starts_with("Popup_LevelPlay");
    }));
    EXPECT_TRUE(controller->JoinOnTick);
    EXPECT_FALSE(controller->IsJoinedTournament()) << "the join waits for the next won level";
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

TEST_F(OneDayDrawing, TheMapButtonOpensTheBoardWithTheOwnRowHighlightedAndTheFinishedScreenShowsTheRank) {
    std::shared_ptr<oneday::TE1DController> controller;
    ASSERT_TRUE(Started(controller));
    // Two players of the group who joined before the player, ahead of him.
    using Rpc = ombrix::features::tournaments::NakamaClientTournamentExtensions;
    const auto client = Root().Project().resolve<::nakama::IClient>();
    for (const char* device : {"one-day-drawing-device-02", "one-day-drawing-device-03"}) {
        auto signing = client->AuthenticateDeviceAsync(device, {}, true);
        ASSERT_TRUE(WaitFor([&] { return signing.isCompleted(); }));
        ASSERT_TRUE(signing.isCompletedSuccessfully() && signing.result());
        // A player joins once his progress is on the server.
        auto core =
            client->WriteStorageObjectsAsync(signing.result(), {{"player_data", "core", R"({"_currentLevel":3})", ""}});
        ASSERT_TRUE(WaitFor([&] { return core.isCompleted(); }));
        auto join = Rpc::RpcTournamentJoinAsync(client, signing.result(), oneday::TE1DController::Id);
        ASSERT_TRUE(WaitFor([&] { return join.isCompleted(); }));
        ASSERT_TRUE(join.result().has_value());
        auto score = Rpc::RpcTournamentLevelUpAsync(client, signing.result(), oneday::TE1DController::Id, 40);
        ASSERT_TRUE(WaitFor([&] { return score.isCompleted(); }));
        ASSERT_TRUE(score.result().has_value());
    }
    auto joining = controller->JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(WaitFor([&] { return joining.isCompleted(); }));
    ASSERT_TRUE(controller->IsJoinedTournament());
    CloseEveryPopup();
    Seconds(3.0f);
    platform::LogCapture log;
    const auto* before = Root().SceneContainer();
    ASSERT_TRUE(WaitForMap());
    ASSERT_TRUE(WaitFor([&] { return Root().SceneContainer() != before && MapRoom(); }));
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    platform::GameObject* button = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            popups = Root().SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
            if (!popups || !Root().InMapScene()) return false;
            if (const auto top = popups->ActivePopup(); top && top->ObjectInScene) popups->ClosePopup(top);
            button = FindActiveNamedObject(*Root().Scenes().activeScene(), oneday::TE1DMapNames::Button);
            return button && !popups->ActivePopup();
        },
        6 * longWait));
    // The group as the join's reply had it, three players.
    ASSERT_TRUE(controller->IsLastRequestSuccess());
    ASSERT_EQ(controller->LastRequestData()->leaderboard.size(), 3u);
    Seconds(0.5f);
    ClickAt(CentreOf(*button));
    std::shared_ptr<ombrix::ui::popups::Popup> board;
    ASSERT_TRUE(WaitFor([&] {
        board = popups->ActivePopup();
        return board && board->ObjectInScene && board->name() == oneday::TE1DController::MainScreen;
    }));
    Seconds(0.5f);
    auto* list = FindActiveNamedObject(*board->ObjectInScene, oneday::TE1DScreenNames::List);
    ASSERT_TRUE(list);
    auto* users = list->getComponent<oneday::TE1DUserManager>();
    ASSERT_TRUE(users);
    ASSERT_EQ(users->UserContainer().size(), 3u);
    EXPECT_EQ(users->UserCellIndex, 2);
    // Rows a pitch apart on the screen, the own row highlighted and drawn.
    const float first = CentreOf(users->UserContainer()[0]->gameObject()).y;
    const float second = CentreOf(users->UserContainer()[1]->gameObject()).y;
    const auto* firstRect = users->UserContainer()[0]->GetUserRectTransform();
    const auto* secondRect = users->UserContainer()[1]->GetUserRectTransform();
    EXPECT_FLOAT_EQ(firstRect->anchoredPosition.y - secondRect->anchoredPosition.y, 180.0f);
    EXPECT_GT(second, first) << "the second row drawn below the first";
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::OwnHighlight, platform::CanvasDrawKind::Image));
    ASSERT_TRUE(users->MainPlayerData());
    EXPECT_TRUE(users->MainPlayerData()->IsMainUser);
    EXPECT_TRUE(
        Drawn(oneday::TE1DScreenNames::NameText, platform::CanvasDrawKind::Text, users->MainPlayerData()->Username));
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::RankText, platform::CanvasDrawKind::Text, "3"));
    // Over the list: the reward steps' bar with the points in the step shown, and the streak meter
    // with its glow and the labels of its steps.
    Seconds(1.5f);
    const auto* model = Root().Project().tryResolve<oneday::TE1DDataModel>().get();
    ASSERT_TRUE(model);
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::BarText, platform::CanvasDrawKind::Text));
    EXPECT_TRUE(Drawn("TE1DBarFill", platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::StreakGlow, platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("On", platform::CanvasDrawKind::Text));
    EXPECT_TRUE(Drawn("TE1DDartBoardFace", platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("TE1DDart0", platform::CanvasDrawKind::Image));
    EXPECT_EQ(model->MultiplierIndexUI(), model->MultiplierIndex()) << "the meter has shown the streak";
    // A tap on the bar lists the steps, the highest at the top.
    auto* bar = FindActiveNamedObject(*board->ObjectInScene, oneday::TE1DScreenNames::Bar);
    ASSERT_TRUE(bar);
    ClickAt(CentreOf(*bar));
    std::shared_ptr<ombrix::ui::popups::Popup> steps;
    ASSERT_TRUE(WaitFor([&] {
        steps = popups->ActivePopup();
        return steps && steps->ObjectInScene && steps->name() == oneday::TE1DBarPopup;
    }));
    Seconds(1.0f);
    EXPECT_TRUE(Drawn("TE1DStepNumber", platform::CanvasDrawKind::Text));
    EXPECT_TRUE(Drawn("TE1DStepLock", platform::CanvasDrawKind::Image));
    auto* stepsClose = FindActiveNamedObject(*steps->ObjectInScene, oneday::TE1DScreenNames::Close);
    ASSERT_TRUE(stepsClose);
    ClickAt(CentreOf(*stepsClose));
    ASSERT_TRUE(WaitFor([&] { return popups->ActivePopup() == board; }));
    Seconds(0.5f);
    // The "?" draws the rules over the board; their Close leaves the board.
    auto* info = FindActiveNamedObject(*board->ObjectInScene, oneday::TE1DScreenNames::Info);
    ASSERT_TRUE(info);
    ClickAt(CentreOf(*info));
    std::shared_ptr<ombrix::ui::popups::Popup> rules;
    ASSERT_TRUE(WaitFor([&] {
        rules = popups->ActivePopup();
        return rules && rules->ObjectInScene && rules->name() == oneday::TE1DInfoPopup;
    }));
    Seconds(1.0f);
    EXPECT_TRUE(Drawn("TE1DInfoLine", platform::CanvasDrawKind::Text));
    auto* rulesClose = FindActiveNamedObject(*rules->ObjectInScene, oneday::TE1DScreenNames::Close);
    ASSERT_TRUE(rulesClose);
    ClickAt(CentreOf(*rulesClose));
    ASSERT_TRUE(WaitFor([&] { return popups->ActivePopup() == board; }));
    Seconds(0.5f);
    auto* close = FindActiveNamedObject(*board->ObjectInScene, oneday::TE1DScreenNames::Close);
    ASSERT_TRUE(close);
    ClickAt(CentreOf(*close));
    ASSERT_TRUE(WaitFor([&] { return !popups->ActivePopup(); }));

    // The finished screen as its result shows it: first place paying a chest.
    popups->OpenPopup(oneday::TE1DController::FinishedScreen, true);
    std::shared_ptr<ombrix::ui::popups::Popup> finished;
    ASSERT_TRUE(WaitFor([&] {
        finished = popups->ActivePopup();
        return finished && finished->ObjectInScene && finished->name() == oneday::TE1DController::FinishedScreen;
    }));
    // Its parts are wired once it has popped in.
    Seconds(1.0f);
    auto* result = finished->ObjectInScene->getComponent<oneday::TE1DFinishedUI>();
    ASSERT_TRUE(result);
    ombrix::data::ConsumableData chest;
    chest.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 500));
    chest.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("GPBooster1", 1));
    result->ShowRank(0, chest);
    Seconds(0.5f);
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::FinishedRank, platform::CanvasDrawKind::Text, "#1"));
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::FinishedReward, platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::Claim, platform::CanvasDrawKind::Image));

    // The testers' tools on the map: the map-button key plays the button's bar variant, which ends
    // on the claim screen; the testers' panel opens the sample board.
    CloseEveryPopup();
    ASSERT_TRUE(WaitFor([&] { return !popups->ActivePopup(); }));
    platform::sdl::WindowEvent key;
    key.kind = platform::sdl::WindowEvent::Kind::KeyDown;
    key.key = velmora::window::WindowGame::mapButtonPreviewKey;
    game->Handle(key);
    auto* preview = game->oneDayBarPreview();
    ASSERT_TRUE(preview && preview->bar());
    EXPECT_TRUE(preview->bar()->animating());
    Seconds(1.0f);
    EXPECT_TRUE(Drawn("TE1DBarGroup", platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("TE1DBarFill", platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("TE1DBarStreak", platform::CanvasDrawKind::Image));
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == oneday::TE1DClaimRewardsScreen;
    }));
    EXPECT_EQ(preview->bar()->pops(), 2);
    CloseEveryPopup();
    ASSERT_TRUE(WaitFor([&] { return !popups->ActivePopup(); }));
    // The sample board is a control of the testers' panel. Unlocking the panel here would make the
    // player a test user, whose account the game server's sign-in replaces: the control is called
    // as its button calls it.
    auto* testPanel = ombrix::devtools::TestPopupManager::Instance();
    ASSERT_TRUE(testPanel);
    testPanel->OpenTE1DSampleBoard();
    std::shared_ptr<ombrix::ui::popups::Popup> sample;
    ASSERT_TRUE(WaitFor([&] {
        sample = popups->ActivePopup();
        return sample && sample->ObjectInScene && sample->name() == oneday::TE1DPlayerListPopup;
    }));
    Seconds(1.0f);
    EXPECT_TRUE(Drawn("TE1DSampleFace", platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn(oneday::TE1DScreenNames::NameText, platform::CanvasDrawKind::Text, "P1"));
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

}  // namespace
}  // namespace velmora_test
