#pragma once
// A small dataflow graph: nodes with numbered ports, joined by unordered connections that the
// owning system lists. Pushing a port tells every connected node at once; pulling a port asks
// the connected node for its values when they are needed. Values travel untyped.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/collections/Pair.h"
#include "core/geometry/Side.h"
#include "match3/runtime/context/EngineException.h"

namespace ombrix::gameplay::match3 {

class Node;
class NodeSystem;

using NodeValues = std::vector<std::any>;

class Port {
public:
    enum class Info : int32_t { Input = 1, Output = 2, DoubleSide = 3, MultipleConnection = 4 };

    // The name, info and side serve the graph editor; only the owner and the ID are kept.
    Port(Node* node, int ID, const std::string& name, Info info, Side side) : node(node), ID(ID) {
        (void)name;
        (void)info;
        (void)side;
    }
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    Node* node;
    int ID;
};

class Node {
public:
    virtual ~Node() = default;

    int ID = 0;
    NodeSystem* system = nullptr;

    virtual std::string IconName() const { return "Dot"; }
    virtual void OnCreate() {}
    virtual void OnRemove() {}
    // The class name made readable: IfNode reads "If".
    virtual std::string GetTitle() const;
    virtual std::vector<Port*> GetPorts() = 0;
    virtual Port* GetPortByID(int id);
    virtual void OnPortPushed(Port& source, Port& target, const NodeValues& arguments) {}
    virtual std::optional<NodeValues> OnPortPulled(Port& source, Port& target) { return std::nullopt; }
    virtual void SetOrientation(int) {}

    std::vector<Port*> CollectPorts() { return GetPorts(); }
    void Push(Port& port, const NodeValues& arguments);
    std::optional<NodeValues> Pull(Port& port);
    std::vector<std::optional<NodeValues>> PullAll(Port& port);

    // The first pulled value when it is a T; a failure on the way is logged and answers false.
    template <class T>
    bool Pull(Port& port, T& out) {
        out = T{};
        try {
            const auto values = Pull(port);
            if (!values || values->empty()) return false;
            if (const T* value = std::any_cast<T>(&values->front())) {
                out = *value;
                return true;
            }
        } catch (const std::exception& e) {
            LogException("Node.Pull", e.what());
        }
        return false;
    }

protected:
    // The C++ class name, for the title (there is no run-time reflection to read it from).
    virtual std::string ClassName() const = 0;
};

class NodeSystem {
public:
    virtual ~NodeSystem() = default;

    std::vector<std::shared_ptr<Node>> nodes;
    std::vector<brintel::utilities::Pair<Port*>> connections;

    void Connect(Port& a, Port& b) { connections.emplace_back(&a, &b); }
    // The node kinds the system's editor offers; a system of its own kinds lists them.
    virtual std::vector<std::type_index> GetSupportedNodeTypes() const { return {typeid(Node)}; }
};

class BasicNode : public Node {};

class IfNode : public BasicNode {
public:
    Port inputPort{this, 0, "Input", Port::Info::Input, Side::Left};
    Port conditionPort{this, 1, "Condition", Port::Info::Input, Side::Left};
    Port truePort{this, 2, "True", Port::Info::Output, Side::Right};
    Port falsePort{this, 3, "False", Port::Info::Output, Side::Right};
    std::optional<bool> condition;

    std::vector<Port*> GetPorts() override { return {&inputPort, &conditionPort, &falsePort, &truePort}; }
    void OnPortPushed(Port& source, Port& target, const NodeValues& arguments) override;

protected:
    std::string ClassName() const override { return "IfNode"; }
};

class LogNode : public BasicNode {
public:
    Port inputPort{this, 0, "Input", Port::Info::Input, Side::Left};
    std::string message;

    std::vector<Port*> GetPorts() override { return {&inputPort}; }
    void OnPortPushed(Port& source, Port& target, const NodeValues& arguments) override;

protected:
    std::string ClassName() const override { return "LogNode"; }
};

// The and / or of the bools pushed in (or pulled through) valuesPort, out of resultPort.
class BooleanNode : public BasicNode {
public:
    Port valuesPort{this, 0, "Values", Port::Info::Input, Side::Left};
    Port resultPort{this, 1, "Result", Port::Info::Output, Side::Right};

    std::vector<Port*> GetPorts() override { return {&valuesPort, &resultPort}; }
    void OnPortPushed(Port& source, Port& target, const NodeValues& arguments) override;
    std::optional<NodeValues> OnPortPulled(Port& source, Port& target) override;

protected:
    virtual bool Combine(const std::vector<bool>& values) const = 0;
};

class AndBoleanNode : public BooleanNode {
public:
    std::string GetTitle() const override { return "And"; }

protected:
    bool Combine(const std::vector<bool>& values) const override;
    std::string ClassName() const override { return "AndBoleanNode"; }
};

class OrBoleanNode : public BooleanNode {
public:
    std::string GetTitle() const override { return "Or"; }

protected:
    bool Combine(const std::vector<bool>& values) const override;
    std::string ClassName() const override { return "OrBoleanNode"; }
};

}  // namespace ombrix::gameplay::match3
