/*
 * Remembers the granted keys in one function-local static vector, created on first use, and
 * searches it from the front on every request.
 */
#include "match3/runtime/util/OnceAccess.h"

#include <algorithm>

namespace brintel::utilities {

std::vector<std::string>& OnceAccess::keys() {
    static std::vector<std::string> granted;
    return granted;
}

bool OnceAccess::GetAccess(const std::string& key) {
    auto& granted = keys();
    if (std::find(granted.begin(), granted.end(), key) != granted.end()) return false;
    granted.push_back(key);
    return true;
}

}  // namespace brintel::utilities
