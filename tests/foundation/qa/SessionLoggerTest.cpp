// The session log's lines and its queue: the line form with the UTC time, frame and type
// letter, the stack after errors, one drain and one flush for the lines of a frame, lines kept
// in the queue while the logger is off, and the short log helpers writing braces as they stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "foundation/qa/LoggerLite.h"
#include "foundation/qa/SessionLogger.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/LogRecord.h"

namespace {

namespace fs = std::filesystem;
using ombrix::qa::LoggerLite;
using ombrix::qa::LogType;
using ombrix::qa::SessionLogger;
using platform::LogLevel;

// 2026-01-01 00:00:00 UTC plus 1.234 s.
constexpr int64_t At = 1'767'225'601'234'000;

struct SessionLog : ::testing::Test {
    fs::path file =
        fs::temp_directory_path() / ("velmora-session-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
    platform::FakeClock clock{At};

    SessionLog() {
        fs::remove(file);
        platform::LogRecords::publishFrame(100);
    }
    ~SessionLog() override {
        platform::LogRecords::publishFrame(0);
        fs::remove(file);
    }
    std::string read() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SessionLog, ALineCarriesTheUtcTimeTheFrameAndTheTypeLetterAndErrorsTheirStack) {
    SessionLogger logger(file, nullptr, &clock, SessionLogger::Drains::ManualDrains);
    platform::Log::warning("abc");
    platform::LogRecords::WriteWithStack(LogLevel::Error, "broken", "at Board.Step\nat Loop.Run");
    platform::Log::error("no stack");
    logger.WaitUntilWritten();
    EXPECT_EQ(read(),
              "2026-01-01 00:00:01.234 100 W : abc\n"
              "2026-01-01 00:00:01.234 100 E : broken\nat Board.Step\nat Loop.Run\n"
              "2026-01-01 00:00:01.234 100 E : no stack\n\n");
}

TEST(SessionLogLetters, EachEngineTypeHasItsLetterAndAnyOtherValueABlank) {
    const std::pair<int, const char*> cases[] = {{0, "E"}, {1, "A"}, {2, "W"}, {3, "D"}, {4, "X"}, {5, " "}, {-1, " "}};
    for (const auto& [value, letter] : cases)
        EXPECT_EQ(SessionLogger::LogTypeToSingleCharString(static_cast<LogType>(value)), letter) << value;
    EXPECT_EQ(SessionLogger::ToLogType(LogLevel::Debug), LogType::Log);
    EXPECT_EQ(SessionLogger::ToLogType(LogLevel::Info), LogType::Log);
    EXPECT_EQ(SessionLogger::ToLogType(LogLevel::Exception), LogType::Exception);
}

TEST_F(SessionLog, TwoLinesOfOneFrameGoOutInArrivalOrderByOneDrainWithOneFlush) {
    SessionLogger logger(file, nullptr, &clock, SessionLogger::Drains::ManualDrains);
    platform::Log::info("first");
    platform::Log::info("second");
    EXPECT_EQ(read(), "") << "logging does not wait for the file";
    EXPECT_TRUE(logger.RunPendingDrain());
    EXPECT_FALSE(logger.RunPendingDrain()) << "the second line asked for no drain of its own";
    EXPECT_EQ(logger.drains(), 1u);
    EXPECT_EQ(logger.flushes(), 1u);
    EXPECT_EQ(read(), "2026-01-01 00:00:01.234 100 D : first\n2026-01-01 00:00:01.234 100 D : second\n");
}

TEST_F(SessionLog, DisableKeepsQueuedLinesAndEnableAppendsToTheSameFile) {
    std::ofstream(file) << "before\n";
    SessionLogger logger(file, nullptr, &clock, SessionLogger::Drains::ManualDrains);
    platform::Log::info("queued");
    logger.Disable();
    EXPECT_FALSE(logger.enabled());
    platform::Log::info("unheard while off");
    EXPECT_FALSE(logger.RunPendingDrain());
    EXPECT_EQ(read(), "before\n");
    logger.Enable();
    clock.advanceMicros(1000);
    platform::LogRecords::publishFrame(101);
    platform::Log::info("after");
    logger.WaitUntilWritten();
    EXPECT_EQ(read(), "before\n2026-01-01 00:00:01.234 100 D : queued\n2026-01-01 00:00:01.235 101 D : after\n");
}

// A write that fails with lines still queued behind it (the buffer filled on a full disk) loses
// those lines too: every line is written or counted, none waits for a drain that never comes.
TEST_F(SessionLog, LinesQueuedBehindAFailedWriteAreCountedLost) {
    SessionLogger logger("/dev/full", nullptr, &clock, SessionLogger::Drains::ManualDrains);
    constexpr size_t lines = 40;
    // 40 lines of 2 KiB: the 64 KiB buffer fills, and the write that empties it fails.
    for (size_t i = 0; i < lines; ++i) platform::Log::info(std::string(2048, 'x'));
    logger.WaitUntilWritten();
    EXPECT_EQ(logger.linesLost(), lines);
    EXPECT_FALSE(logger.RunPendingDrain()) << "nothing is left for a later drain";
}

// The file is closed behind the logger's back, so closing it in Disable fails: the failure is
// logged and the logger goes on, stopped, and starts again on the next Enable.
TEST_F(SessionLog, AFailingCloseInDisableIsLoggedAndTheLoggerGoesOn) {
    SessionLogger logger(file, nullptr, &clock, SessionLogger::Drains::ManualDrains);
    int descriptor = -1;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) == fs::canonical(file))
            descriptor = std::stoi(entry.path().filename());
    }
    ASSERT_GE(descriptor, 0) << "the log file is open";
    ::close(descriptor);
    platform::LogCapture log;
    logger.Disable();
    EXPECT_FALSE(logger.enabled());
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception: close: Bad file descriptor"), 1u);
    logger.Enable();
    platform::Log::info("again");
    logger.WaitUntilWritten();
    EXPECT_TRUE(read().ends_with(" D : again\n")) << read();
}

TEST_F(SessionLog, TheWriterThreadWritesEveryLineBeforeDisposeReturns) {
    {
        SessionLogger logger(file, nullptr, &clock);
        for (int i = 0; i < 200; ++i) platform::Log::info("line " + std::to_string(i));
        logger.Dispose();
    }
    std::istringstream lines(read());
    std::string line;
    int next = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(line.ends_with(" D : line " + std::to_string(next))) << line;
        ++next;
    }
    EXPECT_EQ(next, 200);
}

TEST(LoggerLiteTest, WritesEachTypeWithoutStackAndBracesAsTheyStand) {
    platform::LogCapture log;
    LoggerLite::Log("name {0} and }");
    LoggerLite::LogWarning("w");
    LoggerLite::LogError("e");
    LoggerLite::LogOrError("chosen error", true);
    LoggerLite::LogOrError("chosen log", false);
    LoggerLite::LogOnError("said", true);
    LoggerLite::LogOnError("unsaid", false);
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 6u);
    const std::pair<LogLevel, const char*> expected[] = {
        {LogLevel::Info, "name {0} and }"}, {LogLevel::Warning, "w"},       {LogLevel::Error, "e"},
        {LogLevel::Error, "chosen error"},  {LogLevel::Info, "chosen log"}, {LogLevel::Error, "said"}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].level, expected[i].first) << i;
        EXPECT_EQ(entries[i].text, expected[i].second) << i;
    }
}

}  // namespace
