#pragma once
// The base of the level's limits (the move limit): a level-wide extension that says whether
// the player may move again and counts each successful turn, with counter bodies in the top
// bar that it refreshes.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/gameplay/LevelExtension.h"
#include "match3/model/ports/ILevelLimitation.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/ui/IUIRefresh.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class ITextLabel;

// A pooled counter body of a limit.
class LevelLimitationBody : public SpaceObject, public IPooledObject {
public:
    LevelLimitationBody() = default;
    // A copy shows nothing and belongs to no pool.
    LevelLimitationBody(const LevelLimitationBody& other) : SpaceObject(other) {}
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<LevelLimitationBody>(*this); }

    std::shared_ptr<ITextLabel> label;

    std::shared_ptr<GenericObjectPool> ParentPool() const override { return parentPool_.lock(); }
    bool IsInPool() const override { return isInPool_; }
    void SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) override { parentPool_ = pool; }
    void OnReleaseToPool() override;
    void OnGetFromPool() override { isInPool_ = false; }

protected:
    // Back to its pool unless it is there already; a body of no pool is destroyed.
    void OnKill() override;

private:
    std::weak_ptr<GenericObjectPool> parentPool_;
    bool isInPool_ = false;
};

class LevelLimitation : public LevelScriptExtension, public IUIRefresh, public ILevelLimitation {
public:
    ~LevelLimitation() override;

    std::vector<platform::Ref<LevelLimitationBody>> bodies;

    std::type_index GetContentBaseType() const override { return typeid(LevelLimitation); }
    // The limit makes no body itself: the space hands it one from the pool of its body name.
    void OnEmitBody(SpaceObject& body) override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    bool visible() const override { return LevelScriptExtension::visible(); }
    void Refresh() override { UpdateCounters(); }

    // The moves this limit still allows, at most `max`.
    virtual int32_t GetUnits(int32_t max) = 0;
    virtual void OnMove() = 0;

    std::string ClassName() const override { return "LevelLimitation"; }

protected:
    LevelLimitation() = default;
    virtual void UpdateCounter(LevelLimitationBody& body) = 0;
    // Updates every live counter body; answers how many there were.
    int32_t UpdateCounters();

private:
    bool refreshing_ = false;
};

}  // namespace ombrix::gameplay::match3
