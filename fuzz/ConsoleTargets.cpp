// A developer console line: whatever it holds, the line runner ends within its step bound (a
// command's waits are yielded, not waited for here), never raises, and always answers something:
// a command's lines, "This command is not found" or the failure as an error line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/console/Commands.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/base/Log.h"
#include "platform/base/SystemInfo.h"
#include "platform/scene/DisplayMode.h"
#include "platform/scene/Screen.h"

namespace velmora::fuzz {

int ConsoleLineInput(const uint8_t* data, size_t size) {
    Quiet();
    platform::LogCapture quiet;
    // The display switches a line may set are put back after it.
    const platform::ScopedDisplayMode mode{platform::DisplayMode::current()};
    const platform::ScopedScreen screen{platform::Screen::current()};
    const int frameRate = platform::SystemInfo::targetFrameRate();
    std::string line(TextOf(data, size));
    if (line.size() > 512) line.resize(512);
    std::vector<std::string> out;
    const bool empty = line.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
    auto routine = ombrix::devtools::Commands::Execute(line, [&out](const std::string& text) { out.push_back(text); });
    int steps = 0;
    try {
        while (routine.MoveNext())
            if (++steps > 10000) std::abort();
    } catch (...) {
        std::abort();
    }
    platform::SystemInfo::setTargetFrameRate(frameRate);
    if (!empty && out.empty()) {
        // Only "set" with a sub-command it does not know, "clear" and "hide" may answer nothing.
        const auto first = line.find_first_not_of(" \t\r\n\f\v");
        const std::string word = line.substr(first, line.find_first_of(" \t\r\n\f\v", first) - first);
        std::string lower;
        for (const char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower != "set" && lower != "clear" && lower != "hide") std::abort();
    }
    return 0;
}

}  // namespace velmora::fuzz
