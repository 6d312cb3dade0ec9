#pragma once
// The signal subscriptions of one state modifier: made against the injected bus when the
// modifier subscribes, and all ended together when it unsubscribes.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/di/SignalBus.h"

namespace ombrix::utilities::common::ui::statemodifiers {

class ModifierSignals {
public:
    ModifierSignals() = default;
    // A copy (a cloned modifier) shares the bus and subscribes on its own.
    ModifierSignals(const ModifierSignals& other) : bus(other.bus) {}
    ModifierSignals& operator=(const ModifierSignals&) = delete;

    template <class S>
    void On(std::function<void(const S&)> handler) {
        if (bus) subscriptions_.push_back(bus->Subscribe<S>(std::move(handler)));
    }
    template <class S>
    void On(std::function<void()> handler) {
        if (bus) subscriptions_.push_back(bus->Subscribe<S>(std::move(handler)));
    }
    void Clear() { subscriptions_.clear(); }
    size_t size() const { return subscriptions_.size(); }

    std::shared_ptr<platform::SignalBus> bus;

private:
    std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace ombrix::utilities::common::ui::statemodifiers
