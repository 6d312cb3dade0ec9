#pragma once
#include <filesystem>
#include <string>

namespace brintel::extensions {

struct ExtensionFile {
    // The name without the part from its last dot on: level.json -> level,
    // archive.tar.gz -> archive.tar, README -> README.
    static std::string NameWithoutExtension(const std::filesystem::path& file);
};

}  // namespace brintel::extensions
