#pragma once
// What a loopback server was asked, oldest first, for tests to count: capped, so a server that
// runs for hours (local play, a long soak) keeps the newest entries rather than every request it
// ever had. Safe from any thread.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace velmora::tools {

template <typename Entry>
class RequestLog {
public:
    static constexpr size_t DefaultCap = 10000;

    explicit RequestLog(size_t cap = DefaultCap) : cap_(cap) {}

    void add(Entry entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
        while (entries_.size() > cap_) entries_.pop_front();
    }
    std::vector<Entry> entries() const {
        std::lock_guard lock(mutex_);
        return {entries_.begin(), entries_.end()};
    }
    size_t count(const std::function<bool(const Entry&)>& matches) const {
        std::lock_guard lock(mutex_);
        size_t found = 0;
        for (const auto& entry : entries_) found += matches(entry) ? 1 : 0;
        return found;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    const size_t cap_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
};

}  // namespace velmora::tools
