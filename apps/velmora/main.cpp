// The game: `velmora` opens the window on the map at the player's current level when a display
// is there and plays that level headless with the seeded player otherwise; `--level N` makes N
// the level the map offers, and a screenshot is drawn off-screen (see --help). The preferences are read
// from their file first and written back at the end; the session's log file is opened before
// the composition root is built, so the root binds it and it hears the boot.
#include <iostream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "apps/window/GameRunner.h"
#include "foundation/composition/ProjectInstallers.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using ombrix::installers::QALoggerInstaller;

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
    platform::PlayerPrefs::Open(platform::PlayerPrefs::DefaultFile());
    QALoggerInstaller::CountSession();
    QALoggerInstaller::Initialize();
    const int status = velmora::window::RunGame(line, std::cout, std::cerr);
    platform::PlayerPrefs::Save();
    QALoggerInstaller::Reset();
    return status;
}
