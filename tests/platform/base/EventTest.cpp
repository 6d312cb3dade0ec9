/*
 * Checks an event that calls its connected handlers in order, and the connection objects that
 * decide how long each handler stays. A handler lives as long as its connection unless that is
 * released, and the event may go before the connection does. Most cases change the event from
 * inside a raise: a raise skips handlers disconnected meanwhile and leaves new ones to the next
 * raise. Handlers log to a string, list or counter, so the order and number of calls can be
 * compared.
 */
#include <gtest/gtest.h>

#include <memory>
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
        // The connection is a plain member with no explicit disconnect, so only the owner's
        // destruction at the closing brace can remove the handler.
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
        // The moved-from connection dies at the end of this block and must not take the handler
        // with it.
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
    // Declared ahead of the first handler, which captures it by reference; it must be filled
    // before the raise, since the handler dereferences it.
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
    // Were the first handler still connected, the next raise would log it again and replace the
    // added connection.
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
    // The returned connection is a temporary that would disconnect at the end of this statement;
    // releasing it leaves the handler in place for both raises.
    event.connect([&] { ++kept; }).release();
    event.raise();
    event.raise();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(kept, 2);
}

// A disconnected handler lets go of what it captured by the end of the raise that finds it (the
// outermost, when raises nest), so a handler holding its event's owner keeps nothing alive; the
// handlers after it are still called.
TEST(Event, ADisconnectedHandlerLetsGoOfItsCapturesWhenTheRaiseEnds) {
    enum class Way { DisconnectedBefore, DisconnectsItself, DisconnectsItselfInANestedRaise };
    for (const Way way : {Way::DisconnectedBefore, Way::DisconnectsItself, Way::DisconnectsItselfInANestedRaise}) {
        SCOPED_TRACE(static_cast<int>(way));
        Event<> event;
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = held;
        Connection own, after;
        bool nested = false;
        int afterCalls = 0;
        // The handler holds its own copy of the shared pointer, while everything else is captured
        // by reference.
        own = event.connect([&, held] {
            if (way == Way::DisconnectsItselfInANestedRaise && !nested) {
                nested = true;
                event.raise();
                EXPECT_FALSE(watch.expired()) << "the outer raise still walks the list";
                return;
            }
            own.disconnect();
        });
        after = event.connect([&] { ++afterCalls; });
        // From here the handler's copy is the sole owner, so the weak pointer expires exactly when
        // the captures are destroyed.
        held.reset();
        if (way == Way::DisconnectedBefore) own.disconnect();
        // This holds even for the handler already disconnected: its captures go with the next
        // raise, not with the disconnect.
        EXPECT_FALSE(watch.expired());
        event.raise();
        EXPECT_TRUE(watch.expired());
        // In the nested case the inner raise calls the later handler once and the outer raise
        // calls it again.
        EXPECT_EQ(afterCalls, way == Way::DisconnectsItselfInANestedRaise ? 2 : 1);
        EXPECT_EQ(event.size(), 1u);
    }
}

TEST(Event, ConnectionOutlivingItsEventIsHarmless) {
    Connection connection;
    {
        // The event is declared in the inner block and so dies first; the connection must then
        // cope with having no event to leave.
        Event<> event;
        connection = event.connect([] {});
        EXPECT_TRUE(connection.connected());
    }
    connection.disconnect();
    EXPECT_FALSE(connection.connected());
}

// What a handler does to its own event while it is raised, and what this raise and the next
// one call.
TEST(Event, ChangesMadeByAHandlerDuringARaise) {
    enum class Change { DisconnectLater, DisconnectSelf, ConnectNew, Clear, DestroyEvent, RaiseAgainAfterConnect };
    struct Case {
        Change change;
        std::string thisRaise;
        std::string nextRaise;
    };
    const Case cases[] = {
        {Change::DisconnectLater, "a", "a"},
        {Change::DisconnectSelf, "ab", "b"},
        {Change::ConnectNew, "ab", "abc"},
        {Change::Clear, "a", ""},
        // The raise goes on over the list it began with.
        {Change::DestroyEvent, "ab", ""},
        // The inner raise sees the new handler, the outer one does not.
        {Change::RaiseAgainAfterConnect, "aabcb", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        // Held by pointer so that a handler can destroy the event in the middle of its raise.
        auto event = std::make_unique<Event<>>();
        std::string calls;
        Connection a, b, added;
        bool changed = false;
        a = event->connect([&] {
            calls += "a";
            // The change is made once; without this guard the handler that raises again would do
            // so without end.
            if (changed) return;
            changed = true;
            switch (c.change) {
                case Change::DisconnectLater: b.disconnect(); break;
                case Change::DisconnectSelf: a.disconnect(); break;
                case Change::ConnectNew: added = event->connect([&] { calls += "c"; }); break;
                case Change::Clear: event->clear(); break;
                case Change::DestroyEvent: event.reset(); break;
                case Change::RaiseAgainAfterConnect:
                    added = event->connect([&] { calls += "c"; });
                    // The outer raise has logged "a", this one adds "abc", and the outer one then
                    // finishes with "b": "aabcb".
                    event->raise();
                    break;
            }
        });
        b = event->connect([&] { calls += "b"; });
        event->raise();
        EXPECT_EQ(calls, c.thisRaise);
        calls.clear();
        // The destroyed event is null here, so nothing is called and the log stays empty.
        if (event) event->raise();
        EXPECT_EQ(calls, c.nextRaise);
    }
}

TEST(Event, EventNobodyConnectedToIsEmptyAndQuiet) {
    Event<int> event;
    event.raise(1);
    event.clear();
    EXPECT_TRUE(event.empty());
    int got = 0;
    auto connection = event.connect([&](int n) { got = n; });
    event.raise(3);
    EXPECT_EQ(got, 3);
    event.clear();
    // Clearing also cuts the connections still held outside, so they report themselves as
    // disconnected.
    EXPECT_FALSE(connection.connected());
    event.raise(4);
    EXPECT_EQ(got, 3);
}

}  // namespace velmora_test
