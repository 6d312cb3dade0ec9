// The shipped first level played headless by the seeded player: the drags reach the space's
// real touch control at the cells' centres, and a seed plays the same drags every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/HeadlessGame.h"
#include "match3/model/Field.h"
#include "match3/model/PuzzleSpace.h"
#include "match3/model/Slot.h"
#include "match3/model/Slots.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora::app;

// The frame bound that Options sets for the drag tests. A run may stop here with the level
// unfinished and even with a drag under way, so the tests below compare drags and not outcomes.
constexpr int64_t frames = 400;

GameOptions Options(int64_t seed) {
    GameOptions options;
    options.level = 1;
    options.seed = seed;
    options.maxFrames = frames;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

// Plays one fresh game and returns its drags. A failed Load is recorded, but the function goes on,
// because ASSERT macros cannot be used where a value is returned. Without a board it therefore
// hands back an empty list, which the caller's ASSERT_FALSE on the first run reports.
std::vector<PlayerMove> MovesOf(int64_t seed) {
    platform::LogCapture quiet;
    HeadlessGame game(Options(seed));
    EXPECT_TRUE(game.Load()) << game.error();
    if (!game.board()) return {};
    std::vector<PlayerMove> heard;
    const auto result = game.Play([&](const PlayerMove& move) { heard.push_back(move); });
    EXPECT_EQ(result.moves, heard) << "every drag is told as it begins";
    EXPECT_LE(result.frames, frames);
    return result.moves;
}

TEST(HeadlessGame, TheSameSeedMakesTheSameDragsAndAnotherSeedOthers) {
    const auto first = MovesOf(5);
    ASSERT_FALSE(first.empty()) << "the player never found the board waiting for a turn";
    EXPECT_EQ(MovesOf(5), first);
    EXPECT_NE(MovesOf(6), first);
    // Numbers count from 1, so the drag at index 0 has number 1. Frames must grow strictly: two
    // drags cannot begin in the same frame.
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
    // The stories are held by shared pointer so that their positions can still be read after Play,
    // when the control has let them go.
    std::vector<std::shared_ptr<TouchStory>> ended;
    auto onBegin = control.onTouchBegin.connect([&](const std::shared_ptr<TouchStory>&) { ++begun; });
    auto onEnd = control.onTouchEnd.connect([&](const std::shared_ptr<TouchStory>& story) { ended.push_back(story); });

    const auto result = game.Play();
    // Two drags are the least that leave something to compare: if the second is cut off by the
    // frame bound, one ended story remains for the loop below.
    ASSERT_GE(result.moves.size(), 2u);
    // The last drag may still be under way at the frame bound.
    ASSERT_GE(ended.size(), result.moves.size() - 1);
    EXPECT_EQ(begun, static_cast<int>(result.moves.size()));

    const Field& board = *game.board();
    // A slot's position is local to the board's root, while a touch story records world positions,
    // so the point is transformed before its depth is dropped. The cell must have a slot, since
    // the lookup's result is dereferenced unchecked.
    const auto centre = [&](const int2& cell) {
        const auto slot = *board.slots->all.tryGet(cell);
        return platform::Vector2(board.root->TransformPoint(platform::Vector3(slot->position())));
    };
    // Stories are matched to drags by index, as one touch ends before the next begins. The loop
    // runs over the ended ones because there may be one fewer of them than drags.
    for (size_t i = 0; i < ended.size(); ++i) {
        SCOPED_TRACE(result.moves[i].ToString());
        const auto& story = *ended[i];
        ASSERT_TRUE(story.beginWorldPosition && story.endWorldPosition);
        EXPECT_LT((*story.beginWorldPosition - centre(result.moves[i].from)).magnitude(), 1e-3f);
        EXPECT_LT((*story.endWorldPosition - centre(result.moves[i].to)).magnitude(), 1e-3f);
        EXPECT_FALSE(story.IsCanceled) << "released on the screen";
    }
    // With 12 drags and 12 ended stories no touch is left; with 12 and 11 the last one is still
    // held.
    EXPECT_EQ(control.TouchCount(), result.moves.size() == ended.size() ? 0 : 1) << "finished stories are let go";
}

}  // namespace

namespace {

// Replaces the short frame bound of Options with 30000 so that the level can run to its outcome.
GameResult PlayToTheEnd(int32_t level, int64_t seed) {
    platform::LogCapture quiet;
    auto options = Options(seed);
    options.level = level;
    options.maxFrames = 30000;
    HeadlessGame game(options);
    EXPECT_TRUE(game.Load()) << game.error();
    if (!game.board()) return {};
    return game.Play({});
}

// The first level's one goal can be reached by chance within its moves; the level with boxes
// cannot while boxes do not break, so it is lost when its moves run out.
TEST(HeadlessGame, ShippedLevelsPlayToAWinOrALossAndASeedPlaysTheSameGameTwice) {
    const auto first = PlayToTheEnd(1, 1);
    ASSERT_NE(first.outcome, GameOutcome::Unfinished);
    EXPECT_LE(first.movesUsed, 20);
    ASSERT_EQ(first.goals.size(), 1u);
    if (first.outcome == GameOutcome::Won) {
        EXPECT_EQ(first.goals.front().remaining, 0);
    } else {
        // A win may leave moves over, but a loss has to have used the whole limit of 20.
        EXPECT_EQ(first.movesUsed, 20);
    }

    const auto again = PlayToTheEnd(1, 1);
    EXPECT_EQ(again.outcome, first.outcome);
    EXPECT_EQ(again.moves, first.moves);
    EXPECT_EQ(again.movesUsed, first.movesUsed);
    EXPECT_EQ(again.frames, first.frames);

    const auto boxes = PlayToTheEnd(4, 1);
    EXPECT_EQ(boxes.outcome, GameOutcome::Lost);
    EXPECT_EQ(boxes.movesUsed, 22) << "every move of the limit is spent";
    ASSERT_FALSE(boxes.goals.empty());
    EXPECT_GT(boxes.goals.front().remaining, 0);
}

}  // namespace
