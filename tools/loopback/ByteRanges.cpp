#include "tools/loopback/ByteRanges.h"

#include <algorithm>
#include <httplib.h>
#include <vector>

namespace velmora::tools {

void BoundRanges(const httplib::Request& request, size_t length) {
    if (request.ranges.empty() || length == 0) return;
    const auto size = static_cast<ssize_t>(length);
    std::vector<std::pair<ssize_t, ssize_t>> parts;
    for (auto [first, last] : request.ranges) {
        if (first < 0) {
            // "-n": the last n bytes.
            first = std::max<ssize_t>(0, size - last);
            last = size - 1;
        } else if (last < 0 || last >= size) {
            last = size - 1;
        }
        if (first < size && first <= last) parts.emplace_back(first, last);
    }
    if (parts.empty()) return;
    std::sort(parts.begin(), parts.end());
    std::vector<std::pair<ssize_t, ssize_t>> merged{parts.front()};
    for (const auto& part : parts) {
        if (part.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, part.second);
        else
            merged.push_back(part);
    }
    // The server owns the request; its handlers see it const, but its writer reads the ranges
    // after them, so this is where a reply's ranges can still be bounded.
    auto& ranges = const_cast<httplib::Request&>(request).ranges;
    ranges.clear();
    if (merged.size() > MostRanges) return;
    ranges.assign(merged.begin(), merged.end());
}

}  // namespace velmora::tools
