/*
 * Works out where the player's files go from environment variables, taking the first that is set,
 * and creates the folder before handing it out. Nothing is cached: each call reads the environment
 * again, so a variable changed between calls moves the answer.
 */
#include "platform/files/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/base/Log.h"

namespace platform::files {

namespace {

namespace fs = std::filesystem;

constexpr const char* GameFolderName = "velmora";

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // Set but empty counts as unset: an empty XDG_DATA_HOME falls through to HOME instead of
    // yielding the relative path "velmora".
    if (value == nullptr || *value == '\0') return {};
    return fs::path(value);
}

fs::path userDataPath() {
    if (auto xdg = environmentPath("XDG_DATA_HOME"); !xdg.empty()) return xdg / GameFolderName;
    if (auto home = environmentPath("HOME"); !home.empty()) return home / ".local" / "share" / GameFolderName;
    // No home at all (a bare service account): the working folder is all that is left.
    return fs::current_path() / GameFolderName;
}

}  // namespace

bool ensureFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    fs::create_directories(folder, error);
    if (error) {
        Log::error("Files | cannot create the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

fs::path persistentDataPath() {
    fs::path folder = environmentPath("VELMORA_DATA");
    if (folder.empty()) folder = userDataPath();
    ensureFolder(folder);
    return folder;
}

}  // namespace platform::files
