// The one-day tournament on the map as the window draws it, off-screen, against the loopback game
// server running a one-day tournament: once the game-server session has started, the map shows the
// tournament's button beside the other feature buttons and its step offers the start popup; a
// click on the popup's Play closes it, arms the join at the next win and opens level play.
#include <gtest/gtest.h>

#include <string>

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/prefs/PlayerPrefs.h"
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

}  // namespace
}  // namespace velmora_test
