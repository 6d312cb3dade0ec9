#pragma once
// The game's command line and the headless run it asks for:
//   velmora [--level N] [--seed S] [--window|--headless] [--screenshot FILE --frames F]
//           [--moves-log] [--max-frames F] [--assets DIR] [--player drag|moves] [--levels K]
//           [--pause-on-map] [--buy-when-short] [--play-on-rewarded] [--utc-now T] [--verbose]
//           [--window-size WxH]
// Without --level the map's level button offers the player's current level. The window (and the
// screenshot) are the SDL backend's; this library plays headless only.
// Exit status: 0 the level was played to an end (won or lost), 1 the level cannot be played,
// 2 a bad command line, 3 the frame bound came before the end, 4 the data folder is held by
// another running game (nothing is read or written then). --help (or -h) anywhere on the
// line prints the usage and exits 0.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "devtools/test_panel/CheatCommand.h"

namespace velmora::app {

struct CommandLine {
    GameOptions options;
    bool headless = false;
    bool window = false;
    // Draw this many frames off-screen and write the last one to the file as a PNG.
    std::filesystem::path screenshot;
    int64_t frames = 0;
    bool movesLog = false;
    // The log's info lines on standard error too, not only in the session's log file.
    bool verbose = false;
    // Play this many levels in a row from --level, or the player's current level, each in a fresh
    // game scene.
    int32_t levels = 1;
    // The line names the seeded player (--player) or a run of levels (--levels): the window then
    // plays that run as the headless game does, every frame drawn, instead of opening for a person.
    bool seededRun = false;
    // --window-size WxH: the window's first size in screen units; 0 by 0 opens it at its own.
    int windowWidth = 0;
    int windowHeight = 0;
    static constexpr int SmallestWindowSide = 120;
    static constexpr int LargestWindowSide = 8192;
    bool help = false;
    // --cheat Name[=value], in the order given: played on the level scene's test panel once the
    // level has started, unlocked with the password of the setting devtools.password.
    std::vector<ombrix::devtools::CheatCommand> cheats;
    std::string cheatPassword;
    // --console LINE, in the order given: run in the developer console after the cheats.
    std::vector<std::string> consoleLines;
    std::string error;  // empty when the line is good

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

enum ExitCode : int { PlayedToEnd = 0, CannotPlay = 1, BadCommandLine = 2, Unfinished = 3, DataFolderInUse = 4 };

// "YYYY-MM-DDTHH:MM:SSZ" (years 2000 to 2999) as UTC Unix seconds; false for anything else.
bool ParseUtcDateTime(std::string_view text, int64_t& unixSeconds);

// Whether the line asks for the window: --window, or neither --headless nor a screenshot when a
// display is there (hasDisplay).
bool WantsWindow(const CommandLine& line, bool hasDisplay);

// Runs the game headless as the command line says; the moves and the result go to out, errors
// to err. A line that asks for the window or a screenshot is refused here.
int Run(const CommandLine& line, std::ostream& out, std::ostream& err);

// The options of the line's seeded run: without --utc-now its game clock goes on from where the
// last run on the data folder left it.
GameOptions SeededRunOptions(const CommandLine& line);

// The line's seeded run on `game` (made with SeededRunOptions): its listeners are set, then
// `loadToMap` boots it to the map, and the levels are played as Run plays them, with the same
// lines and the same exit status. The window passes its own boot and draws the game's frames.
int PlayLevels(HeadlessGame& game, const CommandLine& line, std::ostream& out, std::ostream& err,
               const std::function<bool()>& loadToMap);

}  // namespace velmora::app
