/*
 * Holds, for each component class, a table of named readers that turn its public state into text.
 * Registration fills the tables, Find looks one up by exact type, and the Text overload for a
 * value is picked by the type its getter returns. Vectors and colours are written with two
 * decimals, a lone float at its shortest.
 */
#include "platform/scene/ComponentMembers.h"

#include <charconv>
#include <unordered_map>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

std::unordered_map<std::type_index, ComponentMemberTable>& Tables() {
    // Built on first use, so a registration made during static initialisation still finds a live
    // map.
    static std::unordered_map<std::type_index, ComponentMemberTable> tables;
    return tables;
}

// Two decimals, as the engine writes the parts of a vector or colour.
std::string Fixed2(float value) {
    // The largest float takes 43 characters in this form (sign, 39 digits, point, two decimals),
    // so 64 are enough. The result has no terminating zero, hence the end pointer.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace

void ComponentMembers::Register(std::type_index type, ComponentMemberTable table) {
    Tables().insert_or_assign(type, std::move(table));
}

const ComponentMemberTable* ComponentMembers::Find(std::type_index type) {
    const auto found = Tables().find(type);
    // The address stays good when other classes register later, since the map does not move its
    // elements; registering the same class again replaces the contents behind it.
    return found == Tables().end() ? nullptr : &found->second;
}

std::optional<std::string> ComponentMembers::Text(float value) {
    char buffer[64];
    // Without a precision this writes the shortest text that reads back as the same float, so 0.1f
    // gives 0.1 rather than a long tail of digits.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

std::optional<std::string> ComponentMembers::Text(Vector2 value) {
    return "(" + Fixed2(value.x) + ", " + Fixed2(value.y) + ")";
}

std::optional<std::string> ComponentMembers::Text(Vector3 value) {
    return "(" + Fixed2(value.x) + ", " + Fixed2(value.y) + ", " + Fixed2(value.z) + ")";
}

std::optional<std::string> ComponentMembers::Text(Color value) {
    return "RGBA(" + Fixed2(value.r) + ", " + Fixed2(value.g) + ", " + Fixed2(value.b) + ", " + Fixed2(value.a) + ")";
}

void RegisterSceneComponentMembers() {
    // The readers cast to the named class without a check, so the class in each Member must fit
    // the type the table is registered under. The empty first list means no fields: these values
    // are computed by getters and go under properties.
    ComponentMembers::Register(
        typeid(Transform),
        {{},
         {ComponentMembers::Member<Transform>("position", [](const Transform& t) { return t.position(); }),
          ComponentMembers::Member<Transform>("localPosition", [](const Transform& t) { return t.localPosition(); }),
          ComponentMembers::Member<Transform>("localScale", [](const Transform& t) { return t.localScale(); }),
          ComponentMembers::Member<Transform>("lossyScale", [](const Transform& t) { return t.lossyScale(); })}});
    // Lookup is by exact type, so this table shows only its own entries and none of those listed
    // for Transform.
    ComponentMembers::Register(
        typeid(RectTransform),
        {{ComponentMembers::Member<RectTransform>("anchorMin", [](const RectTransform& r) { return r.anchorMin; }),
          ComponentMembers::Member<RectTransform>("anchorMax", [](const RectTransform& r) { return r.anchorMax; }),
          ComponentMembers::Member<RectTransform>("anchoredPosition",
                                                  [](const RectTransform& r) { return r.anchoredPosition; }),
          ComponentMembers::Member<RectTransform>("sizeDelta", [](const RectTransform& r) { return r.sizeDelta; }),
          ComponentMembers::Member<RectTransform>("pivot", [](const RectTransform& r) { return r.pivot; })},
         {ComponentMembers::Member<RectTransform>("offsetMin", [](const RectTransform& r) { return r.offsetMin(); }),
          ComponentMembers::Member<RectTransform>("offsetMax", [](const RectTransform& r) { return r.offsetMax(); })}});
}

}  // namespace platform
