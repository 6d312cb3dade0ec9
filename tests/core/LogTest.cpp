/*
 * Checks a process-wide log that hands messages to registered loggers, and two such loggers: one
 * writes coloured text to a stream, the other appends to a file per day. Messages logged while no
 * logger is registered wait in a bounded backlog, which the next message delivers, so many tests
 * log once more before they look at results. Recorders of one test write into a common journal,
 * which makes the order across loggers visible. The file tests use a temporary folder and a fake
 * clock, so dates and midnight are fixed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/log/ConsoleLog.h"
#include "core/log/FileLog.h"
#include "core/log/Log.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace brintel::qdebug;
using brintel::core::ConsoleLog;
using brintel::core::FileLog;

namespace {

struct Recorder : ILogger {
    std::string name;
    // Not owned: the fixture's vector, or a local one in flush(), must outlive the time this
    // recorder is registered.
    std::vector<std::string>* journal;
    int starts = 0;
    int stops = 0;
    Recorder(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    void OnLogMessage(const IMessage& m) override { journal->push_back(name + ":" + m.head()); }
    void OnStart() override { ++starts; }
    void OnStop() override { ++stops; }
};

struct Thrower : ILogger {
    void OnLogMessage(const IMessage&) override { throw std::runtime_error("disk full"); }
    void OnStart() override {}
    void OnStop() override {}
};

// The log is process-wide: each test leaves it with no loggers and an empty backlog.
class DebugLog : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setConsoleEnabled(false);
        Log::Enable(true);
        flush();
    }
    void TearDown() override {
        // Recorders point into this fixture's journal, so they must leave the static log before
        // the fixture is destroyed.
        for (auto& l : added) Log::RemoveLogger(l);
        // Must come before flush(): a disabled log ignores new loggers and drops messages, so the
        // backlog would not be drained.
        Log::Enable(true);
        flush();
    }
    std::shared_ptr<Recorder> add(const std::string& name) {
        auto r = std::make_shared<Recorder>(name, &journal);
        // Recorded before registration, so TearDown also removes the logger when a failed ASSERT
        // ends the test early.
        added.push_back(r);
        Log::AddLogger(r);
        return r;
    }
    static void flush() {
        auto sink = std::make_shared<Recorder>("sink", nullptr);
        std::vector<std::string> ignored;
        // The journal must be set before the next message, because the recorder is built with a
        // null pointer and writes through it on delivery.
        sink->journal = &ignored;
        Log::AddLogger(sink);
        // Adding the sink delivers nothing by itself; this message pushes the old backlog into the
        // sink and is itself consumed there.
        Log::Plain("flush");
        // Removed before returning, since the sink points at a local vector.
        Log::RemoveLogger(sink);
    }
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<ILogger>> added;
};

}  // namespace

TEST_F(DebugLog, BacklogIsHandedToEachLoggerInOrderAheadOfTheNextMessage) {
    Log::Error("a");
    Log::Warning("b");
    auto backlog = Log::Backlog();
    ASSERT_EQ(backlog.size(), 2u);
    EXPECT_EQ(backlog[0]->head(), "a");
    // The head holds only the text, so the kind of message has to be checked through its runtime
    // type.
    EXPECT_NE(dynamic_cast<const WarningMessage*>(backlog[1].get()), nullptr);

    add("L1");
    add("L2");
    EXPECT_TRUE(journal.empty());  // registration alone hands nothing over
    Log::Plain("c");
    // The backlog goes out logger by logger, L1 taking both "a" and "b" before L2 starts, while
    // the new message "c" then goes to the loggers in registration order.
    EXPECT_EQ(journal, (std::vector<std::string>{"L1:a", "L1:b", "L2:a", "L2:b", "L1:c", "L2:c"}));
    EXPECT_TRUE(Log::Backlog().empty());
}

TEST_F(DebugLog, RegistrationOnceAndStopAlways) {
    auto l = add("L");
    // Adding the same logger again must neither start it twice nor deliver "x" to it twice.
    Log::AddLogger(l);
    EXPECT_EQ(l->starts, 1);
    EXPECT_EQ(Log::LoggerCount(), 1u);
    Log::Plain("x");
    EXPECT_EQ(journal.size(), 1u);

    auto stranger = std::make_shared<Recorder>("S", &journal);
    // Removing a logger that was never registered still calls its OnStop, and leaves the
    // registered one in place.
    Log::RemoveLogger(stranger);
    EXPECT_EQ(stranger->stops, 1);
    EXPECT_EQ(Log::LoggerCount(), 1u);
}

TEST_F(DebugLog, DisabledLogDropsEverything) {
    Log::Enable(false);
    // Registration is refused while the log is disabled, hence the count of 0 below and the second
    // AddLogger once it is enabled again.
    auto l = add("L");
    Log::Error("dropped");
    EXPECT_EQ(Log::LoggerCount(), 0u);
    EXPECT_TRUE(Log::Backlog().empty());
    Log::Enable(true);
    Log::AddLogger(l);
    Log::Plain("kept");
    EXPECT_EQ(journal, (std::vector<std::string>{"L:kept"}));
}

TEST_F(DebugLog, ExceptionHeadIsTheMessageAlone) {
    Log::Exception(std::invalid_argument("collection"));
    auto backlog = Log::Backlog();
    ASSERT_EQ(backlog.size(), 1u);
    EXPECT_EQ(backlog[0]->head(), "collection");
    EXPECT_NE(dynamic_cast<const ExceptionMessage*>(backlog[0].get()), nullptr);
}

TEST_F(DebugLog, EveryMessageAlsoReachesTheProcessLogAtItsLevel) {
    platform::LogCapture capture;
    // No logger is registered in this test, so the entries show that forwarding to the process log
    // does not depend on having one.
    Log::Plain("p");
    Log::Warning("w");
    Log::Error("e");
    Log::Exception(std::runtime_error("x"));
    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, platform::LogLevel::Info);
    EXPECT_EQ(entries[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(entries[2].level, platform::LogLevel::Error);
    EXPECT_EQ(entries[3].level, platform::LogLevel::Exception);
    EXPECT_EQ(entries[3].text, "x");
}

TEST_F(DebugLog, BacklogKeepsOnlyTheNewestMessages) {
    // Logs 0 to limit + 4, which is five more than fit; 0 to 4 are discarded, leaving "5" in front
    // and limit + 4 at the back.
    for (size_t i = 0; i < Log::backlogLimit + 5; ++i) Log::Plain(std::to_string(i));
    auto backlog = Log::Backlog();
    ASSERT_EQ(backlog.size(), Log::backlogLimit);
    EXPECT_EQ(backlog.front()->head(), "5");
    EXPECT_EQ(backlog.back()->head(), std::to_string(Log::backlogLimit + 4));
}

TEST_F(DebugLog, ThrowingLoggerDoesNotStopTheOthers) {
    platform::LogCapture capture;
    auto thrower = std::make_shared<Thrower>();
    added.push_back(thrower);
    // Queued before the thrower is registered, so it fails twice, on "old" from the backlog and on
    // "new", which gives the two "disk full" entries below.
    Log::Plain("old");
    Log::AddLogger(thrower);
    // Registered after the thrower, so it receives messages only if the exception is caught for
    // each logger separately.
    add("L");
    EXPECT_NO_THROW(Log::Plain("new"));
    EXPECT_EQ(journal, (std::vector<std::string>{"L:old", "L:new"}));
    EXPECT_TRUE(Log::Backlog().empty());  // not handed over again with the next message
    EXPECT_EQ(capture.count(platform::LogLevel::Error, "disk full"), 2u);
}

TEST_F(DebugLog, LoggerThatLogsGetsItsMessageAfterTheCurrentOne) {
    struct Echo : ILogger {
        std::vector<std::string> seen;
        void OnLogMessage(const IMessage& m) override {
            seen.push_back(m.head());
            // Logs from inside a delivery. Only "ping" triggers it, so the resulting "pong" does
            // not set off another message.
            if (m.head() == "ping") Log::Plain("pong");
        }
        void OnStart() override {}
        void OnStop() override {}
    };
    auto echo = std::make_shared<Echo>();
    added.push_back(echo);
    Log::Plain("before");
    Log::AddLogger(echo);
    Log::Plain("ping");
    EXPECT_EQ(echo->seen, (std::vector<std::string>{"before", "ping", "pong"}));
}

TEST(ConsoleLog, ColoursByKindAndResets) {
    std::ostringstream out;
    ConsoleLog console(out);
    console.OnLogMessage(ErrorMessage("bad"));
    console.OnLogMessage(PlainMessage("fine"));
    // The reset code comes before the newline, so a colour never runs on into the next line.
    EXPECT_EQ(out.str(), "\x1b[31mbad\x1b[0m\n\x1b[97mfine\x1b[0m\n");
}

namespace {

class FileLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // Makes the C library reread TZ, so that local time equals the UTC dates expected in file
        // names and stamps.
        tzset();
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        dir =
            std::filesystem::temp_directory_path() / ("velmora_filelog_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A file that cannot be opened yields an empty list, so callers notice it through the expected
    // size or content.
    static std::vector<std::string> lines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(FileLogTest, CropsAtFiveHundredCharacters) {
    const std::string prefix = "[2026-01-01 00:00:00] PLAIN: ";
    platform::FakeClock clock;  // 2026-01-01T00:00:00Z
    FileLog log(dir.string(), clock);
    // The limit covers the whole line, prefix included. The prefix has 29 characters, so 471 x
    // make exactly 500 and stay whole, while 472 y make 501 and are cut to 500 plus "...", 503 in
    // all.
    log.OnLogMessage(PlainMessage(std::string(500 - prefix.size(), 'x')));
    log.OnLogMessage(PlainMessage(std::string(501 - prefix.size(), 'y')));
    auto written = lines(dir / "Log_2026-01-01.txt");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], prefix + std::string(500 - prefix.size(), 'x'));
    EXPECT_EQ(written[1], prefix + std::string(500 - prefix.size(), 'y') + "...");
    EXPECT_EQ(written[1].size(), 503u);
}

TEST_F(FileLogTest, CropCountsUtf16UnitsAndKeepsCharactersWhole) {
    // Each "é" is one unit in two bytes; each emoji two units in four bytes.
    std::string accents;
    for (int i = 0; i < 501; ++i) accents += "\xC3\xA9";
    std::string expected;
    for (int i = 0; i < 500; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(FileLog::Crop(accents), expected + "...");

    std::string emoji = "x";
    for (int i = 0; i < 300; ++i) emoji += "\xF0\x9F\x98\x80";
    std::string keptEmoji = "x";
    // "x" and 249 emoji take 1 + 498 = 499 units. Another emoji would end at 501, and half of one
    // is not allowed, so the cut falls one unit short of 500.
    for (int i = 0; i < 249; ++i) keptEmoji += "\xF0\x9F\x98\x80";
    EXPECT_EQ(FileLog::Crop(emoji), keptEmoji + "...");
}

TEST_F(FileLogTest, RollsOverAtMidnightOnTheInjectedClock) {
    // The clock counts microseconds since 1970; the large number is 2026-01-01 00:00:00 UTC, and
    // two seconds are taken off.
    platform::FakeClock clock(1'767'225'600'000'000 - 2'000'000);  // 2025-12-31 23:59:58
    FileLog log(dir.string(), clock);
    log.OnLogMessage(ErrorMessage("late"));
    EXPECT_EQ(log.CurrentFile(), dir / "Log_2025-12-31.txt");
    // Moves from 23:59:58 to 00:00:01, so the next message must open a new file without the log
    // being rebuilt.
    clock.advanceSeconds(3);
    log.OnLogMessage(WarningMessage("early"));
    EXPECT_EQ(log.CurrentFile(), dir / "Log_2026-01-01.txt");
    EXPECT_EQ(lines(dir / "Log_2025-12-31.txt"), (std::vector<std::string>{"[2025-12-31 23:59:58] ERROR: late"}));
    EXPECT_EQ(lines(dir / "Log_2026-01-01.txt"), (std::vector<std::string>{"[2026-01-01 00:00:01] WARNING: early"}));
}

TEST_F(FileLogTest, TwoFileLogsRollOverEachOnItsOwn) {
    platform::FakeClock clock(1'767'225'600'000'000 - 1'000'000);
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    FileLog a((dir / "a").string(), clock);
    FileLog b((dir / "b").string(), clock);
    a.OnLogMessage(PlainMessage("1"));
    b.OnLogMessage(PlainMessage("1"));
    clock.advanceSeconds(2);
    a.OnLogMessage(PlainMessage("2"));
    // By now a has already changed to the new day; b must notice the date for itself, which would
    // fail if the current day were shared between instances.
    b.OnLogMessage(PlainMessage("2"));
    EXPECT_TRUE(std::filesystem::exists(dir / "b" / "Log_2026-01-01.txt"));
    EXPECT_EQ(lines(dir / "b" / "Log_2025-12-31.txt").size(), 1u);
}

TEST_F(FileLogTest, MissingFolderFailsTheAppend) {
    platform::FakeClock clock;
    // The folder is never created: construction succeeds, and the error appears only when a line
    // is appended.
    FileLog log((dir / "absent").string(), clock);
    EXPECT_THROW(log.OnLogMessage(PlainMessage("x")), std::runtime_error);
}

}  // namespace velmora_test
