#pragma once
// The game's command line and the headless run it asks for:
//   velmora --headless --level N [--seed S] [--moves-log] [--max-frames F] [--assets DIR]
// Exit status: 0 the level was played to an end (won or lost), 1 the level cannot be played,
// 2 a bad command line, 3 the frame bound came before the end. --help (or -h) anywhere on the
// line prints the usage and exits 0.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"

namespace velmora::app {

struct CommandLine {
    GameOptions options;
    bool headless = false;
    bool movesLog = false;
    bool help = false;
    std::string error;  // empty when the line is good

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

enum ExitCode : int { PlayedToEnd = 0, CannotPlay = 1, BadCommandLine = 2, Unfinished = 3 };

// Runs the game as the command line says; the moves and the result go to out, errors to err.
int Run(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace velmora::app
