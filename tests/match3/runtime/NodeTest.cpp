/*
 * The tests wire nodes into a small graph and check how values travel through it, either pushed
 * along connections or pulled back from the nodes that answer. Probe nodes sit at the ends,
 * recording what arrives and supplying answers, with the node under test between them. Nodes are
 * added to the fixture first, which gives them their system and ID, and their ports are connected
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match3/runtime/util/Node.h"
#include "platform/base/Log.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

// Records what reaches its input and answers pulls with a fixed set of values.
class ProbeNode : public Node {
public:
    // The port is double-sided, so one probe can push, receive, pull and answer through it. The ID
    // 7 is what the lookup by ID searches for later.
    Port port{this, 7, "Probe", Port::Info::DoubleSide, Side::Left};
    std::vector<NodeValues> received;
    // While this is unset, the probe answers a pull with no values at all.
    std::optional<NodeValues> answer;

    std::vector<Port*> GetPorts() override { return {&port}; }
    void OnPortPushed(Port&, Port&, const NodeValues& arguments) override { received.push_back(arguments); }
    std::optional<NodeValues> OnPortPulled(Port&, Port&) override { return answer; }

protected:
    std::string ClassName() const override { return "ProbeNode"; }
};

struct Graph : ::testing::Test {
    NodeSystem system;
    template <class T>
    T& Add() {
        // The system's list shares ownership of the node, so the returned reference stays valid
        // when the vector grows: only the pointers move. The ID is the list size before insertion,
        // so the first node gets 0.
        auto node = std::make_shared<T>();
        node->system = &system;
        node->ID = static_cast<int>(system.nodes.size());
        system.nodes.push_back(node);
        return *node;
    }
};

// An empty list or a first value that is not a bool throws here, so a malformed result fails the
// test instead of reading as false.
bool FirstBool(const NodeValues& values) { return std::any_cast<bool>(values.at(0)); }

TEST_F(Graph, AndAndOrPushTheirCombinationOfThePushedBools) {
    auto& andNode = Add<AndBoleanNode>();
    auto& orNode = Add<OrBoleanNode>();
    auto& source = Add<ProbeNode>();
    auto& andOut = Add<ProbeNode>();
    auto& orOut = Add<ProbeNode>();
    system.Connect(source.port, andNode.valuesPort);
    system.Connect(source.port, orNode.valuesPort);
    system.Connect(andNode.resultPort, andOut.port);
    system.Connect(orNode.resultPort, orOut.port);

    // The 5 is skipped because it is not a bool. That leaves true and false, so And yields false
    // and Or yields true.
    source.Push(source.port, {true, 5, false});
    ASSERT_EQ(andOut.received.size(), 1u);
    ASSERT_EQ(orOut.received.size(), 1u);
    EXPECT_FALSE(FirstBool(andOut.received[0]));
    EXPECT_TRUE(FirstBool(orOut.received[0]));

    // With nothing to combine, each node still pushes its neutral value: true for And, false for
    // Or.
    source.Push(source.port, {5});  // no bools at all
    EXPECT_TRUE(FirstBool(andOut.received[1]));
    EXPECT_FALSE(FirstBool(orOut.received[1]));
    EXPECT_EQ(andNode.GetTitle(), "And");
    EXPECT_EQ(orNode.GetTitle(), "Or");
}

TEST_F(Graph, PulledResultCombinesEveryConnectedAnswer) {
    auto& andNode = Add<AndBoleanNode>();
    auto& a = Add<ProbeNode>();
    auto& b = Add<ProbeNode>();
    auto& reader = Add<ProbeNode>();
    system.Connect(a.port, andNode.valuesPort);
    system.Connect(b.port, andNode.valuesPort);
    system.Connect(reader.port, andNode.resultPort);
    a.answer = NodeValues{true};
    // A single answer may carry several bools, and the second one here is enough to turn the
    // combined result false.
    b.answer = NodeValues{true, false};
    bool result = true;
    ASSERT_TRUE(reader.Pull(reader.port, result));
    EXPECT_FALSE(result);
    b.answer = NodeValues{true};
    ASSERT_TRUE(reader.Pull(reader.port, result));
    EXPECT_TRUE(result);
    // The node answers with a bool, so pulling into an int fails and also resets the variable from
    // 3 to 0. A caller can't keep a fallback value in the variable it passes.
    int wrongType = 3;
    EXPECT_FALSE(reader.Pull(reader.port, wrongType));
    EXPECT_EQ(wrongType, 0);
}

TEST_F(Graph, IfFiresOnlyOnceAConditionWasPulledAndThenKeepsItsBranch) {
    auto& ifNode = Add<IfNode>();
    auto& trigger = Add<ProbeNode>();
    auto& onTrue = Add<ProbeNode>();
    auto& onFalse = Add<ProbeNode>();
    system.Connect(trigger.port, ifNode.inputPort);
    system.Connect(ifNode.truePort, onTrue.port);
    system.Connect(ifNode.falsePort, onFalse.port);
    // No condition has been pulled yet, so the trigger reaches neither branch.
    trigger.Push(trigger.port, {});
    EXPECT_TRUE(onTrue.received.empty());
    EXPECT_TRUE(onFalse.received.empty());

    auto& condition = Add<ProbeNode>();
    condition.answer = NodeValues{false};
    system.Connect(condition.port, ifNode.conditionPort);
    trigger.Push(trigger.port, {});
    EXPECT_EQ(onFalse.received.size(), 1u);
    // Removing the last entry works because the condition was the last connection made. The next
    // trigger has nothing to pull and falls back on the remembered false.
    system.connections.pop_back();  // the condition goes away; the last one is remembered
    trigger.Push(trigger.port, {});
    EXPECT_EQ(onFalse.received.size(), 2u);
    EXPECT_TRUE(onTrue.received.empty());
    EXPECT_EQ(ifNode.GetTitle(), "If");
}

TEST_F(Graph, APortConnectedTwiceIsToldTwiceAndUnknownIdsAnswerNone) {
    auto& from = Add<ProbeNode>();
    auto& to = Add<ProbeNode>();
    system.Connect(from.port, to.port);
    // The same pair joined in the opposite direction counts as a second connection, so one push is
    // delivered twice.
    system.Connect(to.port, from.port);
    from.Push(from.port, {1});
    EXPECT_EQ(to.received.size(), 2u);
    EXPECT_EQ(from.GetPortByID(7), &from.port);
    EXPECT_EQ(from.GetPortByID(8), nullptr);
    auto& log = Add<LogNode>();
    EXPECT_EQ(log.GetTitle(), "Log");
    EXPECT_FALSE(log.Pull(log.inputPort).has_value());
    // The capture must exist before the push, or the logged message would be missed.
    platform::LogCapture capture;
    log.message = "script step";
    system.Connect(from.port, log.inputPort);
    // A push without values still makes the log node write its message once.
    from.Push(from.port, {});
    EXPECT_EQ(capture.countAny("script step"), 1u);
}

}  // namespace
}  // namespace velmora_test
