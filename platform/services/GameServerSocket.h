#pragma once
// The game server's real-time socket, as much of it as the game reads: whether it is connected,
// and whether a connection is on its way. The game opens no real-time socket yet (its requests go
// through the client); a feature that talks over one brings the transport behind this interface.
namespace nakama {

class ISocket {
public:
    virtual ~ISocket() = default;

    virtual bool IsConnected() const = 0;
    // A connection was asked for and has neither been made nor failed yet.
    virtual bool IsConnecting() const = 0;
};

}  // namespace nakama
