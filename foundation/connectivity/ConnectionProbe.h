#pragma once
// What both connectivity probes share: the retry delays, the remembered device reachability,
// the last result and its status, and the first steps of every check. A result is stored with
// the status it means (Offline while the device has no network, else Connected or
// Disconnected); a change of result sets the next period (ten seconds while connected, one
// otherwise), raises CanConnectChanged and is logged.
#include <memory>

#include "foundation/common/SlowBehaviour.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "platform/net/Reachability.h"

namespace ombrix::utilities::connectivity {

class ConnectionProbe : public common::SlowBehaviour, public INetworkConnectionChecker {
public:
    explicit ConnectionProbe(std::shared_ptr<const platform::net::IReachability> reachability)
        : reachability_(std::move(reachability)) {}
    ConnectionProbe(const ConnectionProbe& other);

    float minRetryDelay = 1.0f;
    float maxRetryDelay = 10.0f;
    int maxRetryAttempts = 4;
    int timeout = 1;

    platform::Event<bool>& CanConnectChanged() override { return canConnectChanged_; }
    bool CanConnect() override;
    ConnectionStatus connectionStatus() const override { return _connectionStatus; }
    bool FirstCheckPending() const override { return !answered_; }
    // Test-panel switch: while set, CanConnect reads false.
    void SetDisableConnection(bool value) { _disableConnection = value; }

protected:
    void SetCanConnect(bool value);
    // Reads the device's reachability and remembers it; false when the check ends there (no
    // network now, reported as offline, or still none).
    bool ReadReachability();
    bool deviceHasNetwork() const;
    // The stored result, without the reachability test of CanConnect.
    bool lastResult() const { return _canConnect; }

    std::shared_ptr<const platform::net::IReachability> reachability_;
    platform::net::NetworkReachability _currentReachability = platform::net::NetworkReachability::NotReachable;
    ConnectionStatus _connectionStatus = ConnectionStatus::Disconnected;

private:
    platform::Event<bool> canConnectChanged_;
    bool _disableConnection = false;
    bool _canConnect = false;
    // A check has set a result (or found no network, or no endpoint to probe).
    bool answered_ = false;
};

}  // namespace ombrix::utilities::connectivity
