#pragma once
// A real-time socket is closed while it is neither connected nor on its way there: a caller that
// finds it closed may open it again without racing a connection already under way.
#include "platform/services/GameServerSocket.h"

namespace ombrix::nakama {

class SocketExtensions {
public:
    static bool IsClosed(const ::nakama::ISocket& socket) { return !socket.IsConnected() && !socket.IsConnecting(); }
};

}  // namespace ombrix::nakama
