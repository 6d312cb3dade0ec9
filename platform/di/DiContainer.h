#pragma once
// The dependency-injection container. Bindings are keyed by (type, id): a single binding makes
// its object once and hands the same one to every request, a per-request binding makes a new
// one each time; a binding holds an instance or a factory, and an eager one is made when the
// container starts rather than at its first request. A child container (one per scene) looks
// up what it does not bind in its parent, so an application-wide single is the same object in
// every scene. resolveAll collects the bindings of a key here and then in every ancestor.
//
// Objects the container made are ticked every frame while it is attached to a loop when they
// are ITickable, and when the container ends those that are IDisposable are disposed, in
// reverse order of creation, before the container lets go of them. Both kinds are known from
// the bound implementation type when the binding is made, never searched for per frame.
// Instances handed in are the caller's: they are neither ticked nor disposed.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/TypeName.h"
#include "platform/di/Installer.h"
#include "platform/di/Instantiator.h"
#include "platform/di/Lifecycle.h"

namespace platform {

class FrameLoop;

enum class BindLifetime { Single, Transient };

struct BindOptions {
    std::string id;
    BindLifetime lifetime = BindLifetime::Single;
    // Made when the container starts (single bindings only).
    bool eager = false;
};

class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr);
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;
    // Disposes what it made (see dispose()).
    ~DiContainer();

    DiContainer* parent() const { return parent_; }
    std::unique_ptr<DiContainer> createSubContainer() { return std::make_unique<DiContainer>(this); }

    template <class T>
    void bindInstance(std::shared_ptr<T> instance, std::string id = {}) {
        if (!instance) throw std::invalid_argument("a null instance cannot be bound");
        auto binding = std::make_shared<Binding>();
        binding->lifetime = BindLifetime::Single;
        binding->cached = instance;
        add<T>(id, std::move(binding));
    }

    // The factory gets the container that owns the binding (a parent's single never sees the
    // scene that asked first).
    template <class T>
    void bindFactory(std::function<std::shared_ptr<T>(DiContainer&)> factory, BindOptions options = {}) {
        bindMade<T, T>(std::move(factory), std::move(options));
    }

    // Binds T to Impl made from Deps resolved here (Impl(std::shared_ptr<Deps>...)).
    template <class T, class Impl = T, class... Deps>
    void bind(BindOptions options = {}) {
        static_assert(std::is_base_of_v<T, Impl>, "the implementation must derive from the bound type");
        bindMade<T, Impl>([](DiContainer& owner) { return std::make_shared<Impl>(owner.resolve<Deps>()...); },
                          std::move(options));
    }

    // The bind-if-absent forms keep an earlier binding of the key (here, not in an ancestor)
    // and answer whether they bound.
    template <class T>
    bool bindInstanceIfAbsent(std::shared_ptr<T> instance, std::string id = {}) {
        if (hasLocalBinding<T>(id)) return false;
        bindInstance<T>(std::move(instance), std::move(id));
        return true;
    }
    template <class T>
    bool bindFactoryIfAbsent(std::function<std::shared_ptr<T>(DiContainer&)> factory, BindOptions options = {}) {
        if (hasLocalBinding<T>(options.id)) return false;
        bindFactory<T>(std::move(factory), std::move(options));
        return true;
    }
    template <class T, class Impl = T, class... Deps>
    bool bindIfAbsent(BindOptions options = {}) {
        if (hasLocalBinding<T>(options.id)) return false;
        bind<T, Impl, Deps...>(std::move(options));
        return true;
    }

    // The rebind forms replace every binding of the key in this container (an ancestor's stays
    // hidden behind the new one). Only later resolutions see the change: whoever already holds
    // an object of the old binding keeps it, and the container still disposes what it made.
    template <class T>
    void rebindInstance(std::shared_ptr<T> instance, std::string id = {}) {
        if (!instance) throw std::invalid_argument("a null instance cannot be bound");
        unbindLocal(key<T>(id));
        bindInstance<T>(std::move(instance), std::move(id));
    }
    template <class T>
    void rebindFactory(std::function<std::shared_ptr<T>(DiContainer&)> factory, BindOptions options = {}) {
        unbindLocal(key<T>(options.id));
        bindFactory<T>(std::move(factory), std::move(options));
    }
    template <class T, class Impl = T, class... Deps>
    void rebind(BindOptions options = {}) {
        unbindLocal(key<T>(options.id));
        bind<T, Impl, Deps...>(std::move(options));
    }

    // Forgets the key's bindings in this container (an ancestor's answers again). Whoever holds an
    // object of them keeps it.
    template <class T>
    void unbind(const std::string& id = {}) {
        unbindLocal(key<T>(id));
    }

    // Another key for what an existing binding of From gives (the same single object).
    template <class To, class From>
    void bindAlias(std::string toId = {}, std::string fromId = {}) {
        static_assert(std::is_base_of_v<To, From>, "an alias names a base of the bound type");
        auto binding = std::make_shared<Binding>();
        binding->lifetime = BindLifetime::Transient;
        binding->make = [fromId](DiContainer& owner) -> std::shared_ptr<void> {
            return std::shared_ptr<To>(owner.resolve<From>(fromId));
        };
        binding->alias = true;
        add<To>(toId, std::move(binding));
    }

    template <class T>
    bool hasLocalBinding(const std::string& id = {}) const {
        return bindings_.count(key<T>(id)) != 0;
    }
    template <class T>
    bool hasBinding(const std::string& id = {}) const {
        for (const DiContainer* c = this; c; c = c->parent_)
            if (c->hasLocalBinding<T>(id)) return true;
        return false;
    }

    // Null when neither this container nor an ancestor binds the key. More than one binding of
    // the key in the nearest container that has one is an error (std::logic_error).
    template <class T>
    std::shared_ptr<T> tryResolve(const std::string& id = {}) {
        for (DiContainer* c = this; c; c = c->parent_) {
            const auto found = c->bindings_.find(key<T>(id));
            if (found == c->bindings_.end()) continue;
            if (found->second.size() > 1) throw std::logic_error("more than one binding of " + readableTypeName<T>());
            return std::static_pointer_cast<T>(c->produce(*found->second.front()));
        }
        return nullptr;
    }
    // Throws std::runtime_error when nothing binds the key.
    template <class T>
    std::shared_ptr<T> resolve(const std::string& id = {}) {
        auto object = tryResolve<T>(id);
        if (!object)
            throw std::runtime_error("no binding for " + readableTypeName<T>() + (id.empty() ? "" : " id " + id));
        return object;
    }
    // Every binding of the key, here first, then in each ancestor, each in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> resolveAll(const std::string& id = {}) {
        std::vector<std::shared_ptr<T>> all;
        for (DiContainer* c = this; c; c = c->parent_) {
            const auto found = c->bindings_.find(key<T>(id));
            if (found == c->bindings_.end()) continue;
            for (const auto& binding : found->second) all.push_back(std::static_pointer_cast<T>(c->produce(*binding)));
        }
        return all;
    }

    void install(Installer& installer) { installer.InstallBindings(*this); }

    // Makes the eager singles, in binding order. Binding after the start is allowed; an eager
    // binding made then is made at once.
    void start();
    bool started() const { return started_; }
    // Ticks what it made, in order of creation, once per frame of the loop.
    void attach(FrameLoop& loop);
    void tick();
    // Disposes what it made in reverse order of creation and lets go of every object; the
    // container binds nothing afterwards. A second call does nothing.
    void dispose();

    // Builds registered classes with `Construct` injected from this container.
    Instantiator& instantiator() { return instantiator_; }

private:
    struct Key {
        std::type_index type;
        std::string id;
        bool operator<(const Key& other) const { return type != other.type ? type < other.type : id < other.id; }
    };
    struct Binding {
        BindLifetime lifetime = BindLifetime::Single;
        bool eager = false;
        bool alias = false;
        bool making = false;
        std::function<std::shared_ptr<void>(DiContainer&)> make;
        std::function<void(DiContainer&, const std::shared_ptr<void>&)> adopt;
        // Points at the bound type's part of the object, as every binding's make answers it.
        std::shared_ptr<void> cached;
    };
    struct Made {
        std::shared_ptr<void> object;
        IDisposable* disposable = nullptr;
    };

    template <class T>
    static Key key(const std::string& id) {
        return Key{std::type_index(typeid(T)), id};
    }

    template <class T, class Impl>
    void bindMade(std::function<std::shared_ptr<Impl>(DiContainer&)> factory, BindOptions options) {
        auto binding = std::make_shared<Binding>();
        binding->lifetime = options.lifetime;
        binding->eager = options.eager && options.lifetime == BindLifetime::Single;
        binding->make = [factory = std::move(factory)](DiContainer& owner) -> std::shared_ptr<void> {
            std::shared_ptr<Impl> made = factory(owner);
            if (!made) throw std::runtime_error("a factory made no " + readableTypeName<Impl>());
            owner.adopt<Impl>(made);
            return std::shared_ptr<T>(made);
        };
        const bool makeNow = binding->eager && started_;
        add<T>(options.id, binding);
        if (makeNow) produce(*binding);
    }

    template <class Impl>
    void adopt(const std::shared_ptr<Impl>& made) {
        Made entry{made};
        if constexpr (std::is_base_of_v<IDisposable, Impl>) entry.disposable = made.get();
        made_.push_back(std::move(entry));
        if constexpr (std::is_base_of_v<ITickable, Impl>) tickables_.push_back(made.get());
    }

    template <class T>
    void add(const std::string& id, std::shared_ptr<Binding> binding) {
        add(key<T>(id), std::move(binding));
    }
    void add(Key k, std::shared_ptr<Binding> binding);
    // Forgets the key's bindings here, so that an eager one not yet made is not made at start.
    void unbindLocal(const Key& k);
    std::shared_ptr<void> produce(Binding& binding);
    std::shared_ptr<void> lookUpForInstantiator(std::type_index type);

    DiContainer* parent_;
    std::map<Key, std::vector<std::shared_ptr<Binding>>> bindings_;
    std::vector<std::shared_ptr<Binding>> bindingOrder_;
    std::vector<Made> made_;
    // The ticking ones among them, in order of creation: a frame walks only these, so a
    // container that made nothing to tick costs its frame nothing.
    std::vector<ITickable*> tickables_;
    Instantiator instantiator_;
    Connection tickStep_;
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace platform
