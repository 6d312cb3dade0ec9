/*
 * Turns a non-blocking flock on one file into an object whose lifetime is the hold. Acquire
 * creates the folder, opens the file and tries the lock; only full success builds the object,
 * whose destructor lets go by closing the descriptor.
 */
#include "platform/files/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>

#include "platform/files/DataFolder.h"

namespace platform::files {

DataFolderLock::Attempt DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Attempt attempt;
    if (!ensureFolder(folder)) {
        attempt.reason = "the folder cannot be created";
        return attempt;
    }
    // Close-on-exec: a program the game starts must not keep the folder held after the game.
    const int fd = ::open((folder / FileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        attempt.reason = std::strerror(errno);
        return attempt;
    }
    int rc = 0;
    do {
        // The lock belongs to this one open of the file, so a second Acquire in the same process
        // gets InUse too.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            attempt.outcome = Outcome::InUse;
        } else {
            attempt.reason = std::strerror(error);
        }
        return attempt;
    }
    attempt.outcome = Outcome::Held;
    // The constructor is private, so make_unique could not call it.
    attempt.lock.reset(new DataFolderLock(fd));
    return attempt;
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

std::string DataFolderLock::InUseLine(const std::filesystem::path& folder) {
    return "the data folder " + folder.string() + " is in use by another running game";
}

}  // namespace platform::files
