#pragma once
// Whole-file reads and writes of the player's files, written so that a crash or a full disk can
// never leave a half-written file where a good one was: the text goes to a temporary file
// beside the target, is flushed to the disk, and only then renamed over the target (a rename
// within one folder replaces the old file in one step). A damaged file is set aside under a new
// name, kept for a person to look at, instead of being read again at every start.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

struct ReadResult {
    std::optional<std::string> text;  // none when the file could not be read
    std::string error;                // why, when it could not
    // The read failed for a reason outside the file (too many open files, an input-output error
    // of the device, no access right, no memory): the file may be sound and must not be taken
    // for damage. Clear for a refused size and for a file that is not there.
    bool unreadable = false;
};

// The whole file. A file larger than maxBytes is refused unread: save files are small, and a
// huge one is damage, not data.
ReadResult readTextFile(const std::filesystem::path& path, size_t maxBytes);

// Runs after the temporary file is written and flushed, before the rename; a test throws from
// it to play a crash at the worst moment.
using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

// The permissions a player's file is written with, unless a caller asks for fewer.
inline constexpr unsigned DefaultFileMode = 0644;

// Empty on success, else what failed. An exception of beforeRename reaches the caller, with
// the target untouched and the temporary file left where a crash would leave it. The file gets
// `mode` as its permissions (less what the process's umask takes away), also when a temporary
// file of an earlier attempt was left with others.
std::string writeTextFileAtomically(const std::filesystem::path& path, std::string_view text,
                                    const BeforeRename& beforeRename = {}, unsigned mode = DefaultFileMode);

// Writes the whole text to an open descriptor, retrying short writes and interruptions; 0, or
// the error number of the failure.
int writeAll(int descriptor, std::string_view text);

// The temporary file's name beside the target.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Renames the file to "<name>.damaged", or "<name>.damaged-2", -3 ... when that is taken, and
// returns the new path; none (logged by the caller) when the rename fails.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);

}  // namespace platform::files
