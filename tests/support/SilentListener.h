#pragma once
// A socket on 127.0.0.1 and a free port that listens and never accepts: the system completes
// each connection and takes its request in, and nothing ever answers, as a server that hangs.
#include <chrono>
#include <poll.h>
#include <string>
#include <unistd.h>

#include <netinet/in.h>
#include <sys/socket.h>

namespace velmora_test {

class SilentListener {
public:
    SilentListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, 64) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (socket_ >= 0) ::close(socket_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Whether a connection is waiting to be accepted, by the time the wait ends.
    bool connected(std::chrono::milliseconds wait) const {
        pollfd pending{socket_, POLLIN, 0};
        return ::poll(&pending, 1, static_cast<int>(wait.count())) == 1;
    }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace velmora_test
