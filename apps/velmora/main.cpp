// The game. Without a window so far: `velmora --headless --level N` plays level N with the
// seeded player and prints the result.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return velmora::app::Run(velmora::app::CommandLine::Parse(arguments), std::cout, std::cerr);
}
