#pragma once
// Asks a time server for the current time over SNTP (RFC 4330) and keeps the answer as a running
// UTC clock: the time of the last answer advanced by the frame loop's real time since it came.
// The game clock (NetworkTimeManager) drives every request and reads the result.
//
// One exchange: a 48-byte client packet goes out from a fresh socket, a worker thread looks the
// server up and waits for the one datagram from its address and port, and a routine on the frame
// loop waits for it or for the time-out, then processes the reply on the main thread. The main
// thread does not wait for a worker during an exchange: a name lookup that hangs ends in "NTP
// Timeout." at the time-out. Every worker belongs to the client: an exchange that ended (answered
// or timed out) tells its worker to stop, which gives up the lookup or the wait for the reply
// within a few milliseconds, and the client joins its workers when a new exchange starts and
// when it is destroyed, so none outlives it. A reply is believed only
// when it is a server's answer to this very request: mode 4, stratum 1 to 15, a leap indicator
// that is not "clock unsynchronised", a non-zero transmit time, and our own random transmit
// timestamp echoed back as its originate time. Seconds are read with the era rule, so the
// field's wrap in February 2036 moves the date on instead of back to 1900.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/net/UdpSocket.h"
#include "platform/routine/Routine.h"
#include "platform/task/Task.h"

namespace platform {
class FrameLoop;
class RoutineScheduler;
class Coroutine;
}  // namespace platform

namespace ombrix::utilities::common {

class NtpClient {
public:
    static constexpr uint16_t NtpServerPort = 123;
    static constexpr size_t NtpBufferSize = 48;
    static constexpr uint8_t NtpHeader = 0x23;
    static constexpr double DefaultNtpTimeoutSeconds = 3.0;

    // Draws the 64-bit transmit timestamp a reply must echo; unpredictable by default.
    using NonceSource = std::function<uint64_t()>;
    // Looks the server's name up on a worker and gives up when `stop` is requested; the
    // system's resolver unless a test gives its own.
    using Resolver = std::function<std::optional<std::string>(const std::string& host, std::string* error,
                                                              const std::stop_token& stop)>;

    // The server is the setting "network.ntpServer"; the loop gives real time and runs the
    // waiting routine on `routines`.
    NtpClient(platform::FrameLoop& loop, platform::RoutineScheduler& routines, NonceSource nonce = {});
    ~NtpClient();
    NtpClient(const NtpClient&) = delete;
    NtpClient& operator=(const NtpClient&) = delete;

    std::string NtpServer;
    // The server's UDP port: 123, another only for a loopback test server.
    uint16_t ntpServerPort = NtpServerPort;
    double DefaultNtpTimeout = DefaultNtpTimeoutSeconds;
    Resolver resolver;

    // Raised when the first answer after a reset is processed.
    platform::Event<> OnTimeInitialized;
    // Raised by WaitForRequest when it falls back to the device clock.
    platform::Event<> OnTimeRequestError;

    platform::DateTime UtcNow() const;
    platform::DateTime Now() const;
    bool IsTimeInitialized() const { return _isTimeInitialized; }
    void SetIsTimeInitialized(bool value);
    bool threadRunning() const { return _threadRunning.load(); }
    // Workers of ended exchanges not joined yet (each stops within a few milliseconds).
    size_t workersHeld() const { return workers_.size(); }
    void SetThreadRunning(bool value) { _threadRunning.store(value); }

    // One exchange bounded by `timeoutSeconds` of real time. The task completes when the
    // exchange has ended, whatever its outcome (it never fails); it is abandoned when the
    // client goes first.
    platform::Task<> RequestAsync(double timeoutSeconds);
    platform::Task<> RefreshNetworkTimeAsync(double timeoutSeconds);
    platform::Task<> RefreshNetworkTimeAsync() { return RefreshNetworkTimeAsync(DefaultNtpTimeout); }

    // The blocking exchange, for a caller that runs it on a thread of its own after marking a
    // request in flight: it sends, waits at most `boundSeconds` of wall time for the reply (or
    // until the socket is closed under it), keeps the reply for WaitForRequest, closes its socket
    // and clears the in-flight mark. Thread-safe against the main thread's WaitForRequest.
    void Request(double boundSeconds = DefaultNtpTimeoutSeconds);
    // Waits frame by frame while a blocking request is in flight, at most `timeoutSeconds` of
    // real time, then closes its socket. A reply that came is processed; otherwise the clock
    // takes the device's UTC time, logs "NTP is using device time." and raises
    // OnTimeRequestError.
    platform::Routine WaitForRequest(double timeoutSeconds);

    // Forgets that an answer came (raising nothing) and closes the socket in flight.
    void Reset();
    void Dispose();
    void SetTime(const platform::DateTime& time);
    // Checks and reads a reply; a rejected one is logged and changes nothing.
    void ProcessTimeData(std::span<const uint8_t> reply);

    // Exposed for the wire tests: the request for a transmit timestamp, and the time a reply's
    // transmit timestamp stands for under the era rule.
    static std::array<uint8_t, NtpBufferSize> BuildRequest(uint64_t transmitTimestamp);
    static platform::DateTime ReadTimestamp(uint32_t seconds, uint32_t fraction);

private:
    struct Outcome;
    struct Mailbox;
    struct Exchange;

    // Resolves the server, sends the request and waits for the reply (until the deadline, if
    // any); runs on a worker or the blocking caller's thread.
    static Outcome SendAndReceive(platform::net::UdpSocket& socket, const Resolver& resolver, const std::string& server,
                                  uint16_t port, std::span<const uint8_t> request,
                                  std::optional<std::chrono::steady_clock::time_point> deadline,
                                  const std::stop_token& stop);
    // Joins the workers whose exchange has delivered.
    void JoinFinishedWorkers();
    static void LogRequestError(const Outcome& outcome);
    static platform::DateTime DeviceUtcNow();
    void CloseCurrentSocket();

    double realTime() const;
    platform::Routine Wait(std::shared_ptr<Exchange> exchange, double timeoutSeconds,
                           platform::TaskCompletionSource<> finished);
    void Finish(Exchange& exchange, bool timedOut);
    // Why the reply is no answer to our request, or none when it is.
    std::optional<std::string> Reject(std::span<const uint8_t> reply) const;

    platform::FrameLoop& loop_;
    platform::RoutineScheduler& routines_;
    NonceSource nonce_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool _isTimeInitialized = false;
    platform::DateTime _ntpDate;
    double _updateTime = 0.0;
    std::atomic<bool> _threadRunning{false};
    // Guards what a blocking request on another thread shares with the main thread.
    mutable std::mutex socketMutex_;
    std::shared_ptr<platform::net::UdpSocket> _udpClient;
    // The reply of the blocking request.
    std::vector<uint8_t> _receivedTimeData;
    // The transmit timestamp of the request in flight, which its reply must carry back.
    std::optional<uint64_t> _expectedOriginate;
    // The exchanges' workers, each with the mailbox it fills last; joined by the main thread.
    std::vector<std::pair<std::jthread, std::shared_ptr<Mailbox>>> workers_;
};

}  // namespace ombrix::utilities::common
