/*
 * Clones bodies from shared templates into the current game scene and reuses the ones given back.
 * A name lookup goes through the level-content containers to a pool, which takes a waiting body or
 * clones a new one. Giving a body back switches it off and queues it for the next taker. The
 * template source builds the pools and passes each scene change on to them, so a pool yields
 * nothing until a scene has been set.
 */
#include "gameplay/integration/bodies/SceneBodyPools.h"

#include <algorithm>
#include <utility>

#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;

// The capacity sets only how many bodies are pre-warmed, and a negative one counts as 0. With 3, a
// fourth body taken while three are out is simply cloned.
SceneBodyPool::SceneBodyPool(std::shared_ptr<const platform::Prefabs> templates, std::string name, int32_t capacity)
    : templates_(std::move(templates)), name_(std::move(name)), capacity_(std::max<int32_t>(capacity, 0)) {}

// Can be less than the size of the free list, since entries whose object has ended stay there
// until Get pops them.
size_t SceneBodyPool::waiting() const {
    return static_cast<size_t>(
        std::count_if(free_.begin(), free_.end(), [](const Waiting& body) { return body.object.get(); }));
}

bool SceneBodyPool::InSlot(const platform::GameObject& object, const m3::SpaceObject& body) const {
    // The bounds test must come before the component access, as the object may have lost
    // components since the slot was recorded.
    return bodySlot_ && *bodySlot_ < object.componentCount() && &object.component(*bodySlot_) == &body &&
           !body.isDestroying();
}

// The raw membership pointer is reused only together with a live body in its slot; otherwise both
// are looked up anew, so it never outlives the body it was cast from.
SceneBodyPool::Waiting SceneBodyPool::Found(Waiting kept) const {
    platform::GameObject* object = kept.object.get();
    if (!object) return {};
    if (m3::SpaceObject* body = kept.body.get(); body && InSlot(*object, *body)) return kept;
    auto* body = object->getComponent<m3::SpaceObject>();
    return {kept.object, body, dynamic_cast<m3::IPooledObject*>(body)};
}

SceneBodyPool::Waiting SceneBodyPool::Make() {
    if (!scene_ || !templates_) return {};
    platform::GameObject* made = templates_->instantiate(*scene_, name_, holder_.get());
    if (!made) return {};
    ++made_;
    if (const platform::FrameLoop* loop = platform::FrameLoop::main())
        ++createdByFrame_[static_cast<int>(loop->time().frameCount() - 1)];
    // The clone carries the template's name, as the pooled objects of a pool do.
    made->setName(name_);
    auto* body = made->getComponent<m3::SpaceObject>();
    auto* pooled = dynamic_cast<m3::IPooledObject*>(body);
    if (pooled) pooled->SetParentPool(shared_from_this());
    if (!body) return {made, nullptr, nullptr};
    // Needs no bounds check, because the body was just found on this same object.
    size_t slot = 0;
    while (&made->component(slot) != body) ++slot;
    // The first clone fixes the slot for the pool's whole life, across scenes too. If it is 2 and
    // a later clone has its body at 3, that clone is returned without one and Found searches it.
    if (!bodySlot_) bodySlot_ = slot;
    // A clone laid out otherwise than the first keeps no body: it is searched each time.
    if (*bodySlot_ != slot) return {made, nullptr, nullptr};
    return {made, body, pooled};
}

// Clearing drops references and destroys no object. Bodies still in play are untouched, and
// Release sorts them out by their scene.
void SceneBodyPool::SetScene(platform::Scene* scene, platform::GameObject* holder, bool prewarm) {
    free_.clear();
    scene_ = scene;
    holder_ = holder;
    if (!scene_ || !prewarm) return;
    for (int32_t i = 0; i < capacity_; ++i) {
        Waiting made = Make();
        // One failed clone ends the pre-warming; the bodies made so far stay usable.
        if (!made.object) return;
        made.object->setActive(false);
        if (auto* pooled = Found(made).pooled) pooled->OnReleaseToPool();
        free_.push_back(std::move(made));
    }
}

platform::Ref<m3::SpaceObject> SceneBodyPool::Get() {
    Waiting taken;
    // A body of an ended scene reads null and is passed over.
    while (!taken.object.get() && !free_.empty()) {
        // The body given back last is taken first.
        taken = std::move(free_.back());
        free_.pop_back();
    }
    if (!taken.object.get()) taken = Make();
    platform::GameObject* object = taken.object.get();
    if (!object) return nullptr;
    object->setActive(true);
    // Looked up after activation, so the answer reflects the components as they are once the
    // object is on.
    const Waiting found = Found(std::move(taken));
    if (found.pooled) {
        found.pooled->SetParentPool(shared_from_this());
        found.pooled->OnGetFromPool();
    }
    return found.body;
}

void SceneBodyPool::Release(m3::SpaceObject& body) {
    platform::GameObject& object = body.gameObject();
    // The pool's own bodies are of its template's class, so the cast's answer is kept per class.
    auto* pooled = m3::CachedCast<m3::IPooledObject>(&body);
    // The release hook runs while the object is still active.
    if (pooled) pooled->OnReleaseToPool();
    object.setActive(false);
    // A body of another scene than the pool's (the pool moved on) is not kept: it ends with its
    // scene.
    if (object.scene() != scene_) return;
    if (object.parent() != holder_.get()) object.setParent(holder_.get(), false);
    // The next Get hands out this body again when it is still in its slot (Found).
    free_.push_back({&object, &body, pooled});
}

SceneBodyTemplateSource::SceneBodyTemplateSource(std::shared_ptr<const platform::Prefabs> templates)
    : templates_(std::move(templates)) {}

bool SceneBodyTemplateSource::HasTemplate(const std::string& name) const {
    return templates_ && !name.empty() && templates_->has(name);
}

// The persistence argument has no effect here: the source holds pools weakly, so a pool lives as
// long as someone keeps the returned pointer.
std::shared_ptr<m3::GenericObjectPool> SceneBodyTemplateSource::MakePool(const std::string& name, int32_t capacity,
                                                                         bool prewarm,
                                                                         utilities::pooling::PoolPersistence) {
    if (!HasTemplate(name)) return nullptr;
    auto pool = std::make_shared<SceneBodyPool>(templates_, name, capacity);
    // Cannot move into the pool's constructor, since pre-warming calls shared_from_this, which
    // needs an owning shared_ptr.
    pool->SetScene(scene_, holder_.get(), prewarm);
    std::erase_if(pools_, [](const auto& row) { return row.first.expired(); });
    // The pre-warm choice is kept beside the pool so that SetScene can repeat it in each later
    // scene.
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

// Null comes back for an empty name, absent containers, no pool or a pool without a body to give.
match3::SpaceObject* LevelContentBodyPools::Get(const std::string& bodyName) {
    const auto pool = pools_ && !bodyName.empty() ? pools_->GetOrCreatePool(bodyName, bodyName) : nullptr;
    return pool ? pool->Get().get() : nullptr;
}

}  // namespace ombrix::gameplay::integration
