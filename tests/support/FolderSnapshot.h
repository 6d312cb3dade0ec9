#pragma once
// Every file below a folder with its size and last change, to show that a run left the folder
// as it found it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace velmora_test {

using FolderSnapshot = std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>>;

inline FolderSnapshot SnapshotOf(const std::filesystem::path& folder) {
    FolderSnapshot files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto size = entry.is_regular_file() ? entry.file_size() : 0;
        files[std::filesystem::relative(entry.path(), folder).string()] = {size, entry.last_write_time()};
    }
    return files;
}

}  // namespace velmora_test
