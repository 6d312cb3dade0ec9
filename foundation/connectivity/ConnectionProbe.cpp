#include "foundation/connectivity/ConnectionProbe.h"

#include "platform/base/Log.h"

namespace ombrix::utilities::connectivity {

using platform::net::NetworkReachability;

// The copy is a checker of its own: a new lifetime, so the clock listens to it apart.
ConnectionProbe::ConnectionProbe(const ConnectionProbe& other)
    : SlowBehaviour(other),
      INetworkConnectionChecker(),
      minRetryDelay(other.minRetryDelay),
      maxRetryDelay(other.maxRetryDelay),
      maxRetryAttempts(other.maxRetryAttempts),
      timeout(other.timeout),
      reachability_(other.reachability_) {}

bool ConnectionProbe::deviceHasNetwork() const {
    return reachability_->reachability() != NetworkReachability::NotReachable;
}

bool ConnectionProbe::CanConnect() {
    if (_disableConnection) return false;
    if (!deviceHasNetwork() && _currentReachability != NetworkReachability::NotReachable) {
        _currentReachability = NetworkReachability::NotReachable;
        SetCanConnect(false);
    }
    return _canConnect;
}

void ConnectionProbe::SetCanConnect(bool value) {
    answered_ = true;
    if (_currentReachability == NetworkReachability::NotReachable)
        _connectionStatus = ConnectionStatus::Offline;
    else
        _connectionStatus = value ? ConnectionStatus::Connected : ConnectionStatus::Disconnected;
    if (value == _canConnect) return;
    _canConnect = value;
    updatePeriod = value ? maxRetryDelay : minRetryDelay;
    canConnectChanged_.raise(value);
    platform::Log::info(std::string("Internet connection status changed to: ") + (value ? "True" : "False"));
}

bool ConnectionProbe::ReadReachability() {
    const auto reachability = reachability_->reachability();
    if (reachability == NetworkReachability::NotReachable && _currentReachability == NetworkReachability::NotReachable)
        return false;
    _currentReachability = reachability;
    if (reachability == NetworkReachability::NotReachable) {
        SetCanConnect(false);
        return false;
    }
    return true;
}

}  // namespace ombrix::utilities::connectivity
