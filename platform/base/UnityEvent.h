#pragma once
// The engine's UI event (a button's click, a rectangle's change): the event owns its listeners,
// and whoever wires a widget may replace them all at once. That is what sets it apart from
// Event<>, whose handlers belong to the connections of their owners. An Invoke calls the
// listeners present when it began; one added or removed meanwhile counts from the next Invoke.
// A listener authored with the widget (AddPersistentListener) stays when the listeners added at
// run time are dropped (RemoveRuntimeListeners).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UnityEvent {
public:
    using Action = std::function<void(Args...)>;
    // Names one listener for RemoveListener (functions cannot be compared).
    using ListenerId = uint64_t;

    UnityEvent() = default;
    UnityEvent(const UnityEvent&) = delete;
    UnityEvent& operator=(const UnityEvent&) = delete;

    // An empty action is not listed; its id removes nothing.
    ListenerId AddListener(Action action) { return Add(std::move(action), false); }
    ListenerId AddPersistentListener(Action action) { return Add(std::move(action), true); }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void RemoveRuntimeListeners() {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.persistent; });
    }
    size_t ListenerCount() const { return listeners_.size(); }

    // A listener that throws stops the call and the error reaches the caller.
    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const Listener& listener : listeners) listener.action(args...);
    }

private:
    struct Listener {
        ListenerId id;
        Action action;
        bool persistent = false;
    };
    ListenerId Add(Action action, bool persistent) {
        const ListenerId id = ++lastId_;
        if (action) listeners_.push_back({id, std::move(action), persistent});
        return id;
    }
    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace platform
