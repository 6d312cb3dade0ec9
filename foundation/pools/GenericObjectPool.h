#pragma once
// The pool of objects that appear and vanish often. Taking an object pops one from the free
// list or creates it, then runs the get step; giving one back runs the release step and pushes
// it (or destroys it when the free list is full); with the collection check an object already
// in the free list is refused. Scene components are held by Ref (a destroyed one reads null),
// plain objects by shared pointer. Pre-warming spreads its work over frames: one creation per
// frame, then one return per frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::pooling {

template <class T>
using PoolHandle = std::conditional_t<std::is_base_of_v<platform::Component, T>, platform::Ref<T>, std::shared_ptr<T>>;

template <class T>
class GenericObjectPool : public std::enable_shared_from_this<GenericObjectPool<T>> {
public:
    using Handle = PoolHandle<T>;
    using Step = std::function<void(const Handle&)>;

    static constexpr int DefaultCapacity = 10;
    // The most objects a free list keeps; more given back are destroyed.
    static constexpr int DefaultMaxSize = 10000;

    GenericObjectPool(std::function<Handle()> create, Step actionOnGet = {}, Step actionOnRelease = {},
                      Step actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = DefaultCapacity,
                      int maxSize = DefaultMaxSize)
        : create_(std::move(create)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("Max size must be greater than 0");
        free_.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    GenericObjectPool(const GenericObjectPool&) = delete;
    GenericObjectPool& operator=(const GenericObjectPool&) = delete;

    Handle Get() {
        Handle object;
        if (free_.empty()) {
            object = create_();
            ++countAll_;
        } else {
            object = std::move(free_.back());
            free_.pop_back();
        }
        if (onGet_) onGet_(object);
        return object;
    }

    // Throws std::logic_error for an object that is in the free list already. An object a
    // pre-warm still holds may be given back by someone else (a scene change takes back every
    // object out of the pool); the pre-warm then leaves it be.
    void Release(const Handle& object) {
        if (collectionCheck_ && std::find(free_.begin(), free_.end(), object) != free_.end())
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        std::erase_if(held_, [&object](const auto& held) { return held.first == object; });
        if (onRelease_) onRelease_(object);
        if (static_cast<int>(free_.size()) < maxSize_) {
            free_.push_back(object);
            return;
        }
        --countAll_;
        if (onDestroy_) onDestroy_(object);
    }

    // Destroys every free object and forgets it.
    void Clear() {
        auto free = std::move(free_);
        free_.clear();
        for (const auto& object : free)
            if (onDestroy_) onDestroy_(object);
        countAll_ = 0;
    }
    void Dispose() { Clear(); }

    int CountInactive() const { return static_cast<int>(free_.size()); }
    int CountAll() const { return countAll_; }

    // Creates `count` objects, one a frame, then gives them back, one a frame. Nobody waits for
    // it; a cancellation disposes the pool and stops.
    platform::Task<> PreWarm(int count, platform::CancellationToken token, platform::FrameTasks& frames) {
        return PreWarmOver(this->shared_from_this(), count, std::move(token), frames);
    }

    // The objects taken out by a pre-warming still going on.
    std::vector<Handle> pooledObjects() const {
        std::vector<Handle> objects;
        for (const auto& held : held_) objects.push_back(held.first);
        return objects;
    }

private:
    static platform::Task<> PreWarmOver(std::shared_ptr<GenericObjectPool> pool, int count,
                                        platform::CancellationToken token, platform::FrameTasks& frames) {
        // Each pre-warm gives back only what it took itself: two pre-warms of one pool at a time
        // (the win fills its coin pool from two steps) must not give one object back twice, or
        // release a coin another flight has taken since.
        const uint64_t own = ++pool->preWarms_;
        std::vector<Handle> taken;
        for (int i = 0; i < count; ++i) {
            Handle object = pool->Get();
            if constexpr (std::is_base_of_v<platform::Component, T>) {
                if (object) object->gameObject().setActive(false);
            }
            taken.push_back(object);
            pool->held_.emplace_back(object, own);
            if (!co_await pool->NextFrameOrCancelled(token, frames)) co_return;
        }
        for (const Handle& object : taken) {
            // Given back already by someone else while this pre-warm held it (and maybe taken since),
            // or back in the free list by a way that bypassed this pre-warm's hold.
            const bool stillHeld = std::find(pool->held_.begin(), pool->held_.end(),
                                             std::pair<Handle, uint64_t>(object, own)) != pool->held_.end();
            const bool free = std::find(pool->free_.begin(), pool->free_.end(), object) != pool->free_.end();
            std::erase(pool->held_, std::pair<Handle, uint64_t>(object, own));
            if (!stillHeld || free) continue;
            try {
                pool->Release(object);
            } catch (const std::exception& e) {
                platform::Log::error(std::string("EXCEPTION! ObjectPooling->PreWarm: ") + e.what());
            }
            if (!co_await pool->NextFrameOrCancelled(token, frames)) co_return;
        }
    }

    // False, with the pool disposed, when cancellation was requested.
    platform::Task<bool> NextFrameOrCancelled(platform::CancellationToken token, platform::FrameTasks& frames) {
        bool cancelled = false;
        try {
            co_await frames.nextFrame(token);
        } catch (const platform::OperationCanceledError&) {
            cancelled = true;
        }
        if (cancelled || token.isCancellationRequested()) {
            Dispose();
            co_return false;
        }
        co_return true;
    }

    std::function<Handle()> create_;
    Step onGet_;
    Step onRelease_;
    Step onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<Handle> free_;
    // The objects pre-warms hold, each with the pre-warm that took it.
    std::vector<std::pair<Handle, uint64_t>> held_;
    uint64_t preWarms_ = 0;
};

// The contract of a pooled object: it knows its pool and whether it sits in it, does its own
// reset in the two steps, and gives itself back through ParentPool when it is done.
template <class T>
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual std::shared_ptr<GenericObjectPool<T>> ParentPool() const = 0;
    virtual void SetParentPool(std::shared_ptr<GenericObjectPool<T>> pool) = 0;
    virtual bool IsInPool() const = 0;
    virtual void SetIsInPool(bool inPool) = 0;
    virtual void OnReleaseToPool() = 0;
    virtual void OnGetFromPool() = 0;
};

}  // namespace ombrix::utilities::pooling
