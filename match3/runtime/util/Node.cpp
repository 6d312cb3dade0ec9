/*
 * Carries values between nodes over the connections of their shared system. Push hands arguments
 * to the nodes at the other ends of a port, while Pull and PullAll ask those nodes for an answer.
 * The concrete nodes react in OnPortPushed and OnPortPulled, comparing the target port by address
 * to tell which of their own ports was reached. A node without a system pushes nothing and pulls
 * nothing.
 */
#include "match3/runtime/util/Node.h"

#include <algorithm>

#include "core/extensions/ExtensionString.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

// Values of other types are skipped, so they do not count as false.
std::vector<bool> Bools(const NodeValues& values) {
    std::vector<bool> bools;
    for (const auto& value : values) {
        if (const bool* b = std::any_cast<bool>(&value)) bools.push_back(*b);
    }
    return bools;
}

}  // namespace

std::string Node::GetTitle() const {
    return brintel::extensions::ExtensionString::NameFormat(ClassName(), "", "Node", true);
}

Port* Node::GetPortByID(int id) {
    for (Port* port : CollectPorts()) {
        if (port && port->ID == id) return port;
    }
    return nullptr;
}

void Node::Push(Port& port, const NodeValues& arguments) {
    if (!system) return;
    // Handlers may connect further ports while the push runs; the push reaches those of now.
    const auto connections = system->connections;
    for (const auto& pair : connections) {
        if (!pair.Contains(&port)) continue;
        Port* target = pair.GetAnother(&port);
        if (target && target->node) target->node->OnPortPushed(port, *target, arguments);
    }
}

// The first connection found decides: if its node has no answer, the later ones are not asked.
std::optional<NodeValues> Node::Pull(Port& port) {
    if (!system) return std::nullopt;
    for (const auto& pair : system->connections) {
        if (!pair.Contains(&port)) continue;
        Port* other = pair.GetAnother(&port);
        return other && other->node ? other->node->OnPortPulled(port, *other) : std::nullopt;
    }
    return std::nullopt;
}

// Gives one entry per connection, in connection order, left empty where no answer came.
std::vector<std::optional<NodeValues>> Node::PullAll(Port& port) {
    std::vector<std::optional<NodeValues>> all;
    if (!system) return all;
    for (const auto& pair : system->connections) {
        if (!pair.Contains(&port)) continue;
        Port* other = pair.GetAnother(&port);
        all.push_back(other && other->node ? other->node->OnPortPulled(port, *other) : std::nullopt);
    }
    return all;
}

void IfNode::OnPortPushed(Port&, Port& target, const NodeValues&) {
    if (&target != &inputPort) return;
    bool pulled = false;
    // A successful pull replaces the stored condition; otherwise the stored one decides. With
    // neither, nothing is pushed on.
    if (Pull(conditionPort, pulled)) condition = pulled;
    if (!condition) return;
    Push(*condition ? truePort : falsePort, {});
}

void LogNode::OnPortPushed(Port&, Port& target, const NodeValues&) {
    if (&target == &inputPort) platform::Log::info(message);
}

void BooleanNode::OnPortPushed(Port&, Port& target, const NodeValues& arguments) {
    if (&target != &valuesPort) return;
    // Only the arguments of this push are combined, not those of earlier pushes.
    Push(resultPort, {Combine(Bools(arguments))});
}

std::optional<NodeValues> BooleanNode::OnPortPulled(Port&, Port& target) {
    if (&target != &resultPort) return std::nullopt;
    // Every bool of every connection's answer takes part, as in a push.
    std::vector<bool> all;
    for (const auto& answer : PullAll(valuesPort)) {
        if (!answer) continue;
        const auto bools = Bools(*answer);
        all.insert(all.end(), bools.begin(), bools.end());
    }
    return NodeValues{Combine(all)};
}

// No values at all give true.
bool AndBoleanNode::Combine(const std::vector<bool>& values) const {
    return std::all_of(values.begin(), values.end(), [](bool b) { return b; });
}

// No values at all give false.
bool OrBoleanNode::Combine(const std::vector<bool>& values) const {
    return std::any_of(values.begin(), values.end(), [](bool b) { return b; });
}

}  // namespace ombrix::gameplay::match3
