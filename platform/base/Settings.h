#pragma once
// Settings the game must not carry as literals (keys, server addresses, digests): read by key
// "<group>.<name>" from assets/settings/<group>.json (a flat JSON object), and overridable by
// the environment variable VELMORA_<GROUP>_<NAME> (upper case, dots and dashes as "_").
//
// The switches that open the testers' tools are not a player's to set. Outside a development
// build the test panel's digest and press sequence ("devtools.PasswordTestHash",
// "devtools.buttonSequence") are read from the shipped settings only: the files of the asset
// folder the game was built with, never an environment variable or an asset folder named by
// VELMORA_ASSETS. The development switch itself ("build.developmentBuild") is always the shipped
// file's; only a build made with the CMake option VELMORA_TESTER_SWITCHES (the tests' and
// testers' builds) also takes it from the environment, which is how a test run unlocks the tools
// a player's copy keeps shut.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The folder the game's designer data lives in: $VELMORA_ASSETS when set, else the assets/
// folder of the source tree the program was built from.
std::filesystem::path assetRoot();

class Settings {
public:
    // The setting's text (numbers and booleans as their JSON text), or none when neither the
    // environment nor the file has it. A file that cannot be read or parsed is logged once.
    static std::optional<std::string> get(const std::string& key);
    // The setting, or the fallback when it is missing.
    static std::string getOr(const std::string& key, const std::string& fallback);
    // Forgets files read so far (tests that write settings files).
    static void reload();

    // "build.developmentBuild" is true (read as above, at every call).
    static bool developmentBuild();
    // Whether this build lets the environment switch the development build on.
    static bool testerSwitchesBuiltIn();
    // Tests play a player's build in a tester's one; nothing else calls it.
    static void setTesterSwitchesForTests(bool builtIn);
};

}  // namespace platform
