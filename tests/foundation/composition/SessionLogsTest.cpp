// The session logs in their folder: the last three sessions' logs kept, other files left alone,
// the session's own file appended to, and a session count that is not a number refused.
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

namespace {

namespace fs = std::filesystem;
using ombrix::installers::QALoggerInstaller;
using platform::LogLevel;

struct SessionLogs : ::testing::Test {
    // Other checkouts may run the same test at the same time.
    fs::path folder = fs::temp_directory_path() / ("velmora-logs-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());

    SessionLogs() {
        fs::remove_all(folder);
        QALoggerInstaller::Reset();
    }
    ~SessionLogs() override {
        QALoggerInstaller::Reset();
        platform::PlayerPrefs::DeleteKey(QALoggerInstaller::SessionCountKey);
        fs::remove_all(folder);
    }
    void write(const std::string& name, const std::string& text = "old\n") {
        fs::create_directories(folder);
        std::ofstream(folder / name) << text;
    }
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SessionLogs, SessionTwelveKeepsTheLogsOfTenToTwelveAndLeavesOtherFilesAlone) {
    for (const char* name : {"9.log", "10.log", "11.log", "12.log", "3.log"}) write(name);
    write("notes.txt");
    write("crash.log");
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, "12");
    QALoggerInstaller::Initialize(folder);
    EXPECT_EQ(files(), (std::set<std::string>{"10.log", "11.log", "12.log", "notes.txt", "crash.log"}));
    platform::Log::warning("session twelve goes on");
    QALoggerInstaller::Logger()->Dispose();
    EXPECT_EQ(read("12.log"), "old\n[warning] session twelve goes on\n");
}

TEST_F(SessionLogs, WithoutAFolderItIsMadeAndTheContainerBindsTheSessionLogger) {
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, "1");
    QALoggerInstaller::Initialize(folder);
    EXPECT_EQ(files(), (std::set<std::string>{"1.log"}));
    platform::DiContainer container;
    QALoggerInstaller().InstallBindings(container);
    EXPECT_EQ(container.resolve<ombrix::qa::SessionLogger>(), QALoggerInstaller::Logger());
}

TEST_F(SessionLogs, ASessionCountThatIsNoPositiveNumberDeletesNothingAndNamesNoFileAfterIt) {
    for (const char* text : {"../../12", "12.log", "0", ""}) {
        SCOPED_TRACE(text);
        QALoggerInstaller::Reset();
        write("5.log");
        platform::LogCapture log;
        platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, text);
        QALoggerInstaller::Initialize(folder);
        EXPECT_EQ(files(), (std::set<std::string>{"5.log"}));
        EXPECT_EQ(QALoggerInstaller::Logger(), nullptr);
        EXPECT_EQ(log.count(LogLevel::Warning, "The session count is not a positive number"), 1u);
    }
}

}  // namespace
