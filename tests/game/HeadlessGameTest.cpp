// The shipped first level played headless by the seeded player: the drags reach the space's
// real touch control at the cells' centres, and a seed plays the same drags every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/LevelEndData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/base/Log.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
using namespace ombrix::gameplay::match3;

constexpr int64_t frames = 400;

GameOptions Options(int64_t seed) {
    GameOptions options;
    options.level = 1;
    options.seed = seed;
    options.maxFrames = frames;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

std::vector<velmora::devtools::PlayerMove> MovesOf(int64_t seed) {
    platform::LogCapture quiet;
    // Each game a first run: a won level raises the saved difficulty, which retunes the next's colours.
    StartAsNewPlayer();
    HeadlessGame game(Options(seed));
    EXPECT_TRUE(game.Load()) << game.error();
    if (!game.board()) return {};
    std::vector<velmora::devtools::PlayerMove> heard;
    const auto result = game.Play([&](const velmora::devtools::PlayerMove& move) { heard.push_back(move); });
    EXPECT_EQ(result.moves, heard) << "every drag is told as it begins";
    EXPECT_LE(result.frames, frames);
    return result.moves;
}

TEST(HeadlessGame, TheSameSeedMakesTheSameDragsAndAnotherSeedOthers) {
    const auto first = MovesOf(5);
    ASSERT_FALSE(first.empty()) << "the player never found the board waiting for a turn";
    EXPECT_EQ(MovesOf(5), first);
    EXPECT_NE(MovesOf(6), first);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].number, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(first[i].from + first[i].side, first[i].to) << "a drag goes to a straight neighbour";
        if (i > 0) {
            EXPECT_GT(first[i].frame, first[i - 1].frame);
        }
    }
}

TEST(HeadlessGame, EachDragIsOneTouchFromTheCellCentreToTheNeighboursCentre) {
    platform::LogCapture quiet;
    HeadlessGame game(Options(3));
    ASSERT_TRUE(game.Load()) << game.error();
    ASSERT_TRUE(game.space() && game.space()->controls);
    auto& control = *game.space()->controls;
    int begun = 0;
    std::vector<std::shared_ptr<TouchStory>> ended;
    auto onBegin = control.onTouchBegin.connect([&](const std::shared_ptr<TouchStory>&) { ++begun; });
    auto onEnd = control.onTouchEnd.connect([&](const std::shared_ptr<TouchStory>& story) { ended.push_back(story); });

    const auto result = game.Play();
    ASSERT_GE(result.moves.size(), 2u);
    // The last drag may still be under way at the frame bound.
    ASSERT_GE(ended.size(), result.moves.size() - 1);
    EXPECT_EQ(begun, static_cast<int>(result.moves.size()));

    const Field& board = *game.board();
    const auto centre = [&](const int2& cell) {
        const auto slot = *board.slots->all.tryGet(cell);
        return platform::Vector2(board.root->TransformPoint(platform::Vector3(slot->position())));
    };
    for (size_t i = 0; i < ended.size(); ++i) {
        SCOPED_TRACE(result.moves[i].ToString());
        const auto& story = *ended[i];
        ASSERT_TRUE(story.beginWorldPosition && story.endWorldPosition);
        EXPECT_LT((*story.beginWorldPosition - centre(result.moves[i].from)).magnitude(), 1e-3f);
        EXPECT_LT((*story.endWorldPosition - centre(result.moves[i].to)).magnitude(), 1e-3f);
        EXPECT_FALSE(story.IsCanceled) << "released on the screen";
    }
    EXPECT_EQ(control.TouchCount(), result.moves.size() == ended.size() ? 0 : 1) << "finished stories are let go";
}

}  // namespace

namespace {

// How a shipped level's run ended, and what the board held then.
struct RunEnd {
    GameResult result;
    size_t deadPiecesReported = 0;
    int32_t piecesDying = -1;
    bool readyMatchLeft = true;
};

// Each run is a new player's: the play-on counters one run saves would change the next.
RunEnd PlayOut(int32_t level, int64_t seed) {
    TempDataFolder newPlayer;
    platform::LogCapture log;
    auto options = Options(seed);
    options.level = level;
    options.maxFrames = 30000;
    HeadlessGame game(options);
    EXPECT_TRUE(game.Load()) << game.error();
    if (!game.board()) return {};
    RunEnd end;
    end.result = game.Play({});
    const auto& gameplay = *game.board()->gameplay;
    end.piecesDying = gameplay.DestroyingContents();
    end.readyMatchLeft = game.board()->gameplay->IsThereAnySolutions();
    end.deadPiecesReported = log.count(platform::LogLevel::Exception, "DAS DAS USTUNE EXCEPTION!!!");
    return end;
}

GameResult PlayToTheEnd(int32_t level, int64_t seed) { return PlayOut(level, seed).result; }

// The level flow keeps its records in the application's carriers: the boards of a two-board
// level once it is built, and the finished level's record under the carrier the scene's steps
// receive.
TEST(HeadlessGame, TheLevelFlowsRecordsAreTheApplicationsCarriers) {
    namespace gl = ombrix::gameplay::loop;
    using Ids = ombrix::signals::DataCarrierIds;
    platform::LogCapture quiet;
    auto options = Options(1);
    options.level = 17;
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    auto& project = game.composition().root->Project();
    const auto fields = project.resolve<DataCarrier<gl::GameLoopFieldData>>(Ids::GameLoopFieldDataId);
    ASSERT_TRUE(fields && fields->Data);
    EXPECT_EQ(fields->Data->AllFields.size(), 2u);
    const auto levelEnd = project.resolve<DataCarrier<gl::LevelEndData>>(Ids::LevelEndDataId);
    ASSERT_TRUE(levelEnd);
    EXPECT_EQ(game.composition().instantiator->resolve<DataCarrier<gl::LevelEndData>>(), levelEnd);
    EXPECT_EQ(project.resolve<DataCarrier<gl::LevelEndData>>(Ids::LevelEndDataId), levelEnd);
}

// On this run a chip the player moved into an empty place was kept out of every match (a power-up's
// blast took its partners): it must fall again once the matching is over, or the board never
// comes to rest and the run never ends.
TEST(HeadlessGame, AChipMovedIntoAnEmptyPlaceThatNoMatchTookFallsAgain) {
    const auto run = PlayToTheEnd(7, 38);
    EXPECT_NE(run.outcome, GameOutcome::Unfinished) << run.frames << " frames";
}

// The placements name the rockets by their direction; on a shipped level each direction key puts
// the shipped rocket of its line in the cell it is given.
TEST(HeadlessGame, TheDirectionKeysPlaceTheShippedRocketOfTheirLine) {
    platform::LogCapture log;
    auto options = Options(1);
    options.level = 5;
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    const auto spawner = game.composition().instantiator->tryResolve<PowerUpSpawner>();
    ASSERT_TRUE(spawner);
    const std::pair<const char*, Side> keys[] = {{"HorizontalBomb", Side::Left | Side::Right},
                                                 {"Rocket_H", Side::Left | Side::Right},
                                                 {"VerticalBomb", Side::Top | Side::Bottom},
                                                 {"Rocket_V", Side::Top | Side::Bottom}};
    for (const auto& [key, line] : keys) {
        std::shared_ptr<Slot> cell;
        for (const auto& [coordinate, slot] : game.board()->slots->all)
            if (slot && std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent())) cell = slot;
        ASSERT_TRUE(cell) << "a plain chip is left for " << key;
        const auto rocket = std::dynamic_pointer_cast<Rocket>(spawner->SpawnPowerUp(key, cell, true));
        ASSERT_TRUE(rocket) << key;
        ASSERT_TRUE(rocket->hit) << key;
        EXPECT_EQ(rocket->hit->side, line) << key;
        EXPECT_EQ(cell->GetCurrentContent(), rocket) << key;
    }
    EXPECT_EQ(log.count(platform::LogLevel::Error, "names no stored piece"), 0u);
}

// Power-ups made by matches are named in the run as they are made and set off.
TEST(HeadlessGame, TheRunNamesEachPowerUpMadeAndSetOff) {
    const auto run = PlayToTheEnd(3, 2);
    ASSERT_FALSE(run.powerUps.empty());
    const auto& first = run.powerUps.front();
    EXPECT_EQ(first.kind, PowerUpEvent::Kind::Made);
    EXPECT_EQ(first.ToString().rfind("power-up Rocket", 0), 0u) << first.ToString();
    EXPECT_TRUE(std::any_of(run.powerUps.begin(), run.powerUps.end(),
                            [](const PowerUpEvent& event) { return event.kind == PowerUpEvent::Kind::SetOff; }));
}

GameResult PlayWithOfferedMoves(int32_t level, int64_t seed) {
    TempDataFolder newPlayer;
    platform::LogCapture quiet;
    auto options = Options(seed);
    options.level = level;
    options.maxFrames = 30000;
    options.player = velmora::devtools::PlayerKind::Moves;
    HeadlessGame game(options);
    EXPECT_TRUE(game.Load()) << game.error();
    return game.board() ? game.Play({}) : GameResult{};
}

// The moves player drags only the swaps and taps the board offers, so its drags stand: at most
// the last, begun as the level ended, is not counted.
TEST(HeadlessGame, TheMovesPlayerPlaysOnlyOfferedMovesAndEachStands) {
    for (const auto& [level, seed] : {std::pair{1, int64_t{1}}, std::pair{4, int64_t{2}}, std::pair{10, int64_t{1}}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
        const auto run = PlayWithOfferedMoves(level, seed);
        ASSERT_NE(run.outcome, GameOutcome::Unfinished) << run.frames << " frames";
        ASSERT_FALSE(run.moves.empty());
        EXPECT_LE(run.moves.size(), static_cast<size_t>(run.movesUsed) + 1);
        for (const auto& move : run.moves) {
            if (move.side == Side::Null) {
                EXPECT_EQ(move.to, move.from) << "a tap begins and ends on its cell";
            } else {
                EXPECT_EQ(move.from + move.side, move.to) << "a swap goes to a straight neighbour";
            }
        }
        EXPECT_EQ(PlayWithOfferedMoves(level, seed).moves, run.moves) << "a seed plays the same moves";
    }
}

// The grass level: its flowers go with the chips matched on them, so ordinary play with the
// offered moves reaches both its goals. Before chips were filed ahead of the grass under them, no
// seed of thirty won it.
TEST(HeadlessGame, TheGrassLevelIsWonByTheMovesPlayerOnSomeSeeds) {
    int won = 0;
    for (const int64_t seed : {1, 6, 10, 14, 17}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto run = PlayWithOfferedMoves(5, seed);
        EXPECT_NE(run.outcome, GameOutcome::Unfinished) << run.frames << " frames";
        won += run.outcome == GameOutcome::Won;
    }
    EXPECT_GE(won, 1);
}

TEST(HeadlessGame, ShippedLevelsPlayToAWinOrALossAndASeedPlaysTheSameGameTwice) {
    const auto first = PlayToTheEnd(1, 1);
    ASSERT_NE(first.outcome, GameOutcome::Unfinished);
    EXPECT_LE(first.movesUsed, 20);
    ASSERT_EQ(first.goals.size(), 1u);
    if (first.outcome == GameOutcome::Won) {
        EXPECT_EQ(first.goals.front().remaining, 0);
    } else {
        EXPECT_EQ(first.movesUsed, 20);
    }

    const auto again = PlayToTheEnd(1, 1);
    EXPECT_EQ(again.outcome, first.outcome);
    EXPECT_EQ(again.moves, first.moves);
    EXPECT_EQ(again.movesUsed, first.movesUsed);
    EXPECT_EQ(again.frames, first.frames);
}

// Cannons (level 27) aim and toss, coloured-children blocks (29) give up a random child to each
// power-up hit, and the chocolate generator (31) throws onto cells, all drawn from the engine's
// own stream: the run's seed fixes that stream too, so a seed plays the same game every time.
TEST(HeadlessGame, ASeedPlaysTheSameGameTwiceWhereTheEnginesRandomStreamIsDrawnFrom) {
    for (const int32_t level : {27, 29, 31})
        for (const int64_t seed : {1, 2, 3}) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            const auto first = PlayWithOfferedMoves(level, seed);
            const auto again = PlayWithOfferedMoves(level, seed);
            ASSERT_NE(first.outcome, GameOutcome::Unfinished);
            EXPECT_EQ(again.outcome, first.outcome);
            EXPECT_EQ(again.moves, first.moves);
            EXPECT_EQ(again.frames, first.frames);
        }
}

// The levels whose goals are crates: matches beside the crates break them, so the moves player
// wins each level on some of these seeds, and every run ends. One case per level, so the three
// play side by side.
class CrateLevels : public ::testing::TestWithParam<int32_t> {};

TEST_P(CrateLevels, TheMovesPlayerWinsOnSomeSeedsAndEveryRunEnds) {
    constexpr int64_t seeds = 30;
    const int32_t level = GetParam();
    int wins = 0;
    for (int64_t seed = 1; seed <= seeds; ++seed) {
        const auto run = PlayWithOfferedMoves(level, seed);
        ASSERT_NE(run.outcome, GameOutcome::Unfinished) << "seed " << seed << ", " << run.frames << " frames";
        if (run.outcome == GameOutcome::Won) ++wins;
    }
    EXPECT_GE(wins, 1);
}
INSTANTIATE_TEST_SUITE_P(HeadlessGame, CrateLevels, ::testing::Values(4, 6, 8),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

}  // namespace

namespace {

struct ShippedRun {
    int32_t level;
    int64_t seed;
};

// Runs the review found ending wrongly: a dead chip left filed after it was swapped while dying
// (5/1, 7/1, 7/16), a won board that never ended (1/8), a last move that reached the goals
// reported lost (3/12, 3/69, on the third level's layout before its holes were drawn as holes),
// a win called while chips were still being destroyed (2/10).
class ShippedLevels : public ::testing::TestWithParam<ShippedRun> {};

TEST_P(ShippedLevels, ARunEndsWonExactlyWhenItsGoalsAreReachedAndOnlyOnceTheBoardHasSettled) {
    const auto [level, seed] = GetParam();
    const auto end = PlayOut(level, seed);
    EXPECT_EQ(end.deadPiecesReported, 0u) << "no dead piece stays filed in a cell";
    ASSERT_NE(end.result.outcome, GameOutcome::Unfinished);
    const bool reached = std::all_of(end.result.goals.begin(), end.result.goals.end(),
                                     [](const GoalStatus& goal) { return goal.remaining <= 0; });
    EXPECT_EQ(end.result.outcome == GameOutcome::Won, reached);
    if (end.result.outcome == GameOutcome::Won) {
        EXPECT_EQ(end.piecesDying, 0) << "the win waits for the last destroyed chip";
        EXPECT_FALSE(end.readyMatchLeft) << "the win waits for the last matching pass";
    }
}
INSTANTIATE_TEST_SUITE_P(HeadlessGame, ShippedLevels,
                         ::testing::Values(ShippedRun{5, 1}, ShippedRun{7, 1}, ShippedRun{7, 16}, ShippedRun{1, 8},
                                           ShippedRun{3, 12}, ShippedRun{3, 69}, ShippedRun{2, 10}),
                         [](const auto& run) {
                             return "Level" + std::to_string(run.param.level) + "Seed" + std::to_string(run.param.seed);
                         });

}  // namespace

}  // namespace velmora_test

namespace velmora_test {

namespace {

using namespace velmora::app;

// A level of several boards plays them in record order: each next board is shown only once the
// one before is gone, and the run ends on the last board.
struct MultiBoardRun {
    int32_t level;
    size_t boards;
};

class MultiBoardLevels : public ::testing::TestWithParam<MultiBoardRun> {};

TEST_P(MultiBoardLevels, TheBoardsArePlayedInOrderAndEachFinishedOneIsKilledFirst) {
    const auto [level, boards] = GetParam();
    platform::LogCapture quiet;
    GameOptions options;
    options.level = level;
    options.seed = 1;
    options.player = velmora::devtools::PlayerKind::Moves;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    ASSERT_EQ(game.record()->FieldCount(), static_cast<int32_t>(boards));
    std::vector<ombrix::gameplay::match3::Field*> shown{game.board()};
    bool earlierAlive = false;
    for (int64_t frame = 0; frame < options.maxFrames && !game.Ended(); ++frame) {
        game.Step();
        auto* now = game.board();
        if (now == shown.back()) continue;
        for (auto* before : shown) earlierAlive = earlierAlive || before->IsAlive();
        shown.push_back(now);
    }
    EXPECT_TRUE(game.Ended());
    ASSERT_EQ(shown.size(), boards) << "every board of the level was shown";
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->Index(), static_cast<int32_t>(i));
    EXPECT_FALSE(earlierAlive) << "a finished board is gone before the next is shown";
    EXPECT_TRUE(game.Won());
    EXPECT_EQ(quiet.count(platform::LogLevel::Info, "Current field is completed, showing next field!"), boards - 1);
    EXPECT_EQ(quiet.count(platform::LogLevel::Info, "All fields' goals are completed, starting win actions!"), 1u);
}
INSTANTIATE_TEST_SUITE_P(HeadlessGame, MultiBoardLevels, ::testing::Values(MultiBoardRun{17, 2}, MultiBoardRun{18, 3}),
                         [](const auto& run) { return "Level" + std::to_string(run.param.level); });

}  // namespace

}  // namespace velmora_test
