#pragma once
// Settings the game must not carry as literals (keys, server addresses, digests): read by key
// "<group>.<name>" from assets/settings/<group>.json (a flat JSON object), and overridable by
// the environment variable VELMORA_<GROUP>_<NAME> (upper case, dots and dashes as "_").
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
};

}  // namespace platform
