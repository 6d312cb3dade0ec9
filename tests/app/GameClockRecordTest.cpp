// The kept game clock: what a run writes the next one reads back, and a file that is not a
// clock (damage, an edit, a date outside the game's years) gives no start, with one line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/composition/GameClockRecord.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"

namespace velmora_test {

namespace {

using velmora::app::GameClockRecord;

// Takes the clock file through its life by GameClockRecord's static Read and Write: absent,
// written, written over, then filled with texts Read must refuse. Both tests use the default path,
// and the first needs no file there when it starts. Read answers an empty optional both for a
// missing file and for a bad one; only the bad one is logged as a warning.
TEST(GameClockRecord, WhatARunWritesTheNextReads) {
    const auto file = GameClockRecord::DefaultFile();
    EXPECT_EQ(file, platform::files::persistentDataPath() / "GameClock.txt");
    platform::LogCapture log;
    EXPECT_FALSE(GameClockRecord::Read(file).has_value()) << "no file yet: the default start";
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u) << "a first run is no fault";
    GameClockRecord::Write(file, 1'767'230'000);
    EXPECT_EQ(GameClockRecord::Read(file), 1'767'230'000);
    GameClockRecord::Write(file, 1'767'240'000);
    EXPECT_EQ(GameClockRecord::Read(file), 1'767'240'000);
}

TEST(GameClockRecord, AFileThatIsNoClockGivesNoStart) {
    const auto file = GameClockRecord::DefaultFile();
    const std::vector<std::string> texts = {"",
                                            "\n",
                                            "soon\n",
                                            "1767225600 \n",
                                            "-1767225600\n",
                                            "946684799\n",
                                            "32503680000\n",
                                            "1767225600x",
                                            std::string(64, '1'),
                                            "99999999999999999999999999\n"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // Read opens the file. Binary mode keeps the line ends as written.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // A new capture each turn makes the expected count of 1 apply to this text alone.
        platform::LogCapture log;
        EXPECT_FALSE(GameClockRecord::Read(file).has_value());
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "GameClockRecord | GameClock.txt holds no game clock"), 1u);
    }
    // The lower bound is inclusive: 946684800 is read, while 946684799 in the list above is
    // refused.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "946684800\r\n";
    EXPECT_EQ(GameClockRecord::Read(file), 946'684'800) << "the first second of 2000, with a Windows line end";
}

}  // namespace

}  // namespace velmora_test
