#pragma once
// The signal subscriptions a scene component holds. A copy of the component starts with none: it
// is given its own services, and subscribes then.
#include <functional>
#include <utility>
#include <vector>

#include "platform/di/SignalBus.h"

namespace ombrix::decoration {

class ComponentSubscriptions {
public:
    ComponentSubscriptions() = default;
    ComponentSubscriptions(const ComponentSubscriptions&) {}
    ComponentSubscriptions& operator=(const ComponentSubscriptions&) { return *this; }

    template <class Signal>
    void Add(platform::SignalBus& bus, std::function<void()> handler) {
        list_.push_back(bus.Subscribe<Signal>(std::move(handler)));
    }
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }

private:
    std::vector<platform::SignalSubscription> list_;
};

}  // namespace ombrix::decoration
