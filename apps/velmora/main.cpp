// The game: `velmora` opens the window on the map at the player's current level when a display
// is there and plays that level headless with the seeded player otherwise; `--level N` makes N
// the level the map offers, and a screenshot is drawn off-screen (see --help). The preferences are read
// from their file first and written back at the end; the session's log file is opened before
// the composition root is built, so the root binds it and it hears the boot. The game holds its
// data folder first: a second game on a folder that a running game holds says so and ends with
// its own status, before it reads or writes a file there.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/composition/CommandLine.h"
#include "apps/window/GameRunner.h"
#include "foundation/composition/ProjectInstallers.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/DataFolderLock.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using ombrix::installers::QALoggerInstaller;

// The console of a quiet run: warnings, errors and exceptions, in the log's own console form; the
// info lines reach the session's log file only.
class QuietConsole final : public platform::LogSink {
public:
    void write(platform::LogLevel level, std::string_view text) override {
        if (level < platform::LogLevel::Warning) return;
        const std::string_view name = platform::toString(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(text.size()),
                     text.data());
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Each line reaches a pipe as it is written: whoever watches a run (a test, a person's tail)
    // sees each level as it starts and ends, and a run that is killed has shown what it did.
    std::cout << std::unitbuf;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto line = velmora::app::CommandLine::Parse(arguments);
    // A request for the usage, or a line that is refused, is no session: it reads and writes no
    // file of the data folder (no preferences, no session count, no rotation of the logs).
    if (line.help || !line.error.empty()) return velmora::window::RunGame(line, std::cout, std::cerr);
    // The console shows the run's own lines, warnings and errors; the session's log file (opened
    // below) hears every line, and --verbose brings the info lines back to the console.
    static QuietConsole quiet;
    if (!line.verbose) {
        platform::Log::setConsoleEnabled(false);
        platform::Log::addSink(&quiet);
    }
    const auto folder = platform::files::persistentDataPath();
    auto hold = platform::files::DataFolderLock::Acquire(folder);
    using Outcome = platform::files::DataFolderLock::Outcome;
    if (hold.outcome == Outcome::InUse) {
        std::cerr << platform::files::DataFolderLock::InUseLine(folder) << std::endl;
        return velmora::app::DataFolderInUse;
    }
    // A folder that cannot be locked (a file system without locks) is still played; its writes
    // report their own failures.
    if (hold.outcome == Outcome::Failed)
        std::cerr << "the data folder " << folder.string() << " cannot be locked: " << hold.reason << std::endl;
    platform::PlayerPrefs::Open(platform::PlayerPrefs::DefaultFile());
    QALoggerInstaller::CountSession();
    QALoggerInstaller::Initialize();
    const int status = velmora::window::RunGame(line, std::cout, std::cerr);
    platform::PlayerPrefs::Save();
    QALoggerInstaller::Reset();
    platform::Log::removeSink(&quiet);
    return status;
}
