#pragma once
// A zip of the files of one folder whose names end with a suffix (the session logs), written over
// any zip of the same path. Each entry is a regular file of the folder itself, under its file
// name, copied in 4096-byte blocks; a folder of more than MaxEntries such files, or of more than
// MaxTotalBytes together, is refused rather than zipped in part. Every failure is one log line
// and an answer of none.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::files {

class LogZip {
public:
    static constexpr size_t BlockBytes = 4096;
    static constexpr size_t MaxEntries = 256;
    static constexpr uintmax_t MaxTotalBytes = 64ull * 1024 * 1024;

    // The zip's path, or none (logged) when it could not be written.
    static std::optional<std::filesystem::path> ZipFolder(const std::filesystem::path& folder,
                                                          const std::string& zipName, const std::string& suffix);
};

}  // namespace platform::files
