/*
 * Runs the NTP client against a loopback UDP server whose answers each test scripts, from good
 * replies to short, forged or absent ones. Time-outs of the asynchronous exchange are counted in
 * frame-loop time, which the tests step by hand, while sockets and lookups work in real time on
 * other threads; that is why the tests step the loop until a condition holds. Later tests measure
 * real time with a slow name lookup, to show that neither a frame nor the client's end waits for
 * it. The last two run the blocking request on a thread of their own, where the running flag has
 * to be set first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "foundation/time/NtpClient.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/LoopbackUdpServer.h"
#include "tests/support/NetTestSupport.h"

using ombrix::utilities::common::NtpClient;
using platform::DateTime;
using platform::DateTimeKind;
using velmora_test::LoopbackUdpServer;

namespace {

// Eight different bytes, so that a wrong byte order in the packet would show: 0x11 must come first
// and 0x88 last.
constexpr uint64_t Nonce = 0x1122334455667788ull;
constexpr uint32_t Seconds2024 = 3'913'056'000u;  // 2024-01-01 00:00:00 UTC
// 2^31 of the 2^32 parts of a second, which is read back as 500 ms.
constexpr uint32_t HalfSecond = 0x8000'0000u;

// Writes the highest byte first, as the packet format asks: 0x8000'0000 becomes 80 00 00 00. The
// caller provides at least offset + 4 bytes.
void put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A well-formed server reply to `request`: leap 0, version 4, mode 4, stratum 2, the request's
// transmit timestamp as originate, and the given transmit time.
std::vector<uint8_t> serverReply(const std::vector<uint8_t>& request, uint32_t seconds, uint32_t fraction) {
    std::vector<uint8_t> reply(48, 0);
    // In bits 00 100 100: two for leap, three for version, three for mode.
    reply[0] = 0x24;
    reply[1] = 2;
    std::copy(request.begin() + 40, request.begin() + 48, reply.begin() + 24);
    put32(reply, 40, seconds);
    put32(reply, 44, fraction);
    return reply;
}

// Each counter stands before the connection that writes to it. Members are destroyed in reverse,
// so a connection goes before its counter does.
struct NtpRig {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler routines{loop};
    NtpClient client{loop, routines, [] { return Nonce; }};
    std::optional<LoopbackUdpServer> server;
    int initialised = 0;
    platform::Connection counting = client.OnTimeInitialized.connect([this] { ++initialised; });
    int requestErrors = 0;
    platform::Connection countingErrors = client.OnTimeRequestError.connect([this] { ++requestErrors; });

    // Can be called again within a test; the port is copied each time because a new server may
    // listen on another one.
    void serve(LoopbackUdpServer::Responder responder) {
        server.emplace(std::move(responder));
        client.NtpServer = "127.0.0.1";
        client.ntpServerPort = server->port();
    }
    void serveSilence() {
        serve([](const std::vector<uint8_t>&) { return std::vector<LoopbackUdpServer::Answer>{}; });
    }
    // Starts an exchange and waits until the server has heard it; the task ends with the exchange.
    platform::Task<> send(double timeoutSeconds) {
        // Counted before the request starts, so one that reaches the server at once is not missed.
        // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        const size_t before = server->requestCount();
        platform::Task<> request = client.RequestAsync(timeoutSeconds);
        EXPECT_TRUE(velmora_test::stepUntilNetwork(loop, [&] { return server->requestCount() > before; }));
        return request;
    }
    // Runs one exchange to its end while the server answers.
    void exchange(double timeoutSeconds = 1.0) {
        const platform::Task<> request = client.RequestAsync(timeoutSeconds);
        // A failed ASSERT leaves this helper, not the test that called it, which goes on with its
        // own checks.
        ASSERT_TRUE(velmora_test::stepUntilNetwork(loop, [&] { return request.isCompleted(); }));
        EXPECT_TRUE(request.isCompletedSuccessfully()) << "an exchange never fails";
    }
};

DateTime at2024(int milliseconds = 0) {
    return DateTime(2024, 1, 1, DateTimeKind::Utc).AddTicks(milliseconds * platform::TimeSpan::TicksPerMillisecond);
}

}  // namespace

TEST(NtpClient, RequestIsAClientPacketCarryingItsNonce) {
    NtpRig rig;
    rig.serve([](const std::vector<uint8_t>& request) {
        return std::vector<LoopbackUdpServer::Answer>{{serverReply(request, Seconds2024, 0)}};
    });
    rig.exchange();
    const auto request = rig.server->lastRequest();
    ASSERT_EQ(request.size(), 48u);
    // 0x23 is 00 100 011 in bits: leap 0, version 4 and mode 3, a client. Bytes 1 to 39 stay zero,
    // and the nonce fills the transmit timestamp from byte 40 to 47.
    EXPECT_EQ(request[0], 0x23);
    for (size_t i = 1; i < 40; ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
    EXPECT_EQ(request[40], 0x11);
    EXPECT_EQ(request[47], 0x88);
}

TEST(NtpClient, LoopbackAnswerBecomesTheRunningClock) {
    platform::LogCapture log;
    NtpRig rig;
    rig.serve([](const std::vector<uint8_t>& request) {
        return std::vector<LoopbackUdpServer::Answer>{{serverReply(request, Seconds2024, HalfSecond)}};
    });
    rig.exchange();
    EXPECT_TRUE(rig.client.IsTimeInitialized());
    EXPECT_EQ(rig.initialised, 1);
    EXPECT_EQ(rig.client.UtcNow(), at2024(500));
    EXPECT_EQ(rig.client.UtcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "NTP: Received network time: 01/01/2024 00:00:00"), 1u);
    EXPECT_FALSE(rig.client.threadRunning());

    // The clock runs on loop time: 500 ms plus 10'250 ms reads 00:00:10.750. 10.25 has an exact
    // float value, so the comparison needs no tolerance.
    rig.loop.step(10.25f);
    EXPECT_EQ(rig.client.UtcNow(), at2024(500 + 10'250));

    // A second answer after the same reset only moves the clock.
    rig.exchange();
    EXPECT_EQ(rig.initialised, 1);
    // Reset arms the event again, so the next answer counts as a first one and raises the count to
    // 2.
    rig.client.Reset();
    rig.exchange();
    EXPECT_EQ(rig.initialised, 2);
}

TEST(NtpClient, ShortReplyIsRefusedAndChangesNothing) {
    platform::LogCapture log;
    NtpRig rig;
    // A known time is set beforehand, and the reply lies 100 s later, so a reply wrongly taken
    // would move the clock visibly. Setting the time by hand does not count as initialising it.
    rig.client.SetTime(at2024());
    rig.serve([](const std::vector<uint8_t>& request) {
        auto reply = serverReply(request, Seconds2024 + 100, 0);
        // 47 bytes, one fewer than a full packet; the other fields are still valid, so the length
        // alone is the reason for the refusal.
        reply.pop_back();
        return std::vector<LoopbackUdpServer::Answer>{{reply}};
    });
    rig.exchange();
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Cannot get time via NTP: "), 1u);
    EXPECT_FALSE(rig.client.IsTimeInitialized());
    EXPECT_EQ(rig.client.UtcNow(), at2024());
}

TEST(NtpClient, SilenceTimesOutAndClosesTheSocket) {
    platform::LogCapture log;
    NtpRig rig;
    rig.serve([](const std::vector<uint8_t>&) { return std::vector<LoopbackUdpServer::Answer>{}; });
    const platform::Task<> request = rig.send(1.0);
    // Nine frames of 0.1 s stay under the bound of 1.0 s. Up to three more pass it, with room for
    // the rounding of the float sum.
    for (int frame = 0; frame < 9 && !request.isCompleted(); ++frame) rig.loop.step(0.1f);
    EXPECT_FALSE(request.isCompleted()) << "0.9 s is within the time-out";
    for (int frame = 0; frame < 3 && !request.isCompleted(); ++frame) rig.loop.step(0.1f);
    EXPECT_TRUE(request.isCompletedSuccessfully());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "NTP Timeout."), 1u);
    EXPECT_FALSE(rig.client.IsTimeInitialized());
    EXPECT_FALSE(rig.client.threadRunning());
}

TEST(NtpClient, DatagramFromAnotherPortIsIgnored) {
    platform::LogCapture log;
    NtpRig rig;
    rig.serve([](const std::vector<uint8_t>& request) {
        // The flag marks the datagram sent from another port. It goes out first and a minute
        // ahead, so a client that took whatever came first would show the wrong minute.
        return std::vector<LoopbackUdpServer::Answer>{{serverReply(request, Seconds2024 + 60, 0), true},
                                                      {serverReply(request, Seconds2024, 0), false}};
    });
    rig.exchange();
    EXPECT_EQ(rig.client.UtcNow(), at2024()) << "the stranger's time was taken";

    // Only the stranger answers: the exchange ends in a time-out.
    rig.server.reset();
    rig.serve([](const std::vector<uint8_t>& request) {
        return std::vector<LoopbackUdpServer::Answer>{{serverReply(request, Seconds2024 + 60, 0), true}};
    });
    const platform::Task<> request = rig.send(1.0);
    for (int frame = 0; frame < 12 && !request.isCompleted(); ++frame) rig.loop.step(0.1f);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "NTP Timeout."), 1u);
    // The clock still runs from the first answer and has moved by the frames stepped since. A
    // limit of 30 s leaves room for them and is still well short of the stranger's 60 s.
    EXPECT_LT(rig.client.UtcNow(), at2024().AddSeconds(30)) << "the stranger's time was taken";
}

// Replies that are no server's answer to this request are rejected whole.
TEST(NtpClient, RepliesFailingTheServerChecksAreRejected) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // Each case starts from a valid reply and spoils one field. In the first byte the low three
    // bits are the mode, so 0x23 is mode 3 and 0x25 mode 5, while 0xE4 is 11 100 100, leap 3 with
    // the version and mode left right. Byte 31 is the last of the originate timestamp, so a single
    // differing byte must be enough.
    const std::vector<Case> cases = {
        {"client mode", [](auto& r) { r[0] = 0x23; }},
        {"broadcast mode", [](auto& r) { r[0] = 0x25; }},
        {"stratum 0 (kiss of death)", [](auto& r) { r[1] = 0; }},
        {"stratum 16", [](auto& r) { r[1] = 16; }},
        {"leap indicator 3", [](auto& r) { r[0] = 0xE4; }},
        {"zero transmit time", [](auto& r) { std::fill(r.begin() + 40, r.end(), 0); }},
        {"foreign originate", [](auto& r) { r[31] ^= 0xFF; }},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        NtpRig rig;
        rig.client.SetTime(at2024());
        rig.serve([&](const std::vector<uint8_t>& request) {
            auto reply = serverReply(request, Seconds2024 + 100, 0);
            c.spoil(reply);
            return std::vector<LoopbackUdpServer::Answer>{{reply}};
        });
        rig.exchange();
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Cannot get time via NTP: "), 1u) << c.name;
        EXPECT_FALSE(rig.client.IsTimeInitialized()) << c.name;
        EXPECT_EQ(rig.client.UtcNow(), at2024()) << c.name;
    }
}

// The 32-bit seconds run out 4'294'967'295 s after 1900, at 06:28:15 on 2036-02-07. Zero is read
// as the second after that, not as 1900, and 100 as 06:29:56. In the last check 4'294'967 parts
// are a hair under 1 ms, so cutting down instead of rounding would give 0.
TEST(NtpClient, SecondsWrapIntoTheNextEraIn2036) {
    EXPECT_EQ(NtpClient::ReadTimestamp(Seconds2024, HalfSecond), at2024(500));
    EXPECT_EQ(NtpClient::ReadTimestamp(0xFFFF'FFFFu, 0), DateTime(2036, 2, 7, 6, 28, 15, DateTimeKind::Utc));
    EXPECT_EQ(NtpClient::ReadTimestamp(0u, 0), DateTime(2036, 2, 7, 6, 28, 16, DateTimeKind::Utc));
    EXPECT_EQ(NtpClient::ReadTimestamp(100u, 0), DateTime(2036, 2, 7, 6, 29, 56, DateTimeKind::Utc));
    // The fraction is kept to the nearest millisecond.
    EXPECT_EQ(NtpClient::ReadTimestamp(Seconds2024, 4'294'967u), at2024(1));
}

TEST(NtpClient, ResetEndsTheRequestInFlightAsFailed) {
    platform::LogCapture log;
    NtpRig rig;
    rig.serve([](const std::vector<uint8_t>&) { return std::vector<LoopbackUdpServer::Answer>{}; });
    const platform::Task<> request = rig.send(5.0);
    // The socket is closed under the waiting exchange. The worker notices on its own thread, so
    // the loop has to be stepped until the task ends; the five-second bound plays no part, hence
    // no time-out line in the log.
    rig.client.Reset();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "DISPOSING UDP CLIENT"), 1u);
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return request.isCompleted(); }));
    EXPECT_TRUE(request.isCompletedSuccessfully()) << "a failed exchange is logged, not raised";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "NTP request error (SocketClosed)"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Cannot get time via NTP: "), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "NTP Timeout."), 0u);
}

namespace {

// Real time taken by one call, for a wait that must not happen at all: the bounds below are far
// from both a prompt return (well under a millisecond) and the name server's six seconds.
template <class F>
std::chrono::duration<double> wallTimeOf(F&& call) {
    // Real, monotonic time is needed here: the frame loop's time moves by the step it is given,
    // however long the call blocks.
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start;
}

constexpr std::chrono::duration<double> PromptBound{1.0};

// A name server that takes six seconds to answer a lookup, unless the lookup is given up first.
struct SlowNameServer {
    // Atomic because the lookup counts on the client's worker thread while the test reads from its
    // own.
    std::atomic<int> lookups{0};
    std::atomic<int> givenUp{0};
};

// The resolver holds its own share of the counters, so they stay alive as long as a worker may
// still write to them.
NtpClient::Resolver slowResolver(std::shared_ptr<SlowNameServer> server) {
    return [server](const std::string&, std::string* error, const std::stop_token& stop) -> std::optional<std::string> {
        ++server->lookups;
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        // The predicate is constantly false, so wait_for returns false both after six seconds and
        // on a stop; stop_requested() is what tells them apart. Nobody notifies the condition
        // variable, and the mutex is there because waiting requires one.
        if (stopped.wait_for(lock, stop, std::chrono::seconds(6), [] { return false; }) || stop.stop_requested()) {
            ++server->givenUp;
            *error = "the lookup was stopped";
            return std::nullopt;
        }
        return std::string("127.0.0.1");
    };
}

// The threads this process runs now.
size_t threadsRunning() {
    // Linux lists one entry per thread of the process in this directory; a default-made iterator
    // marks its end.
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

// The client is held by pointer so that a test can destroy it while the log and the loop live on.
// It is declared last because its initialiser uses the loop, the routines and the name server.
struct SlowLookupRig {
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler routines{loop};
    std::shared_ptr<SlowNameServer> names = std::make_shared<SlowNameServer>();
    std::unique_ptr<NtpClient> client = [this] {
        auto made = std::make_unique<NtpClient>(loop, routines, [] { return Nonce; });
        made->NtpServer = "slow-time-server.test";
        made->resolver = slowResolver(names);
        return made;
    }();
};

}  // namespace

// The exchange must neither hold a frame for the lookup nor hold the client's destruction.
TEST(NtpClient, ASlowNameLookupHoldsNoFrameAndNoDestruction) {
    SlowLookupRig rig;
    const platform::Task<> request = rig.client->RequestAsync(1.0);
    int frames = 0;
    // A frame that waited for the lookup would take about six seconds and break the bound of one.
    // The limit of 15 frames ends the test if the time-out does not come.
    for (; frames < 15 && !request.isCompleted(); ++frames)
        EXPECT_LT(wallTimeOf([&] { rig.loop.step(0.1f); }), PromptBound) << "frame " << frames;
    EXPECT_GE(frames, 10) << "the time-out came before 1 s";
    EXPECT_LE(frames, 11) << "the time-out came after 1 s";
    EXPECT_TRUE(request.isCompletedSuccessfully());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Info, "NTP Timeout."), 1u);
    EXPECT_FALSE(rig.client->threadRunning());

    // A second lookup is still running when the client goes.
    const platform::Task<> abandoned = rig.client->RequestAsync(1.0);
    rig.loop.step(0.1f);
    EXPECT_LT(wallTimeOf([&] { rig.client.reset(); }), PromptBound);
    // One more frame after the client is gone shows that whatever the loop still holds neither
    // blocks nor completes the abandoned task.
    EXPECT_LT(wallTimeOf([&] { rig.loop.step(0.1f); }), PromptBound);
    EXPECT_FALSE(abandoned.isCompleted()) << "an abandoned exchange settles nothing";
}

// An exchange that timed out inside the lookup tells its worker to give up, and the client's end
// joins it: no thread of the client's runs once the client is gone.
TEST(NtpClient, ATimedOutExchangeLeavesNoWorkerPastItsClient) {
    // Counted before the rig exists, so threads the test process already has do not matter.
    const size_t before = threadsRunning();
    {
        SlowLookupRig rig;
        const platform::Task<> request = rig.client->RequestAsync(0.3);
        for (int frame = 0; frame < 10 && !request.isCompleted(); ++frame) rig.loop.step(0.1f);
        ASSERT_TRUE(request.isCompleted());
        EXPECT_EQ(rig.log.count(platform::LogLevel::Info, "NTP Timeout."), 1u);
        // The time-out ends the task but not the ownership: the client still holds that worker
        // until it is destroyed.
        EXPECT_EQ(rig.client->workersHeld(), 1u);
        // Destruction joins the worker, so it can be prompt only because the stop request cuts the
        // six-second wait short.
        EXPECT_LT(wallTimeOf([&] { rig.client.reset(); }), PromptBound);
        EXPECT_EQ(threadsRunning(), before) << "the timed-out exchange's worker outlived its client";
        EXPECT_EQ(rig.names->lookups.load(), 1);
        EXPECT_EQ(rig.names->givenUp.load(), 1) << "the worker gave its lookup up";
    }
    EXPECT_EQ(threadsRunning(), before);
}

TEST(NtpClient, TheBlockingRequestWithoutAReplyFallsBackToTheDeviceClockAtItsBound) {
    platform::FakeClock device;
    platform::ScopedClock clock{device};
    platform::LogCapture log;
    NtpRig rig;
    rig.serveSilence();

    // Set before the thread starts: a wait that looked at the flag before the thread had run would
    // otherwise take the request for finished.
    rig.client.SetThreadRunning(true);
    // The request's own bound of 60 s is far beyond the wait's 1 s, so it is the wait that ends
    // it.
    std::thread blocking([&] { rig.client.Request(60.0); });
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.server->requestCount() > 0; }));
    const auto wait = rig.routines.Start(rig.client.WaitForRequest(1.0));
    for (int frame = 0; frame < 9 && !wait->done(); ++frame) rig.loop.step(0.1f);
    EXPECT_FALSE(wait->done()) << "0.9 s is within the bound";
    for (int frame = 0; frame < 3 && !wait->done(); ++frame) rig.loop.step(0.1f);
    EXPECT_TRUE(wait->done());
    // The wait closed the socket under the blocked request, which ends at once.
    blocking.join();

    EXPECT_EQ(rig.requestErrors, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "NTP is using device time."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "NTP request error (SocketClosed)"), 1u);
    // The fake clock was not moved, so the fallback reading can be compared exactly. It does not
    // count as initialised time.
    EXPECT_EQ(rig.client.UtcNow(), DateTime::FromUnixMicrosUtc(device.wallMicros()));
    EXPECT_FALSE(rig.client.IsTimeInitialized());
    EXPECT_FALSE(rig.client.threadRunning());
}

TEST(NtpClient, TheBlockingRequestEndsAtItsOwnBoundAndAReplyItGotIsProcessed) {
    platform::LogCapture log;
    NtpRig rig;
    rig.serveSilence();

    // Nobody closes the socket: the request ends by its own bound.
    rig.client.SetThreadRunning(true);
    std::thread silent([&] { rig.client.Request(0.05); });
    const bool ended = velmora_test::stepUntilNetwork(rig.loop, [&] { return !rig.client.threadRunning(); });
    if (!ended) rig.client.Dispose();  // lets the thread go before the test fails
    // Joined before the ASSERT below can leave the test, since destroying a thread that is still
    // joinable terminates the program.
    silent.join();
    ASSERT_TRUE(ended) << "the blocking request outlived its bound";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Cannot get time via NTP: no reply came in time"), 1u);

    rig.server.reset();
    rig.serve([](const std::vector<uint8_t>& request) {
        return std::vector<LoopbackUdpServer::Answer>{{serverReply(request, Seconds2024, HalfSecond)}};
    });
    rig.client.SetThreadRunning(true);
    std::thread answered([&] { rig.client.Request(5.0); });
    // Here the wait and the request have the same bound, and the reply ends both well before it:
    // no error event is raised and the device clock is not used.
    const auto wait = rig.routines.Start(rig.client.WaitForRequest(5.0));
    EXPECT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return wait->done(); }));
    answered.join();
    EXPECT_TRUE(rig.client.IsTimeInitialized());
    EXPECT_EQ(rig.client.UtcNow(), at2024(500));
    EXPECT_EQ(rig.requestErrors, 0);
    EXPECT_EQ(log.countAny("NTP is using device time."), 0u);
}
