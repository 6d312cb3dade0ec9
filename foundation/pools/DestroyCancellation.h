#pragma once
// A component whose token is cancelled when its object is destroyed: work tied to a scene
// object (a pool's pre-warming) stops with it.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Cancellation.h"

namespace ombrix::utilities::pooling {

class DestroyCancellation final : public platform::Cloneable<DestroyCancellation> {
public:
    DestroyCancellation() = default;
    // A copy cancels with its own object.
    DestroyCancellation(const DestroyCancellation& other) : Cloneable(other) {}

    platform::CancellationToken token() const { return source_.token(); }

    // The token of the object's component, added on first use.
    static platform::CancellationToken of(platform::GameObject& object) {
        auto* found = object.getComponent<DestroyCancellation>();
        if (!found) found = &object.addComponent<DestroyCancellation>();
        return found->token();
    }

protected:
    void onDestroy() override { source_.cancel(); }

private:
    platform::CancellationTokenSource source_;
};

}  // namespace ombrix::utilities::pooling
