#pragma once
// The members a component lets clips drive by name. There is no run-time reflection here, so a
// component class that wants its fields or properties found by name lists them once in a table
// (name, value type, read and write access) and hands it out through IAnimatableMembers; a
// table may continue its base class's table. The value types a member path steps into
// (colours, vectors) have tables of their own, so "color.a" or "offset.x" can be walked.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

// Every kind of value a listed member may hold.
using MemberValue = std::variant<float, bool, uint8_t, int32_t, platform::Color, platform::Color32, platform::Vector2,
                                 platform::Vector3>;

// Where a held value lives, so a path can step into it and write it back.
inline void* AddressOf(MemberValue& value) {
    return std::visit([](auto& held) -> void* { return &held; }, value);
}

struct MemberInfo {
    std::string name;
    bool isProperty = false;
    std::type_index type = std::type_index(typeid(void));
    // The owner is the component for a class's table and the value itself for a value type's.
    // An empty accessor is a property that cannot be read, or cannot be written.
    std::function<MemberValue(const void* owner)> get;
    std::function<void(void* owner, const MemberValue& value)> set;
    // The partner member an animated member is copied to or from; empty when it is not marked.
    std::string animateReference;
};

class AnimatableMembers {
public:
    explicit AnimatableMembers(std::string className, const AnimatableMembers* base = nullptr)
        : className_(std::move(className)), base_(base) {}

    template <class C, class V>
    AnimatableMembers& Field(std::string name, V C::*field) {
        MemberInfo& member = Add<V>(std::move(name), false);
        member.get = [field](const void* owner) { return MemberValue(Owner<C>(owner).*field); };
        member.set = [field](void* owner, const MemberValue& value) {
            const_cast<C&>(Owner<C>(owner)).*field = std::get<V>(value);
        };
        return *this;
    }
    template <class C, class V>
    AnimatableMembers& Property(std::string name, V (C::*getter)() const, void (C::*setter)(V)) {
        MemberInfo& member = Add<V>(std::move(name), true);
        if (getter) member.get = [getter](const void* owner) { return MemberValue((Owner<C>(owner).*getter)()); };
        if (setter)
            member.set = [setter](void* owner, const MemberValue& value) {
                (const_cast<C&>(Owner<C>(owner)).*setter)(std::get<V>(value));
            };
        return *this;
    }
    // Marks the member listed last as animated: its value is copied to (or taken from) the
    // member of that name, a field paired with a property.
    AnimatableMembers& AnimateProperty(std::string referenceMemberName);

    const std::string& ClassName() const { return className_; }
    const AnimatableMembers* Base() const { return base_; }
    const std::vector<MemberInfo>& OwnMembers() const { return members_; }
    // The class's own member of that name, else its base classes', else null.
    const MemberInfo* Find(std::string_view name) const;

    // The table of a value type a path can step into, or null.
    static const AnimatableMembers* OfValue(std::type_index type);

private:
    template <class V>
    MemberInfo& Add(std::string name, bool isProperty) {
        static_assert(std::is_constructible_v<MemberValue, V>, "a member value must be one of MemberValue's kinds");
        MemberInfo& member = members_.emplace_back();
        member.name = std::move(name);
        member.isProperty = isProperty;
        member.type = std::type_index(typeid(V));
        return member;
    }
    template <class C>
    static const C& Owner(const void* owner) {
        if constexpr (std::is_base_of_v<platform::Component, C>) {
            const auto* typed = dynamic_cast<const C*>(static_cast<const platform::Component*>(owner));
            if (!typed) throw std::logic_error("a member table was used on a component of another class");
            return *typed;
        } else {
            return *static_cast<const C*>(owner);
        }
    }

    std::string className_;
    const AnimatableMembers* base_;
    std::vector<MemberInfo> members_;
};

// A component whose members can be driven by name.
class IAnimatableMembers {
public:
    virtual ~IAnimatableMembers() = default;
    // The table of the component's class, made once for the class.
    virtual const AnimatableMembers& Members() const = 0;
};

}  // namespace ombrix::gameplay::match3
