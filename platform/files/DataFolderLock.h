#pragma once
// One running game per data folder. Two games writing one folder interleave their saves (both
// write the same temporary file names) and leave it a mix of both players, so a game holds its
// folder for as long as it runs: an exclusive operating-system lock (flock) on the file
// "velmora.lock" in the folder. The system lets the lock go when the holder exits, however it
// exits (a kill included), so nothing stale is ever left to clear; the file itself stays and
// means nothing when nobody holds it.
#include <filesystem>
#include <memory>
#include <string>

namespace platform::files {

class DataFolderLock {
public:
    static constexpr const char* FileName = "velmora.lock";

    enum class Outcome { Held, InUse, Failed };
    struct Attempt {
        Outcome outcome = Outcome::Failed;
        // The hold while Held; none otherwise.
        std::unique_ptr<DataFolderLock> lock;
        // Why the folder could not be locked (Failed).
        std::string reason;
    };

    // Takes the folder (created when missing) without waiting: InUse when another process
    // holds it. Opening the lock file changes nothing in the folder once it exists.
    static Attempt Acquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // "the data folder <path> is in use by another running game"
    static std::string InUseLine(const std::filesystem::path& folder);

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform::files
