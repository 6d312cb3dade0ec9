#pragma once
// One cheat asked for on the command line, "Name" or "Name=value", played on the scene's panel
// as a tester plays it: the hidden sequence pressed, the password submitted, the value typed into
// the cheat's field, then the cheat's control used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::devtools {

class TestPopupManager;

// One control of the panel's cheat area: the cheat's name, the field it reads (null for none),
// the handler, and the feature area it sits in (an index into TestPopupManager::featureAreas).
struct CheatControl {
    const char* name;
    std::string TestPopupManager::*field;
    void (TestPopupManager::*handler)();
    size_t area;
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

// Unlocks the panel with the password (a test user's panel is open already) and runs the cheat.
// One line says what happened: "cheat: <name> done", "cheat: <name>: the password was refused".
std::string RunCheat(TestPopupManager& panel, const CheatCommand& cheat, const std::string& password);

}  // namespace ombrix::devtools
