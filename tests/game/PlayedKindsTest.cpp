// Every obstacle kind a shipped level places takes part in that level's play: played by the
// moves player over seeds 1 to 8, some item of the kind is hit (its layers change), cleared
// (it leaves the board), moved (it stands in another cell) or spread (a new one appears) in at
// least one run. A kind that only sits there while the level is won around it is a kind whose
// behaviour never reaches the board. The passive kinds (the ingredients' exit, the slot tags and
// the throw blocker) are meant to stay as they are and are named below.
//
// Bubble plates count as hit only once their plates are worn, so the plate-bearing block of
// level 13 also has to hold out past the first two moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "gameplay/integration/bodies/BoardBodyTemplates.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/json/Json.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
namespace m3 = ombrix::gameplay::match3;

constexpr int64_t kindsFrameBound = 30000;
constexpr int64_t kindsSeeds = 8;

// Placed by levels but never meant to change: what they do, they do to other pieces.
const std::set<std::string> passiveKinds{"Exit_LineCollect", "SlotTag", "ThrowingObjectBlocker"};
// The pieces every level places, which are no obstacles.
const std::set<std::string> pieceKinds{"Chip", "DefaultChipGenerator"};

// The obstacle kinds the level's record places, on any of its boards.
std::set<std::string> PlacedKinds(const m3::ScriptableLevel& record) {
    std::set<std::string> kinds;
    for (const auto& board : record.FieldsData)
        if (board.slotsData)
            for (const auto& slot : *board.slotsData)
                for (const auto& content : slot.contentsInfoData)
                    if (!pieceKinds.count(content.referenceID) && !passiveKinds.count(content.referenceID))
                        kinds.insert(content.referenceID);
    return kinds;
}

// One board's items as they stand: where each is and how many layers it has left.
struct ItemState {
    std::string id;
    m3::int2 cell;
    int32_t layer = 0;
    // The last hit it took.
    const void* hit = nullptr;
};
using BoardItems = std::map<const m3::SlotContent*, ItemState>;

BoardItems ItemsOf(const m3::Field& board) {
    BoardItems items;
    if (!board.slots) return items;
    for (const auto& [coordinate, slot] : board.slots->all) {
        if (!slot) continue;
        for (const auto& content : slot->GetAllContent()) {
            if (!content || content->isKilled() || items.count(content.get())) continue;
            const auto* layered = content->kinds().layered;
            items[content.get()] = {content->ID(), coordinate, layered ? layered->layer() : 0,
                                    content->hitContext.get()};
        }
    }
    return items;
}

// The kinds that changed between two looks at one board.
void NoteChanges(const BoardItems& before, const BoardItems& now, std::set<std::string>& changed) {
    for (const auto& [item, was] : before) {
        const auto found = now.find(item);
        if (found == now.end() || found->second.cell != was.cell || found->second.layer != was.layer ||
            found->second.hit != was.hit)
            changed.insert(was.id);
    }
    for (const auto& [item, is] : now)
        if (!before.count(item)) changed.insert(is.id);
}

struct KindsRun {
    bool loaded = false;
    GameResult result;
    std::set<std::string> changed;
};

KindsRun PlayWatchingKinds(int32_t level, int64_t seed) {
    platform::LogCapture quiet;
    velmora_test::StartAsNewPlayer();  // each game is a first run
    HeadlessGame game(ShippedMovesRun(level, seed, kindsFrameBound));
    KindsRun run;
    run.loaded = game.Load();
    if (!run.loaded) return run;
    const m3::Field* watched = nullptr;
    BoardItems last;
    int64_t frames = 0;
    while (!game.Ended() && frames < kindsFrameBound) {
        game.Step();
        ++frames;
        const m3::Field* board = game.board();
        if (!board) continue;
        auto now = ItemsOf(*board);
        // A board that comes into play is first seen as it was built.
        if (board == watched) NoteChanges(last, now, run.changed);
        watched = board;
        last = std::move(now);
    }
    run.result.outcome = game.Ended() ? (game.Won() ? GameOutcome::Won : GameOutcome::Lost) : GameOutcome::Unfinished;
    run.result.frames = frames;
    return run;
}

class PlayedKinds : public ::testing::TestWithParam<int32_t> {};

TEST_P(PlayedKinds, EveryObstacleKindOfTheLevelChangesStateInSomeSeededRun) {
    const int32_t level = GetParam();
    std::set<std::string> placed;
    {
        platform::LogCapture quiet;
        velmora_test::StartAsNewPlayer();  // each game is a first run
        HeadlessGame probe(ShippedMovesRun(level, 1, kindsFrameBound));
        ASSERT_TRUE(probe.Load()) << probe.error();
        ASSERT_TRUE(probe.record());
        placed = PlacedKinds(*probe.record());
    }
    std::set<std::string> changed;
    for (int64_t seed = 1; seed <= kindsSeeds; ++seed) {
        const auto run = PlayWatchingKinds(level, seed);
        ASSERT_TRUE(run.loaded) << "seed " << seed;
        changed.insert(run.changed.begin(), run.changed.end());
        if (std::includes(changed.begin(), changed.end(), placed.begin(), placed.end())) break;
    }
    std::vector<std::string> still;
    std::set_difference(placed.begin(), placed.end(), changed.begin(), changed.end(), std::back_inserter(still));
    EXPECT_TRUE(still.empty()) << "level " << level << ": never hit, cleared, moved or spread in seeds 1-" << kindsSeeds
                               << ": " << ::testing::PrintToString(still);
}

std::vector<int32_t> ShippedLevels() {
    std::vector<int32_t> levels;
    for (int32_t level = 1; level <= 33; ++level) levels.push_back(level);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlayedKinds, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

// The bubble plates wear one layer a hit: the block of four two-layer plates cannot be cleared
// in the first two moves, whatever the seed.
TEST(PlayedBubblePlates, LevelThirteenIsNotWonInTwoMovesOnAnyOfTwentySeeds) {
    for (int64_t seed = 1; seed <= 20; ++seed) {
        platform::LogCapture quiet;
        velmora_test::StartAsNewPlayer();  // each game is a first run
        HeadlessGame game(ShippedMovesRun(13, seed, kindsFrameBound));
        ASSERT_TRUE(game.Load()) << game.error();
        const auto result = game.Play({});
        if (result.outcome == GameOutcome::Won) {
            EXPECT_GT(result.movesUsed, 2) << "seed " << seed;
        }
    }
}

// The goal collectors finish in play: by the time the win list starts, the two-by-two collector
// of level 30 and the drill and the curtain of level 23 have done their finishing and left. On
// the way the collectors play their triggers on their bodies: the two-by-two collector takes
// items in and blasts, the drill flies.
TEST(PlayedCollectors, TheCollectorsHaveLeftTheBoardWhenTheWinListStarts) {
    struct Case {
        int32_t level;
        std::vector<std::string> kinds;
        std::map<std::string, std::set<std::string>> triggers;
    };
    const Case cases[] = {
        {30, {"E_Collector_22"}, {{"E_Collector_22", {"_Collect", "_Destroy"}}}},
        // The curtain's chain stone, hung from its main piece, takes the items and breaks.
        {23,
         {"E_Collector_21", "Cover_Collector"},
         {{"E_Collector_21", {"_OnFly"}}, {"Cover_Collector", {"_Collect", "_Destroy"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        platform::LogCapture quiet;
        HeadlessGame game(ShippedMovesRun(c.level, 1, kindsFrameBound));
        ASSERT_TRUE(game.Load()) << game.error();
        std::set<std::string> seen;
        std::map<std::string, std::set<std::string>> played;
        for (int64_t frame = 0; frame < kindsFrameBound && !game.Won() && !game.Ended(); ++frame) {
            game.Step();
            const auto* board = game.board();
            if (!board) continue;
            for (const auto& [item, state] : ItemsOf(*board)) {
                seen.insert(state.id);
                if (!c.triggers.count(state.id) || !item->body()) continue;
                for (const auto* animator :
                     item->body()->gameObject().getComponentsInChildren<platform::Animator>(true))
                    for (const auto& trigger : animator->triggerRecord()) played[state.id].insert(trigger);
            }
        }
        ASSERT_TRUE(game.Won()) << "seed 1 is won";
        const auto* board = game.board();
        ASSERT_TRUE(board);
        std::set<std::string> standing;
        for (const auto& [item, state] : ItemsOf(*board)) standing.insert(state.id);
        for (const auto& kind : c.kinds) {
            EXPECT_TRUE(seen.count(kind)) << kind << " was placed";
            EXPECT_FALSE(standing.count(kind)) << kind << " still stands when the win list starts";
        }
        for (const auto& [kind, triggers] : c.triggers)
            for (const auto& trigger : triggers)
                EXPECT_TRUE(played[kind].count(trigger)) << kind << " never played " << trigger << " on its body";
    }
}

// Every kind a shipped level places has its picture, and a layered one a picture for each layer
// count it starts with and every count below it: "<body>_<layers left>"; the slots' gravity arrow
// has its own.
TEST(ShippedSprites, EveryPlacedKindHasASpriteForItsBodyAndEachLayerCountItShows) {
    const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    const auto sprites = assets / "sprites";
    platform::LogCapture quiet;
    const auto container =
        m3::GameplayPrefabsContainerLoader(std::make_shared<platform::ContentStore>(std::vector{assets})).Load();
    ASSERT_TRUE(container);
    std::set<std::string> missing;
    const std::string arrow = ombrix::gameplay::integration::BoardBodyTemplates::GravityArrowSprite;
    if (!std::filesystem::exists(sprites / (arrow + ".png"))) missing.insert(arrow);
    for (int32_t level = 1; level <= 34; ++level) {
        HeadlessGame probe(ShippedMovesRun(level, 1, kindsFrameBound));
        ASSERT_TRUE(probe.Load()) << probe.error();
        for (const auto& board : probe.record()->FieldsData) {
            if (!board.slotsData) continue;
            for (const auto& slot : *board.slotsData)
                for (const auto& placed : slot.contentsInfoData) {
                    std::shared_ptr<m3::dataholders::LevelContentData> record;
                    if (pieceKinds.count(placed.referenceID) || !container->TryGetData(placed.referenceID, record))
                        continue;
                    const std::string& body = record->BodyPrefabName;
                    if (body.empty() || body == "NULL") continue;
                    if (!std::filesystem::exists(sprites / (body + ".png"))) missing.insert(body);
                    for (const auto& variable : placed.variablesData) {
                        m3::dataholders::LayeredVariableData layers;
                        if (variable.variableTypeID != "LayeredVariable" ||
                            !platform::fromJsonText(variable.additionalData, layers))
                            continue;
                        for (int32_t left = 1; left <= layers.layerCount; ++left) {
                            const std::string name = body + "_" + std::to_string(left);
                            if (!std::filesystem::exists(sprites / (name + ".png"))) missing.insert(name);
                        }
                    }
                }
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

}  // namespace velmora_test
