#pragma once
// One IPv4 UDP socket for a request-and-reply exchange (network time). It is bound to any local
// address on a port the system picks. A receive blocks on a worker thread until a datagram comes
// from the one peer asked for (datagrams from any other address or port are dropped, so a stray
// or spoofed sender cannot answer for the server) or until close() is called from any thread.
// Failures are values: an empty result and a text saying why.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace platform::net {

struct UdpPeer {
    // Numeric IPv4 text ("127.0.0.1").
    std::string address;
    uint16_t port = 0;

    bool operator==(const UdpPeer&) const = default;
};

// The IPv4 address of a host name or numeric text, or none with the reason.
std::optional<std::string> resolveIpv4(const std::string& host, std::string* error);
// The same lookup, given up as soon as `stop` is requested (checked every few milliseconds):
// the system's resolver may take many seconds for a name it cannot reach, and a caller that
// owns the thread must be able to end it.
std::optional<std::string> resolveIpv4(const std::string& host, std::string* error, const std::stop_token& stop);

class UdpSocket {
public:
    // None with the reason when the system refuses a socket.
    static std::shared_ptr<UdpSocket> open(std::string* error);

    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool sendTo(const UdpPeer& peer, std::span<const uint8_t> bytes, std::string* error);
    // The payload of the next datagram from `peer`; none when the socket was closed (the error
    // then says so), the deadline passed first, or the system failed.
    std::optional<std::vector<uint8_t>> receiveFrom(
        const UdpPeer& peer, std::string* error,
        std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

    // Thread-safe; a receive blocked on another thread returns within one poll interval.
    void close();
    bool closed() const { return closed_.load(); }
    uint16_t localPort() const { return localPort_; }

private:
    explicit UdpSocket(int fd, uint16_t localPort) : fd_(fd), localPort_(localPort) {}

    int fd_;
    uint16_t localPort_;
    std::atomic<bool> closed_{false};
};

}  // namespace platform::net
