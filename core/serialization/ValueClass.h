#pragma once
// What the value packers know about a C++ class, and a borrowed reference to a value tagged
// with it. The text format writes "any object": here that is a ValueRef, and the packer
// registry picks a packer by the ValueClass (an exact class, or a family: enumerations, lists,
// dictionaries, key-value pairs and serializable objects held by std::shared_ptr).
#include <any>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/serialization/IKeyValue.h"
#include "core/serialization/ISerializable.h"

namespace brintel::serialization {

struct ValueRef;
using ItemVisitor = std::function<void(const ValueRef&)>;
using EntryVisitor = std::function<void(const ValueRef& key, const ValueRef& value)>;

struct ValueClass {
    std::type_index type;
    std::string name;
    // A reference class (a shared pointer): a read gives "nothing" when the result is null.
    bool isReference = false;
    bool (*isAbsent)(const void*) = nullptr;
    bool (*isAbsentAny)(const std::any&) = nullptr;
    std::string (*text)(const void*) = nullptr;
    std::any (*makeDefault)() = nullptr;
    // A packer's result turned into this class: a value of the class, a serializable object of
    // a derived class, or else the default.
    std::any (*normalize)(std::any&&) = nullptr;

    bool isEnum = false;
    int64_t (*enumValue)(const void*) = nullptr;
    std::any (*enumFrom)(int64_t) = nullptr;
    // Lists: every item in order.
    void (*forEachItem)(const void*, const ItemVisitor&) = nullptr;
    // Dictionaries: every (key, item) in enumeration order.
    void (*forEachEntry)(const void*, const EntryVisitor&) = nullptr;
    bool isSerializable = false;
    const ISerializable* (*serializable)(const void*) = nullptr;
    const core::IKeyValue* (*keyValue)(const void*) = nullptr;
    core::IKeyValue* (*keyValueIn)(std::any&) = nullptr;
    std::vector<const ValueClass*> (*genericArguments)() = nullptr;

    bool Is(const std::type_info& other) const { return type == std::type_index(other); }
};

template <class T>
const ValueClass& ClassOf();

struct ValueRef {
    const void* ptr = nullptr;
    const ValueClass* cls = nullptr;

    // A value of exactly the class T, or null.
    template <class T>
    const T* As() const {
        return cls && cls->Is(typeid(T)) ? static_cast<const T*>(ptr) : nullptr;
    }
    bool Absent() const { return !cls || cls->isAbsent(ptr); }
    std::string Text() const { return Absent() ? std::string() : cls->text(ptr); }
};

template <class T>
ValueRef Box(const T& value) {
    return ValueRef{&value, &ClassOf<T>()};
}

namespace detail {

std::string ReadableName(const std::type_info& type);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class S>
struct IsSharedPtr<std::shared_ptr<S>> : std::true_type {
    using element = S;
};

template <class T>
struct IsVector : std::false_type {};
template <class I, class A>
struct IsVector<std::vector<I, A>> : std::true_type {};

template <class T>
concept Dictionary = !IsVector<T>::value && requires(const T& d) {
    typename T::key_type;
    typename T::mapped_type;
    d.begin()->first;
    d.begin()->second;
};

template <class T>
concept KeyValueLike = std::is_base_of_v<core::IKeyValue, T> && requires {
    typename T::KeyType;
    typename T::ValueType;
};

template <class T>
std::string TextOf(const void* p) {
    const T& value = *static_cast<const T*>(p);
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else {
        return ReadableName(typeid(T));
    }
}

template <class T>
ValueClass MakeClass() {
    ValueClass c{std::type_index(typeid(T)), ReadableName(typeid(T))};
    c.text = &TextOf<T>;
    c.isAbsent = [](const void*) { return false; };
    c.isAbsentAny = [](const std::any& a) { return !a.has_value(); };
    c.makeDefault = [] { return std::any(T{}); };
    c.normalize = [](std::any&& value) -> std::any {
        if (value.type() == typeid(T)) return std::move(value);
        if constexpr (IsSharedPtr<T>::value) {
            using S = typename IsSharedPtr<T>::element;
            if constexpr (std::is_base_of_v<ISerializable, S>) {
                if (auto* object = std::any_cast<std::shared_ptr<ISerializable>>(&value))
                    return std::any(std::dynamic_pointer_cast<S>(*object));
            }
        }
        return std::any(T{});
    };
    if constexpr (IsSharedPtr<T>::value) {
        using S = typename IsSharedPtr<T>::element;
        c.isReference = true;
        c.isAbsent = [](const void* p) { return !*static_cast<const T*>(p); };
        c.isAbsentAny = [](const std::any& a) {
            const T* p = std::any_cast<T>(&a);
            return !p || !*p;
        };
        if constexpr (std::is_base_of_v<ISerializable, S>) {
            c.isSerializable = true;
            c.serializable = [](const void* p) -> const ISerializable* { return static_cast<const T*>(p)->get(); };
        }
    } else if constexpr (std::is_enum_v<T>) {
        c.isEnum = true;
        c.enumValue = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        c.enumFrom = [](int64_t v) { return std::any(static_cast<T>(v)); };
    } else if constexpr (IsVector<T>::value) {
        c.forEachItem = [](const void* p, const ItemVisitor& visit) {
            for (const auto& item : *static_cast<const T*>(p)) {
                const typename T::value_type copy = item;  // also serves std::vector<bool>
                visit(Box(copy));
            }
        };
    } else if constexpr (KeyValueLike<T>) {
        c.keyValue = [](const void* p) -> const core::IKeyValue* { return static_cast<const T*>(p); };
        c.keyValueIn = [](std::any& a) -> core::IKeyValue* { return std::any_cast<T>(&a); };
        c.genericArguments = [] {
            return std::vector<const ValueClass*>{&ClassOf<typename T::KeyType>(), &ClassOf<typename T::ValueType>()};
        };
    } else if constexpr (Dictionary<T>) {
        c.forEachEntry = [](const void* p, const EntryVisitor& visit) {
            for (const auto& entry : *static_cast<const T*>(p)) visit(Box(entry.first), Box(entry.second));
        };
    }
    return c;
}

}  // namespace detail

template <class T>
const ValueClass& ClassOf() {
    static const ValueClass instance = detail::MakeClass<T>();
    return instance;
}

}  // namespace brintel::serialization
