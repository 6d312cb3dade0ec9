/*
 * Turns the program's arguments into a CommandLine and plays the run it describes with the seeded
 * player, writing what happens as lines of text. Parse neither prints nor exits: it leaves a help
 * mark or an error text in the result, and WantsWindow and Run act on those before anything else.
 * Run builds a HeadlessGame from SeededRunOptions and hands it to PlayLevels, which adds its
 * listeners, loads the map, runs cheats and console lines, then takes turns between PlayOne and
 * the way back to the map. The process-wide QuitRequest can end that sequence early, and the
 * returned number becomes the exit status.
 */
#include "app/composition/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "app/composition/GameClockRecord.h"
#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "devtools/console/ConsoleLines.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/base/DateTime.h"
#include "platform/base/QuitRequest.h"
#include "platform/base/Settings.h"
#include "platform/base/TimeSpan.h"
#include "platform/services/AnalyticsSdk.h"

namespace velmora::app {

namespace {

// Reads the whole of `text` as one decimal number of the target's type. The result counts only
// when true is returned: for "12ab" the value is already 12 when the check of the end refuses it,
// so callers must drop the target on false.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    // An empty piece is refused up front, which is how a size such as "800x" fails on its missing
    // height.
    if (text.empty()) return false;
    // from_chars skips no blanks, takes no leading plus sign and ignores the locale. A number too
    // large for the type comes back as an error instead of wrapping round.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both halves are needed: the error code catches text without a number and overflow, the end
    // pointer catches anything left behind the digits.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Checks the shape first, then the digits, then the calendar, and writes `unixSeconds` only when
// all three pass, so on false the caller's variable keeps its old value. The length test has to
// come first, because the fixed positions after it are read without further bounds checks.
bool ParseUtcDateTime(std::string_view text, int64_t& unixSeconds) {
    // Exactly "YYYY-MM-DDTHH:MM:SSZ".
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The fields sit at fixed offsets, with the separators checked above between them: year at 0,
    // month at 5, day at 8, hour at 11, minute at 14, second at 17.
    if (!ParseNumber(text.substr(0, 4), year) || !ParseNumber(text.substr(5, 2), month) ||
        !ParseNumber(text.substr(8, 2), day) || !ParseNumber(text.substr(11, 2), hour) ||
        !ParseNumber(text.substr(14, 2), minute) || !ParseNumber(text.substr(17, 2), second))
        return false;
    // The year bounds are those the --utc-now error text names, so the two must change together.
    // IsValid runs before the DateTime is built, so a day the month does not have ends here and
    // not in the constructor.
    if (year < 2000 || year > 2999 || !platform::DateTime::IsValid(year, month, day, hour, minute, second))
        return false;
    // The kind is given as Utc because the text ends in Z; the machine's time zone has no part in
    // the result.
    const platform::DateTime utc(year, month, day, hour, minute, second, platform::DateTimeKind::Utc);
    // Ticks since the epoch divided by the ticks of one second. The text carries no fraction of a
    // second, so the division drops nothing.
    unixSeconds = (utc.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
    return true;
}

// One string literal, so the pointer stays valid for the whole program and nobody frees it. It
// ends without a line break, which the callers add. Parse does not read this text: a new option
// has to be added in both places.
const char* CommandLine::Usage() {
    return "usage: velmora [--level N] [--seed S] [--window|--headless] [--screenshot FILE --frames F]\n"
           "               [--moves-log] [--verbose] [--max-frames F] [--assets DIR] [--player drag|moves] [--levels "
           "K]\n"
           "               [--window-size WxH]\n"
           "               [--pause-on-map] [--play-on-rewarded] [--utc-now YYYY-MM-DDTHH:MM:SSZ]\n"
           "               [--claim-shop-reward] [--buy-offer] [--claim-offer-step]\n"
           "               [--cheat NAME[=VALUE]]... [--console LINE]...\n"
           "  with no option the window opens on the map at the player's current level when a display\n"
           "  is there; without one the seeded player plays that level headless\n"
           "  --window        play in a window with the mouse (the default when a display is there)\n"
           "  --headless      the seeded player plays without a window (the default without a display)\n"
           "  --screenshot FILE  the seeded player plays --frames frames drawn off-screen, and the\n"
           "                  last one is written to FILE as a PNG (no display needed)\n"
           "  --frames F      the frames a screenshot draws, from 1\n"
           "  --level N       the level to play, from 1 (it becomes the player's current level);\n"
           "                  without it the player's current level, as the map's level button offers it\n"
           "  --seed S        the seed of the board and the player: a whole number from\n"
           "                  -9223372036854775808 to 9223372036854775807 (default 1); every seed plays\n"
           "  --moves-log     print each drag as it begins and each power-up made, set off or mixed\n"
           "  --verbose       the log's info lines on standard error too; without it the console shows\n"
           "                  the game's own lines, its warnings and errors, and the info lines go\n"
           "                  only to the session's log file\n"
           "  --max-frames F  stop after F frames of 20 ms, from 1 (default 30000)\n"
           "  --window-size WxH  the window's first size (default 640x800), each side from 120 to 8192\n"
           "  --assets DIR    the assets folder to play from\n"
           "  --player P      the seeded player: drag (the default) drags any cell to any neighbour,\n"
           "                  moves plays the offered swap the board rates best (a mix, then a power-up\n"
           "                  made or set off, then the larger match); a retried level is a new game, and\n"
           "                  from a level's third attempt it chooses its held pre-level power-ups and\n"
           "                  uses its boosters; before the level button it taps the win streak's map\n"
           "                  button when rewards are due (\"win streak claim: step N\")\n"
           "  --levels K      play K levels in a row from --level (default 1), each in a new\n"
           "                  game scene reached from the map as a player reaches it: a won level\n"
           "                  goes on to the next, a lost one is played again; out of lives the player\n"
           "                  buys the life shop's refill when the coins cover it, else watches its\n"
           "                  rewarded ad for a life, else the game clock moves on to the next life\n"
           "                  (\"waiting N s for a life\"); without --level the run starts at the player's\n"
           "                  current level; the run names light, hard and super-hard levels\n"
           "                  in the window, --player or --levels plays the seeded run as headless\n"
           "                  (the same lines and exit status) with every frame drawn as fast as it\n"
           "                  goes; closing the window ends the run once the level in play has ended\n"
           "  --pause-on-map  headless: each time the map's steps have ended, the game goes to the\n"
           "                  background and comes back (the application's pause and resume), as a\n"
           "                  minimized window does\n"
           "  --buy-when-short headless: a player short of coins at a play-on buys the store's first\n"
           "                  package and pays the play-on (the store answers as store.purchases\n"
           "                  scripts it); each step in the store is a line \"store: ...\"\n"
           "  --play-on-rewarded  headless: a lost level's play-on bar is answered by its rewarded\n"
           "                  road, two watched videos for 5 moves (with ads.rewarded = watch)\n"
           "  --utc-now T     headless: the game clock starts at T, a UTC date and time such as\n"
           "                  2027-01-06T12:00:00Z (default 2026-01-01T00:00:00Z), and advances with the\n"
           "                  frames; the run keeps to it, so the weekly features play the chosen day\n"
           "                  the same on every run\n"
           "  --watch-campaign  headless: the rewarded campaign's popup is answered by watching its video\n"
           "                  (with ads.rewarded = watch); each grant is a line \"campaign: ...\"\n"
           "  --buy-offer     headless: the offer popup the map opens is answered by its first Buy\n"
           "                  (through the recorded store) and the offer's purchase-complete popup by\n"
           "                  Claim, whose package flies into the counters\n"
           "  --claim-shop-reward  headless: back on the map after each level the player opens the\n"
           "                  store page and taps the daily rewards row's free step when it is the\n"
           "                  step to claim (the row shows from the level of its walk-through); each\n"
           "                  attempt is a line \"shop rewards: ...\"\n"
           "  --claim-offer-step  headless: the enchanted path popup the map opens has its current\n"
           "                  free step claimed first, once per opening; each claim is a line\n"
           "                  \"offer: enchanted path step claimed, progress <p>\"\n"
           "  --cheat NAME[=VALUE]  headless, repeatable: once the level has started, the test panel\n"
           "                  is unlocked as a tester unlocks it (its press sequence, then the password\n"
           "                  of $VELMORA_DEVTOOLS_PASSWORD, without which --cheat is refused), VALUE is\n"
           "                  typed into the cheat's field and the cheat is used; a line \"cheat: ...\"\n"
           "                  each. The unlock makes the player a test user. NAME is one of the panel's\n"
           "                  controls (GameWin, SetRemainingMoves, SetCoin, CompleteXLevels,\n"
           "                  SetDailyRewardIndex, PiggyBankSetStep, X10Set, ... docs/testers.md lists\n"
           "                  them all); an unknown name, or a value for a control without a field, is\n"
           "                  refused. A cheat that quits the game (DeleteNakamaAllData, once the\n"
           "                  server has deleted the account) ends the run with \"the game quit: a\n"
           "                  cheat asked it to\" and status 0\n"
           "  --console LINE  headless, repeatable: once the level has started (after the cheats),\n"
           "                  LINE is typed into the developer console and run; everything the\n"
           "                  console writes is a line \"console: ...\" (\"help\" lists the commands;\n"
           "                  \"pools N\" sets the pool monitor's threshold, kept for test users only);\n"
           "                  the console is a development build's or a test user's: for anyone\n"
           "                  else the line is refused (status 2)\n"
           "  --help, -h      print this text and exit 0, whatever else the line holds\n"
           "in the window (without --player or --levels): the game opens on the map; its level button,\n"
           "then Play on the level's popup, starts the level; drag a chip onto a neighbour to swap them,\n"
           "F2 opens the developer popup, closing the window ends the game (Escape closes nothing)\n"
           "headless, each popup the map opens is closed by the player and named on a line\n"
           "\"map popup: <name> (<source>)\", the source being the map's step that opened it\n"
           "(an endless-treasure chain popup has its current free step claimed first, once per\n"
           "opening: \"endless treasure: step <n> claimed\")\n"
           "the player's progress, settings and preferences are kept in the data folder: $VELMORA_DATA\n"
           "when it is set, else $XDG_DATA_HOME/velmora, else $HOME/.local/share/velmora; one game at a\n"
           "time plays on a data folder: a second start (window or headless) on a folder a running game\n"
           "holds says \"the data folder <path> is in use by another running game\" and ends with status 4,\n"
           "touching nothing there (the hold is a lock on the folder's file velmora.lock that the system\n"
           "lets go when the game ends, however it ends)\n"
           "exit status: 0 won or lost, 1 the level cannot be played, 2 a bad command line,\n"
           "3 the frame bound came before the end, 4 the data folder is in use by another running game";
}

// Reads the arguments in two passes, help first and then the options, and checks how the options
// go together at the end. The first error stops the reading and is the one reported; the other
// fields are then only partly filled, so a caller must look at `help` and `error` before using
// them.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Set before the options are read, so that --assets can replace it.
    line.options.assets = platform::assetRoot();
    // Asking for help wins wherever it stands: the rest of the line is not read, so its order
    // cannot change the answer.
    for (const std::string& argument : arguments) {
        // This pass does not know which arguments are values, so "--console --help" also asks for
        // help.
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            return line;
        }
    }
    // Kept apart from the level's value, since giving --level with the player's current level is
    // still a choice: it turns off `atCurrentLevel` and turns on the check of the last level
    // number.
    bool levelGiven = false;
    // The index is moved by `value` as well as by the loop, which is why this is not a range loop.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The value of an option that takes one; empty with the error set when it is missing.
        const auto value = [&]() -> std::string {
            // An empty string alone does not mean a missing value, because an empty argument can
            // be given on purpose. Callers therefore test `line.error` after the call, not the
            // text.
            if (i + 1 >= arguments.size()) {
                line.error = argument + " needs a value";
                return {};
            }
            // Steps onto the value, so the loop's own increment then passes it. The value is taken
            // as it stands even when it begins with a dash, which is what lets "--seed -5"
            // through.
            return arguments[++i];
        };
        // Reads a number option into `target` and sets the error when it does not fit. The type of
        // the target decides the largest number accepted: a count too big for 32 bits fails in the
        // parse for --levels but not for --max-frames.
        const auto number = [&](auto& target, auto least) {
            const std::string text = value();
            // Leaves the "needs a value" text in place; going on would replace it with a complaint
            // about an empty number.
            if (!line.error.empty()) return;
            // The bound is compared only after a good parse. For "--frames 0" the parse succeeds,
            // 0 is below 1, and the error is set.
            if (!ParseNumber(text, target) || target < least)
                line.error =
                    argument + " takes a whole number of at least " + std::to_string(least) + ", not \"" + text + "\"";
        };
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--window") {
            line.window = true;
        } else if (argument == "--screenshot") {
            line.screenshot = value();
            // Catches an empty argument, which `value` accepts. An empty `screenshot` means
            // further down that none was asked for, so it must not pass as a file name.
            if (line.error.empty() && line.screenshot.empty()) line.error = "--screenshot needs a file name";
        } else if (argument == "--frames") {
            // A least value of 1 leaves 0 free to mean that --frames was not given, which the
            // checks after the loop rely on.
            number(line.frames, int64_t{1});
        } else if (argument == "--pause-on-map") {
            line.options.pauseOnMap = true;
        } else if (argument == "--buy-when-short") {
            line.options.buyWhenShortOfCoins = true;
        } else if (argument == "--play-on-rewarded") {
            line.options.playOnRewarded = true;
        } else if (argument == "--utc-now") {
            const std::string text = value();
            // Returns at once so that the more exact "needs a value" message is not overwritten by
            // the one about the date's form.
            if (!line.error.empty()) return line;
            // Parsed into a local first, so the option stays unset when the text is refused.
            // SeededRunOptions takes an unset option as leave to use the recorded clock.
            int64_t seconds = 0;
            if (!ParseUtcDateTime(text, seconds))
                line.error =
                    "--utc-now takes a UTC date and time YYYY-MM-DDTHH:MM:SSZ from 2000 to 2999, not \"" + text + "\"";
            else
                line.options.utcNowUnixSeconds = seconds;
        } else if (argument == "--claim-shop-reward") {
            line.options.claimShopReward = true;
        } else if (argument == "--claim-offer-step") {
            line.options.claimOfferStep = true;
        } else if (argument == "--buy-offer") {
            line.options.buyOffer = true;
        } else if (argument == "--cheat") {
            const std::string text = value();
            if (!line.error.empty()) return line;
            // The cheat's own parser writes the reason of a refusal into `line.error`, which the
            // check at the loop's end picks up. Accepted cheats keep their order on the line, and
            // they are run in that order within each scene.
            if (auto cheat = ombrix::devtools::CheatCommand::Parse(text, line.error)) line.cheats.push_back(*cheat);
        } else if (argument == "--console") {
            const std::string text = value();
            if (!line.error.empty()) return line;
            // The text is stored without a check of its own: whether the console opens at all can
            // be told only once the saved progress is loaded, in PlayLevels.
            line.consoleLines.push_back(text);
        } else if (argument == "--watch-campaign") {
            line.options.watchCampaign = true;
        } else if (argument == "--moves-log") {
            line.movesLog = true;
        } else if (argument == "--verbose") {
            line.verbose = true;
        } else if (argument == "--level") {
            number(line.options.level, int32_t{1});
            levelGiven = true;
        } else if (argument == "--seed") {
            // The least value is the type's own minimum, so the comparison can never fail and
            // every 64-bit number is a seed; only text that is no such number is refused.
            number(line.options.seed, std::numeric_limits<int64_t>::min());
        } else if (argument == "--levels") {
            number(line.levels, int32_t{1});
            // Marks the run as a seeded one even for a count of 1, just as --player does.
            // WantsWindow does not look at this mark, so the option alone does not choose headless
            // play.
            line.seededRun = true;
        } else if (argument == "--window-size") {
            const std::string text = value();
            if (!line.error.empty()) return line;
            // Splits at the first 'x'. "800x600" gives 3, so the width is "800" and the height
            // begins at 4 with "600"; in "800x600x2" the height would be "600x2", which
            // ParseNumber refuses.
            const size_t by = text.find('x');
            // The order matters: the separator is tested before the pieces are cut at it, and both
            // sides are parsed before they are compared with the bounds. An 'x' at the very end
            // leaves an empty height, not a cut beyond the text.
            if (by == std::string::npos || !ParseNumber(std::string_view(text).substr(0, by), line.windowWidth) ||
                !ParseNumber(std::string_view(text).substr(by + 1), line.windowHeight) ||
                line.windowWidth < SmallestWindowSide || line.windowHeight < SmallestWindowSide ||
                line.windowWidth > LargestWindowSide || line.windowHeight > LargestWindowSide)
                line.error = "--window-size takes WIDTHxHEIGHT, each from " + std::to_string(SmallestWindowSide) +
                             " to " + std::to_string(LargestWindowSide) + ", not \"" + text + "\"";
        } else if (argument == "--max-frames") {
            number(line.options.maxFrames, int64_t{1});
        } else if (argument == "--assets") {
            line.options.assets = value();
        } else if (argument == "--player") {
            const std::string kind = value();
            if (!line.error.empty()) return line;
            line.seededRun = true;
            // Compared with the names ToString gives, so the option accepts the same words that
            // the "level ..., player ..." line of a run prints.
            if (kind == ToString(devtools::PlayerKind::Drag))
                line.options.player = devtools::PlayerKind::Drag;
            else if (kind == ToString(devtools::PlayerKind::Moves))
                line.options.player = devtools::PlayerKind::Moves;
            else
                line.error = "--player takes drag or moves, not \"" + kind + "\"";
        } else {
            line.error = "unknown argument \"" + argument + "\"";
        }
        // The one exit for branches that set an error without returning themselves, `number` among
        // them. Without it a later option could overwrite the first error.
        if (!line.error.empty()) return line;
    }
    // Without a level the map's level button offers the player's current level.
    line.options.atCurrentLevel = !levelGiven;
    // Rules between options wait until here, so their order on the line does not matter; only the
    // first broken one is reported. The password is fetched inside its condition, hence only when
    // there are cheats, and an empty one is an error. The last rule subtracts instead of adding to
    // avoid overflow: for 2 levels the highest start is 2147483646, whose successor is still a
    // valid number. Without --level the start is not known yet, so that rule is not applied.
    if (line.window && line.headless)
        line.error = "--window and --headless exclude each other";
    else if (!line.screenshot.empty() && line.frames == 0)
        line.error = "--screenshot needs --frames";
    else if (line.screenshot.empty() && line.frames != 0)
        line.error = "--frames goes with --screenshot";
    else if (!line.cheats.empty() && (line.window || !line.screenshot.empty()))
        line.error = "--cheat is played headless";
    else if (!line.consoleLines.empty() && (line.window || !line.screenshot.empty()))
        line.error = "--console is played headless";
    else if (!line.cheats.empty() && (line.cheatPassword = platform::Settings::getOr("devtools.password", "")).empty())
        line.error = "--cheat needs the test panel's password in VELMORA_DEVTOOLS_PASSWORD";
    else if (line.windowWidth > 0 && (line.headless || !line.screenshot.empty()))
        line.error = "--window-size goes with the window";
    else if (line.levels > 1 && !line.screenshot.empty())
        line.error = "--levels goes with the window or --headless, not a screenshot";
    else if (levelGiven && line.levels > 1 &&
             line.options.level > std::numeric_limits<int32_t>::max() - (line.levels - 1))
        line.error = "--levels goes past the last level number";
    return line;
}

// Help, errors and screenshots come first, so those lines get no window even with --window. After
// that --window wins without asking for a display, --headless refuses one, and with neither the
// display decides.
bool WantsWindow(const CommandLine& line, bool hasDisplay) {
    if (line.help || !line.error.empty() || !line.screenshot.empty()) return false;
    return line.window || (!line.headless && hasDisplay);
}

namespace {

// One level of the run, played by the seeded player and written out.
int PlayOne(HeadlessGame& game, const CommandLine& line, int32_t level, std::ostream& out, GameResult& result) {
    // Written before play starts, so a log of moves stands under the level, seed and player it
    // belongs to.
    out << "level " << level << ", seed " << line.options.seed << ", player " << ToString(line.options.player) << '\n';
    // The callbacks write straight to `out` as the game reports each move and power-up, so with
    // --moves-log those lines stand above the result. They hold references to locals of this call
    // and serve only this Play.
    result = game.Play(
        [&](const devtools::PlayerMove& move) {
            if (line.movesLog) out << move.ToString() << '\n';
        },
        [&](const PowerUpEvent& event) {
            if (line.movesLog) out << event.ToString() << '\n';
        });

    out << "result: " << ToString(result.outcome);
    if (result.outcome == GameOutcome::Unfinished)
        out << " (the board had not ended after " << result.frames << " frames)";
    out << '\n';
    out << "moves used: " << result.movesUsed;
    // The limit is printed only when the level's record has one. With 12 moves used, a limit of 20
    // and 14 recorded drags the line reads "moves used: 12 of 20 (14 drags)"; the used moves and
    // the drags are separate counts.
    if (const auto limit = game.record()->GetMoves()) out << " of " << *limit;
    out << " (" << result.moves.size() << " drags)\n";
    for (const auto& goal : result.goals) {
        out << "goal " << goal.key << ": " << goal.remaining << " remaining\n";
    }
    for (const auto& used : result.boosters) out << used << '\n';
    for (const auto& step : game.storeLines()) out << step << '\n';
    if (!result.endList.empty()) out << "game loop: the " << result.endList << " list ran\n";
    // A won level is not over yet: its show has to run until the board has gone, and the granted
    // coins are known only from what the show returns.
    if (result.outcome == GameOutcome::Won) {
        const auto show = game.PlayWinShow(line.options.maxFrames, [&](const PowerUpEvent& event) {
            if (line.movesLog) out << event.ToString() << '\n';
        });
        if (!show) {
            out << "win show: the board had not gone after " << line.options.maxFrames << " frames\n";
            // The status says unfinished although `result.outcome` stays Won. PlayLevels tells the
            // two apart: it keeps the status but still takes the win back to the map.
            return Unfinished;
        }
        out << "win show: " << show->powerUpsSetOff << " power-ups set off, the board hid and went after "
            << show->frames << " frames\n";
        out << "coins granted: " << show->coins << '\n';
    }
    // A lost level counts as played to its end, so it gives the same status as a won one.
    return result.outcome == GameOutcome::Unfinished ? Unfinished : PlayedToEnd;
}

// The analytics events of the offer and banner popups so far, one line each with its text pairs
// in their order: "offer analytics: popup_open item_id=... popup_source=... ...".
void WriteOfferAnalytics(const platform::services::RecordedAnalyticsSdk& sdk, std::ostream& out) {
    // The popups whose events are worth a line; events of other popups are passed over. The names
    // must match the recorded `popup_name` values exactly, case included.
    static const std::set<std::string> popupNames = {"BuyOneGetTwo",  "ChooseOne",   "EnchantedPath", "Growing",
                                                     "PickOneBuyAll", "Traditional", "BannerPacks"};
    for (const auto& call : sdk.record().calls("logEvent")) {
        const auto name = call.value("name", std::string());
        // The name is tested first, and an event without parameters is dropped, since nothing
        // could tell which popup it belongs to.
        if ((name != "popup_open" && name != "popup_click") || !call.contains("parameters")) continue;
        std::string pairs;
        bool offer = false;
        for (const auto& parameter : call["parameters"]) {
            // Only text values are listed; a parameter recorded as a number is left out of the
            // line.
            if (!parameter.contains("value") || !parameter["value"].is_string()) continue;
            const auto key = parameter.value("name", std::string());
            const auto value = parameter["value"].get<std::string>();
            // The pairs are gathered for every candidate event and the decision is kept for the
            // end, because `popup_name` may come after other parameters. An event with popup_name
            // Growing and popup_source map is written as "offer analytics: popup_open
            // popup_name=Growing popup_source=map".
            if (key == "popup_name" && popupNames.count(value)) offer = true;
            pairs += " " + key + "=" + value;
        }
        if (offer) out << "offer analytics: " << name << pairs << '\n';
    }
}

// The end of the content: the level after the last shipped one is not offered.
std::string ShippedLevelsDoneLine(int32_t level) {
    // `level` is the first one that is not offered: for 51 the line names 50 as the last level and
    // 51 as the missing one.
    return "the shipped levels are done: level " + std::to_string(level - 1) +
           " was the last, and the map's Play offers no level " + std::to_string(level);
}

}  // namespace

// Handles the lines that play nothing, then plays. Help goes to `out` with the status of success;
// errors go to `err` with the usage text after them.
int Run(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.help) {
        out << CommandLine::Usage() << '\n';
        return PlayedToEnd;
    }
    if (!line.error.empty()) {
        err << "velmora: " << line.error << '\n' << CommandLine::Usage() << '\n';
        return BadCommandLine;
    }
    // This entry draws nothing, so a line that asks for a window or a picture is refused here even
    // though Parse accepted it.
    if (line.window || !line.screenshot.empty()) {
        err << "velmora: this build has no window; run with --headless\n" << CommandLine::Usage() << '\n';
        return BadCommandLine;
    }

    // A quit asked for by an earlier run of this process is not this run's.
    platform::QuitRequest::Clear();
    // Built after the clear above, so a quit asked for while the game is being made or loaded is
    // kept and still ends the run.
    HeadlessGame game(SeededRunOptions(line));
    return PlayLevels(game, line, out, err, [&game] { return game.LoadToMap(); });
}

// Returns a changed copy; the parsed line itself stays as it was read.
GameOptions SeededRunOptions(const CommandLine& line) {
    GameOptions options = line.options;
    // The clock goes on from where the last run on this data folder left it (never before its
    // default start), unless the line sets it.
    if (!options.utcNowUnixSeconds) {
        // The later of the two times is taken, so a record older than the default start cannot set
        // the clock before it; without a record the default is used for both.
        options.clockStartUnixSeconds = std::max(
            GameComposition::DefaultUtcNowUnixSeconds,
            GameClockRecord::Read(GameClockRecord::DefaultFile()).value_or(GameComposition::DefaultUtcNowUnixSeconds));
        // Set only on this road: a run started at a chosen time does not ask for the record to be
        // kept, so trying out a date does not move the clock of later ordinary runs.
        options.keepClockRecord = true;
    }
    return options;
}

// Plays the whole run on a game that is built but not loaded. `loadToMap` lets the caller choose
// how the map is reached; returning false means the level cannot be played. The line must have
// passed Parse without error. The returns before the loop skip the closing analytics and scene
// lines, while leaving the loop by break still writes them.
int PlayLevels(HeadlessGame& game, const CommandLine& line, std::ostream& out, std::ostream& err,
               const std::function<bool()>& loadToMap) {
    // The listeners are added before the map loads, because its first steps may already open
    // popups. They hold `out` by reference and are not taken off at the end, so `out` has to
    // outlive any further use of the game.
    game.OnMapPopup([&out](const devtools::MapPopup& popup) { out << popup.Line() << '\n'; });
    game.OnMapPlacement([&out](const devtools::MapPlacement& placed) { out << placed.Line() << '\n'; });
    game.OnWinStreakClaim([&out](int32_t step) { out << "win streak claim: step " << step << '\n'; });
    game.OnEndlessTreasureClaim(
        [&out](int32_t step) { out << "endless treasure: step " << step << " claimed" << '\n'; });
    game.OnBattlePassClaim([&out](int32_t row) { out << "battle pass claim: row " << row << '\n'; });
    game.OnTournamentResult([&out](const std::string& result) { out << result << '\n'; });
    game.OnCampaignGrant([&out](const std::string& grant) { out << grant << '\n'; });
    game.OnOfferPurchase([&out](const std::string& bought) { out << bought << '\n'; });
    game.OnOfferStepClaim([&out](const std::string& claimed) { out << claimed << '\n'; });
    game.OnProfileName([&out](const std::string& name) { out << "profile name: " << name << '\n'; });
    game.OnPowerUpChosen([&out](const std::string& chosen) { out << chosen << '\n'; });
    game.OnLivesRefilled([&out](const std::string& refilled) { out << refilled << '\n'; });
    // The cheats are the tester's, each in the scene it acts in: the map's before the level is
    // entered (the map settles again after them), the level's before the seeded player's first move.
    using ombrix::devtools::CheatScene;
    // Runs the cheats of one scene in the order of the line. The result is true as soon as one
    // belonged to the scene, even if the panel was missing and only that was written.
    const auto runCheats = [&](CheatScene scene, const char* where) {
        bool ran = false;
        for (const auto& cheat : line.cheats) {
            if (ombrix::devtools::SceneOf(cheat.name) != scene) continue;
            // Asked for again for each cheat rather than kept, so each one uses the panel that
            // exists at that moment.
            auto* panel = ombrix::devtools::TestPopupManager::Instance();
            out << (panel ? ombrix::devtools::RunCheat(*panel, cheat, line.cheatPassword)
                          : "cheat: " + cheat.name + ": the " + where + " scene has no test panel")
                << '\n';
            ran = true;
        }
        return ran;
    };
    // Needed before the cheats run, to know whether the map must settle first; `ranMapCheats`
    // takes over afterwards.
    const bool mapCheats = std::any_of(line.cheats.begin(), line.cheats.end(), [](const auto& cheat) {
        return ombrix::devtools::SceneOf(cheat.name) == CheatScene::Map;
    });
    // Reads the level and the error when it is called, not here, so it reports the latest failure.
    const auto cannotPlay = [&] {
        err << "velmora: level " << game.level() << ": " << game.error() << '\n';
        return CannotPlay;
    };
    if (!loadToMap()) return cannotPlay();
    // The console is refused before anything is played: whether the player is a test user is
    // known once the saved progress is loaded.
    if (!line.consoleLines.empty()) {
        // The data model may be absent from the container; the player then counts as no test user,
        // and the model is not touched.
        const auto core = game.composition().root->Project().tryResolve<ombrix::data::CoreDataModel>();
        if (!ombrix::devtools::DeveloperConsoleOpens(core && core->isTestUser())) {
            err << "velmora: " << ombrix::devtools::ConsoleRefusedLine << '\n' << CommandLine::Usage() << '\n';
            return BadCommandLine;
        }
    }
    // Map cheats need a map whose opening steps have ended. Without such cheats EnterLevel follows
    // directly.
    if (mapCheats && !game.SettleMap(line.options.maxFrames)) return cannotPlay();
    if (game.PastTheShippedLevels(game.level())) {
        out << ShippedLevelsDoneLine(game.level()) << '\n';
        return PlayedToEnd;
    }
    // A player without lives waits for the next one: the run says when it comes.
    const auto refill = game.LivesRefillLine();
    if (refill) out << *refill << '\n';
    // Having a refill line does not end the run by itself: it does so only with no lives left.
    // This holds for the first level alone; before later levels the loop below buys, watches or
    // waits for a life.
    if (game.Inventory().lives <= 0 && refill) {
        out << "no lives left: the run ends before level " << game.level() << '\n';
        return PlayedToEnd;
    }
    // The result guards both the wait and the second settling below. The wait ends when no cheat
    // task is left, when a quit is asked for, or after the frame bound, whichever comes first.
    const bool ranMapCheats = runCheats(CheatScene::Map, "map");
    // A cheat may end the game once its server call is answered (the account's deletion): the
    // run waits for the cheats' answers and stops there, as the window closes.
    for (int64_t frame = 0; ranMapCheats && frame < line.options.maxFrames && !platform::QuitRequest::Requested() &&
                            ombrix::devtools::TestPopupManager::RunningCheatTasks() > 0;
         ++frame)
        game.composition().Frame();
    // Must stand before EnterLevel, so that a game asked to quit does not start a level.
    if (platform::QuitRequest::Requested()) {
        out << "the game quit: a cheat asked it to\n";
        return PlayedToEnd;
    }
    // The settling is skipped when no map cheat ran, and EnterLevel is reached only if the
    // settling succeeded. From here on the first level is in play.
    if ((ranMapCheats && !game.SettleMap(line.options.maxFrames)) || !game.EnterLevel()) return cannotPlay();
    // Comes after EnterLevel because these cheats act on the level's own scene, and before the
    // console lines, as the usage text promises.
    runCheats(CheatScene::Level, "level");
    if (!line.consoleLines.empty())
        for (const auto& written :
             ombrix::devtools::RunConsoleLines(line.consoleLines, [&game] { game.composition().Frame(); }))
            out << "console: " << written << '\n';
    // Once set to Unfinished it stays so: a later level played to its end does not turn the status
    // back.
    int code = PlayedToEnd;
    // A run of several levels goes on from a won level to the next and retries a lost one while
    // lives last; each play ends with its line and the inventory after it.
    int32_t level = game.level();
    // Counts plays, not levels won. With --levels 3 from level 5, a win, a loss and a win play 5,
    // 6 and 6 again.
    for (int32_t played = 0; played < line.levels; ++played) {
        // The first level was entered above; only the later ones have to be reached from the map.
        if (played > 0) {
            // The game asked to end (the window was closed): the run ends between two levels.
            if (platform::QuitRequest::Requested()) {
                // Leaves the loop instead of returning, so the closing lines are still written and
                // the status of the levels already played is kept.
                out << "the game quit: the run ends before level " << level << '\n';
                break;
            }
            if (game.PastTheShippedLevels(level)) {
                out << ShippedLevelsDoneLine(level) << '\n';
                break;
            }
            // Out of lives the patient player buys the refill in the life shop when the coins
            // cover it, else watches the shop's rewarded ad for a life (the map's road does
            // both), else waits for the next life on the game clock.
            if (game.Inventory().lives <= 0 && !game.CoinsCoverLifeRefill() && !game.RewardedLifeOffered()) {
                // Gives the line to print once a life has come, or nothing when none came within
                // the frame bound, which ends the run without making it a failure.
                if (const auto waited = game.WaitForLife(line.options.maxFrames)) {
                    out << *waited << '\n';
                } else {
                    if (const auto wait = game.LivesRefillLine()) out << *wait << '\n';
                    out << "no lives left: the run ends before level " << level << '\n';
                    break;
                }
            }
            // Takes the level from this loop's own count, so a lost level is asked for again with
            // the same number.
            if (!game.PlayNextLevel(level, line.options.maxFrames)) {
                err << "velmora: level " << level << ": " << game.error() << '\n';
                return CannotPlay;
            }
        }
        // A fresh result for each play, so nothing of the level before shows up in this one's
        // lines.
        GameResult result;
        if (PlayOne(game, line, level, out, result) == Unfinished) code = Unfinished;
        // A level played to its end goes back to the map, whose steps after a level take its
        // rewards and its progress in: a run that stopped in the game scene would not save them.
        if (line.levels == 1 && result.outcome == GameOutcome::Unfinished) continue;
        // Reached for won and lost levels, and in a run of several levels for an unfinished one
        // too, since the next play starts from the map.
        if (!game.ReturnToMap(line.options.maxFrames)) {
            err << "velmora: level " << level << ": " << game.error() << '\n';
            return CannotPlay;
        }
        // Back on the map after a win the player spends its stars on the room.
        if (result.outcome == GameOutcome::Won) game.Decorate(line.options.maxFrames);
        if (line.options.claimShopReward) out << game.ClaimShopReward(line.options.maxFrames) << '\n';
        // Looked up after the return to the map and again for each level; it may be missing, so
        // each use below tests it.
        const auto daily =
            game.composition().root->Project().tryResolve<ombrix::features::liveevents::DailyEventManager>();
        // A run of one level has already had its result lines from PlayOne, so it adds only the
        // daily event's status and leaves out the summary below.
        if (line.levels == 1) {
            if (daily) out << ombrix::features::liveevents::DailyEventStatusLine(*daily) << '\n';
            continue;
        }
        // The inventory as the map shows it once the level's rewards have flown in.
        const InventoryCounts inventory = game.Inventory();
        // The one-line summary of a play, for example "level 5: won, 12 moves used; inventory:
        // coins 900, stars 2, lives 5", with the outcome word coming from ToString.
        out << "level " << level << ": " << ToString(result.outcome) << ", " << result.movesUsed
            << " moves used; inventory: coins " << inventory.coins << ", stars " << inventory.stars << ", lives "
            << inventory.lives << '\n';
        if (const auto kind = game.LevelKindLine()) out << *kind << '\n';
        out << game.LevelFeaturesLine() << '\n';
        if (result.outcome == GameOutcome::Won)
            if (const std::string piggy = game.PiggyBankLine(); !piggy.empty()) out << piggy << '\n';
        // Some of these features answer with an optional and others with a text that is empty when
        // there is nothing to say; both forms print no line in that case.
        if (const auto streak = game.WinStreakLine()) out << *streak << '\n';
        if (const auto removeAds = game.RemoveAdsCampaignLine(); !removeAds.empty()) out << removeAds << '\n';
        if (daily) out << ombrix::features::liveevents::DailyEventStatusLine(*daily) << '\n';
        if (const auto oneDay = game.OneDayStatusLine(); !oneDay.empty()) out << oneDay << '\n';
        // Unlike the status lines around it, this one takes a frame bound. It stands after the
        // one-day status, which therefore shows the state before the visit.
        if (const auto board = game.VisitOneDayBoard(line.options.maxFrames)) out << *board << '\n';
        if (const auto challenge = game.ChallengeLine(); !challenge.empty()) out << challenge << '\n';
        for (const auto& tournament : game.TournamentLines()) out << tournament << '\n';
        // A won level had its record, so it is not the last level number there can be.
        if (result.outcome == GameOutcome::Won) ++level;
    }
    // Read once at the very end, from the record of all analytics calls, so the lines cover the
    // whole run and not a single level.
    WriteOfferAnalytics(*game.composition().root->Devices().analytics, out);
    // Compares the game scenes made with those taken down, which shows over several levels whether
    // scenes pile up.
    if (line.levels > 1)
        out << "game scenes: " << game.composition().gameScenesBuilt << " built, "
            << game.composition().gameScenesDisposed << " disposed\n";
    return code;
}

}  // namespace velmora::app
