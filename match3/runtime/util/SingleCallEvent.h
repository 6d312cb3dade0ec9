#pragma once
// One-shot callbacks: each queued action runs once, at the next Invoke. An action queued while
// Invoke runs also runs in that Invoke.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ombrix::gameplay::match3 {

template <class... Args>
class SingleCallEvent {
public:
    using Action = std::function<void(Args...)>;

    SingleCallEvent& Add(Action action) {
        if (action) queue.push_back(std::move(action));
        return *this;
    }
    SingleCallEvent& operator+=(Action action) { return Add(std::move(action)); }

    void Invoke(Args... args) {
        while (next_ < queue.size()) {
            auto action = std::move(queue[next_++]);
            action(args...);
        }
        queue.clear();
        next_ = 0;
    }
    size_t Count() const { return queue.size() - next_; }

private:
    // Every content has one and most never queue anything: an empty vector costs no allocation,
    // where an empty deque allocates its first block. The actions before `next_` have run.
    std::vector<Action> queue;
    size_t next_ = 0;
};

}  // namespace ombrix::gameplay::match3
