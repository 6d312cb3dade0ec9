/*
 * Checks that a score grows by positive points alone and that its stars follow three thresholds.
 */
#include <gtest/gtest.h>

#include "match3/model/level/Score.h"

namespace velmora_test {

using ombrix::gameplay::match3::LevelStars;
using ombrix::gameplay::match3::Score;

namespace {

TEST(Score, OnlyPositivePointsCount) {
    Score score(LevelStars{100, 200, 300});
    score.AddScore(40);
    // Were it counted, the score would be 25 instead of 40.
    score.AddScore(-15);
    score.AddScore(0);
    EXPECT_EQ(score.value(), 40);
}

TEST(Score, StarsFollowTheThresholds) {
    struct Case {
        int points;
        int count;
        bool first, second, third;
    };
    // The points sit on both sides of the bounds: 99 gives no star and 100 the first, so reaching
    // a threshold exactly is enough. Far more points still give three.
    for (const Case& c :
         {Case{0, 0, false, false, false}, Case{99, 0, false, false, false}, Case{100, 1, true, false, false},
          Case{199, 1, true, false, false}, Case{200, 2, true, true, false}, Case{300, 3, true, true, true},
          Case{1000, 3, true, true, true}}) {
        Score score(LevelStars{100, 200, 300});
        score.AddScore(c.points);
        EXPECT_EQ(score.StarCount(), c.count) << c.points;
        EXPECT_EQ(score.StarIsReached(1), c.first) << c.points;
        EXPECT_EQ(score.StarIsReached(2), c.second) << c.points;
        EXPECT_EQ(score.StarIsReached(3), c.third) << c.points;
        // Stars are numbered 1 to 3; a number outside that is never reached, whatever the points.
        EXPECT_FALSE(score.StarIsReached(0));
        EXPECT_FALSE(score.StarIsReached(4));
    }
}

}  // namespace

}  // namespace velmora_test
