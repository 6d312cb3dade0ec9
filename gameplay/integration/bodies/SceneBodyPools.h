#pragma once
// The level-content pools' bodies: each pool clones its template into the game scene being
// played and keeps the clones it got back. A body cannot hang across scenes, so the bodies of a
// pool live in the scene they were made for and end with it; a persistent pool then makes its
// bodies afresh in the next game scene, pre-warmed as soon as that scene is set. Between scenes
// (and before the first) a pool hands out nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/integration/LevelContentObjectPools.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/model/ports/ObjectPools.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace ombrix::gameplay::integration {

class SceneBodyPool final : public match3::GenericObjectPool, public std::enable_shared_from_this<SceneBodyPool> {
public:
    SceneBodyPool(std::shared_ptr<const platform::Prefabs> templates, std::string name, int32_t capacity);

    platform::Ref<match3::SpaceObject> Get() override;
    void Release(match3::SpaceObject& body) override;

    // Makes the pool's bodies in `scene` (none: the last scene's are forgotten), under `holder`
    // when one is given; pre-warms `capacity` of them when asked.
    void SetScene(platform::Scene* scene, platform::GameObject* holder, bool prewarm);

    const std::string& name() const { return name_; }
    // How many bodies this pool made, and how many wait in it.
    int made() const { return made_; }
    size_t waiting() const;
    // How many bodies the pool made in each frame, under the frame loop's frame count minus 1
    // (the pool containers' count, which the pool monitor reads).
    const std::map<int, int>& ObjectsCreatedByFrameDict() const { return createdByFrame_; }

private:
    // A body object with its body and pool membership, found once when it was made, so that
    // taking it and giving it back search nothing. The body reads null when it has to be found
    // again (see Found).
    struct Waiting {
        platform::Ref<platform::GameObject> object;
        platform::Ref<match3::SpaceObject> body;
        match3::IPooledObject* pooled = nullptr;
    };

    Waiting Make();
    // The object's body as its search would answer (its first live SpaceObject) and its
    // membership: the kept ones while the body is alive and still in its slot, else searched.
    // A clone keeps its template's components in their order (a component is only appended or
    // taken out), so a body still in the slot where it was first found has no live SpaceObject
    // before it.
    Waiting Found(Waiting kept) const;
    bool InSlot(const platform::GameObject& object, const match3::SpaceObject& body) const;

    std::shared_ptr<const platform::Prefabs> templates_;
    std::string name_;
    int32_t capacity_;
    platform::Scene* scene_ = nullptr;
    platform::Ref<platform::GameObject> holder_;
    std::vector<Waiting> free_;
    // Where the body sits among a made object's components (every clone of the template lays
    // them out alike); none until a body was made.
    std::optional<size_t> bodySlot_;
    int made_ = 0;
    std::map<int, int> createdByFrame_;
};

class SceneBodyTemplateSource final : public IPoolTemplateSource {
public:
    // Every body of the pools below holds a copy of one of these templates.
    explicit SceneBodyTemplateSource(std::shared_ptr<const platform::Prefabs> templates);

    bool HasTemplate(const std::string& name) const override;
    std::shared_ptr<match3::GenericObjectPool> MakePool(const std::string& name, int32_t capacity, bool prewarm,
                                                        utilities::pooling::PoolPersistence persistence) override;

    // The game scene the pools make their bodies in, and the object their waiting bodies rest
    // under; null when no game scene is active.
    void SetScene(platform::Scene* scene, platform::GameObject* holder);
    platform::Scene* scene() const { return scene_; }
    const platform::Prefabs& templates() const { return *templates_; }

private:
    std::shared_ptr<const platform::Prefabs> templates_;
    platform::Scene* scene_ = nullptr;
    platform::Ref<platform::GameObject> holder_;
    // Every pool made, weakly: a temporary pool the registry forgot goes with its last user.
    std::vector<std::pair<std::weak_ptr<SceneBodyPool>, bool>> pools_;
};

}  // namespace ombrix::gameplay::integration

namespace ombrix::gameplay::integration {

// The board's body lookup by template name, over the level-content pools.
class LevelContentBodyPools final : public match3::LevelContentPools {
public:
    explicit LevelContentBodyPools(std::shared_ptr<match3::LevelContentObjectPoolContainers> pools)
        : pools_(std::move(pools)) {}
    match3::SpaceObject* Get(const std::string& bodyName) override;

private:
    std::shared_ptr<match3::LevelContentObjectPoolContainers> pools_;
};

}  // namespace ombrix::gameplay::integration
