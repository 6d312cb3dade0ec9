#pragma once
// The pools the board's pieces and effects come from, one per template name. A pool is either
// persistent (made once at start-up for the power-ups, the ordinary chip and their effects, and
// kept across scene changes) or temporary (made for the level being played, forgotten at the next
// scene load). A board object that asks for a pool not made yet gets a temporary one of one
// object. The templates themselves and the objects a pool makes of them belong to the scene's
// template source, which this game's display provides.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/pools/PoolData.h"
#include "foundation/scenes/SceneLoader.h"
#include "gameplay/integration/ports/ILevelContentObjectPoolsCreator.h"
#include "match3/model/ports/ObjectPools.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {
class GameplayPrefabsContainer;
}

namespace ombrix::gameplay::integration {

// The templates a pool may be made of, and the pools made of them.
class IPoolTemplateSource {
public:
    virtual ~IPoolTemplateSource() = default;
    virtual bool HasTemplate(const std::string& name) const = 0;
    // A pool of `capacity` objects of the template (made at once when pre-warmed).
    virtual std::shared_ptr<match3::GenericObjectPool> MakePool(const std::string& name, int32_t capacity, bool prewarm,
                                                                utilities::pooling::PoolPersistence persistence) = 0;
};

// What a pool was made with.
struct LevelContentPoolEntry {
    std::string templateName;
    int32_t initialCapacity = 0;
    utilities::pooling::PoolPersistence persistence = utilities::pooling::PoolPersistence::Temp;
    std::shared_ptr<match3::GenericObjectPool> pool;
};

class LevelContentObjectPoolContainers final : public match3::LevelContentObjectPoolContainers {
public:
    using PoolPersistence = utilities::pooling::PoolPersistence;

    // Listens to the scene loads of `sceneLoader` when one is given (the game's), so temporary
    // pools leave with their scene.
    explicit LevelContentObjectPoolContainers(std::shared_ptr<IPoolTemplateSource> templates,
                                              systems::SceneLoader* sceneLoader = nullptr);
    ~LevelContentObjectPoolContainers() override { Dispose(); }
    LevelContentObjectPoolContainers(const LevelContentObjectPoolContainers&) = delete;
    LevelContentObjectPoolContainers& operator=(const LevelContentObjectPoolContainers&) = delete;
    // Stops listening to scene loads.
    void Dispose() { sceneLoaded_.disconnect(); }

    // The pool of the id, made as a temporary pool of one object when the templates hold it;
    // none, reported, for an empty id or one without a template.
    std::shared_ptr<match3::GenericObjectPool> GetOrCreatePool(const std::string& poolId,
                                                               const std::string& bodyName) override;
    // Makes and registers a pool; an id already registered keeps its pool (the new data is
    // ignored). Nothing is registered for an id the templates do not hold.
    std::shared_ptr<match3::GenericObjectPool> CreatePool(const std::string& poolId, int32_t initialCapacity,
                                                          PoolPersistence poolPersistence);
    // A scene has loaded: the temporary pools were the last scene's and are forgotten.
    void OnSceneLoaded();

    const std::map<std::string, LevelContentPoolEntry>& poolContainers() const { return _poolContainers; }

private:
    std::map<std::string, LevelContentPoolEntry> _poolContainers;
    // The same rows hashed by id: every body the board takes asks for its pool, and the ordered
    // search compares the long template names (most share their first letters) letter by letter
    // at each step. The keys view the registry's own, which stay put while their row stands; the
    // two change together.
    std::unordered_map<std::string_view, const LevelContentPoolEntry*> byId_;
    std::shared_ptr<IPoolTemplateSource> templates_;
    platform::Connection sceneLoaded_;
};

// Fills the pools: the run-long ones once at start-up, and those the level flow asks for.
class LevelContentObjectPoolsCreator final : public ILevelContentObjectPoolsCreator {
public:
    void Construct(std::shared_ptr<LevelContentObjectPoolContainers> objectPoolContainers,
                   std::shared_ptr<match3::GameplayPrefabsContainer> gameplayPrefabsContainer);

    // The pools of the power-ups, the ordinary chip and their effects, all persistent.
    void CreatePersistentPools();
    void CreatePool(const std::string& id, int32_t count, utilities::pooling::PoolPersistence poolPersistence) override;

private:
    std::shared_ptr<LevelContentObjectPoolContainers> _objectPoolContainers;
    std::shared_ptr<match3::GameplayPrefabsContainer> _gameplayPrefabsContainer;
};

}  // namespace ombrix::gameplay::integration
