// The game: `velmora --level N` plays level N in a window when a display is there, headless
// with the seeded player otherwise, or draws a screenshot (see --help). The session's log file
// is opened before the composition root is built, so the root binds it and it hears the boot.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "foundation/composition/ProjectInstallers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdl/GameRunner.h"

namespace {

using ombrix::installers::QALoggerInstaller;

// The engine's persisted count of sessions, kept as text; one more for this start.
void CountSession() {
    const std::string counted = platform::PlayerPrefs::GetString(QALoggerInstaller::SessionCountKey, "0");
    int sessions = 0;
    const auto [end, error] = std::from_chars(counted.data(), counted.data() + counted.size(), sessions);
    if (error != std::errc() || end != counted.data() + counted.size() || sessions < 0) sessions = 0;
    platform::PlayerPrefs::SetString(QALoggerInstaller::SessionCountKey, std::to_string(sessions + 1));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CountSession();
    QALoggerInstaller::Initialize();
    const int status = platform::sdl::RunGame(velmora::app::CommandLine::Parse(arguments), std::cout, std::cerr);
    QALoggerInstaller::Reset();
    return status;
}
