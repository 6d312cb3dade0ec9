// The boot as a player meets it, headless: the boot ends on the map, whose list "Session" runs to
// its end before the headless player taps the level button; each popup the map opens is named on
// a line "map popup: <name> (<source>)" and answered by the player's rule, at every return to the
// map too; and without a level the player plays the level the map's level button offers, the
// player's current level.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "app/headless/HeadlessGame.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;

const std::filesystem::path shippedAssets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

// The index of the first line at or after `from` that holds the fragment; the entries' size when
// none does.
size_t LineOf(const std::vector<platform::LogEntry>& entries, const std::string& fragment, size_t from = 0) {
    for (size_t i = from; i < entries.size(); ++i)
        if (entries[i].text.find(fragment) != std::string::npos) return i;
    return entries.size();
}

TEST(MapBoot, TheSessionListRunsToItsEndBeforeTheLevelButtonIsTapped) {
    TempDataFolder data;
    platform::LogCapture log;
    GameOptions options;
    options.assets = shippedAssets;
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    const auto entries = log.entries();
    const size_t session = LineOf(entries, "Sequence: Map loaded start session sequence");
    ASSERT_LT(session, entries.size()) << "the boot did not end on the map";
    const size_t completed = LineOf(entries, "Sequence: Sequence completed!", session);
    // The level-play opener writes its look at the unlocks when the level button is tapped.
    const size_t tapped = LineOf(entries, "Open LevelPlay Unlocked Level ", session);
    ASSERT_LT(tapped, entries.size()) << "the level button was never tapped";
    EXPECT_LT(completed, tapped) << "the level button was tapped before the list \"Session\" had run";
    EXPECT_EQ(log.countAny("Sequence: Canceled"), 0u) << "starting the level cancelled the map's run";
    EXPECT_EQ(game.record()->LevelNumber, 1);
}

TEST(MapBoot, EachPopupTheMapOpensIsNamedWithItsStepAndClosedAtTheReturnFromALevel) {
    TempDataFolder data;
    platform::LogCapture quiet;
    std::ostringstream out, err;
    const int status = velmora::app::Run(CommandLine::Parse({"--headless", "--player", "moves", "--seed", "1",
                                                             "--levels", "2", "--assets", shippedAssets.string()}),
                                         out, err);
    ASSERT_EQ(status, PlayedToEnd) << err.str();
    const std::string text = out.str();
    // Back from the first level the list "Map" shows the map's intro tutorial, whose continue the
    // player taps; the second level is entered after it.
    const std::string line = "map popup: Popup_Tutorial_MapIntro (MapTutorial)\n";
    const auto named = text.find(line);
    ASSERT_NE(named, std::string::npos) << text;
    EXPECT_EQ(text.find(line, named + 1), std::string::npos) << "one line for the popup\n" << text;
    EXPECT_LT(named, text.find("level 1: won")) << text;
    EXPECT_NE(text.find("level 2, seed 1, player moves"), std::string::npos) << text;
    EXPECT_EQ(velmora::devtools::MapPopup({"Popup_X", "DailyReward"}).Line(), "map popup: Popup_X (DailyReward)");
}

// Without a level the headless player plays what the map's level button offers: the player's
// current level as the progress holds it when the button is tapped, not level 1.
TEST(MapBoot, WithoutALevelThePlayerPlaysTheCurrentLevelTheMapOffers) {
    TempDataFolder data;
    platform::LogCapture quiet;
    GameOptions options;
    options.assets = shippedAssets;
    options.atCurrentLevel = true;
    options.level = 9;
    HeadlessGame game(options);
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    EXPECT_EQ(game.level(), 1) << "a new player's current level, whatever `level` held";
    EXPECT_EQ(game.board(), nullptr) << "the map waits for its level button";
    game.composition().root->Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(4);
    ASSERT_TRUE(game.EnterLevel()) << game.error();
    EXPECT_EQ(game.level(), 4);
    ASSERT_NE(game.record(), nullptr);
    EXPECT_EQ(game.record()->LevelNumber, 4);
    ASSERT_NE(game.board(), nullptr);
}

// With the stars for the whole room the headless player places room 1's items one a visit in
// their order, the cheapest first among those it can pay; the last one runs the room's completion
// list, whose screens and new-room button it answers, and room 2 opens.
TEST(MapBoot, TheHeadlessPlayerDecoratesRoomOneToItsEndAndRoomTwoOpens) {
    TempDataFolder data;
    platform::LogCapture quiet;
    GameOptions options;
    options.assets = shippedAssets;
    HeadlessGame game(options);
    std::vector<std::string> placed;
    game.OnMapPlacement([&](const velmora::devtools::MapPlacement& placement) { placed.push_back(placement.Line()); });
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    ASSERT_TRUE(game.PassMap(3000));
    ASSERT_EQ(placed, std::vector<std::string>{"room 1: item Sofa placed, stars 0"});
    auto& project = game.composition().root->Project();
    auto stars = Inventory({{"MetaCurrency", 9}});
    project.resolve<ombrix::data::PlayerData>()->consumableData()->Add(stars);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(game.Decorate(30000)) << i;
    const std::vector<std::string> expected{"room 1: item Sofa placed, stars 0", "room 1: item Lamp placed, stars 6",
                                            "room 1: item Plant placed, stars 5", "room 1: item Rug placed, stars 3",
                                            "room 1: item Table placed, stars 0"};
    EXPECT_EQ(placed, expected);
    EXPECT_FALSE(game.Decorate(3000)) << "nothing left to afford";
    EXPECT_EQ(project.resolve<ombrix::decoration::ConceptDataModel>()->CurrentConcept(), 2) << "room 2 is open";
}

}  // namespace

}  // namespace velmora_test
