/*
 * Gathers the matching files of a folder, then builds the archive through libzip, all or nothing.
 * ZippedFiles lists and bounds them before an archive is opened, AddFile loads each file whole
 * into memory, and the zip is written only when zip_close runs. The loaded buffers therefore stay
 * in memory until then.
 */
#include "platform/files/LogZip.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>
#include <zip.h>

#include "platform/base/Log.h"

namespace platform::files {

namespace {

void LogZipFailure(const std::string& what) { Log::error("LogZip | " + what); }

// The folder's own regular files with the suffix, by name; none when they break a bound.
std::optional<std::vector<std::filesystem::path>> ZippedFiles(const std::filesystem::path& folder,
                                                              const std::string& zipName, const std::string& suffix) {
    std::vector<std::filesystem::path> files;
    uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Skips an earlier zip of the same name, which could match the suffix and end up inside
        // its successor. is_regular_file follows links, so links need a test of their own to stay
        // out.
        if (name == zipName || !name.ends_with(suffix) || !entry.is_regular_file(error) || entry.is_symlink(error))
            continue;
        total += entry.file_size(error);
        files.push_back(entry.path());
        // Both bounds are inclusive: 256 files pass, the 257th refuses the folder.
        if (files.size() > LogZip::MaxEntries || total > LogZip::MaxTotalBytes) {
            LogZipFailure("the folder holds too many or too large log files; nothing is zipped");
            return std::nullopt;
        }
    }
    if (error) {
        LogZipFailure("cannot read the log folder: " + error.message());
        return std::nullopt;
    }
    // Directory order is unspecified; sorting gives the entries a stable one.
    std::sort(files.begin(), files.end());
    return files;
}

// Copies the file in blocks into a buffer that libzip owns once it is added.
bool AddFile(zip_t& archive, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<char> bytes;
    // A short last read puts the stream in a failed state while gcount still holds its bytes: 5000
    // bytes arrive as 4096, then 904, and the next read, with a gcount of 0, ends the loop.
    char block[LogZip::BlockBytes];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.insert(bytes.end(), block, block + in.gcount());
    // An empty file gets a source of no buffer: libzip keeps no block of no bytes, so a byte
    // handed over for one would never be freed.
    void* owned = nullptr;
    if (!bytes.empty()) {
        // libzip releases the buffer with free, so it has to come from malloc.
        owned = std::malloc(bytes.size());
        if (!owned) return false;
        std::copy(bytes.begin(), bytes.end(), static_cast<char*>(owned));
    }
    zip_source_t* source = zip_source_buffer(&archive, owned, bytes.size(), owned ? 1 : 0);
    if (!source) {
        std::free(owned);
        return false;
    }
    if (zip_file_add(&archive, file.filename().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // A failed add leaves the source with the caller. Freeing it also frees the buffer it took
        // over, so freeing owned here as well would be a double free.
        zip_source_free(source);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> LogZip::ZipFolder(const std::filesystem::path& folder, const std::string& zipName,
                                                       const std::string& suffix) {
    const auto files = ZippedFiles(folder, zipName, suffix);
    if (!files) return std::nullopt;
    const std::filesystem::path zipPath = folder / zipName;
    int openError = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) {
        LogZipFailure("cannot create " + zipName + " (libzip error " + std::to_string(openError) + ")");
        return std::nullopt;
    }
    for (const auto& file : *files) {
        if (AddFile(*archive, file)) continue;
        LogZipFailure("cannot add " + file.filename().string() + ": " + zip_strerror(archive));
        zip_discard(archive);
        return std::nullopt;
    }
    // A failed close leaves the archive open, so it still has to be discarded, but only after its
    // error text is read, since that text belongs to the archive.
    if (zip_close(archive) < 0) {
        LogZipFailure(std::string("cannot write ") + zipName + ": " + zip_strerror(archive));
        zip_discard(archive);
        return std::nullopt;
    }
    return zipPath;
}

}  // namespace platform::files
