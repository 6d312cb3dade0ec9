#pragma once
// What the last connectivity check found: no network on the device, a network from which the
// internet could not be reached (or not yet), or the internet reached.
#include <cstdint>

namespace ombrix::utilities::connectivity {

enum class ConnectionStatus : int32_t { Offline = 0, Disconnected = 1, Connected = 2 };

class ConnectionStatusExtensions {
public:
    static bool IsOffline(ConnectionStatus status) { return status == ConnectionStatus::Offline; }
    static bool IsDisconnected(ConnectionStatus status) { return status == ConnectionStatus::Disconnected; }
    static bool IsConnected(ConnectionStatus status) { return status == ConnectionStatus::Connected; }
};

}  // namespace ombrix::utilities::connectivity
