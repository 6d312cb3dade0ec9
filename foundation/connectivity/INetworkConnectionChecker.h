#pragma once
// Whether the game can reach the internet, and an event when that changes. The game clock asks
// for network time when it comes back; online features refuse remote work while it is false.
#include <memory>

#include "foundation/connectivity/ConnectionStatus.h"
#include "platform/base/Event.h"

namespace ombrix::utilities::connectivity {

class INetworkConnectionChecker {
public:
    INetworkConnectionChecker() = default;
    // A copy is another checker with a lifetime of its own.
    INetworkConnectionChecker(const INetworkConnectionChecker&) {}
    INetworkConnectionChecker& operator=(const INetworkConnectionChecker&) { return *this; }
    virtual ~INetworkConnectionChecker() = default;

    // Expires when the checker is destroyed: one who keeps a pointer to it (the game clock, which
    // lives longer than a scene's checker) tests this before each use.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    virtual platform::Event<bool>& CanConnectChanged() = 0;
    // Reading may notice a network that just vanished and report it at once (raising the change).
    virtual bool CanConnect() = 0;
    virtual ConnectionStatus connectionStatus() const = 0;
    // True while the checker's first look at the internet has not answered yet: until then
    // CanConnect's false means "not known yet", not "offline".
    virtual bool FirstCheckPending() const { return false; }

private:
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace ombrix::utilities::connectivity
