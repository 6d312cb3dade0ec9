/*
 * Cuts the path to its last component, then at the last dot, so ".profile" yields an empty name.
 */
#include "core/extensions/ExtensionFile.h"

namespace brintel::extensions {

std::string ExtensionFile::NameWithoutExtension(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace brintel::extensions
