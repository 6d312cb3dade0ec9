#pragma once
// Game events: an Event<Args...> calls its handlers in connection order. A handler lives as
// long as the Connection that connect() hands back, so an owner that keeps its connections as
// members can never be called after it died. Handlers may connect and disconnect others (or
// themselves) while the event is being raised: a handler disconnected during a raise is not
// called later in it, and one connected during a raise is first called by the next raise.
// A handler lets go of what it holds by the end of the next raise or connect, whichever comes
// first (at once when it was disconnected during a raise), so a disconnected handler that holds
// its event's owner keeps nothing alive.
// An event nobody ever connected to holds no list at all, so the many events of short-lived
// board objects cost nothing until someone listens.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/BlockPool.h"

namespace platform {

namespace detail {
struct ConnectionState {
    bool connected = true;
};

inline std::shared_ptr<ConnectionState> NewConnectionState() {
    return std::allocate_shared<ConnectionState>(PoolAllocator<ConnectionState>{});
}
}  // namespace detail

// Disconnects when it is destroyed or overwritten. Moving hands the handler to the new owner.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::ConnectionState> state) : state_(std::move(state)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (state_) state_->connected = false;
        state_.reset();
    }
    bool connected() const { return state_ && state_->connected; }
    // Gives up ownership: the handler stays connected for as long as the event lives. For
    // subscriptions that are meant never to end.
    void release() { state_.reset(); }

private:
    std::shared_ptr<detail::ConnectionState> state_;
};

// Connections of one owner that all end together with it.
class ConnectionList {
public:
    void add(Connection connection) { connections_.push_back(std::move(connection)); }
    ConnectionList& operator+=(Connection connection) {
        add(std::move(connection));
        return *this;
    }
    void clear() { connections_.clear(); }
    size_t size() const { return connections_.size(); }

private:
    std::vector<Connection> connections_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection connect(Handler handler) {
        auto state = detail::NewConnectionState();
        if (handler) {
            if (slots_)
                prune();
            else
                slots_ = NewList();
            slots_->entries.push_back({std::move(handler), state});
        } else {
            state->connected = false;
        }
        return Connection(std::move(state));
    }

    // Calls every handler connected before the raise began and still connected when its turn
    // comes. A handler that throws stops the raise and the error reaches the caller.
    void raise(Args... args) const {
        // A list whose handlers were all dropped is left in place for the next connect; a raise
        // over it would only take and let go of a share of it.
        if (!slots_ || slots_->entries.empty()) return;
        // Keeps the list alive if the event dies inside a handler. While this reference is
        // held the list is never edited in place (see prune), so its entries can be called
        // where they stand.
        const auto slots = slots_;
        const size_t count = slots->entries.size();
        bool stale = false;
        {
            const RaiseMark mark(*slots);
            for (size_t i = 0; i < count; ++i) {
                const Slot& slot = slots->entries[i];
                if (slot.state->connected) slot.handler(args...);
                stale = stale || !slot.state->connected;
            }
        }
        // The event itself may have died in a handler, so only the list is asked: with no raise
        // left on it and one other owner, which can then only be the living event, the
        // disconnected handlers are dropped now.
        if (stale && slots->raising == 0 && slots.use_count() == 2) DropDisconnected(*slots);
    }
    void operator()(Args... args) const { raise(std::forward<Args>(args)...); }

    size_t size() const {
        if (!slots_) return 0;
        return static_cast<size_t>(std::count_if(slots_->entries.begin(), slots_->entries.end(),
                                                 [](const Slot& s) { return s.state->connected; }));
    }
    bool empty() const { return size() == 0; }
    // Disconnects every handler.
    void clear() {
        if (!slots_) return;
        for (auto& slot : slots_->entries) slot.state->connected = false;
        slots_.reset();
    }

private:
    struct Slot {
        Handler handler;
        std::shared_ptr<detail::ConnectionState> state;
    };
    // The many short-lived board objects each connect a handler or two: their lists come from the
    // block pool, as their connections do.
    struct List {
        std::vector<Slot, PoolAllocator<Slot>> entries;
        // Raises running over this list, the outer ones of nested raises included.
        int raising = 0;
    };

    // Counts a raise over a list for as long as it runs, a handler's throw included.
    struct RaiseMark {
        explicit RaiseMark(List& list) : list(list) { ++list.raising; }
        RaiseMark(const RaiseMark&) = delete;
        RaiseMark& operator=(const RaiseMark&) = delete;
        ~RaiseMark() { --list.raising; }
        List& list;
    };

    static std::shared_ptr<List> NewList() { return std::allocate_shared<List>(PoolAllocator<List>{}); }

    // The list is whole again before the dropped handlers are destroyed: a capture's destructor
    // may raise or connect to this event.
    static void DropDisconnected(List& list) {
        decltype(List::entries) kept;
        for (auto& slot : list.entries)
            if (slot.state->connected) kept.push_back(std::move(slot));
        std::swap(list.entries, kept);
    }

    // Only entries that are already disconnected are dropped, so indices the running raise
    // still has to visit keep their meaning when the list is replaced.
    void prune() {
        if (slots_.use_count() > 1) {
            // A raise is running over this list: leave it intact and continue on a copy.
            auto copy = NewList();
            for (const auto& slot : slots_->entries)
                if (slot.state->connected) copy->entries.push_back(slot);
            slots_ = std::move(copy);
            return;
        }
        DropDisconnected(*slots_);
    }

    // None until the first connection.
    std::shared_ptr<List> slots_;
};

}  // namespace platform
