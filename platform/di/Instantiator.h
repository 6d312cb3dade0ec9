#pragma once
// The builder of a dependency-injection container: it builds a registered class by its type,
// through one of the constructors registered for it, and then injects `Construct` from what its
// container binds (platform/di/DiContainer.h); it binds nothing itself. Classes register themselves (no
// reflection): `registerClass<T, Bases...>()` with `constructor<T, Args...>()` for every
// constructor that may be picked by argument types.
//
// Injection walks the chain: every `Construct` that T or a listed base declares is called once,
// bases first, so a content class needs no `Construct` of its own to get its base's services,
// and one that declares its own still has its base's run before it. A base that is not listed
// is reached only when its `Construct` is the one T inherits.
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/TypeName.h"

namespace platform {

class Instantiator;

namespace detail {

template <class T>
struct SharedTarget;
template <class T>
struct SharedTarget<std::shared_ptr<T>> {
    using type = T;
};

template <class T, class = void>
struct HasConstruct : std::false_type {};
template <class T>
struct HasConstruct<T, std::void_t<decltype(&T::Construct)>> : std::true_type {};

// The class that declares the member a pointer names (a base, for an inherited one).
template <class M>
struct DeclaringClass;
template <class C, class R, class... Args>
struct DeclaringClass<R (C::*)(Args...)> {
    using type = C;
};

template <class T>
using ConstructOwner = typename DeclaringClass<decltype(&T::Construct)>::type;

}  // namespace detail

class Instantiator {
public:
    // Makes T known with the bases it may be asked for (T itself always counts). Registering a
    // class again keeps its constructors and adds the new bases.
    template <class T, class... Bases>
    void registerClass() {
        static_assert((std::is_base_of_v<Bases, T> && ...), "a listed base is not a base of T");
        Entry& entry = classes_[std::type_index(typeid(T))];
        entry.name = readableTypeName<T>();
        addUpcast<T, T>(entry);
        (addUpcast<T, Bases>(entry), ...);
        if constexpr (std::is_default_constructible_v<T>) constructor<T>();
        addConstructStep<T, T, T, Bases...>(entry);
        (addConstructStep<T, Bases, T, Bases...>(entry), ...);
        orderConstructSteps(entry);
    }

    // Registers the constructor T(Args...). Arguments are handed to `instantiate` as values of
    // exactly these types (shared pointers for services).
    template <class T, class... Args>
    void constructor() {
        Entry& entry = classes_[std::type_index(typeid(T))];
        const std::vector<std::type_index> params{std::type_index(typeid(Args))...};
        for (const Constructor& existing : entry.constructors)
            if (existing.params == params) return;
        entry.constructors.push_back(Constructor{params, [](const std::vector<std::any>& args) {
                                                     return makeWith<T, Args...>(args,
                                                                                 std::index_sequence_for<Args...>{});
                                                 }});
    }

    bool isRegistered(std::type_index type) const { return classes_.count(type) != 0; }
    // Whether the class is registered with a constructor of exactly these argument types.
    bool hasConstructor(std::type_index type, const std::vector<std::type_index>& params) const;
    // Whether the class was registered with Base among its bases (or is Base).
    template <class Base>
    bool derivesFrom(std::type_index type) const {
        const auto found = classes_.find(type);
        return found != classes_.end() && found->second.upcasts.count(std::type_index(typeid(Base))) != 0;
    }

    // Builds the class `type` with the constructor whose parameter types are the run-time types
    // of `args`, injects `Construct`, and hands the object out as a Base. Throws
    // std::invalid_argument for an unknown class, a base it was not registered with, or no
    // fitting constructor; a missing service for `Construct` throws std::runtime_error.
    template <class Base>
    std::shared_ptr<Base> instantiate(std::type_index type, std::vector<std::any> args = {}) {
        const Entry& entry = find(type);
        const auto upcast = entry.upcasts.find(std::type_index(typeid(Base)));
        if (upcast == entry.upcasts.end())
            throw std::invalid_argument("class is not registered as this base: " + entry.name);
        std::shared_ptr<void> object = build(entry, args);
        return std::static_pointer_cast<Base>(upcast->second(object));
    }

    template <class T, class... Args>
    std::shared_ptr<T> instantiate(Args&&... args) {
        return instantiate<T>(std::type_index(typeid(T)), {std::any(std::forward<Args>(args))...});
    }

    // Injects `Construct` into an object it did not build (a component of a scene object cloned
    // from a template). `object` is the address of the whole object of the registered class
    // `type`; an unknown class throws std::invalid_argument, like instantiate.
    void inject(std::type_index type, void* object) {
        for (const ConstructStep& step : find(type).constructs) step.inject(*this, object);
    }

    // The services that `Construct` receives come from the container that owns this builder
    // (its bindings without an id, then its ancestors'); a builder of no container has none.
    template <class T>
    std::shared_ptr<T> tryResolve() const {
        if (!source_) return nullptr;
        return std::static_pointer_cast<T>(source_(std::type_index(typeid(T))));
    }
    // It answers the object bound to exactly the asked type, pointing at that type's part of it,
    // or null. The pointer is handed back untyped rather than boxed in a std::any: a box of a
    // shared pointer is allocated on the heap, and every service of every piece a level makes
    // passes through here.
    void setSource(std::function<std::shared_ptr<void>(std::type_index)> source) { source_ = std::move(source); }
    template <class T>
    std::shared_ptr<T> resolve() const {
        auto instance = tryResolve<T>();
        if (!instance) throw std::runtime_error("no binding for " + readableTypeName<T>());
        return instance;
    }

private:
    struct Constructor {
        std::vector<std::type_index> params;
        std::function<std::shared_ptr<void>(const std::vector<std::any>&)> make;
    };
    // One `Construct` to inject, named by the class that declares it, with the classes of the
    // registrations that declare a Construct and are its bases (to run before it).
    struct ConstructStep {
        std::type_index owner;
        std::vector<std::type_index> after;
        std::function<void(Instantiator&, void*)> inject;
    };
    struct Entry {
        std::string name;
        std::vector<Constructor> constructors;
        // The object built as T, pointing at its part of the base named by the key: handed back
        // untyped, as the source's answers are, so that no object built is boxed on the heap.
        std::unordered_map<std::type_index, std::shared_ptr<void> (*)(const std::shared_ptr<void>&)> upcasts;
        std::vector<ConstructStep> constructs;
    };

    // The Construct that Source declares or inherits becomes a step of T, once per declaring
    // class however many listed classes reach it.
    template <class T, class Source, class... Candidates>
    static void addConstructStep(Entry& entry) {
        if constexpr (detail::HasConstruct<Source>::value) {
            using Owner = detail::ConstructOwner<Source>;
            static_assert(std::is_base_of_v<Owner, T>, "Construct of a class that is not a base of T");
            const std::type_index owner(typeid(Owner));
            ConstructStep* step = nullptr;
            for (ConstructStep& existing : entry.constructs)
                if (existing.owner == owner) step = &existing;
            if (!step) {
                entry.constructs.push_back(ConstructStep{owner, {}, [](Instantiator& self, void* object) {
                                                             self.callConstruct(*static_cast<T*>(object),
                                                                                &Owner::Construct);
                                                         }});
                step = &entry.constructs.back();
            }
            (addBaseOwner<Owner, Candidates>(*step), ...);
        }
    }
    template <class Owner, class Candidate>
    static void addBaseOwner(ConstructStep& step) {
        if constexpr (detail::HasConstruct<Candidate>::value) {
            using Other = detail::ConstructOwner<Candidate>;
            if constexpr (std::is_base_of_v<Other, Owner> && !std::is_same_v<Other, Owner>) {
                const std::type_index other(typeid(Other));
                for (const std::type_index& known : step.after)
                    if (known == other) return;
                step.after.push_back(other);
            }
        }
    }
    static void orderConstructSteps(Entry& entry);

    template <class T, class Base>
    static void addUpcast(Entry& entry) {
        entry.upcasts[std::type_index(typeid(Base))] =
            [](const std::shared_ptr<void>& object) -> std::shared_ptr<void> {
            return std::shared_ptr<Base>(std::static_pointer_cast<T>(object));
        };
    }

    template <class T, class... Args, size_t... I>
    static std::shared_ptr<void> makeWith(const std::vector<std::any>& args, std::index_sequence<I...>) {
        return std::make_shared<T>(std::any_cast<const Args&>(args[I])...);
    }

    template <class T, class Owner, class R, class... Args>
    void callConstruct(T& object, R (Owner::*method)(Args...)) {
        (static_cast<Owner&>(object).*method)(resolve<typename detail::SharedTarget<std::decay_t<Args>>::type>()...);
    }

    const Entry& find(std::type_index type) const;
    std::shared_ptr<void> build(const Entry& entry, const std::vector<std::any>& args);

    std::unordered_map<std::type_index, Entry> classes_;
    std::function<std::shared_ptr<void>(std::type_index)> source_;

public:
    // A registered class as one of its bases, found once: `make` builds it with its default
    // constructor and injects it, as instantiate does. Empty for a class that derivesFrom would
    // deny, so a caller that asks first and builds afterwards searches the registrations once.
    template <class Base>
    class Maker {
    public:
        explicit operator bool() const { return entry_ != nullptr; }
        std::shared_ptr<Base> make() const {
            return std::static_pointer_cast<Base>(upcast_(owner_->build(*entry_, {})));
        }

    private:
        friend class Instantiator;
        Instantiator* owner_ = nullptr;
        const Entry* entry_ = nullptr;
        std::shared_ptr<void> (*upcast_)(const std::shared_ptr<void>&) = nullptr;
    };

    // The maker holds the registration itself, which lives as long as the instantiator.
    template <class Base>
    Maker<Base> makerOf(std::type_index type) {
        Maker<Base> maker;
        const auto found = classes_.find(type);
        if (found == classes_.end()) return maker;
        const auto upcast = found->second.upcasts.find(std::type_index(typeid(Base)));
        if (upcast == found->second.upcasts.end()) return maker;
        maker.owner_ = this;
        maker.entry_ = &found->second;
        maker.upcast_ = upcast->second;
        return maker;
    }
};

}  // namespace platform
