#pragma once
// Whether the game can reach the internet, and an event when that changes. The game clock asks
// for network time when it comes back; online features refuse remote work while it is false.
#include "foundation/connectivity/ConnectionStatus.h"
#include "platform/base/Event.h"

namespace ombrix::utilities::connectivity {

class INetworkConnectionChecker {
public:
    virtual ~INetworkConnectionChecker() = default;
    virtual platform::Event<bool>& CanConnectChanged() = 0;
    // Reading may notice a network that just vanished and report it at once (raising the change).
    virtual bool CanConnect() = 0;
    virtual ConnectionStatus connectionStatus() const = 0;
};

}  // namespace ombrix::utilities::connectivity
