#pragma once
// The level's pools of body objects, as the board takes and returns them. The game integration
// implements the pool containers: a pool per body id, made on first use from the container's
// body template of that id and kept for the level.
#include <memory>
#include <string>

#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class SpaceObject;
class GenericObjectPool;

// A body that knows its pool; the pool calls it when it is taken and when it comes back. The
// body does not keep its pool alive: a body whose pool has gone is an ordinary body again.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual std::shared_ptr<GenericObjectPool> ParentPool() const = 0;
    virtual bool IsInPool() const = 0;
    virtual void SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) = 0;
    virtual void OnReleaseToPool() = 0;
    virtual void OnGetFromPool() = 0;
};

class GenericObjectPool {
public:
    virtual ~GenericObjectPool() = default;
    // A body from the pool (its OnGetFromPool has run).
    virtual platform::Ref<SpaceObject> Get() = 0;
    // Gives the body back (its OnReleaseToPool runs).
    virtual void Release(SpaceObject& body) = 0;
};

class LevelContentObjectPoolContainers {
public:
    virtual ~LevelContentObjectPoolContainers() = default;
    // None, reported, for an empty id ("EXCEPTION! poolId is null or empty!") or an id without
    // a body template ("EXCEPTION! Could not find prefab with given id: '<id>'").
    virtual std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string& poolId,
                                                               const std::string& bodyName) = 0;
};

// Bodies are not made without a window, so there is nothing to pool.
class NoObjectPools final : public LevelContentObjectPoolContainers {
public:
    std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string&, const std::string&) override {
        return nullptr;
    }
};
}  // namespace ombrix::gameplay::match3
