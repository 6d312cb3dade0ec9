// The game: `velmora --level N` plays level N in a window when a display is there, headless
// with the seeded player otherwise, or draws a screenshot (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/sdl/GameRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return platform::sdl::RunGame(velmora::app::CommandLine::Parse(arguments), std::cout, std::cerr);
}
