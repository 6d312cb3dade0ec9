#pragma once
// The containers that make a pool's objects and react to scene changes. The scene-object kind
// clones a template under a parent object; the plain-object kind has the instantiator build
// each object with its services injected. A persistent container keeps its pool across scene
// changes and takes back every object still out when a change starts; a temporary one disposes
// its pool then (a scene-object one destroys its parent with everything under it) and stops
// listening. Both count the objects they create per frame, for the pool debugger. A pool's steps
// call back into its container, so a pool is not used after its container ended (pooled
// objects hold their pool weakly).
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/pools/DestroyCancellation.h"
#include "foundation/pools/GenericObjectPool.h"
#include "foundation/pools/PoolData.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::utilities::pooling {

namespace detail {

inline void reportNotPooled(const std::string& head, const std::string& error) {
    platform::Log::error(head + " does not implement the IPooledObject interface.)... " + error);
}
inline constexpr const char* NotPooledError = "the object is not a pooled object";

// What both container kinds share: the pool wiring and the per-frame creation count.
template <class T>
class PoolContainerCore {
public:
    using Element = T;
    using Handle = typename GenericObjectPool<T>::Handle;

    virtual ~PoolContainerCore() = default;

    const std::map<int, int>& ObjectsCreatedByFrameDict() const { return objectsCreatedByFrame_; }

    std::shared_ptr<GenericObjectPool<T>> Pool;

protected:
    PoolContainerCore(const PoolData& data, platform::FrameTasks& frames)
        : _initialCapacity(data.initialCapacity), _prewarm(data.prewarm), frames_(frames) {}

    std::shared_ptr<GenericObjectPool<T>> MakePool(platform::CancellationToken prewarmCancel) {
        Pool = std::make_shared<GenericObjectPool<T>>(
            [this] { return CreatePooledObject(); }, [this](const Handle& o) { GetFromPool(o); },
            [this](const Handle& o) { ReleaseToPool(o); }, [this](const Handle& o) { DestroyPooledObject(o); }, true,
            _initialCapacity, GenericObjectPool<T>::DefaultMaxSize);
        if (_prewarm) Pool->PreWarm(_initialCapacity, std::move(prewarmCancel), frames_);
        return Pool;
    }

    virtual Handle CreatePooledObject() = 0;
    virtual void GetFromPool(const Handle& object) = 0;
    virtual void ReleaseToPool(const Handle& object) = 0;
    virtual void DestroyPooledObject(const Handle& object) = 0;
    // The name in the report of an object that is no pooled object.
    virtual std::string NotPooledHead() const = 0;

    // Counted under the frame before the engine's current one, as the debugger reads it.
    void CountCreated() { ++objectsCreatedByFrame_[static_cast<int>(frames_.loop().time().frameCount() - 1)]; }

    // Hands the pool to a new object; reports one that is no pooled object.
    void Adopt(T& object) {
        if constexpr (std::is_base_of_v<IPooledObject<T>, T>)
            static_cast<IPooledObject<T>&>(object).SetParentPool(Pool);
        else
            reportNotPooled(NotPooledHead(), NotPooledError);
    }
    void CallOnGet(T& object) {
        if constexpr (std::is_base_of_v<IPooledObject<T>, T>)
            static_cast<IPooledObject<T>&>(object).OnGetFromPool();
        else
            reportNotPooled(NotPooledHead(), NotPooledError);
    }
    void CallOnRelease(T& object) {
        if constexpr (std::is_base_of_v<IPooledObject<T>, T>)
            static_cast<IPooledObject<T>&>(object).OnReleaseToPool();
        else
            reportNotPooled(NotPooledHead(), NotPooledError);
    }

    int _initialCapacity;
    bool _prewarm;
    platform::FrameTasks& frames_;

private:
    std::map<int, int> objectsCreatedByFrame_;
};

}  // namespace detail

// Scene components cloned from a template under a parent object.
template <class T>
class GenericMonoObjectPoolContainerBase : public detail::PoolContainerCore<T> {
    using Core = detail::PoolContainerCore<T>;

public:
    using Handle = typename Core::Handle;

    GenericMonoObjectPoolContainerBase(const PoolData& data, platform::GameObject& parent, platform::FrameTasks& frames)
        : Core(data, frames) {
        SetData(data, parent);
    }

    void SetData(const PoolData& data, platform::GameObject& parent) {
        _pooledObjectPrefab = data.pooledObjectPrefab;
        this->_initialCapacity = data.initialCapacity;
        this->_prewarm = data.prewarm;
        PooledObjectsParent = platform::Ref<platform::GameObject>(parent);
    }

    // Pre-warming stops when the parent object is destroyed.
    virtual std::shared_ptr<GenericObjectPool<T>> CreatePool(const std::string& id = {}) {
        return this->MakePool(PooledObjectsParent ? DestroyCancellation::of(*PooledObjectsParent)
                                                  : platform::CancellationToken());
    }

    platform::Ref<platform::GameObject> PooledObjectsParent;

protected:
    Handle CreatePooledObject() override {
        platform::GameObject* parent = PooledObjectsParent.get();
        if (!parent || !parent->scene() || !_pooledObjectPrefab) return Handle();
        platform::GameObject& made = parent->scene()->instantiate(*_pooledObjectPrefab, parent);
        made.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        this->CountCreated();
        T* component = made.getComponent<T>();
        if (!component) {
            detail::reportNotPooled(NotPooledHead(), "the template has no such component");
            return Handle();
        }
        this->Adopt(*component);
        return Handle(component);
    }
    void GetFromPool(const Handle& object) override {
        if (!object) {
            platform::Log::error(
                "EXCEPTION! PooledObj or PooledObj.gameObject is null! You may have destroyed it instead of releasing "
                "it to pool at some point in the past...");
            return;
        }
        object->gameObject().setActive(true);
        this->CallOnGet(*object);
    }
    void ReleaseToPool(const Handle& object) override {
        if (!object) return;
        object->gameObject().setActive(false);
        this->CallOnRelease(*object);
        if (PooledObjectsParent) object->gameObject().setParent(PooledObjectsParent.get(), false);
    }
    void DestroyPooledObject(const Handle& object) override {
        if (object) object->gameObject().destroy();
    }
    std::string NotPooledHead() const override {
        return std::string("EXCEPTION: (Possible cause might be that pooled object '") +
               (_pooledObjectPrefab ? _pooledObjectPrefab->name() : std::string()) + "'";
    }

    const platform::GameObject* _pooledObjectPrefab = nullptr;
};

// Plain objects built by the instantiator, with their services injected.
template <class T>
class GenericNonMonoObjectPoolContainerBase : public detail::PoolContainerCore<T> {
    using Core = detail::PoolContainerCore<T>;

public:
    using Handle = typename Core::Handle;

    GenericNonMonoObjectPoolContainerBase(platform::Instantiator& instantiator, const PoolData& data,
                                          platform::GameObject* objectPoolsRoot, platform::FrameTasks& frames)
        : Core(data, frames), Instantiator(instantiator), _objectPoolsRoot(objectPoolsRoot) {}

    void SetData(const PoolData& data) {
        this->_initialCapacity = data.initialCapacity;
        this->_prewarm = data.prewarm;
    }

    // Pre-warming stops when the pools root is destroyed.
    virtual std::shared_ptr<GenericObjectPool<T>> CreatePool() {
        return this->MakePool(_objectPoolsRoot ? DestroyCancellation::of(*_objectPoolsRoot)
                                               : platform::CancellationToken());
    }

    platform::Instantiator& Instantiator;

protected:
    Handle CreatePooledObject() override {
        Handle made = Instantiator.instantiate<T>();
        this->CountCreated();
        this->Adopt(*made);
        return made;
    }
    void GetFromPool(const Handle& object) override {
        if (object) this->CallOnGet(*object);
    }
    void ReleaseToPool(const Handle& object) override {
        if (object) this->CallOnRelease(*object);
    }
    void DestroyPooledObject(const Handle&) override {}
    std::string NotPooledHead() const override {
        return std::string("EXCEPTION: (Possible cause might be that pooled object '") +
               config::ConfigRecordFiles::FullTypeName(typeid(T)) + "'";
    }

    platform::Ref<platform::GameObject> _objectPoolsRoot;
};

namespace detail {

// Keeps the pool across scene changes and takes back every object still out when one starts.
template <class Base>
class PersistentContainer : public Base {
public:
    using Handle = typename Base::Handle;

    template <class... Args>
    explicit PersistentContainer(systems::SceneLoader& sceneLoader, Args&&... args)
        : Base(std::forward<Args>(args)...), _sceneLoader(sceneLoader) {
        loading_ = _sceneLoader.OnSceneLoading.connect([this](const systems::SceneLoadEventArgs&) { TakeBack(); });
    }
    virtual void Dispose() { loading_.disconnect(); }

protected:
    Handle CreatePooledObject() override {
        Handle made = Base::CreatePooledObject();
        _pooledObjs.push_back(made);
        return made;
    }

private:
    void TakeBack() {
        using T = typename Base::Element;
        for (const Handle& object : _pooledObjs) {
            if (!object) continue;
            if constexpr (std::is_base_of_v<IPooledObject<T>, T>) {
                if (static_cast<IPooledObject<T>&>(*object).IsInPool()) continue;
            }
            this->Pool->Release(object);
        }
    }

    std::vector<Handle> _pooledObjs;
    systems::SceneLoader& _sceneLoader;
    platform::Connection loading_;
};

// Disposes the pool when the next scene change starts, then stops listening.
template <class Base>
class TempContainer : public Base {
public:
    template <class... Args>
    explicit TempContainer(systems::SceneLoader& sceneLoader, Args&&... args)
        : Base(std::forward<Args>(args)...), _sceneLoader(sceneLoader) {
        loading_ = _sceneLoader.OnSceneLoading.connect([this](const systems::SceneLoadEventArgs&) {
            DisposePool();
            Dispose();
        });
    }
    virtual void Dispose() { loading_.disconnect(); }

protected:
    void DisposePool() {
        try {
            if (this->Pool) this->Pool->Dispose();
        } catch (const std::exception& e) {
            platform::Log::error(std::string("Caught exception while disposing pool of (") +
                                 config::ConfigRecordFiles::FullTypeName(typeid(*this)) + "): " + e.what());
        }
        if constexpr (requires { this->PooledObjectsParent; }) {
            if (this->PooledObjectsParent) this->PooledObjectsParent->destroy();
        }
    }

private:
    systems::SceneLoader& _sceneLoader;
    platform::Connection loading_;
};

}  // namespace detail

template <class T>
class GenericMonoObjectPoolContainerPersistent final
    : public detail::PersistentContainer<GenericMonoObjectPoolContainerBase<T>> {
public:
    // The parent's whole hierarchy is kept across scene changes: the pool's objects live under it.
    GenericMonoObjectPoolContainerPersistent(const PoolData& data, platform::GameObject& parent,
                                             systems::SceneLoader& sceneLoader, platform::FrameTasks& frames)
        : detail::PersistentContainer<GenericMonoObjectPoolContainerBase<T>>(sceneLoader, data, parent, frames) {
        platform::GameObject* root = &parent;
        while (root->parent()) root = root->parent();
        root->dontDestroyOnLoad();
    }
};

template <class T>
class GenericMonoObjectPoolContainerTemp final : public detail::TempContainer<GenericMonoObjectPoolContainerBase<T>> {
public:
    GenericMonoObjectPoolContainerTemp(const PoolData& data, platform::GameObject& parent,
                                       systems::SceneLoader& sceneLoader, platform::FrameTasks& frames)
        : detail::TempContainer<GenericMonoObjectPoolContainerBase<T>>(sceneLoader, data, parent, frames) {}
};

template <class T>
class GenericNonMonoObjectPoolContainerPersistent final
    : public detail::PersistentContainer<GenericNonMonoObjectPoolContainerBase<T>> {
public:
    GenericNonMonoObjectPoolContainerPersistent(platform::Instantiator& instantiator, const PoolData& data,
                                                systems::SceneLoader& sceneLoader,
                                                platform::GameObject* objectPoolsRoot, platform::FrameTasks& frames)
        : detail::PersistentContainer<GenericNonMonoObjectPoolContainerBase<T>>(sceneLoader, instantiator, data,
                                                                                objectPoolsRoot, frames) {}
};

template <class T>
class GenericNonMonoObjectPoolContainerTemp final
    : public detail::TempContainer<GenericNonMonoObjectPoolContainerBase<T>> {
public:
    GenericNonMonoObjectPoolContainerTemp(platform::Instantiator& instantiator, const PoolData& data,
                                          systems::SceneLoader& sceneLoader, platform::GameObject* objectPoolsRoot,
                                          platform::FrameTasks& frames)
        : detail::TempContainer<GenericNonMonoObjectPoolContainerBase<T>>(sceneLoader, instantiator, data,
                                                                          objectPoolsRoot, frames) {}
};

}  // namespace ombrix::utilities::pooling
