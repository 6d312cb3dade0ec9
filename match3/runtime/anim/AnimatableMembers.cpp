/*
 * Looks up members by name in a class's table and its base tables, and holds the ready-made tables
 * for colours and vectors. A path takes a member's type to OfValue and looks for the next name in
 * the table it gets back.
 */
#include "match3/runtime/anim/AnimatableMembers.h"

#include <unordered_map>

namespace ombrix::gameplay::match3 {

AnimatableMembers& AnimatableMembers::AnimateProperty(std::string referenceMemberName) {
    // The mark goes on the last listed member, so it must directly follow that member's Field or
    // Property call; an empty table has nothing to mark.
    if (members_.empty()) throw std::logic_error("AnimateProperty marks the member listed before it");
    members_.back().animateReference = std::move(referenceMemberName);
    return *this;
}

const MemberInfo* AnimatableMembers::Find(std::string_view name) const {
    // The search goes from the class itself outwards, so a member of a derived class hides one of
    // the same name in a base.
    for (const AnimatableMembers* table = this; table; table = table->base_)
        for (const MemberInfo& member : table->members_)
            if (member.name == name) return &member;
    return nullptr;
}

const AnimatableMembers* AnimatableMembers::OfValue(std::type_index type) {
    using platform::Color;
    using platform::Color32;
    using platform::Vector2;
    using platform::Vector3;
    // Built on the first call and never changed afterwards, so the pointers handed out stay valid
    // between calls. A type without a table, such as float, yields null.
    static const std::unordered_map<std::type_index, AnimatableMembers> tables = [] {
        std::unordered_map<std::type_index, AnimatableMembers> made;
        made.emplace(typeid(Color), AnimatableMembers("Color")
                                        .Field("r", &Color::r)
                                        .Field("g", &Color::g)
                                        .Field("b", &Color::b)
                                        .Field("a", &Color::a));
        made.emplace(typeid(Color32), AnimatableMembers("Color32")
                                          .Field("r", &Color32::r)
                                          .Field("g", &Color32::g)
                                          .Field("b", &Color32::b)
                                          .Field("a", &Color32::a));
        made.emplace(typeid(Vector2), AnimatableMembers("Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y));
        made.emplace(
            typeid(Vector3),
            AnimatableMembers("Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z));
        return made;
    }();
    const auto found = tables.find(type);
    return found == tables.end() ? nullptr : &found->second;
}

}  // namespace ombrix::gameplay::match3
