#pragma once
// The game as the command line asks for it, with the SDL backend at hand: the window when it is
// asked for or a display is there, a screenshot drawn off-screen, else the headless run.
// Exit status as the headless run's; closing the window ends with 0, and a screenshot that
// cannot be drawn or written ends with 1 and the reason.
#include <chrono>
#include <iosfwd>

#include "app/composition/CommandLine.h"

namespace velmora::window {

// Whether the environment names a display to open a window on (X11 or Wayland).
bool HasDisplay();

// The options the window plays with: the game clock starts at the device's time `deviceNow`
// (unless the line's --utc-now sets it) and is kept in the data folder for the next run.
velmora::app::GameOptions WindowOptions(velmora::app::GameOptions options,
                                        std::chrono::system_clock::time_point deviceNow);

int RunGame(const velmora::app::CommandLine& line, std::ostream& out, std::ostream& err);

// The window's first size, in screen units; the player may resize it.
inline constexpr int windowWidth = 640;
inline constexpr int windowHeight = 800;

}  // namespace velmora::window
