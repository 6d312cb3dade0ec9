/*
 * Splits a path at its last slash, so "a/b/c" gives path "a/b" and name "c", and hashes the two
 * joined again.
 */
#include "match3/runtime/util/TreeFolder.h"

#include <functional>

namespace ombrix::gameplay::match3 {

void TreeFolder::setFullPath(const std::string& value) {
    const size_t slash = value.rfind('/');
    if (slash == std::string::npos) {
        path.clear();
        name = value;
        return;
    }
    path = value.substr(0, slash);
    name = value.substr(slash + 1);
}

size_t TreeFolder::GetHashCode() const { return std::hash<std::string>{}(fullPath()); }

}  // namespace ombrix::gameplay::match3
