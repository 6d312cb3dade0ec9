// The fifteen-level and two-dimensional tournaments on the map as the window draws them,
// off-screen, against the loopback game server running both: once their controllers run, the
// map shows both buttons with their countdowns and the fifteen-level step offers its start
// popup, whose Start joins and opens the main screen with the player's own row first. A click on
// the two-dimensional button opens its start popup, whose Play arms the join at the next win and
// opens level play. The main and the rules screens keep their texts in their boxes and the window
// at 640 and at 480 pixels wide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/tournaments/common/TournamentMapRow.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/game_server/GameServer.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {
namespace tournaments_drawing {

namespace tnmt = ombrix::features::tournaments;
using Names = tnmt::TournamentMapNames;

// Cycles of ten days from 2026-01-01, joinable for eight, from level 1.
velmora::tools::GameServerOptions TournamentsServerOptions() {
    velmora::tools::GameServerOptions options;
    options.now = [] { return platform::ambientClock().wallMicros() / 1'000'000; };
    const std::string cycle = R"("start":1767225600,"period":864000,"joinWindow":691200,"activeDuration":777600,)";
    const std::string ranks = R"([{"position":1,"reward":[{"_name":"VirtualCurrency","_amount":500}]}])";
    std::string why;
    options.tournaments = velmora::tools::TournamentSchedule::Parse(
        R"({"tournaments":[{"id":"tournament-endless2d","configId":2,"type":"time","startLevel":1,)" + cycle +
            R"("tiers":[{"levelsRequired":9999,"maxPlayers":30,"entryReward":[{"_name":"VirtualCurrency","_amount":100}],)"
            R"("tierRewards":)" +
            ranks + R"(}]},{"id":"tournament-15levelUnlimited","configId":3,"type":"level","startLevel":1,)" + cycle +
            R"("tiers":[{"levelsRequired":15,"maxPlayers":30,"tierRewards":)" + ranks + R"(}]}]})",
        &why);
    return options;
}

struct TournamentsDrawing : OffScreenGameTest, ::testing::WithParamInterface<int> {
    void SetUp() override {
        width = GetParam();
        platform::PlayerPrefs::DeleteAll();
        // The announcement is refused while the game boots, so the map's first run, which the
        // headless map player answers, meets no tournament; the test starts them itself.
        server.setReply("POST /v2/rpc/tournament:get_tournaments", velmora::tools::GameServerReply::Refuse, 500,
                        "down");
        OffScreenGameTest::SetUp();
    }
    void TearDown() override {
        OffScreenGameTest::TearDown();
        platform::PlayerPrefs::DeleteAll();
    }
    // The screen on top as drawn: every label inside its box and the window, a caption or a
    // picture on every button.
    std::vector<std::string> DrawnFaults() {
        const auto list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
        const platform::Rect window{0.0f, 0.0f, static_cast<float>(game->display().width()),
                                    static_cast<float>(game->display().height())};
        std::vector<std::string> faults = drawn::LabelFaults(list, window);
        for (std::string& fault : drawn::ButtonFaults(list)) faults.push_back(std::move(fault));
        return faults;
    }
    bool Drawn(const std::string& name, platform::CanvasDrawKind kind, const std::string& text = {}) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.kind == kind && item.object && item.object->name() == name && (text.empty() || item.text == text))
                return true;
        return false;
    }

    TempDataFolder data;
    velmora::tools::GameServer server{TournamentsServerOptions()};
    std::string port = std::to_string(server.start());
    ScopedSetting enabled{"VELMORA_GAMESERVER_ENABLED", "true"};
    ScopedSetting production{"VELMORA_GAMESERVER_PRODUCTIONPORT", port};
    ScopedSetting test{"VELMORA_GAMESERVER_TESTPORT", port};
    ScopedSetting device{"VELMORA_GAMESERVER_DEVICEID", "tournaments-drawing-device-01"};
};

TEST_P(TournamentsDrawing, BothButtonsStandOnTheMapAndTheStartPopupsJoinAndPlay) {
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(WaitForMap());
    std::shared_ptr<tnmt::Tournament15LevelUnlimitedController> fifteen;
    std::shared_ptr<tnmt::TournamentEndless2DController> endless;
    ASSERT_TRUE(WaitFor([&] {
        fifteen = Root().Project().tryResolve<tnmt::Tournament15LevelUnlimitedController>();
        endless = Root().Project().tryResolve<tnmt::TournamentEndless2DController>();
        return fifteen && endless;
    }));
    // Once the server announces them again, a map load starts them.
    EXPECT_FALSE(fifteen->IsInitialized() || endless->IsInitialized());
    server.clearReplies();
    for (int visit = 0; visit < 4 && !(fifteen->IsInitialized() && endless->IsInitialized()); ++visit) {
        CloseEveryPopup();
        Seconds(3.0f);
        ASSERT_TRUE(WaitForMap());
        WaitFor([&] { return fifteen->IsInitialized() && endless->IsInitialized(); }, 300);
    }
    ASSERT_TRUE(fifteen->IsInitialized() && endless->IsInitialized());
    const auto profile = Root().Project().tryResolve<ombrix::nakama::NakamaProfileController>();
    ASSERT_TRUE(profile);
    profile->Model()->SetDisplayName(std::string("Racer"));
    CloseEveryPopup();
    Seconds(3.0f);
    platform::LogCapture log;
    const auto* before = Root().SceneContainer();
    ASSERT_TRUE(WaitForMap());
    ASSERT_TRUE(WaitFor([&] { return Root().SceneContainer() != before && MapRoom(); }));
    // The flyer group offers the two-dimensional popup first; the fifteen-level one follows it.
    const std::string start = fifteen->GetTournamentPopupNames().StartPopup;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    ASSERT_TRUE(WaitFor(
        [&] {
            popups = Root().SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
            if (!popups || !Root().InMapScene()) return false;
            const auto top = popups->ActivePopup();
            if (top && top->ObjectInScene && top->name() != start) popups->ClosePopup(top);
            return top && top->ObjectInScene && top->name() == start;
        },
        6 * longWait));
    const auto shown = popups->ActivePopup();
    Seconds(0.5f);
    ASSERT_EQ(popups->ActivePopup(), shown);
    EXPECT_TRUE(Drawn(Names::FifteenButton, platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn(Names::Endless2DButton, platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("Title", platform::CanvasDrawKind::Text, "Level Race"));
    EXPECT_TRUE(Drawn(Names::Start, platform::CanvasDrawKind::Image));
    auto* timer = FindActiveNamedObject(*shown->ObjectInScene, Names::Timer);
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->getComponent<platform::UIText>()->text.empty()) << "the time left";

    auto* startButton = FindActiveNamedObject(*shown->ObjectInScene, Names::Start);
    ASSERT_TRUE(startButton);
    Frame();
    ClickAt(CentreOf(*startButton));
    const std::string main = fifteen->GetTournamentPopupNames().MainScreen;
    std::shared_ptr<ombrix::ui::popups::Popup> screen;
    ASSERT_TRUE(WaitFor([&] {
        screen = popups->ActivePopup();
        return screen && screen->ObjectInScene && screen->name() == main;
    }));
    EXPECT_TRUE(fifteen->IsJoinedTournament());
    EXPECT_EQ(log.countAny("Successfully joined the tournament."), 1u);
    Seconds(0.5f);
    // The own row first, named as the join's reply names the player.
    ASSERT_TRUE(fifteen->IsLastRequestSuccess());
    std::string own;
    for (const auto& user : fifteen->LastRequestData()->leaderboard)
        if (user.userId == fifteen->OwnPlayerId()) own = user.displayName.empty() ? user.username : user.displayName;
    ASSERT_FALSE(own.empty());
    auto* rows = FindActiveNamedObject(*screen->ObjectInScene, "PlayerRow");
    ASSERT_TRUE(rows);
    auto* firstName = FindNamedObject(*rows, "Name");
    ASSERT_TRUE(firstName);
    EXPECT_EQ(firstName->getComponent<platform::UIText>()->text, own);
    EXPECT_TRUE(Drawn("Name", platform::CanvasDrawKind::Text, own));
    EXPECT_TRUE(Drawn("PlayerRow", platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn("Runner", platform::CanvasDrawKind::Image));
    const auto mainFaults = DrawnFaults();
    EXPECT_TRUE(mainFaults.empty()) << drawn::Listed(mainFaults);
    // The race's rules open above the main screen from its info button and close back to it.
    auto* infoButton = FindActiveNamedObject(*screen->ObjectInScene, "Info");
    ASSERT_TRUE(infoButton);
    ClickAt(CentreOf(*infoButton));
    const std::string rules = fifteen->GetTournamentPopupNames().InfoScreen;
    std::shared_ptr<ombrix::ui::popups::Popup> rulesScreen;
    ASSERT_TRUE(WaitFor([&] {
        rulesScreen = popups->ActivePopup();
        return rulesScreen && rulesScreen->ObjectInScene && rulesScreen->name() == rules;
    }));
    Seconds(0.5f);
    EXPECT_TRUE(Drawn("Title", platform::CanvasDrawKind::Text, "How the race works"));
    EXPECT_TRUE(Drawn("Rule", platform::CanvasDrawKind::Text));
    const auto rulesFaults = DrawnFaults();
    EXPECT_TRUE(rulesFaults.empty()) << drawn::Listed(rulesFaults);
    auto* rulesClose = FindActiveNamedObject(*rulesScreen->ObjectInScene, "Close");
    ASSERT_TRUE(rulesClose);
    ClickAt(CentreOf(*rulesClose));
    ASSERT_TRUE(WaitFor([&] { return popups->ActivePopup() == screen; }));
    Seconds(0.5f);
    auto* close = FindActiveNamedObject(*screen->ObjectInScene, "Close");
    ASSERT_TRUE(close);
    ClickAt(CentreOf(*close));
    ASSERT_TRUE(WaitFor([&] { return popups->ActivePopup() != screen; }));
    // The rest of the map's list runs on; then the two-dimensional button opens its start popup.
    ASSERT_TRUE(WaitFor(
        [&] {
            if (const auto top = popups->ActivePopup(); top && top->ObjectInScene) popups->ClosePopup(top);
            return !popups->ActivePopup();
        },
        6 * longWait));
    Seconds(1.0f);
    auto* button = FindActiveNamedObject(*Root().Scenes().activeScene(), Names::Endless2DButton);
    ASSERT_TRUE(button);
    EXPECT_TRUE(Drawn(Names::Timer, platform::CanvasDrawKind::Text));
    EXPECT_TRUE(Drawn(Names::MinuteHand, platform::CanvasDrawKind::Image));
    EXPECT_TRUE(Drawn(Names::HourHand, platform::CanvasDrawKind::Image));
    ClickAt(CentreOf(*button));
    const std::string info = endless->GetTournamentPopupNames().StartPopup;
    std::shared_ptr<ombrix::ui::popups::Popup> infoPopup;
    ASSERT_TRUE(WaitFor([&] {
        infoPopup = popups->ActivePopup();
        return infoPopup && infoPopup->ObjectInScene && infoPopup->name() == info;
    }));
    Seconds(0.5f);
    EXPECT_TRUE(Drawn("Title", platform::CanvasDrawKind::Text, "Endless Tournament"));
    auto* play = FindActiveNamedObject(*infoPopup->ObjectInScene, Names::Play);
    ASSERT_TRUE(play);
    ClickAt(CentreOf(*play));
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name().starts_with("Popup_LevelPlay");
    }));
    EXPECT_TRUE(endless->JoinOnTick);
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Widths, TournamentsDrawing, ::testing::Values(640, 480),
                         [](const ::testing::TestParamInfo<int>& tested) { return std::to_string(tested.param); });

}  // namespace tournaments_drawing
}  // namespace
}  // namespace velmora_test
