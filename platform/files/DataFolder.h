#pragma once
// The folder the game keeps the player's files in (the engine's persistent data folder):
// $VELMORA_DATA when set, else the user's data directory ($XDG_DATA_HOME/velmora, or
// ~/.local/share/velmora). Tests point VELMORA_DATA at a temporary folder.
#include <filesystem>

namespace platform::files {

// The folder, created when it is missing. A folder that cannot be created is logged once per
// call and still returned: the writes into it then fail and report themselves.
std::filesystem::path persistentDataPath();

// Creates the folder and its parents when missing; false (logged) when that fails.
bool ensureFolder(const std::filesystem::path& folder);

}  // namespace platform::files
