#pragma once
// A list lent for one pass of a per-frame loop that must gather its items afresh each time (the
// items may change under it), so that the pass need not grow a new list every frame. The lists
// handed back wait in a pool of their own type, one pool a thread; a pass run from inside
// another finds none spare and grows its own, which it hands back in turn.
#include <utility>
#include <vector>

namespace platform {

template <class T>
class SpareList {
public:
    SpareList() {
        auto& pool = spares();
        if (pool.empty()) return;
        items = std::move(pool.back());
        pool.pop_back();
    }
    ~SpareList() {
        items.clear();
        spares().push_back(std::move(items));
    }
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;

    // Empty when lent; its room is the room an earlier pass grew.
    std::vector<T> items;

private:
    static std::vector<std::vector<T>>& spares() {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
};

}  // namespace platform
