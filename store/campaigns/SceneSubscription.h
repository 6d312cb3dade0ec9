#pragma once
// A bus subscription (or an event connection) held by a scene component. A copy of the component (a template made into
// a window) starts with none of its own: it subscribes when it is enabled.
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::store::campaigns {

struct SceneSubscription {
    SceneSubscription() = default;
    SceneSubscription(const SceneSubscription&) {}
    SceneSubscription& operator=(const SceneSubscription&) { return *this; }
    SceneSubscription& operator=(platform::SignalSubscription made) {
        held = std::move(made);
        return *this;
    }
    void unsubscribe() { held.unsubscribe(); }

    platform::SignalSubscription held;
};

// The same for a connection to an event.
struct SceneConnection {
    SceneConnection() = default;
    SceneConnection(const SceneConnection&) {}
    SceneConnection& operator=(const SceneConnection&) { return *this; }
    SceneConnection& operator=(platform::Connection made) {
        held = std::move(made);
        return *this;
    }
    void disconnect() { held.disconnect(); }

    platform::Connection held;
};

}  // namespace ombrix::store::campaigns
