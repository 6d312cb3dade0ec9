// The session logs in their folder: the last three sessions' logs kept and every other file of
// the folder deleted, the session's own file appended to, a session count that is not a number refused, the count
// kept from one start to the next, and lines the file cannot take counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "foundation/composition/ProjectInstallers.h"
#include "foundation/qa/SessionLogger.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using ombrix::installers::QALoggerInstaller;
using platform::LogLevel;

// Each test sets a session count in PlayerPrefs, calls Initialize(folder), then looks at the
// result through files() and read(). The folder's path is a default member initializer, so it is
// already set when the constructor body clears it.
struct SessionLogs : ::testing::Test {
    // Other checkouts may run the same test at the same time.
    fs::path folder = fs::temp_directory_path() / ("velmora-logs-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // The folder is removed and not made again, so a test starts without one: write() makes it
    // when needed, and one test relies on Initialize making it.
    SessionLogs() {
        fs::remove_all(folder);
        QALoggerInstaller::Reset();
    }
    // The installer and the preferences are static state shared by the whole process, so a logger
    // or a count left here would be seen by the next test.
    ~SessionLogs() override {
        QALoggerInstaller::Reset();
        platform::PlayerPrefs::DeleteKey(QALoggerInstaller::SessionCountKey);
        fs::remove_all(folder);
    }
    // The stream is a temporary, so the text is flushed and the file closed before write()
    // returns. A file of the same name is replaced, not added to.
    void write(const std::string& name, const std::string& text = "old\n") {
        fs::create_directories(folder);
        std::ofstream(folder / name) << text;
    }
    // Lists direct entries only, folders among them, which is why "reports" is in an expected set
    // below. The set removes the directory's unspecified order. The iterator throws when the
    // folder does not exist, so something must have made it first.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    // A file that does not exist reads as an empty text, so the checks on its content fail instead
    // of the read.
    std::string read(const std::string& name) const {
        std::ifstream in(folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// With the count at 12 the names kept are 10.log, 11.log and 12.log; 9.log is the first one too
// old, and crash.txt goes because it is none of the three.
TEST_F(SessionLogs, SessionTwelveKeepsTenToTwelveAndDeletesEveryOtherFileOfTheFolder) {
    for (const char* name : {"9.log", "10.log", "11.log", "12.log", "crash.txt"}) write(name);
    fs::create_directories(folder / "reports");
    // This name would be deleted in the folder itself, so its survival shows that the clean-up
    // stays on the top level.
    std::ofstream(folder / "reports" / "3.log") << "kept\n";
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, "12");
    platform::LogCapture log;
    QALoggerInstaller::Initialize(folder);
    EXPECT_EQ(files(), (std::set<std::string>{"10.log", "11.log", "12.log", "reports"}));
    EXPECT_TRUE(fs::exists(folder / "reports" / "3.log")) << "folders inside are not entered";
    EXPECT_EQ(log.count(LogLevel::Info, "Removed the old session logs 9.log, crash.txt"), 1u);
    platform::Log::warning("session twelve goes on");
    // The logger is disposed before the file is read, so that lines still on their way to the file
    // are in it.
    QALoggerInstaller::Logger()->Dispose();
    const std::string text = read("12.log");
    EXPECT_TRUE(text.starts_with("old\n")) << text;
    EXPECT_TRUE(text.ends_with(" W : session twelve goes on\n")) << text;
    // An Info line is marked D in the file, a warning W.
    EXPECT_NE(text.find(" D : Removed the old session logs 9.log, crash.txt\n"), std::string::npos)
        << "the clean-up's line reaches the new session's file: " << text;
}

// The session count started again: a log named after a later session is left from before and goes.
TEST_F(SessionLogs, SessionOneKeepsOnlyItsOwnLog) {
    for (const char* name : {"1.log", "12.log"}) write(name);
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, "1");
    QALoggerInstaller::Initialize(folder);
    // 12.log goes although its number is higher than the current one: a log is kept for being
    // among the names up to the count, not for being the newest.
    EXPECT_EQ(files(), (std::set<std::string>{"1.log"}));
}

TEST_F(SessionLogs, NothingOutsideTheKeptNamesRemovesNothingAndSaysNothing) {
    for (const char* name : {"1.log", "2.log"}) write(name);
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, "3");
    platform::LogCapture log;
    QALoggerInstaller::Initialize(folder);
    // 3.log is there although the test itself logs nothing: the session's file is made by
    // Initialize.
    EXPECT_EQ(files(), (std::set<std::string>{"1.log", "2.log", "3.log"}));
    EXPECT_EQ(log.countAny("Removed"), 0u);
}

// The count lives in the preferences file, so the next start of the game is the next session.
TEST_F(SessionLogs, TheSecondStartWritesTheSecondLog) {
    velmora_test::TempDataFolder data;
    const auto prefs = platform::PlayerPrefs::DefaultFile();
    // Each turn plays one start of the game. The first finds no count and answers 1, the second
    // finds the stored 1 and answers 2.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // The file is closed before the values in memory are wiped, so the wipe does not reach the
        // stored count; otherwise the second turn would answer 1 again.
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::DeleteAll();  // a new process remembers nothing
        QALoggerInstaller::Reset();
        platform::PlayerPrefs::Open(prefs);
        // Counting comes before Initialize, which names the session's file after the count it
        // finds.
        EXPECT_EQ(QALoggerInstaller::CountSession(), start);
        QALoggerInstaller::Initialize(folder);
        platform::Log::warning("start " + std::to_string(start));
        QALoggerInstaller::Logger()->Dispose();
    }
    EXPECT_EQ(files(), (std::set<std::string>{"1.log", "2.log"}));
    EXPECT_TRUE(read("2.log").ends_with(" W : start 2\n")) << read("2.log");
    platform::PlayerPrefs::Close();
}

TEST_F(SessionLogs, ACountThatIsNoNumberStartsAgainFromOne) {
    // 2147483647 is a number, but the largest 32-bit one: the next session would not fit, so it
    // starts again from 1 as well.
    for (const char* text : {"", "x", "-4", "2147483647"}) {
        SCOPED_TRACE(text);
        platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, text);
        EXPECT_EQ(QALoggerInstaller::CountSession(), 1);
    }
}

// Lines that cannot reach the file (a full disk, a folder that cannot be written) are counted
// and reported once on the console when the log closes, never dropped in silence.
TEST_F(SessionLogs, LinesThatCannotBeWrittenAreCountedAndReportedOnce) {
    struct Case {
        const char* what;
        fs::path file;
        const char* reason;
    };
    // The two cases fail at different points: /dev/full can be opened but refuses what is written
    // to it, while the file in the folder never made cannot be opened at all.
    for (const Case& c : {Case{"a full disk", "/dev/full", "No space left on device"},
                          Case{"a missing folder", folder / "gone" / "1.log", "No such file or directory"}}) {
        SCOPED_TRACE(c.what);
        // Declared outside the block so that it outlives the logger and can be read after the
        // logger's destructor has run.
        std::ostringstream console;
        {
            ombrix::qa::SessionLogger logger(c.file, &console);
            for (int i = 0; i < 3; ++i) platform::Log::warning("line " + std::to_string(i));
            // A line counts as lost once writing it has been tried, so the count is read only
            // after the wait.
            logger.WaitUntilWritten();
            EXPECT_EQ(logger.linesLost(), 3u);
            EXPECT_EQ(console.str(), "") << "said once, at the end";
            logger.Dispose();
            // Logged after Dispose, so it is not counted: the report below still says 3. The exact
            // comparison also shows that the destructor adds no second report.
            platform::Log::warning("after the end");
        }
        EXPECT_EQ(console.str(), std::string("the log could not be written: ") + c.reason + "; 3 lines lost\n");
    }
    std::ostringstream console;
    {
        write("1.log", "");
        // Dispose is not called here; leaving the block has to be enough to bring the line into
        // the file.
        ombrix::qa::SessionLogger logger(folder / "1.log", &console);
        platform::Log::warning("written");
    }
    EXPECT_EQ(console.str(), "") << "a log that wrote everything says nothing";
    EXPECT_TRUE(read("1.log").ends_with(" W : written\n")) << read("1.log");
}

TEST_F(SessionLogs, WithoutAFolderItIsMadeAndTheContainerBindsTheSessionLogger) {
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, "1");
    QALoggerInstaller::Initialize(folder);
    EXPECT_EQ(files(), (std::set<std::string>{"1.log"}));
    platform::DiContainer container;
    // This installer object is new, yet it binds the logger made by the static Initialize: the
    // logger belongs to the class, not to one installer.
    QALoggerInstaller().InstallBindings(container);
    EXPECT_EQ(container.resolve<ombrix::qa::SessionLogger>(), QALoggerInstaller::Logger());
}

TEST_F(SessionLogs, ASessionCountThatIsNoPositiveNumberDeletesNothingAndNamesNoFileAfterIt) {
    for (const char* text : {"../../12", "12.log", "0", ""}) {
        SCOPED_TRACE(text);
        // Without the reset a logger from an earlier turn could stand in for the null expected
        // below.
        QALoggerInstaller::Reset();
        write("5.log");
        platform::LogCapture log;
        platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, text);
        QALoggerInstaller::Initialize(folder);
        // Under a valid count such as 12, 5.log would be deleted. It stays because a refused count
        // ends Initialize before the clean-up.
        EXPECT_EQ(files(), (std::set<std::string>{"5.log"}));
        EXPECT_EQ(QALoggerInstaller::Logger(), nullptr);
        EXPECT_EQ(log.count(LogLevel::Warning, "The session count is not a positive number"), 1u);
    }
}

}  // namespace
