#pragma once
// One event of a board's event hub. It behaves like the multicast callback lists the board was
// designed around: handlers run in the order they were added, a raise with no handler does
// nothing, the whole list can be replaced outright (which drops every earlier handler), and the
// list as it stands can be taken as a value that later additions do not change (a hit keeps the
// hub's onHit handlers of its creation time).
//
// A handler lives as long as the Connection handed back for it, so a listener that dies can
// never be called; a taken list skips handlers disconnected since it was taken. The event lets
// go of a disconnected handler (and whatever it captured) at its next raise or addition; a taken
// list keeps its handlers for as long as it is held.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

template <class... Args>
class LevelEvent {
public:
    using Handler = std::function<void(Args...)>;

private:
    struct Entry {
        Handler handler;
        std::shared_ptr<platform::detail::ConnectionState> state;
    };
    using List = std::vector<Entry>;

public:
    // The handlers of an event as they were when taken; calling it raises them.
    class Handlers {
    public:
        Handlers() = default;
        void operator()(Args... args) const {
            if (!list_) return;
            const auto list = list_;  // a handler may replace the event's list while it runs
            for (const Entry& entry : *list) {
                if (entry.state->connected) entry.handler(args...);
            }
        }
        // Handlers still connected.
        size_t size() const {
            size_t count = 0;
            if (list_)
                for (const Entry& entry : *list_) count += entry.state->connected ? 1 : 0;
            return count;
        }
        bool empty() const { return size() == 0; }

    private:
        friend class LevelEvent;
        explicit Handlers(std::shared_ptr<const List> list) : list_(std::move(list)) {}
        std::shared_ptr<const List> list_;
    };

    LevelEvent() = default;
    LevelEvent(const LevelEvent&) = delete;
    LevelEvent& operator=(const LevelEvent&) = delete;

    // Adds a handler after those already there.
    [[nodiscard]] platform::Connection Add(Handler handler) {
        auto state = std::make_shared<platform::detail::ConnectionState>();
        if (!handler) {
            state->connected = false;
            return platform::Connection(std::move(state));
        }
        auto next = Connected();
        next->push_back(Entry{std::move(handler), state});
        list_ = std::move(next);
        return platform::Connection(std::move(state));
    }

    // Replaces the whole list by this one handler: every handler added before is dropped.
    [[nodiscard]] platform::Connection Set(Handler handler) {
        for (const Entry& entry : *list_) entry.state->connected = false;
        list_ = std::make_shared<const List>();
        return Add(std::move(handler));
    }

    void Invoke(Args... args) const {
        Prune();
        Current()(std::forward<Args>(args)...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    Handlers Current() const { return Handlers(list_); }
    size_t size() const { return Current().size(); }

private:
    std::shared_ptr<List> Connected() const {
        auto next = std::make_shared<List>();
        next->reserve(list_->size());
        for (const Entry& entry : *list_)
            if (entry.state->connected) next->push_back(entry);
        return next;
    }
    // Replaces the list, never edits it, so the raise in progress keeps the list it walks.
    void Prune() const {
        for (const Entry& entry : *list_)
            if (!entry.state->connected) {
                list_ = Connected();
                return;
            }
    }

    // Never changed in place: a raise in progress and every taken list keep the list they saw.
    mutable std::shared_ptr<const List> list_ = std::make_shared<const List>();
};

}  // namespace ombrix::gameplay::match3
