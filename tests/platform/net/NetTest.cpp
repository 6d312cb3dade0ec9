/*
 * Runs the UDP socket, the HTTP client and the pinger against loopback addresses, with small
 * servers living inside the tests. HTTP results come back through a main-thread queue that each
 * test drains itself, so a callback runs during a drain and the client's lifetime decides whether
 * it may still run. The socket tests block in a receive and end it with a datagram or a close. The
 * pinger is polled until it reports that it is done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/net/Ping.h"
#include "platform/net/UdpSocket.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/LoopbackUdpServer.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/SilentListener.h"

namespace velmora_test {

using namespace platform::net;
using velmora_test::LoopbackUdpServer;

TEST(UdpSocket, ReceivesOnlyFromThePeerAskedFor) {
    // One datagram gets two answers: {1}, flagged true, has to be passed over, and {2}, flagged
    // false, is what the receive must return.
    LoopbackUdpServer server([](const std::vector<uint8_t>&) {
        return std::vector<LoopbackUdpServer::Answer>{{{1}, true}, {{2}, false}};
    });
    std::string error;
    auto socket = UdpSocket::open(&error);
    ASSERT_TRUE(socket) << error;
    EXPECT_NE(socket->localPort(), 0);
    const UdpPeer peer{"127.0.0.1", server.port()};
    const std::vector<uint8_t> hello = {9};
    ASSERT_TRUE(socket->sendTo(peer, hello, &error)) << error;
    const auto reply = socket->receiveFrom(peer, &error);
    ASSERT_TRUE(reply) << error;
    EXPECT_EQ(*reply, std::vector<uint8_t>{2});
}

TEST(UdpSocket, CloseWakesABlockedReceive) {
    std::string error;
    auto socket = UdpSocket::open(&error);
    ASSERT_TRUE(socket);
    // Starts as a present but empty datagram, so the check below passes only if the receive really
    // returned nothing and overwrote it.
    std::optional<std::vector<uint8_t>> reply = std::vector<uint8_t>{};
    std::string receiveError;
    std::thread receiver([&] { reply = socket->receiveFrom({"127.0.0.1", 9}, &receiveError); });
    // Nothing waits for the thread to be inside its receive. The close may come before or during
    // it, and both orders must give the same error.
    socket->close();
    receiver.join();
    EXPECT_FALSE(reply);
    EXPECT_EQ(receiveError, "the socket was closed");
    EXPECT_FALSE(socket->sendTo({"127.0.0.1", 9}, std::vector<uint8_t>{1}, &error));
}

TEST(UdpSocket, ResolvesNumericAndRefusesNonsense) {
    std::string error;
    EXPECT_EQ(resolveIpv4("127.0.0.1", &error), "127.0.0.1");
    EXPECT_FALSE(resolveIpv4("no such host.invalid", &error));
    EXPECT_FALSE(error.empty());
}

TEST(HttpClient, HeadAnswersOnTheMainThreadWithTheStatus) {
    velmora_test::LoopbackHttpServer server({{"/teapot", 418}});

    platform::MainThreadQueue queue;
    // Declared outside the client's scope because the callbacks write to them by reference.
    std::optional<HttpResult> result, refused;
    {
        HttpClient client(queue);
        client.head({server.url("/teapot"), 1, 0}, [&](const HttpResult& r) { result = r; });
        client.head({"http://127.0.0.1:1/", 1, 2}, [&](const HttpResult& r) { refused = r; });
        // Requests count from the moment they are made, including the one that will fail.
        EXPECT_EQ(client.requestCount(), 2u);
        ASSERT_TRUE(drainQueueUntil(queue, [&] { return result && refused; }));
    }
    EXPECT_EQ(result->status, 418);
    // No HTTP answer means status 0 and an error text, where a 418 is an ordinary result with its
    // status.
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());
}

TEST(HttpClient, ResultOfADeadClientIsNeverDelivered) {
    platform::MainThreadQueue queue;
    bool called = false;
    {
        HttpClient client(queue);
        client.head({"http://127.0.0.1:1/", 1, 0}, [&](const HttpResult&) { called = true; });
    }
    // The client is gone by now. Had its failure been queued already, this drain would be the
    // moment it wrongly ran.
    queue.drain();
    EXPECT_FALSE(called);
}

TEST(HttpClient, ADyingClientAbandonsARequestAServerNeverAnswers) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    platform::MainThreadQueue queue;
    bool called = false;
    auto client = std::make_unique<HttpClient>(queue);
    HttpRequest request;
    request.url = silent.url("/v2/account");
    request.timeoutMilliseconds = 60000;
    client->send(request, [&](const HttpResult&) { called = true; });
    // Makes sure the request is in flight before the client goes; otherwise a quick end would
    // prove nothing about abandoning it.
    ASSERT_TRUE(silent.connected(std::chrono::seconds(10))) << "the request never reached the server";
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    // Against the request's own 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    queue.drain();
    EXPECT_FALSE(called);
}

TEST(IcmpPinger, AddressThatIsNoIpv4FailsAtOnce) {
    IcmpPinger pinger;
    const auto ping = pinger.StartPing("not an address");
    // Bounds the polling, so a ping that never finishes fails the test and does not hang it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ping->isDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    EXPECT_TRUE(ping->isDone());
    EXPECT_EQ(ping->time(), -1);
}

}  // namespace velmora_test
