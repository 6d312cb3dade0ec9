#include "platform/net/Reachability.h"

#include <cerrno>
#include <ifaddrs.h>
#include <unistd.h>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform::net {

namespace {

// The kernel's notices of links and addresses coming and going, read without waiting.
class RoutingNotices final : public DeviceReachability::ChangeWatch {
public:
    RoutingNotices() {
        fd_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
        if (fd_ < 0) return;
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RoutingNotices() override {
        if (fd_ >= 0) ::close(fd_);
    }
    RoutingNotices(const RoutingNotices&) = delete;
    RoutingNotices& operator=(const RoutingNotices&) = delete;

    Heard Drain() override {
        if (fd_ < 0) return Heard::Unknown;
        Heard heard = Heard::Nothing;
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                heard = Heard::Change;
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return heard;
            // Notices overflowed the socket's buffer (ENOBUFS) or it failed: what changed is not
            // known, so the interfaces are read again.
            return Heard::Unknown;
        }
    }

private:
    int fd_ = -1;
};

}  // namespace

NetworkReachability DeviceReachability::ScanInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        found = up && !(entry->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// The watch opens before the first reading, so a change between the two is still heard.
DeviceReachability::DeviceReachability() : DeviceReachability(&ScanInterfaces, std::make_unique<RoutingNotices>()) {}

DeviceReachability::DeviceReachability(Scan scan, std::unique_ptr<ChangeWatch> watch)
    : scan_(std::move(scan)), watch_(std::move(watch)) {}

DeviceReachability::~DeviceReachability() = default;

NetworkReachability DeviceReachability::reachability() const {
    const std::lock_guard lock(mutex_);
    const ChangeWatch::Heard heard = watch_ ? watch_->Drain() : ChangeWatch::Heard::Unknown;
    if (!known_ || heard != ChangeWatch::Heard::Nothing) {
        kept_ = scan_();
        // Without a watch that answers, nothing tells when the reading goes stale: ask each time.
        known_ = heard != ChangeWatch::Heard::Unknown;
    }
    return kept_;
}

}  // namespace platform::net
