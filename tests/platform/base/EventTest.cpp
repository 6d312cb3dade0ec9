#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace velmora_test {

using platform::Connection;
using platform::Event;

TEST(Event, CallsHandlersInConnectionOrderWithArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    auto a = event.connect([&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    auto b = event.connect([&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });
    event.raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"ax7", "bx7"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST(Event, ConnectionDisconnectsWhenItsOwnerDies) {
    Event<> event;
    int calls = 0;
    {
        struct Owner {
            Connection connection;
        } owner{event.connect([&] { ++calls; })};
        event.raise();
    }
    event.raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.empty());
}

TEST(Event, MovedConnectionKeepsTheHandlerAndOverwritingDisconnects) {
    Event<> event;
    int a = 0, b = 0;
    Connection held;
    {
        auto temp = event.connect([&] { ++a; });
        held = std::move(temp);
    }
    event.raise();
    held = event.connect([&] { ++b; });  // the first handler goes
    event.raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(Event, DisconnectDuringRaiseSkipsLaterHandlerAndConnectWaitsForNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    std::optional<Connection> second;
    Connection added;
    auto first = event.connect([&] {
        calls.push_back("first");
        second->disconnect();
        added = event.connect([&] { calls.push_back("added"); });
    });
    second = event.connect([&] { calls.push_back("second"); });
    event.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    first.disconnect();
    event.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Event, HandlerMayDisconnectItselfAndReleasedConnectionStays) {
    Event<> event;
    int self = 0, kept = 0;
    Connection own;
    own = event.connect([&] {
        ++self;
        own.disconnect();
    });
    event.connect([&] { ++kept; }).release();
    event.raise();
    event.raise();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(kept, 2);
}

TEST(Event, ConnectionOutlivingItsEventIsHarmless) {
    Connection connection;
    {
        Event<> event;
        connection = event.connect([] {});
        EXPECT_TRUE(connection.connected());
    }
    connection.disconnect();
    EXPECT_FALSE(connection.connected());
}

}  // namespace velmora_test
