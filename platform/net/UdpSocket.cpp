/*
 * Resolves host names to IPv4 text and exchanges datagrams with one peer over a UDP socket. A
 * caller turns the host into numeric text with either lookup, opens a socket, sends to that
 * address and then waits for the answer from the same address and port. The stoppable lookup runs
 * in glibc's asynchronous resolver, and requests it must leave behind go to a process-wide list
 * that a later stoppable lookup sweeps. Closing sets an atomic flag that the send and the receive
 * loop check, while the descriptor itself is released in the destructor.
 */
#include "platform/net/UdpSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform::net {

namespace {

// How long a blocked receive waits before it looks again whether it was closed.
constexpr int ReceivePollMs = 20;
// Larger than any time-server reply; a longer datagram is cut, which the reader then rejects.
constexpr size_t MaxDatagramBytes = 2048;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads errno when called, so it must run before any other system call can change it.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// How often a stoppable lookup looks whether it was stopped.
constexpr long LookupSliceNanos = 20'000'000;

// Takes the first entry of the list. The cast to sockaddr_in holds because the lookup's hints ask
// for AF_INET alone.
std::optional<std::string> firstIpv4(const addrinfo* found) {
    if (!found) return std::nullopt;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    return std::string(text);
}

// One asynchronous lookup: the system's resolver writes into it until it reports an end, so it
// must outlive a caller that stopped waiting.
struct PendingLookup {
    // The request's ar_name points into this string and its ar_request at the hints beside it, so
    // the object must stay at one address while the lookup runs.
    std::string host;
    addrinfo hints{};
    gaicb request{};
};

// Lookups given up while the resolver was still inside them: each is freed once the resolver is
// done with it (looked at on every later stoppable lookup).
struct AbandonedLookups {
    std::mutex mutex;
    // Owned here; freed by the sweep once the resolver has let go of them.
    std::vector<PendingLookup*> pending;

    void add(PendingLookup* lookup) {
        const std::lock_guard lock(mutex);
        pending.push_back(lookup);
    }
    void sweep() {
        const std::lock_guard lock(mutex);
        std::erase_if(pending, [](PendingLookup* lookup) {
            // A request still in progress stays in the list, since freeing it would leave the
            // resolver writing into released memory.
            if (::gai_error(&lookup->request) == EAI_INPROGRESS) return false;
            if (lookup->request.ar_result) ::freeaddrinfo(lookup->request.ar_result);
            delete lookup;
            return true;
        });
    }
};

AbandonedLookups& abandonedLookups() {
    static auto* lookups = new AbandonedLookups;  // never destroyed: the resolver may still write
    return *lookups;
}

}  // namespace

std::optional<std::string> resolveIpv4(const std::string& host, std::string* error, const std::stop_token& stop) {
    abandonedLookups().sweep();
    auto lookup = std::make_unique<PendingLookup>();
    lookup->host = host;
    lookup->hints.ai_family = AF_INET;
    lookup->hints.ai_socktype = SOCK_DGRAM;
    lookup->request.ar_name = lookup->host.c_str();
    lookup->request.ar_request = &lookup->hints;
    gaicb* list[] = {&lookup->request};
    // GAI_NOWAIT returns at once with the request queued. On a refusal the unique_ptr frees the
    // lookup on the way out.
    if (const int rc = ::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr); rc != 0) {
        setError(error, "cannot resolve " + host + ": " + ::gai_strerror(rc));
        return std::nullopt;
    }
    int rc = EAI_INPROGRESS;
    // The state is read before the stop token, so a lookup that has already ended is used even if
    // a stop was requested meanwhile. Otherwise a stop is noticed after one slice of 20 ms at
    // most, give or take scheduling.
    while ((rc = ::gai_error(&lookup->request)) == EAI_INPROGRESS && !stop.stop_requested()) {
        const timespec slice{0, LookupSliceNanos};
        ::gai_suspend(list, 1, &slice);
    }
    if (rc == EAI_INPROGRESS) {
        setError(error, "the lookup of " + host + " was stopped");
        // Cancelling has three outcomes: the request was still queued and is withdrawn, the
        // resolver is working on it, or it ended after the loop's last look.
        const int cancelled = ::gai_cancel(&lookup->request);
        if (cancelled == EAI_NOTCANCELED) {
            // Ownership moves to the list here; letting the unique_ptr free the lookup would pull
            // the memory from under the resolver.
            abandonedLookups().add(lookup.release());
            return std::nullopt;
        }
        // The answer arrived too late to be used, but its address list still belongs to this call
        // and has to be freed.
        if (cancelled == EAI_ALLDONE && lookup->request.ar_result) ::freeaddrinfo(lookup->request.ar_result);
        return std::nullopt;
    }
    std::optional<std::string> address;
    if (rc == 0) address = firstIpv4(lookup->request.ar_result);
    // A lookup that succeeds without an address has no error code of its own, so it is reported as
    // EAI_NONAME.
    if (!address) setError(error, "cannot resolve " + host + ": " + ::gai_strerror(rc == 0 ? EAI_NONAME : rc));
    if (lookup->request.ar_result) ::freeaddrinfo(lookup->request.ar_result);
    return address;
}

std::optional<std::string> resolveIpv4(const std::string& host, std::string* error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        setError(error, "cannot resolve " + host + ": " + ::gai_strerror(rc));
        return std::nullopt;
    }
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    ::freeaddrinfo(found);
    return std::string(text);
}

std::shared_ptr<UdpSocket> UdpSocket::open(std::string* error) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        setError(error, systemError("socket"));
        return nullptr;
    }
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    any.sin_port = 0;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        // The text is built before the descriptor is closed, because close may overwrite errno.
        setError(error, systemError("bind"));
        ::close(fd);
        return nullptr;
    }
    // Port 0 let the system choose, so the real port is known only by asking for the bound
    // address.
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    return std::shared_ptr<UdpSocket>(new UdpSocket(fd, ntohs(bound.sin_port)));
}

UdpSocket::~UdpSocket() { ::close(fd_); }

void UdpSocket::close() {
    // The descriptor stays open until the socket dies, so a receive on another thread never
    // polls a number the system has handed to someone else.
    if (!closed_.exchange(true)) ::shutdown(fd_, SHUT_RDWR);
}

bool UdpSocket::sendTo(const UdpPeer& peer, std::span<const uint8_t> bytes, std::string* error) {
    if (closed()) {
        setError(error, "the socket was closed");
        return false;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(peer.port);
    // Accepts numeric text only; a host name has to go through resolveIpv4 first.
    if (::inet_pton(AF_INET, peer.address.c_str(), &to.sin_addr) != 1) {
        setError(error, "not an IPv4 address: " + peer.address);
        return false;
    }
    const auto sent = ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (sent < 0 || static_cast<size_t>(sent) != bytes.size()) {
        setError(error, systemError("sendto"));
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> UdpSocket::receiveFrom(
    const UdpPeer& peer, std::string* error, std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::vector<uint8_t> buffer(MaxDatagramBytes);
    while (!closed()) {
        // Checked on every turn, so datagrams from strangers cannot extend the wait. The poll
        // below is not shortened to the deadline, so the timeout may be reported up to about 20 ms
        // late.
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            setError(error, "no reply came in time");
            return std::nullopt;
        }
        pollfd waiting{fd_, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, ReceivePollMs);
        if (ready < 0 && errno != EINTR) {
            setError(error, systemError("poll"));
            return std::nullopt;
        }
        // Zero means the poll interval ran out and a negative value here means a signal; both go
        // back to look at the closed flag and the deadline.
        if (ready <= 0 || closed()) continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const auto received =
            ::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            setError(error, systemError("recvfrom"));
            return std::nullopt;
        }
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        // The address is compared as text, so peer.address must be spelled the way inet_ntop
        // writes it.
        if (UdpPeer{text, ntohs(from.sin_port)} != peer) continue;
        // An empty datagram gives an empty vector, which is still a result and differs from none.
        buffer.resize(static_cast<size_t>(received));
        return buffer;
    }
    setError(error, "the socket was closed");
    return std::nullopt;
}

}  // namespace platform::net
