#pragma once
// A bus subscription held by a scene component. A copy of the component (a template made into a
// window) starts with none of its own: it subscribes when it is enabled.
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

}  // namespace ombrix::store::campaigns
