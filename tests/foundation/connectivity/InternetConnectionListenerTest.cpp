/*
 * These tests drive the listener through a hand-stepped frame loop, with scripted reachability
 * and, where probes are needed, real HTTP requests to a loopback server. ListenerRig builds the
 * scene, adds the listener and records the changes it announces in seen. Two kinds of time are
 * kept apart: stepSeconds moves the listener's countdown, while waiting for a reply uses
 * zero-length frames that leave the countdown alone. That separation lets the tests state exactly
 * after how many seconds the next batch of requests goes out. Request counts grow by one per
 * endpoint in each batch.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/connectivity/InternetConnectionListener.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/ScopedSetting.h"

using ombrix::utilities::connectivity::ConnectionStatus;
using ombrix::utilities::connectivity::InternetConnectionListener;
using platform::net::NetworkReachability;

namespace {

// Endpoints on 127.0.0.1: "/204" answers without content, "/500" fails, "/304" is not modified.
struct ProbeServer : velmora_test::LoopbackHttpServer {
    ProbeServer() : LoopbackHttpServer({{"/204", 204}, {"/304", 304}, {"/500", 500}}) {}
};

// A port nobody listens on: the connection is refused at once.
std::string refusedUrl() { return "http://127.0.0.1:1/"; }

// Member order matters here: main, scene and http are all built on loop, so loop has to come
// first. changes comes last and is therefore destroyed first, while the seen vector its handler
// writes to still exists.
struct ListenerRig {
    explicit ListenerRig(NetworkReachability initial, std::vector<std::string> probeUrls = {})
        : reachability(std::make_shared<platform::net::ScriptedReachability>(initial)) {
        scene.attach(loop);
        InternetConnectionListener prototype(reachability, http);
        // The endpoints have to be on the prototype before addComponent, because the first batch
        // is sent during creation: one test counts two requests before it has stepped a single
        // frame.
        prototype.urls = std::move(probeUrls);
        listener = &object().addComponent<InternetConnectionListener>(prototype);
        // The subscription starts after creation, so seen holds only changes announced from here
        // on, not the initial state.
        changes = listener->CanConnectChanged().connect([this](bool value) { seen.push_back(value); });
    }
    // Each call creates another object of the same name, which the second-listener test uses to
    // get its rival.
    platform::GameObject& object() { return scene.createGameObject("InternetConnectionListener"); }

    void stepSeconds(double seconds, float dt = 0.25f) {
        // The tolerance keeps rounding in t from adding a step. With the default dt, 0.75 seconds
        // gives three steps (t = 0, 0.25, 0.5) and 1.0 gives four; a length that is not a multiple
        // of dt is rounded up, so 0.3 seconds runs two steps.
        for (double t = 0; t < seconds - 1e-9; t += dt) loop.step(dt);
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Main"};
    std::shared_ptr<platform::net::ScriptedReachability> reachability;
    std::shared_ptr<platform::net::HttpClient> http = std::make_shared<platform::net::HttpClient>(loop.queue());
    // Non-owning: the component belongs to the object it was added to.
    InternetConnectionListener* listener = nullptr;
    std::vector<bool> seen;
    platform::Connection changes;
};

// Steps zero-length frames until the listener reports the expected result.
bool waitForVerdict(ListenerRig& rig, bool expected) {
    // Waiting is useful only for true. The stored value starts as false, so waiting for false
    // would be satisfied before any probe had answered.
    return velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.listener->CanConnect() == expected; });
}

}  // namespace

TEST(InternetConnectionListener, DeviceWithoutNetworkIsOfflineAndSendsNothing) {
    ProbeServer server;
    ListenerRig rig(NetworkReachability::NotReachable, {server.url("/204")});
    EXPECT_FALSE(rig.listener->FirstCheckPending()) << "no network is an answer";
    // Three seconds span several of the one-second periods, so the zero request count cannot come
    // from no check having been due yet.
    rig.stepSeconds(3);
    EXPECT_FALSE(rig.listener->CanConnect());
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Offline);
    EXPECT_EQ(rig.http->requestCount(), 0u);
    EXPECT_TRUE(rig.seen.empty());
}

TEST(InternetConnectionListener, OneSuccessfulProbeConnectsAndSlowsTheChecks) {
    platform::LogCapture log;
    ProbeServer server;
    // One endpoint fails and one succeeds, so a single success must decide the verdict whichever
    // reply arrives first.
    ListenerRig rig(NetworkReachability::ReachableViaLocalAreaNetwork, {server.url("/500"), server.url("/204")});
    EXPECT_EQ(rig.http->requestCount(), 2u) << "every endpoint is probed at once";
    EXPECT_TRUE(rig.listener->FirstCheckPending()) << "until the probes answer, offline is not known";
    ASSERT_TRUE(waitForVerdict(rig, true));
    EXPECT_FALSE(rig.listener->FirstCheckPending());
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Connected);
    EXPECT_EQ(rig.seen, (std::vector<bool>{true}));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Internet connection status changed to: True"), 1u);
    EXPECT_FLOAT_EQ(rig.listener->updatePeriod, 10.0f);

    // The countdown armed before the result still runs out after one second; from then on the
    // checks come ten seconds apart.
    rig.stepSeconds(1.0);
    EXPECT_EQ(rig.http->requestCount(), 4u);
    // The second batch has to finish before the ten seconds are measured. The wait uses no loop
    // time, so the 9.75 and 0.25 seconds below add up to exactly one slow period, and the count
    // goes from 4 to 6 only at its end.
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return !rig.listener->isCheckingConnection(); }));
    rig.stepSeconds(9.75);
    EXPECT_EQ(rig.http->requestCount(), 4u);
    rig.stepSeconds(0.25);
    EXPECT_EQ(rig.http->requestCount(), 6u);
    // Later successful batches confirm the stored value and announce nothing.
    EXPECT_EQ(rig.seen.size(), 1u);
}

TEST(InternetConnectionListener, NotModifiedCountsAsReached) {
    ProbeServer server;
    // 304 lies outside the 2xx range, so success is wider than that range: the reply proves that
    // the server was reached.
    ListenerRig rig(NetworkReachability::ReachableViaCarrierDataNetwork, {server.url("/304")});
    ASSERT_TRUE(waitForVerdict(rig, true));
}

TEST(InternetConnectionListener, WithoutEndpointsItReportsNoInternetAndSendsNothing) {
    platform::LogCapture log;
    // An empty list is filled from the settings, as a later test shows, so this case also relies
    // on the settings naming no endpoints.
    ListenerRig rig(NetworkReachability::ReachableViaLocalAreaNetwork, {});
    EXPECT_FALSE(rig.listener->FirstCheckPending()) << "with nothing to probe the answer is given at once";
    // Twelve seconds exceed both the one-second and the ten-second period.
    rig.stepSeconds(12.0);
    EXPECT_FALSE(rig.listener->CanConnect());
    // Disconnected means that there is a network but no internet; Offline is kept for having no
    // network at all.
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Disconnected);
    EXPECT_EQ(rig.http->requestCount(), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Check connection failed."), 0u) << "nothing was checked";
}

TEST(InternetConnectionListener, AllEndpointsFailingReportsANetworkWithoutInternet) {
    platform::LogCapture log;
    ProbeServer server;
    // Two different failures are mixed: an HTTP error reply and a refused connection. The error is
    // logged once for the batch, not once per endpoint.
    ListenerRig rig(NetworkReachability::ReachableViaLocalAreaNetwork, {server.url("/500"), refusedUrl()});
    ASSERT_TRUE(velmora_test::stepUntilNetwork(
        rig.loop, [&] { return log.count(platform::LogLevel::Error, "Check connection failed.") == 1; }));
    EXPECT_FALSE(rig.listener->CanConnect());
    EXPECT_FALSE(rig.listener->FirstCheckPending()) << "a failed probe answers too";
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Disconnected);
    EXPECT_TRUE(rig.seen.empty()) << "false was already the stored value";

    // The next batch goes out at the next slow update, a second later.
    rig.stepSeconds(0.75);
    EXPECT_EQ(rig.http->requestCount(), 2u);
    rig.stepSeconds(0.25);
    EXPECT_EQ(rig.http->requestCount(), 4u);
}

TEST(InternetConnectionListener, LostNetworkIsSeenOnTheNextRead) {
    ProbeServer server;
    ListenerRig rig(NetworkReachability::ReachableViaLocalAreaNetwork, {server.url("/204")});
    ASSERT_TRUE(waitForVerdict(rig, true));
    rig.reachability->set(NetworkReachability::NotReachable);
    // No frame runs between the change of reachability and this read, so CanConnect itself must
    // look at the network and store the new value. The second read finds false already stored and
    // adds no further entry to seen.
    EXPECT_FALSE(rig.listener->CanConnect());
    EXPECT_FALSE(rig.listener->CanConnect());
    EXPECT_EQ(rig.seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.listener->connectionStatus(), ConnectionStatus::Offline);
    const size_t sent = rig.http->requestCount();
    rig.stepSeconds(3);
    EXPECT_EQ(rig.http->requestCount(), sent) << "nothing is probed without a network";
}

TEST(InternetConnectionListener, EmptyEndpointListTakesTheSettings) {
    // The setting has to exist before the rig, which creates the listener in its constructor. With
    // the network unreachable, the two addresses are taken over but not contacted.
    const velmora_test::ScopedSetting probes("VELMORA_NETWORK_PROBEURLS",
                                             R"(["http://127.0.0.1:1/a", "http://127.0.0.1:1/b"])");
    ListenerRig rig(NetworkReachability::NotReachable);
    EXPECT_EQ(rig.listener->urls, (std::vector<std::string>{"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"}));
}

TEST(InternetConnectionListener, SecondListenerDestroysItsOwnObject) {
    ProbeServer server;
    ListenerRig rig(NetworkReachability::NotReachable, {server.url("/204")});
    auto& second = rig.object();
    // The weak reference is what makes the destruction observable. After the step below, second
    // refers to a destroyed object and must not be used.
    platform::Ref<platform::GameObject> secondRef(&second);
    InternetConnectionListener prototype(rig.reachability, rig.http);
    second.addComponent<InternetConnectionListener>(prototype);
    rig.loop.step(0.0f);
    EXPECT_FALSE(secondRef);
    // The first listener keeps the instance; the newcomer does not replace it.
    EXPECT_EQ(InternetConnectionListener::Instance(), rig.listener);
}
