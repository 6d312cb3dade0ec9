#pragma once
// Asks a time server for the current time over SNTP (RFC 4330) and keeps the answer as a running
// UTC clock: the time of the last answer advanced by the frame loop's real time since it came.
// The game clock (NetworkTimeManager) drives every request and reads the result.
//
// One exchange: a 48-byte client packet goes out from a fresh socket, a worker thread waits for
// the one datagram from the server's address and port, and a routine on the frame loop waits for
// it or for the time-out, then processes the reply on the main thread. A reply is believed only
// when it is a server's answer to this very request: mode 4, stratum 1 to 15, a leap indicator
// that is not "clock unsynchronised", a non-zero transmit time, and our own random transmit
// timestamp echoed back as its originate time. Seconds are read with the era rule, so the
// field's wrap in February 2036 moves the date on instead of back to 1900.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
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

    // Raised when the first answer after a reset is processed.
    platform::Event<> OnTimeInitialized;

    platform::DateTime UtcNow() const;
    platform::DateTime Now() const;
    bool IsTimeInitialized() const { return _isTimeInitialized; }
    void SetIsTimeInitialized(bool value);
    bool threadRunning() const { return _threadRunning.load(); }
    void SetThreadRunning(bool value) { _threadRunning.store(value); }

    // One exchange bounded by `timeoutSeconds` of real time. The task completes when the
    // exchange has ended, whatever its outcome (it never fails); it is abandoned when the
    // client goes first.
    platform::Task<> RequestAsync(double timeoutSeconds);
    platform::Task<> RefreshNetworkTimeAsync(double timeoutSeconds);
    platform::Task<> RefreshNetworkTimeAsync() { return RefreshNetworkTimeAsync(DefaultNtpTimeout); }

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
    struct Mailbox;
    struct Exchange;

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
    std::shared_ptr<platform::net::UdpSocket> _udpClient;
    std::atomic<bool> _threadRunning{false};
    // The transmit timestamp of the request in flight, which its reply must carry back.
    std::optional<uint64_t> _expectedOriginate;
};

}  // namespace ombrix::utilities::common
