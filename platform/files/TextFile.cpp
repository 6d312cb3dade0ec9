/*
 * Reads whole text files up to a size limit, replaces them atomically and moves damaged ones out
 * of the way. A write goes to a temporary file beside the target, is flushed, then renamed over
 * it, and last the folder is flushed; a reader therefore finds the old text or the new, not a mix.
 * Failures come back as text built from errno, with an empty string meaning a successful write.
 */
#include "platform/files/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include <sys/stat.h>

namespace platform::files {

namespace {

namespace fs = std::filesystem;

// Names tried for a damaged file before giving up; a player with this many damaged copies of
// one file has a disk problem that another copy would not help with.
constexpr int MaxSetAsideNames = 100;

std::string lastError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The folder's own entry must reach the disk too, or the rename may be lost in a power cut.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Returns an empty string on success. On failure the temporary file may be left behind, and the
// caller removes it.
std::string writeTemporary(const fs::path& temporary, std::string_view text, unsigned mode) {
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) return lastError("cannot create " + temporary.string());
    std::string error;
    // The mode given to open is cut by the umask and ignored for a file that already exists, such
    // as a leftover temporary; fchmod sets it exactly in both cases.
    if (::fchmod(descriptor, mode) != 0) {
        error = lastError("cannot set the permissions of " + temporary.string());
    } else if (const int failure = writeAll(descriptor, text)) {
        // writeAll returns its error code, so the text is built from that and not from errno.
        error = "cannot write " + temporary.string() + ": " + std::strerror(failure);
    } else if (::fsync(descriptor) != 0) {
        // The bytes must be on disk before the rename, or a power cut could leave the new name on
        // incomplete content.
        error = lastError("cannot flush " + temporary.string());
    }
    // Close runs after a failure too, but its own error is reported only when no earlier one is.
    if (::close(descriptor) != 0 && error.empty()) error = lastError("cannot close " + temporary.string());
    return error;
}

// Failures that say nothing about the file itself: the process, the system or the device could
// not read it this time.
bool outsideTheFile(int error) {
    switch (error) {
        case EMFILE:
        case ENFILE:
        case EIO:
        case ENOMEM:
        case ENOBUFS:
        case EACCES:
        case EPERM:
        case EAGAIN:
        case EBUSY:
        case EINTR: return true;
        default: return false;
    }
}

// errno is copied once, so the message and the flag describe the same failure even if building the
// text changes errno.
ReadResult readFailure(const std::string& what) {
    const int error = errno;
    return {std::nullopt, what + ": " + std::strerror(error), outsideTheFile(error)};
}

// Closes the descriptor on every way out of the read.
struct Descriptor {
    int value;
    ~Descriptor() {
        if (value >= 0) ::close(value);
    }
};

}  // namespace

// Returns 0 or the errno of the failed write. A write may take only part of the text: if 4 of 10
// bytes go out, the next call starts at offset 4 with 6 left. An interrupted call is repeated from
// the same place.
int writeAll(int descriptor, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(written);
    }
    return 0;
}

ReadResult readTextFile(const fs::path& path, size_t maxBytes) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.value < 0) return readFailure("cannot open " + path.string());
    struct stat info {};
    // The result is built before Descriptor closes the file, so that close cannot disturb the
    // errno being reported.
    if (::fstat(file.value, &info) != 0) return readFailure("cannot read " + path.string());
    const auto size = static_cast<size_t>(info.st_size);
    // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly maxBytes is accepted.
    if (size > maxBytes) {
        return {std::nullopt, path.string() + " holds " + std::to_string(size) + " bytes, more than the " +
                                  std::to_string(maxBytes) + " a file of its kind may"};
    }
    std::string text(size, '\0');
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.value, text.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return readFailure("cannot read " + path.string());
        // The file shrank after fstat. Without this exit the loop would spin forever, as done
        // would stop growing.
        if (got == 0) return {std::nullopt, "cannot read " + path.string() + ": it ended early"};
        done += static_cast<size_t>(got);
    }
    return {std::move(text), {}};
}

// Appends to the full name, so "a.json" gives "a.json.tmp". Staying in the same folder keeps the
// later rename within one directory.
fs::path temporaryPathFor(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::string writeTextFileAtomically(const fs::path& path, std::string_view text, const BeforeRename& beforeRename,
                                    unsigned mode) {
    const fs::path temporary = temporaryPathFor(path);
    if (auto error = writeTemporary(temporary, text, mode); !error.empty()) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error;
    }
    // The hook sees the complete, flushed temporary file while the target still has its old
    // content.
    if (beforeRename) beforeRename(temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        auto error = lastError("cannot replace " + path.string());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error;
    }
    // The target is already replaced here, so a folder that cannot be flushed does not turn the
    // write into a failure.
    syncFolder(path.parent_path());
    return {};
}

std::optional<fs::path> setAside(const fs::path& path) {
    for (int attempt = 1; attempt <= MaxSetAsideNames; ++attempt) {
        fs::path target = path;
        // The first name carries no number: ".damaged", then ".damaged-2", up to ".damaged-100".
        target += attempt == 1 ? ".damaged" : ".damaged-" + std::to_string(attempt);
        std::error_code code;
        // rename would silently replace an existing file, so a taken name is passed over to keep
        // the earlier damaged copy.
        if (fs::exists(target, code)) continue;
        fs::rename(path, target, code);
        // A failed rename ends the search at once; other names are tried only when one is taken.
        if (code) return std::nullopt;
        return target;
    }
    // All the names are taken, and the damaged file stays where it was.
    return std::nullopt;
}

}  // namespace platform::files
