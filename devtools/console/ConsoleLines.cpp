#include "devtools/console/ConsoleLines.h"

#include "devtools/console/QConsole.h"
#include "platform/base/Settings.h"
#include "platform/scene/GameObject.h"

namespace ombrix::devtools {

bool DeveloperConsoleOpens(bool testUser) { return testUser || platform::Settings::developmentBuild(); }

std::vector<std::string> RunConsoleLines(const std::vector<std::string>& lines, const std::function<void()>& frame,
                                         int64_t frameBound) {
    std::vector<std::string> out;
    QConsole* console = QConsole::Instance();
    if (!console) {
        out.push_back("the scene has no console");
        return out;
    }
    platform::Connection heard = console->written.connect([&out](const std::string& line) { out.push_back(line); });
    const bool wasShown = console->gameObject().activeSelf();
    console->gameObject().setActive(true);
    for (const std::string& line : lines) {
        // A line after "hide" finds the console as a developer would: opened again.
        if (!console->gameObject().activeSelf()) console->gameObject().setActive(true);
        console->Submit(line);
        int64_t frames = 0;
        for (; console->running() && frames < frameBound; ++frames) {
            frame();
            // The scene (and its console with it) may end with the frame.
            if (QConsole::Instance() != console) return out;
        }
        if (console->running()) out.push_back(line + ": still running after " + std::to_string(frameBound) + " frames");
    }
    // Closed again as it was found, so that it covers nothing of the game played after the lines.
    console->gameObject().setActive(wasShown);
    return out;
}

}  // namespace ombrix::devtools
