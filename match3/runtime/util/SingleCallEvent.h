#pragma once
// One-shot callbacks: each queued action runs once, at the next Invoke. An action queued while
// Invoke runs also runs in that Invoke.
#include <deque>
#include <functional>
#include <utility>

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
        while (!queue.empty()) {
            auto action = std::move(queue.front());
            queue.pop_front();
            action(args...);
        }
    }
    size_t Count() const { return queue.size(); }

private:
    std::deque<Action> queue;
};

}  // namespace ombrix::gameplay::match3
