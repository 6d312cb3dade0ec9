#pragma once
// A record of what happened, in order, that keeps only the latest entries: the headless game and
// the tests write down every sound they were asked for, and a bot playing thousands of levels in
// one process would otherwise keep every one of them. The list reads as a plain vector of the
// kept entries; once it holds twice its bound, the older half goes at once (so an entry costs
// the same on average however long the run), and the entries that went are counted.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace platform {

template <class T>
void AppendRecent(std::vector<T>& list, T entry, size_t keep, uint64_t& dropped) {
    if (keep > 0 && list.size() >= 2 * keep) {
        const auto gone = static_cast<std::ptrdiff_t>(list.size() - keep);
        list.erase(list.begin(), std::next(list.begin(), gone));
        dropped += static_cast<uint64_t>(gone);
    }
    list.push_back(std::move(entry));
}

}  // namespace platform
