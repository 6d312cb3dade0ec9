#include "gameplay/integration/bodies/SceneBodyPools.h"

#include <algorithm>
#include <utility>

#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;

SceneBodyPool::SceneBodyPool(std::shared_ptr<const platform::Prefabs> templates, std::string name, int32_t capacity)
    : templates_(std::move(templates)), name_(std::move(name)), capacity_(std::max<int32_t>(capacity, 0)) {}

size_t SceneBodyPool::waiting() const {
    return static_cast<size_t>(std::count_if(free_.begin(), free_.end(), [](const auto& body) { return body.get(); }));
}

platform::GameObject* SceneBodyPool::Make() {
    if (!scene_ || !templates_) return nullptr;
    platform::GameObject* made = templates_->instantiate(*scene_, name_, holder_.get());
    if (!made) return nullptr;
    ++made_;
    // The clone carries the template's name, as the pooled objects of a pool do.
    made->setName(name_);
    if (auto* pooled = dynamic_cast<m3::IPooledObject*>(made->getComponent<m3::SpaceObject>()))
        pooled->SetParentPool(shared_from_this());
    return made;
}

void SceneBodyPool::SetScene(platform::Scene* scene, platform::GameObject* holder, bool prewarm) {
    free_.clear();
    scene_ = scene;
    holder_ = holder;
    if (!scene_ || !prewarm) return;
    for (int32_t i = 0; i < capacity_; ++i) {
        platform::GameObject* made = Make();
        if (!made) return;
        made->setActive(false);
        if (auto* pooled = dynamic_cast<m3::IPooledObject*>(made->getComponent<m3::SpaceObject>()))
            pooled->OnReleaseToPool();
        free_.emplace_back(made);
    }
}

platform::Ref<m3::SpaceObject> SceneBodyPool::Get() {
    platform::GameObject* object = nullptr;
    // A body of an ended scene reads null and is passed over.
    while (!object && !free_.empty()) {
        object = free_.back().get();
        free_.pop_back();
    }
    if (!object) object = Make();
    if (!object) return nullptr;
    object->setActive(true);
    auto* body = object->getComponent<m3::SpaceObject>();
    if (auto* pooled = dynamic_cast<m3::IPooledObject*>(body)) {
        pooled->SetParentPool(shared_from_this());
        pooled->OnGetFromPool();
    }
    return body;
}

void SceneBodyPool::Release(m3::SpaceObject& body) {
    platform::GameObject& object = body.gameObject();
    if (auto* pooled = dynamic_cast<m3::IPooledObject*>(&body)) pooled->OnReleaseToPool();
    object.setActive(false);
    // A body of another scene than the pool's (the pool moved on) is not kept: it ends with its
    // scene.
    if (object.scene() != scene_) return;
    if (object.parent() != holder_.get()) object.setParent(holder_.get(), false);
    free_.emplace_back(&object);
}

SceneBodyTemplateSource::SceneBodyTemplateSource(std::shared_ptr<const platform::Prefabs> templates)
    : templates_(std::move(templates)) {}

bool SceneBodyTemplateSource::HasTemplate(const std::string& name) const {
    return templates_ && !name.empty() && templates_->has(name);
}

std::shared_ptr<m3::GenericObjectPool> SceneBodyTemplateSource::MakePool(const std::string& name, int32_t capacity,
                                                                         bool prewarm,
                                                                         utilities::pooling::PoolPersistence) {
    if (!HasTemplate(name)) return nullptr;
    auto pool = std::make_shared<SceneBodyPool>(templates_, name, capacity);
    pool->SetScene(scene_, holder_.get(), prewarm);
    std::erase_if(pools_, [](const auto& row) { return row.first.expired(); });
    pools_.emplace_back(pool, prewarm);
    return pool;
}

void SceneBodyTemplateSource::SetScene(platform::Scene* scene, platform::GameObject* holder) {
    scene_ = scene;
    holder_ = holder;
    std::erase_if(pools_, [](const auto& row) { return row.first.expired(); });
    for (const auto& [weak, prewarm] : pools_)
        if (const auto pool = weak.lock()) pool->SetScene(scene_, holder, prewarm);
}

}  // namespace ombrix::gameplay::integration

namespace ombrix::gameplay::integration {

match3::SpaceObject* LevelContentBodyPools::Get(const std::string& bodyName) {
    const auto pool = pools_ && !bodyName.empty() ? pools_->GetOrCreatePool(bodyName, bodyName) : nullptr;
    return pool ? pool->Get().get() : nullptr;
}

}  // namespace ombrix::gameplay::integration
