// The board rebuilt for an instance the server has forgotten, over many seeds of the engine's
// generator: the player's row at its rank and score, bots above at or over it and falling, bots
// below at least 1 and never rising, and the name pool's shape.
#include <gtest/gtest.h>

#include <set>

#include "features/tournaments/common/RandomNameGenerator.h"
#include "tests/features/tournaments/TournamentRig.h"

namespace velmora_test {
namespace {

namespace tnmt = ombrix::features::tournaments;

// Runs with a started controller and a tier set by hand, without joining, then checks the board's
// shape for seeds 1 to 1000. The assertions stop at the first bad seed, and several print it so
// that the board can be made again.
TEST(RebuiltBoardTest, ThePlayerSitsAtItsRankAmongFallingBots) {
    TournamentRig rig;
    auto& controller = rig.makeFifteen();
    ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
    ASSERT_TRUE(controller.IsInitialized());
    // The stored tier names the server's first tier (15 levels).
    rig.tournaments->Model->SetTier("tournament-15levelUnlimited", 1);
    const auto Controller = [&]() -> tnmt::TournamentController& { return controller; };
    const std::string me = rig.userId();
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        platform::Random::InitState(seed);
        // Asks for 30 rows with the player at rank 1 and score 12. The player is then row 0, and
        // since each later row is compared with the one before it, the bots stay between 1 and 12.
        const auto top = Controller().GetRandomLeaderBoard(30, 1, 12, false);
        ASSERT_EQ(top.size(), 30u);
        ASSERT_EQ(top[0].userId, me);
        ASSERT_EQ(top[0].level, 12);
        for (size_t i = 1; i < top.size(); ++i) {
            ASSERT_TRUE(top[i].userId.empty()) << seed;
            ASSERT_GE(top[i].level, 1) << seed;
            ASSERT_LE(top[i].level, top[i - 1].level) << "seed " << seed << " row " << i + 1;
            ASSERT_FALSE(top[i].displayName.empty());
            // The avatar is a number kept as text; std::stoi throws on anything else, which also
            // fails the test.
            const int avatar = std::stoi(top[i].avatarUrl);
            ASSERT_TRUE(avatar >= 1 && avatar <= 11) << top[i].avatarUrl;
        }
        // Rank 5 is index 4, so the four rows before it are bots that may equal the player's 9 but
        // not fall below it.
        const auto fifth = Controller().GetRandomLeaderBoard(30, 5, 9, false);
        for (size_t i = 0; i < 4; ++i) ASSERT_GE(fifth[i].level, 9) << seed;
        ASSERT_EQ(fifth[4].userId, me);
        // Rank 11 does not fit on a board of 10, so the board holds ten bots and no row for the
        // player.
        const auto beyond = Controller().GetRandomLeaderBoard(10, 11, 3, false);
        ASSERT_EQ(beyond.size(), 10u);
        for (const auto& row : beyond) ASSERT_NE(row.userId, me);
    }
    // Asking for 300 rows gives 287, the same number that GetRandomName returns for 300 in the
    // last test here.
    EXPECT_EQ(Controller().GetRandomLeaderBoard(300, 1, 1, false).size(), 287u);
    EXPECT_TRUE(Controller().GetRandomLeaderBoard(0, 1, 1, false).empty());
}

TEST(RebuiltBoardTest, WithoutALimitTheTopBotStandsTwoHundredAboveThePlayer) {
    // The two-dimensional kind's tiers have no limit.
    TournamentRig rig;
    auto& endless = rig.makeEndless();
    ASSERT_TRUE(rig.finish(endless.InitializeAsync()));
    rig.tournaments->Model->SetTier("tournament-endless2d", 1);
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        platform::Random::InitState(seed);
        // The player's 40 plus 200 gives 240, and the top bot may stand up to 4 lower, hence 236
        // to 240. Rank 3 puts the player at index 2.
        const auto board = endless.GetRandomLeaderBoard(30, 3, 40, false);
        ASSERT_GE(board[0].level, 236) << seed;
        ASSERT_LE(board[0].level, 240) << seed;
        seen.insert(board[0].level);
        ASSERT_EQ(board[2].level, 40);
    }
    EXPECT_EQ(seen.size(), 5u) << "every value of 236..240 comes up";
}

TEST(RandomNameGeneratorTest, ThePoolHasItsShape) {
    const auto& pool = tnmt::RandomNameGenerator::NickNames();
    // The set folds repeated names together, so 282 is the number of different ones.
    const std::set<std::string> distinct(pool.begin(), pool.end());
    EXPECT_EQ(distinct.size(), 282u);
    size_t withX = 0;
    for (const std::string name : pool) {
        // The cast is needed because std::isupper is undefined for negative char values. An empty
        // name fails here too, before back() is called on it.
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        if (name.back() == 'X') ++withX;
    }
    EXPECT_EQ(withX, 57u);
    platform::Random::InitState(3);
    const auto names = tnmt::RandomNameGenerator::GetRandomName(300, true);
    EXPECT_EQ(names.size(), 282u + 5u);
    EXPECT_EQ(tnmt::RandomNameGenerator::GetRandomName(40, false).size(), 40u);
}

}  // namespace
}  // namespace velmora_test
