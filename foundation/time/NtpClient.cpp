/*
 * Asks an SNTP server for the time and keeps a clock running from the answer. RequestAsync does
 * the lookup, send and receive on a worker thread, which leaves its result in a mailbox; a routine
 * on the frame loop polls that mailbox, applies the reply and completes the task. Request and
 * WaitForRequest split the same work between a blocking call and a routine, joined by the
 * thread-running flag and a stored reply. In both ways the reply must pass the same checks before
 * it sets the clock. The socket mutex guards the current socket, the stored reply and the expected
 * nonce.
 */
#include "foundation/time/NtpClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "foundation/common/OmbUtil.h"
#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"

namespace ombrix::utilities::common {

namespace {

// Byte offsets of the packet's fields (RFC 4330, section 4).
constexpr size_t StratumOffset = 1;
// A server copies the request's transmit field into the originate field of its reply, which is how
// a reply is matched to its request.
constexpr size_t OriginateOffset = 24;
constexpr size_t TransmitOffset = 40;
constexpr uint8_t ServerMode = 4;
// A leap indicator of 3 is the server saying its own clock is not synchronised.
constexpr uint8_t LeapAlarm = 3;
constexpr uint8_t MaxStratum = 15;
// When the top bit of the seconds is clear, the time lies in the era that began when the field
// wrapped, 2036-02-07 06:28:16 UTC, 2^32 seconds after 1900.
constexpr uint32_t EraBit = 0x8000'0000u;
// Both constants are 2^32, but one counts seconds in an era and the other the parts a second is
// divided into.
constexpr double SecondsPerEra = 4294967296.0;
constexpr double FractionUnit = 4294967296.0;

// The caller must have checked that four bytes follow `offset`. Widening each byte before the
// shift keeps the top one out of the sign bit of an int.
uint32_t readBigEndian32(std::span<const uint8_t> bytes, size_t offset) {
    return (uint32_t{bytes[offset]} << 24) | (uint32_t{bytes[offset + 1]} << 16) | (uint32_t{bytes[offset + 2]} << 8) |
           uint32_t{bytes[offset + 3]};
}

uint64_t readBigEndian64(std::span<const uint8_t> bytes, size_t offset) {
    return (uint64_t{readBigEndian32(bytes, offset)} << 32) | readBigEndian32(bytes, offset + 4);
}

// The transmit field carries 64 random bits instead of the device's time; the server only has to
// echo them.
uint64_t deviceNonce() {
    static std::random_device device;
    return (uint64_t{device()} << 32) | device();
}

}  // namespace

// What one send-and-receive came to. It is filled on a worker thread and read on the main thread.
struct NtpClient::Outcome {
    // Empty means failure, and `failure` then holds the text for the log.
    std::optional<std::vector<uint8_t>> reply;
    std::string failure;
    bool socketClosed = false;
};

// Shared by the exchange and its worker, so a worker that is still inside the name lookup when
// the exchange (or the whole client) is gone writes into something that is still there.
struct NtpClient::Mailbox {
    std::mutex mutex;
    std::atomic<bool> done{false};
    Outcome outcome;

    void deliver(Outcome result) {
        {
            std::lock_guard lock(mutex);
            outcome = std::move(result);
        }
        // Set after the outcome is in place, so a reader that sees `done` finds a complete result.
        done.store(true);
    }
    Outcome take() {
        std::lock_guard lock(mutex);
        // Moves the result out, so it can be taken once.
        return std::move(outcome);
    }
};

// An exchange that ends, however it ends, stops its worker: the stop gives up a lookup still
// running, and the closed socket wakes a wait for the reply.
struct NtpClient::Exchange {
    // Shared with the worker, which may still be using the socket when the exchange is gone.
    std::shared_ptr<platform::net::UdpSocket> socket;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::stop_source stop;
    double startedAt = 0.0;

    ~Exchange() {
        stop.request_stop();
        if (socket) socket->close();
    }
};

// Runs on whichever thread calls it and works on its arguments alone, so the worker needs no
// access to the client. With no deadline, the wait for a reply is ended from outside by closing
// the socket.
NtpClient::Outcome NtpClient::SendAndReceive(platform::net::UdpSocket& socket, const Resolver& resolver,
                                             const std::string& server, uint16_t port, std::span<const uint8_t> request,
                                             std::optional<std::chrono::steady_clock::time_point> deadline,
                                             const std::stop_token& stop) {
    Outcome outcome;
    const auto address = resolver(server, &outcome.failure, stop);
    // The stop is checked again after the lookup, so a request given up meanwhile sends nothing.
    if (address && !stop.stop_requested() && socket.sendTo({*address, port}, request, &outcome.failure))
        outcome.reply = socket.receiveFrom({*address, port}, &outcome.failure, deadline);
    outcome.socketClosed = !outcome.reply && socket.closed();
    return outcome;
}

void NtpClient::LogRequestError(const Outcome& outcome) {
    if (outcome.socketClosed)
        platform::Log::error(fmt::format("NTP request error (SocketClosed): {}", outcome.failure));
    else
        platform::Log::error(fmt::format("NTP request error: {}", outcome.failure));
}

NtpClient::NtpClient(platform::FrameLoop& loop, platform::RoutineScheduler& routines, NonceSource nonce)
    : NtpServer(platform::Settings::getOr("network.ntpServer", "")),
      resolver([](const std::string& host, std::string* error, const std::stop_token& stop) {
          return platform::net::resolveIpv4(host, error, stop);
      }),
      loop_(loop),
      routines_(routines),
      nonce_(nonce ? std::move(nonce) : NonceSource(deviceNonce)) {}

NtpClient::~NtpClient() {
    // The waiting routines go first: their exchanges stop the workers and close the sockets.
    routines_.StopAll(this);
    CloseCurrentSocket();
    // All workers are told to stop before the first join, so they wind down side by side rather
    // than one after another.
    for (auto& [worker, mailbox] : workers_) worker.request_stop();
    workers_.clear();  // joins each
}

void NtpClient::JoinFinishedWorkers() {
    // Erasing an entry joins its thread. `done` is set at the end of the worker's job, so that
    // join is short; a worker still in a lookup stays in the list.
    std::erase_if(workers_, [](const auto& worker) { return worker.second->done.load(); });
}

double NtpClient::realTime() const { return loop_.time().unscaledTime(); }

platform::DateTime NtpClient::UtcNow() const {
    // Server time plus the time passed since it was stored: 12:00:00 stored at 50.0 and read at
    // 62.5 gives 12:00:12.5. The device's wall clock plays no part here.
    const auto utc = _ntpDate.AddSeconds(realTime() - _updateTime);
    return platform::DateTime::SpecifyKind(utc, platform::DateTimeKind::Utc);
}

platform::DateTime NtpClient::Now() const {
    return platform::DateTime::SpecifyKind(UtcNow() + Common::TimeZoneOffset(), platform::DateTimeKind::Local);
}

void NtpClient::SetIsTimeInitialized(bool value) {
    // Only the step from false to true raises the event; a second answer without a Reset between
    // moves the clock silently.
    const bool raise = value && !_isTimeInitialized;
    _isTimeInitialized = value;
    if (raise) OnTimeInitialized.raise();
}

void NtpClient::SetTime(const platform::DateTime& time) {
    // The two values belong together: changing one without the other would shift every later
    // reading.
    _ntpDate = time;
    _updateTime = realTime();
}

void NtpClient::Reset() {
    // The stored time is kept, so UtcNow() goes on running from the last answer while a new one is
    // awaited.
    _isTimeInitialized = false;
    Dispose();
}

void NtpClient::Dispose() {
    platform::Log::info("DISPOSING UDP CLIENT");
    CloseCurrentSocket();
}

void NtpClient::CloseCurrentSocket() {
    // Closing wakes a thread blocked in receive. That thread holds its own reference, so the reset
    // here does not destroy the socket under it.
    std::lock_guard lock(socketMutex_);
    if (_udpClient) _udpClient->close();
    _udpClient.reset();
}

platform::DateTime NtpClient::DeviceUtcNow() {
    return platform::DateTime::FromUnixMicrosUtc(platform::ambientClock().wallMicros());
}

std::array<uint8_t, NtpClient::NtpBufferSize> NtpClient::BuildRequest(uint64_t transmitTimestamp) {
    std::array<uint8_t, NtpBufferSize> request{};
    request[0] = NtpHeader;
    // Writes the highest byte first: i = 0 shifts by 56, i = 7 by 0. This must mirror
    // readBigEndian64, or no reply would match.
    for (size_t i = 0; i < 8; ++i)
        request[TransmitOffset + i] = static_cast<uint8_t>(transmitTimestamp >> (56 - 8 * i));
    return request;
}

// Seconds 0 has its top bit clear and so becomes 2^32 seconds after 1900, in 2036. A fraction of
// 0x80000000 is 500 ms; one close to 2^32 rounds to 1000 ms and carries into the next second.
platform::DateTime NtpClient::ReadTimestamp(uint32_t seconds, uint32_t fraction) {
    double whole = seconds;
    if ((seconds & EraBit) == 0) whole += SecondsPerEra;
    const double milliseconds = std::nearbyint(static_cast<double>(fraction) * 1000.0 / FractionUnit);
    return platform::DateTime(1900, 1, 1, platform::DateTimeKind::Utc)
        .AddSeconds(whole)
        .AddTicks(static_cast<int64_t>(milliseconds) * platform::TimeSpan::TicksPerMillisecond);
}

platform::Task<> NtpClient::RefreshNetworkTimeAsync(double timeoutSeconds) {
    SetThreadRunning(true);
    return RequestAsync(timeoutSeconds);
}

platform::Task<> NtpClient::RequestAsync(double timeoutSeconds) {
    auto exchange = std::make_shared<Exchange>();
    // Taken before the worker starts, so the time-out covers the lookup as well as the wait for
    // the reply.
    exchange->startedAt = realTime();
    std::string error;
    exchange->socket = platform::net::UdpSocket::open(&error);
    if (!exchange->socket) {
        platform::Log::error("NTP: Cannot open UDP port: " + error);
        // No routine will run to clear the flag, so it is cleared here, and the caller gets a
        // completed task.
        SetThreadRunning(false);
        return platform::completedTask();
    }
    const uint64_t transmit = nonce_();
    {
        std::lock_guard lock(socketMutex_);
        _udpClient = exchange->socket;
        _receivedTimeData.clear();
        // Stored before the worker can send. A newer request overwrites it, so a late reply to an
        // older one is refused.
        _expectedOriginate = transmit;
    }
    JoinFinishedWorkers();
    // The worker gets copies and no `this`: it may outlast the exchange, and a later change of
    // server or port affects the next request only.
    std::jthread worker([socket = exchange->socket, mailbox = exchange->mailbox, resolve = resolver, server = NtpServer,
                         port = ntpServerPort, request = BuildRequest(transmit)](std::stop_token stop) {
        mailbox->deliver(SendAndReceive(*socket, resolve, server, port, request, std::nullopt, stop));
    });
    // Must be fetched before the move below, which leaves `worker` without a stop state.
    exchange->stop = worker.get_stop_source();
    workers_.emplace_back(std::move(worker), exchange->mailbox);
    platform::TaskCompletionSource<> finished;
    // The weak reference lets the scheduler see that the client is gone, and `this` is the owner
    // by which the destructor stops the routine.
    routines_.Start(
        Wait(exchange, timeoutSeconds, finished), [alive = std::weak_ptr<bool>(alive_)] { return !alive.expired(); },
        this);
    return finished.task();
}

platform::Routine NtpClient::Wait(std::shared_ptr<Exchange> exchange, double timeoutSeconds,
                                  platform::TaskCompletionSource<> finished) {
    while (!exchange->mailbox->done.load() && realTime() - exchange->startedAt < timeoutSeconds) co_yield nullptr;
    // `done` is read again, so a reply that came in the same frame as the time-out is still used.
    Finish(*exchange, !exchange->mailbox->done.load());
    finished.trySetResult();
}

void NtpClient::Finish(Exchange& exchange, bool timedOut) {
    if (timedOut) {
        // A time-out changes neither the clock nor the initialised mark.
        platform::Log::info("NTP Timeout.");
    } else if (Outcome outcome = exchange.mailbox->take(); !outcome.reply) {
        LogRequestError(outcome);
        platform::Log::error("Cannot get time via NTP: " + outcome.failure);
    } else {
        if (OmbUtil::IsEditorOrDevBuild())
            platform::Log::info(
                fmt::format("Received network time in {} ms", std::lround((realTime() - exchange.startedAt) * 1000.0)));
        ProcessTimeData(*outcome.reply);
    }
    exchange.stop.request_stop();
    exchange.socket->close();
    {
        std::lock_guard lock(socketMutex_);
        // A newer request may have put its own socket here; only this exchange's socket is
        // cleared.
        if (_udpClient == exchange.socket) _udpClient.reset();
    }
    SetThreadRunning(false);
}

// Blocks its caller until a reply, a failure or the deadline, and a negative bound counts as zero.
// It does not touch the clock: the reply is stored for WaitForRequest.
void NtpClient::Request(double boundSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(std::max(0.0, boundSeconds)));
    std::string error;
    auto socket = platform::net::UdpSocket::open(&error);
    if (!socket) {
        platform::Log::error("NTP: Cannot open UDP port: " + error);
        SetThreadRunning(false);
        return;
    }
    const uint64_t transmit = nonce_();
    std::string server;
    uint16_t port = 0;
    {
        std::lock_guard lock(socketMutex_);
        _udpClient = socket;
        _receivedTimeData.clear();
        _expectedOriginate = transmit;
        // Copied under the lock, so the lookup and the wait below run without holding it and
        // CloseCurrentSocket can get in to end them.
        server = NtpServer;
        port = ntpServerPort;
    }
    Outcome outcome = SendAndReceive(*socket, resolver, server, port, BuildRequest(transmit), deadline, {});
    if (outcome.reply) {
        std::lock_guard lock(socketMutex_);
        _receivedTimeData = std::move(*outcome.reply);
    } else {
        LogRequestError(outcome);
        platform::Log::error("Cannot get time via NTP: " + outcome.failure);
    }
    socket->close();
    {
        std::lock_guard lock(socketMutex_);
        if (_udpClient == socket) _udpClient.reset();
    }
    // Cleared after the reply is stored, because WaitForRequest takes a cleared flag as the sign
    // that the reply can be read.
    SetThreadRunning(false);
}

// The flag must be set before this starts; otherwise the loop ends at once and, with no reply
// stored, the device time is used.
platform::Routine NtpClient::WaitForRequest(double timeoutSeconds) {
    const double startedAt = realTime();
    while (threadRunning() && realTime() - startedAt < timeoutSeconds) co_yield nullptr;
    // After a time-out this wakes a Request still waiting on its socket.
    CloseCurrentSocket();
    std::vector<uint8_t> reply;
    if (!threadRunning()) {
        std::lock_guard lock(socketMutex_);
        reply = _receivedTimeData;
    }
    if (!reply.empty()) {
        ProcessTimeData(reply);
        co_return;
    }
    // The clock gets the device time, but the initialised mark is not set, so OnTimeInitialized
    // stays silent and the error event is raised instead.
    SetTime(DeviceUtcNow());
    platform::Log::error("NTP is using device time.");
    OnTimeRequestError.raise();
}

// Returns the reason for refusing a reply, or none when it may be used.
std::optional<std::string> NtpClient::Reject(std::span<const uint8_t> reply) const {
    std::optional<uint64_t> expected;
    {
        std::lock_guard lock(socketMutex_);
        expected = _expectedOriginate;
    }
    // Must come first: the reads below reach up to byte 47.
    if (reply.size() < NtpBufferSize)
        return fmt::format("the reply has {} bytes, fewer than {}", reply.size(), NtpBufferSize);
    // The first byte holds leap in its top two bits and mode in its lowest three: 0x24 gives leap
    // 0 and mode 4 and passes, 0xE4 gives leap 3 and is refused.
    const uint8_t leap = reply[0] >> 6;
    const uint8_t mode = reply[0] & 0x07;
    const uint8_t stratum = reply[StratumOffset];
    if (mode != ServerMode) return fmt::format("the reply has mode {}, not a server's", mode);
    if (leap == LeapAlarm) return "the server's clock is not synchronised";
    if (stratum == 0 || stratum > MaxStratum) return fmt::format("the reply has stratum {}", stratum);
    if (readBigEndian64(reply, TransmitOffset) == 0) return "the reply has no transmit time";
    // Compares all 64 bits with the latest nonce, which turns away stale replies and ones not made
    // from our request.
    if (!expected || readBigEndian64(reply, OriginateOffset) != *expected)
        return "the reply does not answer our request";
    return std::nullopt;
}

void NtpClient::ProcessTimeData(std::span<const uint8_t> reply) {
    if (const auto reason = Reject(reply)) {
        platform::Log::error("Cannot get time via NTP: " + *reason);
        return;
    }
    const auto time = ReadTimestamp(readBigEndian32(reply, TransmitOffset), readBigEndian32(reply, TransmitOffset + 4));
    platform::Log::info(fmt::format("NTP: Received network time: {}", DateTimeSerializer::DateAndTime::ToString(time)));
    // The clock is set before the event goes out, so handlers of OnTimeInitialized already read
    // the new time.
    SetTime(time);
    SetIsTimeInitialized(true);
}

}  // namespace ombrix::utilities::common
