#pragma once
// What a developer's tool can read of a component's public state where the language has no
// reflection: a class lists its public fields and readable properties once, by name, each read
// as text. A class that lists nothing still shows the property every component has, `enabled`.
// The tables are filled at start-up (RegisterSceneComponentMembers and the like), before other
// threads run, and only read afterwards.
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

struct ComponentMember {
    std::string name;
    // The value as text, or none for a null reference.
    std::function<std::optional<std::string>(const Component&)> read;
};

struct ComponentMemberTable {
    std::vector<ComponentMember> fields;
    std::vector<ComponentMember> properties;
};

class ComponentMembers {
public:
    // Replaces what the class listed before.
    static void Register(std::type_index type, ComponentMemberTable table);
    // The class's own list; none for a class that listed nothing.
    static const ComponentMemberTable* Find(std::type_index type);

    // A member of T read through `get`, written as the engine writes values.
    template <class T, class Get>
    static ComponentMember Member(std::string name, Get get) {
        return {std::move(name), [get](const Component& component) -> std::optional<std::string> {
                    return Text(get(static_cast<const T&>(component)));
                }};
    }

    static std::optional<std::string> Text(bool value) { return std::string(value ? "True" : "False"); }
    static std::optional<std::string> Text(int value) { return std::to_string(value); }
    static std::optional<std::string> Text(float value);
    static std::optional<std::string> Text(const std::string& value) { return value; }
    static std::optional<std::string> Text(Vector2 value);
    static std::optional<std::string> Text(Vector3 value);
    static std::optional<std::string> Text(Color value);
    // A handle-like member: its text when there is something, null when not.
    static std::optional<std::string> Text(std::optional<std::string> value) { return value; }
};

// The transform and the layout rectangle.
void RegisterSceneComponentMembers();

}  // namespace platform
