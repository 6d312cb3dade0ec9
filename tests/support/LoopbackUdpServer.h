#pragma once
// A UDP server on 127.0.0.1 and a free port for tests of network exchanges (network time). Its
// thread takes each datagram, asks the test's responder for the answers, and sends them back to
// the sender, each from the server's own port or, when asked, from a second socket on another
// port (a stranger the client must ignore). It stops and joins when it dies.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace velmora_test {

class LoopbackUdpServer {
public:
    struct Answer {
        std::vector<uint8_t> bytes;
        // Sent from the second socket, whose port is not the server's.
        bool fromStranger = false;
    };
    using Responder = std::function<std::vector<Answer>(const std::vector<uint8_t>& request)>;

    explicit LoopbackUdpServer(Responder responder) : responder_(std::move(responder)) {
        socket_ = openBound();
        stranger_ = openBound();
        port_ = portOf(socket_);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackUdpServer() {
        stop_ = true;
        thread_.join();
        ::close(socket_);
        ::close(stranger_);
    }
    LoopbackUdpServer(const LoopbackUdpServer&) = delete;
    LoopbackUdpServer& operator=(const LoopbackUdpServer&) = delete;

    uint16_t port() const { return port_; }
    size_t requestCount() const { return requests_.load(); }
    std::vector<uint8_t> lastRequest() const {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }

private:
    static int openBound() {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot bind a loopback UDP socket");
        return fd;
    }
    static uint16_t portOf(int fd) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
        return ntohs(bound.sin_port);
    }

    void serve() {
        std::vector<uint8_t> buffer(2048);
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 10) <= 0) continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const auto received =
                ::recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (received < 0) continue;
            std::vector<uint8_t> request(buffer.begin(), buffer.begin() + received);
            {
                std::lock_guard lock(mutex_);
                lastRequest_ = request;
            }
            // Counted before answering, so a client that has its reply sees its request counted.
            ++requests_;
            for (const auto& answer : responder_(request)) {
                const int fd = answer.fromStranger ? stranger_ : socket_;
                ::sendto(fd, answer.bytes.data(), answer.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&from),
                         length);
            }
        }
    }

    Responder responder_;
    int socket_ = -1;
    int stranger_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> requests_{0};
    mutable std::mutex mutex_;
    std::vector<uint8_t> lastRequest_;
    std::thread thread_;
};

}  // namespace velmora_test
