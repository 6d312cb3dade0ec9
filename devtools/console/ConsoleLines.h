#pragma once
// Lines run as a developer types them into the console of the active scene: the console is
// shown (its hints are written), each line is submitted, and frames are stepped until the line's
// routine has ended or the frame bound has passed. Everything the console wrote comes back, a
// line each, in order; a line still running at the bound says so. The console is hidden again
// afterwards when it was hidden before.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ombrix::devtools {

inline constexpr int64_t ConsoleLineFrameBound = 1200;

// The console is a tester's tool: it opens in a development build or for a test user, and for
// nobody else (the window's key does nothing, the command line refuses its lines).
bool DeveloperConsoleOpens(bool testUser);
inline constexpr const char* ConsoleRefusedLine =
    "--console opens the developer console, which only a development build or a test user has";

std::vector<std::string> RunConsoleLines(const std::vector<std::string>& lines, const std::function<void()>& frame,
                                         int64_t frameBound = ConsoleLineFrameBound);

}  // namespace ombrix::devtools
