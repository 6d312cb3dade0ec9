#pragma once
// The class registry that stands in for run-time reflection. Every library of the game declares
// its classes here, in declaration order, inside a named module that lists the modules it uses
// directly: the serializer finds its packers and serializable kinds here, and later libraries
// find their jobs, slot contents and console commands the same way. Nothing is discovered by
// magic; a class that is not registered cannot be found, scanned or created by name.
//
// Modules are registered at start-up, before other threads run; afterwards the registry is read
// only (it only ever grows, and each addition bumps Generation so caches can notice).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/TypeName.h"

namespace brintel::utilities {

// Base of every attribute a class can carry.
class Attribute {
public:
    virtual ~Attribute() = default;
};

class Assembly;
class TypeRegistry;

// The member-lookup flags a method scan filters by (.NET's values).
enum class BindingFlags : int32_t { Default = 0, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

// One method of a class as a scan sees it. Only methods that carry attributes need to be
// declared; the game declares none today.
struct MethodInfo {
    std::string name;
    bool isStatic = false;
    bool isPublic = true;
    std::vector<std::shared_ptr<const Attribute>> attributes;

    // Taken by the flags when they ask for its kind (Instance or Static) and for its visibility
    // (Public or NonPublic), as a .NET lookup takes it.
    bool Matches(BindingFlags flags) const {
        return HasFlag(flags, isStatic ? BindingFlags::Static : BindingFlags::Instance) &&
               HasFlag(flags, isPublic ? BindingFlags::Public : BindingFlags::NonPublic);
    }
};

class TypeInfo {
public:
    // C# full name: namespace, a point, the name ("Outer+Inner" for nested classes; "Name`1"
    // for a generic definition). A closed generic class carries its packed name
    // ("Ns.Name<Ns.Arg>").
    const std::string& FullName() const { return fullName_; }
    std::string_view Name() const;
    std::string_view Namespace() const;
    const Assembly& Module() const { return *module_; }
    std::optional<std::type_index> CppType() const { return cppType_; }

    bool IsAbstract() const { return abstract_; }
    bool IsInterface() const { return interface_; }
    bool IsEnum() const { return enum_; }
    bool IsGenericParameter() const { return genericParameter_; }
    bool IsGenericTypeDefinition() const { return genericArity_ > 0 && !genericDefinition_; }
    int GenericArity() const { return genericArity_; }
    const TypeInfo* GenericDefinition() const { return genericDefinition_; }
    const std::vector<const TypeInfo*>& GenericArguments() const { return genericArguments_; }

    const TypeInfo* BaseType() const { return baseType_; }
    const std::vector<const TypeInfo*>& Interfaces() const { return interfaces_; }
    // The type itself, a class along its base chain, or an interface it (or a base) implements.
    bool IsAssignableTo(const TypeInfo& other) const;

    // Own attributes first, then those of each base class in turn (attributes are inherited
    // along the base chain, not from interfaces).
    std::vector<std::shared_ptr<const Attribute>> Attributes() const;
    const std::vector<std::shared_ptr<const Attribute>>& OwnAttributes() const { return attributes_; }

    // Values of a registered enumeration, as registered.
    const std::vector<int64_t>& EnumMembers() const { return enumMembers_; }
    // The methods declared for this class, in declaration order.
    const std::vector<MethodInfo>& Methods() const { return methods_; }

    bool HasFactory() const { return static_cast<bool>(factory_); }
    // A new object made by the parameterless constructor, seen as W; null when the class is not
    // a W. A class without a factory raises std::invalid_argument.
    template <class W>
    std::shared_ptr<W> Create() const;

    // `object` of this class, seen as the registered class `target` (an upcast along the
    // registered bases); null when this class is not assignable to it.
    std::shared_ptr<void> CastTo(std::shared_ptr<void> object, const TypeInfo& target) const;

private:
    friend class Assembly;
    template <class T>
    friend class TypeBuilder;

    using Upcast = std::function<std::shared_ptr<void>(std::shared_ptr<void>)>;

    std::string fullName_;
    const Assembly* module_ = nullptr;
    std::optional<std::type_index> cppType_;
    bool abstract_ = false;
    bool interface_ = false;
    bool enum_ = false;
    bool genericParameter_ = false;
    int genericArity_ = 0;
    const TypeInfo* genericDefinition_ = nullptr;
    std::vector<const TypeInfo*> genericArguments_;
    const TypeInfo* baseType_ = nullptr;
    std::vector<const TypeInfo*> interfaces_;
    std::vector<std::pair<const TypeInfo*, Upcast>> upcasts_;
    std::vector<std::shared_ptr<const Attribute>> attributes_;
    std::vector<int64_t> enumMembers_;
    std::vector<MethodInfo> methods_;
    std::function<std::shared_ptr<void>()> factory_;
};

// Fluent registration of one C++ class; see Assembly::Add.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // The base class (at most one) - must be registered already.
    template <class B>
    TypeBuilder& Base();
    // An implemented interface - must be registered already.
    template <class I>
    TypeBuilder& Implements();
    TypeBuilder& Abstract() {
        info_.abstract_ = true;
        info_.factory_ = nullptr;
        return *this;
    }
    TypeBuilder& Interface() {
        info_.interface_ = true;
        return Abstract();
    }
    TypeBuilder& With(std::shared_ptr<const Attribute> attribute) {
        info_.attributes_.push_back(std::move(attribute));
        return *this;
    }
    TypeBuilder& Members(std::initializer_list<T> values) requires std::is_enum_v<T> {
        for (T v : values) info_.enumMembers_.push_back(static_cast<int64_t>(v));
        return *this;
    }
    TypeBuilder& Method(MethodInfo method) {
        info_.methods_.push_back(std::move(method));
        return *this;
    }
    const TypeInfo& Info() const { return info_; }

private:
    template <class B>
    void AddUpcast(const TypeInfo& base);

    TypeRegistry& registry_;
    TypeInfo& info_;
};

// One module: its classes in declaration order and the names of the modules it uses directly.
class Assembly {
public:
    Assembly(TypeRegistry& registry, std::string name, std::vector<std::string> references)
        : registry_(registry), name_(std::move(name)), references_(std::move(references)) {}
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;

    const std::string& FullName() const { return name_; }
    const std::vector<std::string>& References() const { return references_; }
    bool References(std::string_view module) const;
    std::vector<const TypeInfo*> GetTypes() const;
    // The class of that exact full name declared here, or null.
    const TypeInfo* GetType(std::string_view fullName) const;

    // Declares the C++ class T under its C# full name. A default-constructible concrete class
    // gets its parameterless factory; abstract C++ classes are abstract here too.
    template <class T>
    TypeBuilder<T> Add(std::string fullName);
    // A generic class definition ("Ns.Name`1"); it has no C++ type of its own.
    const TypeInfo& AddGenericDefinition(std::string fullName, int arity);
    // A closed instantiation of a registered definition. Only closed classes registered here
    // can be named in text.
    template <class T>
    TypeBuilder<T> AddClosed(const TypeInfo& definition, std::vector<const TypeInfo*> arguments);

    TypeRegistry& Registry() const { return registry_; }

    // The written form of a class: its full name, or for a closed generic class the
    // definition's name without its arity suffix and the arguments' forms in angle brackets.
    static std::string PackedName(const TypeInfo& type);

private:
    TypeInfo& NewType(std::string fullName, std::optional<std::type_index> cppType);

    TypeRegistry& registry_;
    std::string name_;
    std::vector<std::string> references_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

class TypeRegistry {
public:
    // The process-wide registry; the core library's own module is registered on first use.
    static TypeRegistry& Instance();

    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // A new module, listed after every module registered before it. Raises std::invalid_argument
    // when the name is taken.
    Assembly& AddModule(std::string name, std::vector<std::string> references = {});
    // Modules in registration order.
    std::vector<const Assembly*> Modules() const;
    const Assembly* FindModule(std::string_view name) const;

    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    template <class T>
    const TypeInfo& Require() const;
    // Every module in order is asked for the exact full name; the first answer wins.
    const TypeInfo* FindType(std::string_view fullName) const;
    // The registered instantiation of the definition over those arguments, or null.
    const TypeInfo* MakeGenericType(const TypeInfo& definition, const std::vector<const TypeInfo*>& arguments) const;

    // Bumped by every registration, so caches built from a scan know to rebuild.
    uint64_t Generation() const { return generation_.load(); }

private:
    friend class Assembly;
    void Index(const TypeInfo& info);

    std::vector<std::unique_ptr<Assembly>> modules_;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType_;
    std::atomic<uint64_t> generation_{0};
};

// --- templates ---

template <class T>
const TypeInfo& TypeRegistry::Require() const {
    const TypeInfo* info = Find<T>();
    if (!info) throw std::logic_error("class is not registered: " + platform::readableTypeName<T>());
    return *info;
}

template <class W>
std::shared_ptr<W> TypeInfo::Create() const {
    if (!factory_) throw std::invalid_argument(fullName_);
    const TypeInfo* target = module_->Registry().Find<W>();
    if (!target) return nullptr;
    // CastTo hands back a pointer to the W part of the new object, so the cast is exact.
    return std::static_pointer_cast<W>(CastTo(factory_(), *target));
}

template <class T>
template <class B>
void TypeBuilder<T>::AddUpcast(const TypeInfo& base) {
    static_assert(std::is_base_of_v<B, T>, "a registered base must be a C++ base");
    info_.upcasts_.emplace_back(&base, [](std::shared_ptr<void> object) {
        return std::shared_ptr<void>(std::static_pointer_cast<B>(std::static_pointer_cast<T>(object)));
    });
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    const TypeInfo& base = registry_.Require<B>();
    info_.baseType_ = &base;
    AddUpcast<B>(base);
    return *this;
}

template <class T>
template <class I>
TypeBuilder<T>& TypeBuilder<T>::Implements() {
    const TypeInfo& base = registry_.Require<I>();
    info_.interfaces_.push_back(&base);
    AddUpcast<I>(base);
    return *this;
}

template <class T>
TypeBuilder<T> Assembly::Add(std::string fullName) {
    TypeInfo& info = NewType(std::move(fullName), std::type_index(typeid(T)));
    info.enum_ = std::is_enum_v<T>;
    if constexpr (std::is_abstract_v<T>) {
        info.abstract_ = true;
    } else if constexpr (std::is_class_v<T> && std::is_default_constructible_v<T>) {
        info.factory_ = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    return TypeBuilder<T>(registry_, info);
}

template <class T>
TypeBuilder<T> Assembly::AddClosed(const TypeInfo& definition, std::vector<const TypeInfo*> arguments) {
    TypeBuilder<T> builder = Add<T>(std::string());
    TypeInfo& info = const_cast<TypeInfo&>(builder.Info());
    info.genericDefinition_ = &definition;
    info.genericArity_ = definition.GenericArity();
    info.genericArguments_ = std::move(arguments);
    info.fullName_ = PackedName(info);
    return builder;
}

}  // namespace brintel::utilities
