// The win streak in the running game: five levels from level 8 on a Wednesday inside a shipped
// window print the streak after each level, the map opens the info screen
// and then the main popup, and the same seed prints the same lines. And the clock's start on the
// command line, which a bad date refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;

struct StreakRun {
    int status = 0;
    std::string out;
    std::vector<std::string> streakLines;
};

StreakRun PlayFromLevel8(const char* utcNow, const char* levels = "5") {
    TempDataFolder newPlayer;
    platform::PlayerPrefs::DeleteAll();
    platform::LogCapture quiet;
    std::ostringstream out, err;
    StreakRun run;
    run.status =
        Run(CommandLine::Parse({"--headless", "--utc-now", utcNow, "--level", "8", "--levels", levels, "--seed", "10"}),
            out, err);
    EXPECT_EQ(err.str(), "");
    run.out = out.str();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("win streak: ", 0) == 0 || line.find("WinStreak") != std::string::npos)
            run.streakLines.push_back(line);
    return run;
}

}  // namespace

TEST(WinStreakPlay, FiveLevelsOnAWednesdayClimbTheStreakFallBackAndOpenItsScreens) {
    const auto run = PlayFromLevel8("2027-01-06T12:00:00Z");
    ASSERT_NE(run.status, CannotPlay) << run.out;
    const auto infoAt = run.out.find("map popup: Screen_WinStreak_Info (MapFlayer)\n");
    const auto popupAt = run.out.find("map popup: Popup_WinStreak (MapFlayer)\n");
    ASSERT_NE(infoAt, std::string::npos) << run.out;
    ASSERT_NE(popupAt, std::string::npos) << run.out;
    EXPECT_LT(infoAt, popupAt);
    // Once a streak: the later map visits open neither again.
    EXPECT_EQ(run.out.find("map popup: Screen_WinStreak_Info", infoAt + 1), std::string::npos);
    EXPECT_EQ(run.out.find("map popup: Popup_WinStreak", popupAt + 1), std::string::npos);
    // One line after each level.
    std::vector<std::string> after;
    for (const auto& line : run.streakLines)
        if (line.rfind("win streak: ", 0) == 0) after.push_back(line);
    // Seed 10 (a new player started at level 8 holds the star repair's stars and coins) wins level
    // 8 and loses level 9 four times: two balloons go, the third loss sends the streak back to its
    // last checkpoint (the start) with three balloons, and the fourth takes one of those.
    ASSERT_NE(run.out.find("level 8: won"), std::string::npos) << run.out;
    ASSERT_NE(run.out.find("level 9: lost"), std::string::npos) << run.out;
    EXPECT_EQ(after, (std::vector<std::string>{"win streak: progress 1, lives 3", "win streak: progress 1, lives 2",
                                               "win streak: progress 1, lives 1", "win streak: progress 0, lives 3",
                                               "win streak: progress 0, lives 2"}))
        << run.out;
    EXPECT_EQ(PlayFromLevel8("2027-01-06T12:00:00Z").streakLines, run.streakLines) << "the same seed, the same lines";
}

TEST(WinStreakPlay, OutsideEveryWindowTheStreakStaysAway) {
    // The shipped windows cover the whole week; before 2010 the clock is refused.
    const auto run = PlayFromLevel8("2009-06-03T12:00:00Z", "3");
    ASSERT_NE(run.status, CannotPlay) << run.out;
    EXPECT_TRUE(run.streakLines.empty()) << run.out;
}

TEST(WinStreakPlay, TheClocksStartIsAUtcDateAndTime) {
    const struct {
        const char* text;
        bool good;
        int64_t seconds;
    } cases[] = {{"2027-01-06T12:00:00Z", true, 1'799'236'800},
                 {"2026-01-01T00:00:00Z", true, 1'767'225'600},
                 {"2027-02-29T12:00:00Z", false, 0},
                 {"2027-01-06 12:00:00", false, 0},
                 {"2027-01-06T12:00:00+01:00", false, 0},
                 {"1999-12-31T23:59:59Z", false, 0},
                 {"2027-13-01T00:00:00Z", false, 0},
                 {"2027-01-06T24:00:00Z", false, 0},
                 {"", false, 0}};
    for (const auto& c : cases) {
        const auto line = CommandLine::Parse({"--headless", "--utc-now", c.text});
        if (c.good) {
            EXPECT_EQ(line.error, "") << c.text;
            ASSERT_TRUE(line.options.utcNowUnixSeconds.has_value()) << c.text;
            EXPECT_EQ(*line.options.utcNowUnixSeconds, c.seconds) << c.text;
        } else {
            EXPECT_NE(line.error.find("--utc-now takes a UTC date and time"), std::string::npos) << c.text;
        }
    }
    EXPECT_EQ(CommandLine::Parse({"--headless", "--utc-now"}).error, "--utc-now needs a value");
    EXPECT_NE(std::string(CommandLine::Usage()).find("--utc-now"), std::string::npos);
}

}  // namespace velmora_test
