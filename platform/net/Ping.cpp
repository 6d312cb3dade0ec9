/*
 * Sends an ICMP echo and times its reply on a worker thread owned by the ping object. StartPing
 * returns at once, and callers poll the atomics the worker fills. Dropping the last reference
 * cancels the wait and joins the worker.
 */
#include "platform/net/Ping.h"

#include <chrono>
#include <poll.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>

namespace platform::net {

namespace {

// How long a wait for the reply lasts before it looks again whether the ping was discarded.
constexpr int ReplyPollMs = 20;
// A ping nobody discards ends on its own after this long.
constexpr int GiveUpMs = 5000;
// The 8-byte ICMP header and 8 zero bytes of payload.
constexpr size_t EchoBytes = 16;

class IcmpPing final : public Ping {
public:
    explicit IcmpPing(const std::string& address) {
        // Started in the body, not the initialiser list: worker_ is declared first, so the thread
        // could otherwise use the atomics before they are initialised.
        worker_ = std::thread([this, address] { run(address); });
    }
    ~IcmpPing() override {
        // The worker notices this within about one ReplyPollMs wait, which bounds the join once it
        // is waiting for a reply.
        cancelled_ = true;
        worker_.join();
    }
    bool isDone() const override { return done_.load(); }
    int time() const override { return time_.load(); }

private:
    void run(const std::string& address) {
        // Stored before done_, so whoever sees the ping done reads its final time.
        time_ = echo(address);
        done_ = true;
    }

    int echo(const std::string& address) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return -1;
        const int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
        if (fd < 0) return -1;
        uint8_t request[EchoBytes] = {};
        request[0] = ICMP_ECHO;  // the kernel fills the identifier and the checksum
        // The low byte of the sequence number, making it 1 in network byte order.
        request[7] = 1;
        const auto start = std::chrono::steady_clock::now();
        int result = -1;
        if (::sendto(fd, request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) > 0) {
            uint8_t reply[256];
            // Counts rounds, not clock time: at most 5000 / 20 = 250 waits. Other packets also use
            // up a round.
            for (int waited = 0; waited < GiveUpMs && !cancelled_; waited += ReplyPollMs) {
                pollfd waiting{fd, POLLIN, 0};
                if (::poll(&waiting, 1, ReplyPollMs) <= 0) continue;
                if (::recv(fd, reply, sizeof reply, 0) > 0 && reply[0] == ICMP_ECHOREPLY) {
                    result = static_cast<int>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                            .count());
                    break;
                }
            }
        }
        ::close(fd);
        return result;
    }

    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> time_{-1};
};

}  // namespace

std::shared_ptr<Ping> IcmpPinger::StartPing(const std::string& address) { return std::make_shared<IcmpPing>(address); }

}  // namespace platform::net
