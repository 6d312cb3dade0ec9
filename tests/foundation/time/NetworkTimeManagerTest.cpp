/*
 * Checks when the network clock is believed and when it asks its server again. A rig joins the
 * manager to a real NTP client, a loopback UDP server and a fake device clock, and the server's
 * answers are computed from that clock plus a chosen offset. A test lets the connection checker
 * announce a connection, steps the loop until the exchange ends, then changes focus, options or
 * checkers and compares the manager's reading with the device's. Because the fake clock stands
 * still unless moved, the differences can be compared exactly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "foundation/time/NetworkTimeManager.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/LoopbackUdpServer.h"
#include "tests/support/NetTestSupport.h"

using ombrix::utilities::common::NetworkTimeManager;
using ombrix::utilities::common::NtpClient;
using ombrix::utilities::common::TestUserTimeOption;
using platform::DateTime;
using platform::DateTimeKind;
using velmora_test::LoopbackUdpServer;

namespace {

// Seconds from 1900 (the time-server epoch) to 1970 (the device clock's).
constexpr int64_t NtpToUnixSeconds = 2'208'988'800;
// 2^32 / 1000: the fraction field of a timestamp divides a second into 2^32 parts, so 500 ms
// becomes 2'147'483'648.
constexpr double FractionPerMillisecond = 4'294'967.296;

// A connection state switched by hand. Writing canConnect directly changes the answer in silence;
// set() also raises the event.
class StubChecker final : public ombrix::utilities::connectivity::INetworkConnectionChecker {
public:
    platform::Event<bool>& CanConnectChanged() override { return changed; }
    bool CanConnect() override { return canConnect; }
    ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override {
        return canConnect ? ombrix::utilities::connectivity::ConnectionStatus::Connected
                          : ombrix::utilities::connectivity::ConnectionStatus::Disconnected;
    }
    // The state is stored before the event is raised, so a handler that asks CanConnect() back
    // gets the new value.
    void set(bool value) {
        canConnect = value;
        changed.raise(value);
    }

    platform::Event<bool> changed;
    bool canConnect = false;
};

// A clock whose server runs `networkAheadMs` milliseconds ahead of the device clock.
struct TimeManagerRig {
    // The server is started in the body, once the members its responder reads through `this`
    // exist. It is also the last member, so it is destroyed first, while the clock, the offset and
    // the silent flag are still there to be read.
    explicit TimeManagerRig(int64_t networkAheadMs = 0, int64_t deviceWallMicros = 1'767'225'600'000'000)
        : device(deviceWallMicros), aheadMs(networkAheadMs) {
        server.emplace([this](const std::vector<uint8_t>& request) { return answer(request); });
        client.NtpServer = "127.0.0.1";
        client.ntpServerPort = server->port();
        manager.AddConnectionListener(&checker);
    }

    // Builds the 48-byte reply from the device clock at the moment of the request. With the
    // default clock and an offset of 5'000 ms the seconds field is 1'767'225'600 + 5 +
    // 2'208'988'800 = 3'976'214'405, which still fits 32 bits. An empty result means that no
    // datagram is sent back.
    std::vector<LoopbackUdpServer::Answer> answer(const std::vector<uint8_t>& request) {
        if (silent) return {};
        const int64_t ms = device.wallMicros() / 1000 + aheadMs + NtpToUnixSeconds * 1000;
        std::vector<uint8_t> reply(48, 0);
        reply[0] = 0x24;
        reply[1] = 1;
        // The request's transmit timestamp (bytes 40 to 47) goes back as the originate timestamp
        // (bytes 24 to 31); the client rejects a reply whose originate is not its own.
        std::copy(request.begin() + 40, request.begin() + 48, reply.begin() + 24);
        const auto seconds = static_cast<uint32_t>(ms / 1000);
        // The 0.5 rounds to the nearest step instead of cutting down. Even 999 ms gives
        // 4'290'672'329, so the cast cannot overflow.
        const auto fraction = static_cast<uint32_t>(static_cast<double>(ms % 1000) * FractionPerMillisecond + 0.5);
        for (size_t i = 0; i < 4; ++i) {
            // Network byte order: i = 0 shifts by 24 and stores the highest byte first.
            reply[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
            reply[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
        }
        return {{reply}};
    }

    // Announces a connection and steps the loop until the time is initialised or the client's
    // thread has ended. The result tells that the server heard a new request, not that its answer
    // was accepted. The handler and the earlier count are taken before the event is raised, so
    // that even an immediate exchange is noticed.
    bool connect() {
        checker.canConnect = true;
        bool sent = false;
        auto connection = client.OnTimeInitialized.connect([&] { sent = true; });
        const size_t before = server->requestCount();
        checker.set(true);
        velmora_test::stepUntilNetwork(loop, [&] { return sent || !client.threadRunning(); });
        return server->requestCount() > before;
    }
    DateTime deviceUtc() const { return DateTime::FromUnixMicrosUtc(device.wallMicros()); }

    platform::FakeClock device;
    int64_t aheadMs;
    bool silent = false;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler routines{loop};
    // A fixed nonce source keeps the request packets the same from run to run.
    NtpClient client{loop, routines, [] { return 42ull; }};
    NetworkTimeManager manager{client, &device};
    StubChecker checker;
    std::optional<LoopbackUdpServer> server;
};

}  // namespace

// The server is five seconds ahead, so the two clocks cannot be mistaken for each other: the
// reading equals the device's before the first answer and lies exactly 5 s later after it.
TEST(NetworkTimeManager, StartsUntrustedOnTheDeviceClockAndTrustsTheFirstAnswer) {
    TimeManagerRig rig(5'000);
    EXPECT_FALSE(rig.manager.isUsingNetworkTime());
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc());
    EXPECT_EQ(NetworkTimeManager::Instance(), &rig.manager);

    ASSERT_TRUE(rig.connect());
    EXPECT_TRUE(rig.manager.isUsingNetworkTime());
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc().AddSeconds(5));
    EXPECT_EQ(rig.manager.utcNow().kind(), DateTimeKind::Utc);
}

// The accuracy bound is included: 2.000 s off is believed, 2.001 s asks the server again.
TEST(NetworkTimeManager, DeviceClockWithinTwoSecondsIsTrustedOnFocus) {
    struct Case {
        int64_t aheadMs;
        bool trusted;
    };
    // Both signs are tried because the bound applies to the size of the difference, whichever
    // clock is ahead.
    for (const Case c : {Case{2'000, true}, Case{-2'000, true}, Case{2'001, false}, Case{-2'001, false}}) {
        platform::LogCapture log;
        TimeManagerRig rig(c.aheadMs);
        ASSERT_TRUE(rig.connect());
        rig.manager.OnApplicationFocus(false);
        EXPECT_EQ(log.count(platform::LogLevel::Info, "Device time is up to date. No need to refresh."),
                  c.trusted ? 1u : 0u)
            << c.aheadMs;
        if (c.trusted) {
            EXPECT_FALSE(rig.client.threadRunning()) << "a request went out: " << c.aheadMs;
            EXPECT_TRUE(rig.manager.isUsingNetworkTime()) << c.aheadMs;
            // The one request is the one connect() made; the focus change added none.
            EXPECT_EQ(rig.server->requestCount(), 1u) << c.aheadMs;
        } else {
            // The loopback server may answer before the focus call returns, so the request is
            // seen at the server rather than as a thread still running.
            EXPECT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.server->requestCount() == 2; }))
                << c.aheadMs;
        }
    }
}

// Half a second is within the accuracy bound, so each focus change and the explicit refresh find
// the clock good, and the count stays at the one request of connect().
TEST(NetworkTimeManager, FocusTwiceWithACorrectClockSendsNoSecondRequest) {
    TimeManagerRig rig(500);
    ASSERT_TRUE(rig.connect());
    EXPECT_EQ(rig.server->requestCount(), 1u);
    rig.manager.OnApplicationFocus(false);
    rig.manager.OnApplicationFocus(true);
    rig.manager.OnApplicationFocus(false);
    rig.manager.OnApplicationFocus(true);
    EXPECT_TRUE(rig.manager.RefreshNetworkTimeAsync().isCompletedSuccessfully()) << "nothing to wait for";
    // A frame of zero length gives queued work its chance to run without moving the loop's time.
    rig.loop.step(0.0f);
    EXPECT_EQ(rig.server->requestCount(), 1u);
    EXPECT_TRUE(rig.manager.isUsingNetworkTime());
}

// The minute's offset would show at once if any network time were taken. Twelve frames of 0.1 s
// make 1.2 s, enough to pass the exchange's time-out, which must be logged once.
TEST(NetworkTimeManager, SilentServerLeavesTheClockOnDeviceTime) {
    platform::LogCapture log;
    TimeManagerRig rig(60'000);
    rig.silent = true;
    rig.checker.canConnect = true;
    rig.checker.set(true);
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.server->requestCount() == 1; }));
    for (int frame = 0; frame < 12; ++frame) rig.loop.step(0.1f);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "NTP Timeout."), 1u);
    EXPECT_FALSE(rig.manager.isUsingNetworkTime());
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc());
}

// Two different reasons for not asking: at first the checker is there but reports no connection,
// then there is no checker at all. The refresh must still hand back a completed task, or a caller
// awaiting it would hang.
TEST(NetworkTimeManager, NoRequestWithoutAConnection) {
    TimeManagerRig rig;
    rig.manager.OnApplicationFocus(true);
    rig.manager.RemoveConnectionListener();
    rig.manager.OnApplicationFocus(false);
    EXPECT_TRUE(rig.manager.RefreshNetworkTimeAsync().isCompletedSuccessfully());
    rig.loop.step(0.0f);
    EXPECT_EQ(rig.server->requestCount(), 0u);
}

TEST(NetworkTimeManager, MockTimeWinsOverEverythingButTheActualReadings) {
    TimeManagerRig rig(5'000);
    ASSERT_TRUE(rig.connect());
    // The mock is deliberately of Local kind. Had it been converted, the timestamp would depend on
    // the time zone of the machine; taken as UTC, 2030-06-01 12:00 is 1'906'545'600 everywhere.
    const DateTime mock(2030, 6, 1, 12, 0, 0, DateTimeKind::Local);
    rig.manager.SetMockUtcNow(mock);
    EXPECT_EQ(rig.manager.utcNow(), mock);
    EXPECT_EQ(rig.manager.utcNow().kind(), DateTimeKind::Utc) << "marked UTC without conversion";
    EXPECT_EQ(rig.manager.utcNowTimestamp(), 1'906'545'600);
    EXPECT_EQ(rig.manager.actualUtcNow(), rig.deviceUtc().AddSeconds(5));
    rig.manager.SetMockUtcNow(std::nullopt);
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc().AddSeconds(5));
}

// Goes through two options after trust is won. The predicate captures testUser by reference, so
// changing the variable changes the next reading without setting the option again.
TEST(NetworkTimeManager, TestUserOptionsChooseTheClock) {
    TimeManagerRig rig(5'000);
    ASSERT_TRUE(rig.connect());
    bool testUser = false;
    rig.manager.SetIsTestUser([&] { return testUser; });

    rig.manager.SetTestUserTimeOption(TestUserTimeOption::DeviceTime);
    EXPECT_FALSE(rig.manager.isUsingNetworkTime());
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc());
    EXPECT_EQ(rig.manager.actualUtcNow(), rig.deviceUtc());

    rig.manager.SetTestUserTimeOption(TestUserTimeOption::DeviceTimeAsNetworkTime);
    EXPECT_TRUE(rig.manager.isUsingNetworkTime());
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc().AddSeconds(5));
    testUser = true;
    EXPECT_EQ(rig.manager.utcNow(), rig.deviceUtc()) << "a test user reads the device clock";
    EXPECT_EQ(rig.manager.actualUtcNow(), rig.deviceUtc().AddSeconds(5)) << "the actual reading skips that test";
}

// The clock does not bound its readings: a device set to 2005 or 2080 is read as it stands
// while untrusted, and disagrees with the network, so a request goes out.
TEST(NetworkTimeManager, ImplausibleDeviceClockIsNotBoundedButNotTrusted) {
    for (const int year : {2005, 2080}) {
        // Ticks are 100 ns long, so dividing by 10 gives the microseconds the fake clock takes.
        const int64_t deviceMicros = (DateTime(year, 3, 1, DateTimeKind::Utc).ticks() - DateTime::UnixEpochTicks) / 10;
        const int64_t networkMicros = 1'767'225'600'000'000;
        // The offset cancels the device's error, so the server says 2026-01-01 in both rounds: it
        // is positive for 2005 and negative for 2080.
        TimeManagerRig rig((networkMicros - deviceMicros) / 1000, deviceMicros);
        EXPECT_EQ(rig.manager.utcNow().year(), year);
        ASSERT_TRUE(rig.connect());
        EXPECT_EQ(rig.manager.utcNow().year(), 2026);
        // The new request gets no answer while the test looks: an answer on its way back could
        // otherwise land before the checks below on a busy machine.
        rig.silent = true;
        rig.manager.OnApplicationFocus(false);
        EXPECT_TRUE(rig.client.threadRunning()) << year;
        EXPECT_FALSE(rig.manager.IsDeviceTimeCorrect());
        EXPECT_FALSE(rig.manager.isUsingNetworkTime()) << "untrusted until the new answer";
        EXPECT_EQ(rig.manager.utcNow().year(), year);
    }
}

TEST(NetworkTimeManager, TrustChangesAreAnnouncedOnce) {
    platform::LogCapture log;
    TimeManagerRig rig;
    std::vector<bool> seen;
    auto connection = NetworkTimeManager::OnConnectionStatusChanged().connect([&](bool v) { seen.push_back(v); });
    ASSERT_TRUE(rig.connect());
    rig.manager.OnApplicationFocus(false);
    // The first true comes from the answer. The focus change then withdraws trust while it checks
    // and gives it back as the device agrees, which adds false and true; hence also two "True"
    // lines in the log.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "IsUsingNetworkTime Changed to: True"), 2u);
}

// Spaces leave the address as it was, while a call without an argument puts the default server
// back.
TEST(NetworkTimeManager, ChangeNtpServerIgnoresABlankAddress) {
    TimeManagerRig rig;
    rig.manager.ChangeNtpServer("  ");
    EXPECT_EQ(rig.client.NtpServer, "127.0.0.1");
    rig.manager.ChangeNtpServer("time.example");
    EXPECT_EQ(rig.client.NtpServer, "time.example");
    rig.manager.ChangeNtpServer();
    EXPECT_EQ(rig.client.NtpServer, "pool.ntp.org");
}

// A scene's checker can go while the clock lives on: the clock forgets it, and a new checker made
// where the old one stood is listened to.
TEST(NetworkTimeManager, ADestroyedCheckerIsForgottenAndANewOneInItsPlaceIsHeard) {
    TimeManagerRig rig;
    std::optional<StubChecker> scene;
    scene.emplace();
    scene->canConnect = true;
    rig.manager.AddConnectionListener(&*scene);
    scene.reset();
    // Stops here rather than let the focus change below call into a dead object.
    ASSERT_EQ(rig.manager.connectionChecker(), nullptr);
    rig.manager.OnApplicationFocus(true);
    EXPECT_FALSE(rig.client.threadRunning()) << "a request went out through a destroyed checker";
    EXPECT_EQ(rig.server->requestCount(), 0u);

    // The same storage holds the next scene's checker.
    scene.emplace();
    // The new checker has the address of the destroyed one, so a manager that compared addresses
    // alone could take it for the one it already knew.
    rig.manager.AddConnectionListener(&*scene);
    EXPECT_EQ(rig.manager.connectionChecker(), &*scene);
    scene->canConnect = true;
    scene->set(true);
    EXPECT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.server->requestCount() == 1; }));
    // Waited for separately, since the server hears the request before the client has processed
    // the answer.
    EXPECT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.manager.isUsingNetworkTime(); }));
}
