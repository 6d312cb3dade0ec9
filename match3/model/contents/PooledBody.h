#pragma once
// Pool membership of a scene body (a content's body, an effect's, a hint's marker). A killed body
// goes back to its pool, if it has one and is not there already, instead of being destroyed; a
// body without a pool is destroyed as any other. The body does not keep its pool alive.
#include <memory>

#include "match3/model/ports/ObjectPools.h"

namespace ombrix::gameplay::match3 {

class PooledBody : public IPooledObject {
public:
    std::shared_ptr<GenericObjectPool> ParentPool() const override { return parentPool_.lock(); }
    bool IsInPool() const override { return isInPool_; }
    void SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) override { parentPool_ = pool; }
    void OnReleaseToPool() override { isInPool_ = true; }
    void OnGetFromPool() override { isInPool_ = false; }

protected:
    // True when the body went back to its pool; false leaves the kill to the caller.
    bool ReleaseToParentPool(SpaceObject& body) {
        if (isInPool_) return true;
        const auto pool = ParentPool();
        if (!pool) return false;
        pool->Release(body);
        return true;
    }

private:
    std::weak_ptr<GenericObjectPool> parentPool_;
    bool isInPool_ = false;
};

}  // namespace ombrix::gameplay::match3
