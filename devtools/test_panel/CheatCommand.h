#pragma once
// One cheat asked for on the command line, "Name" or "Name=value", played on the scene's panel
// as a tester plays it: the hidden sequence pressed, the password submitted, the value typed into
// the cheat's field, then the cheat's control used.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::devtools {

class TestPopupManager;

// Where the headless game uses a cheat: in the level, or on the map before the level is entered.
enum class CheatScene { Level, Map };

// One control of the panel's cheat area: the cheat's name, the field it reads (null for none),
// the handler, the feature area it sits in (an index into TestPopupManager::featureAreas), the
// fields after the first that it reads too, and where the headless game uses it. A button bound
// with an argument (an offer kind, a chip colour) is a control of its own, named "Name:argument".
struct CheatControl {
    const char* name;
    std::string TestPopupManager::*field;
    std::function<void(TestPopupManager&)> handler;
    size_t area;
    std::vector<std::string TestPopupManager::*> moreFields = {};
    CheatScene scene = CheatScene::Level;
};

// Every cheat the panel offers, area by area.
const std::vector<CheatControl>& CheatControls();

struct CheatCommand {
    std::string name;
    std::optional<std::string> value;

    // None for a text that names no known cheat (the reason in `error`).
    static std::optional<CheatCommand> Parse(std::string_view text, std::string& error);
    static const std::vector<std::string>& Names();
};

// Where the named cheat is used headless (the level for a name that is no cheat's).
CheatScene SceneOf(const std::string& name);

// Unlocks the panel with the password (a test user's panel is open already) and runs the cheat.
// A cheat that reads several fields takes their values from its value split at each ",".
// One line says what happened: "cheat: <name> done", "cheat: <name>: the password was refused".
std::string RunCheat(TestPopupManager& panel, const CheatCommand& cheat, const std::string& password);

}  // namespace ombrix::devtools
