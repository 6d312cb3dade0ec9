/*
 * These tests run the ping-based listener against a scripted pinger, so no real packets are sent
 * and each echo arrives only when a test calls finish. Frames of a quarter second move both the
 * countdown to the next check and the timeout of an attempt. A check makes up to four attempts and
 * ends at the first success.
 */
#include <gtest/gtest.h>

#include "foundation/connectivity/InternetConnectionPinger.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using ombrix::utilities::connectivity::ConnectionStatus;
using ombrix::utilities::connectivity::InternetConnectionPinger;
using platform::net::NetworkReachability;

namespace {

struct PingerRig {
    explicit PingerRig(NetworkReachability initial)
        : reachability(std::make_shared<platform::net::ScriptedReachability>(initial)) {
        scene.attach(loop);
        InternetConnectionPinger prototype(reachability, pinger);
        // The address is set before the component is added, so the listener has it from its
        // creation.
        prototype.address = "192.0.2.1";
        listener = &scene.createGameObject("Pinger").addComponent<InternetConnectionPinger>(prototype);
    }
    // With the default dt, four frames make one second, the time until the first check.
    void frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) loop.step(dt);
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
    std::shared_ptr<platform::net::ScriptedReachability> reachability;
    std::shared_ptr<platform::net::ScriptedPinger> pinger = std::make_shared<platform::net::ScriptedPinger>();
    InternetConnectionPinger* listener = nullptr;
};

}  // namespace

TEST(InternetConnectionPinger, EchoConnectsAtTheFirstSuccess) {
    platform::LogCapture log;
    PingerRig rig(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Unlike the HTTP listener, this one checks nothing at creation, so it reports Offline
    // although a network is reachable.
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Offline) << "before any check";
    rig.frames(4);
    ASSERT_EQ(rig.pinger->pings.size(), 1u) << "no check at creation, one at the first slow update";
    EXPECT_EQ(rig.pinger->addresses[0], "192.0.2.1");
    // The reply is noticed on the next frame, not inside finish, hence the single frame that
    // follows.
    rig.pinger->pings[0]->finish(12);
    rig.frames(1);
    EXPECT_TRUE(rig.listener->CanConnect());
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Connected);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Ping successful (12ms). (1/4)"), 1u);
    EXPECT_FALSE(rig.listener->isCheckingConnection());
}

TEST(InternetConnectionPinger, FourSilentAttemptsReportANetworkWithoutInternet) {
    platform::LogCapture log;
    PingerRig rig(NetworkReachability::ReachableViaLocalAreaNetwork);
    rig.frames(4);
    ASSERT_TRUE(rig.listener->isCheckingConnection());
    // The bound of 40 frames, or ten seconds, makes a check that never ends fail the expectations
    // below instead of hanging the test.
    for (int frame = 0; frame < 40 && rig.listener->isCheckingConnection(); ++frame) rig.frames(1);
    EXPECT_EQ(rig.pinger->pings.size(), 4u);
    // One second passes before the check starts and four more with the attempts, which gives 5.0.
    // The tolerance is just over one frame of 0.25.
    EXPECT_NEAR(rig.loop.time().unscaledTime(), 5.0, 0.26) << "four attempts of a second each";
    for (int attempt = 1; attempt <= 4; ++attempt)
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Ping timed out. (" + std::to_string(attempt) + "/4)"), 1u);
    EXPECT_FALSE(rig.listener->CanConnect());
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Disconnected);
}

TEST(InternetConnectionPinger, FailedEchoMovesToTheNextAttempt) {
    platform::LogCapture log;
    PingerRig rig(NetworkReachability::ReachableViaCarrierDataNetwork);
    rig.frames(4);
    // A negative time reports a failed echo. The next attempt starts within the following frame,
    // without waiting out the rest of the second.
    rig.pinger->pings[0]->finish(-1);
    rig.frames(1);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Ping failed (unknown reason). (1/4)"), 1u);
    ASSERT_EQ(rig.pinger->pings.size(), 2u);
    rig.pinger->pings[1]->finish(30);
    rig.frames(1);
    EXPECT_TRUE(rig.listener->CanConnect());
}

TEST(InternetConnectionPinger, WithoutNetworkNothingIsPinged) {
    PingerRig rig(NetworkReachability::NotReachable);
    // Twelve frames are three seconds, enough for three checks if a network were there.
    rig.frames(12);
    EXPECT_TRUE(rig.pinger->pings.empty());
    EXPECT_FALSE(rig.listener->CanConnect());
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Offline);
}
