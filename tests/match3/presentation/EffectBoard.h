/*
 * Turns named template objects into pooled effect bodies that a test can inspect. A test enters a
 * template under an id; the first request for that id makes a TemplatePool, which is kept, and
 * each Get then reuses a released object or clones the template. EffectBoard binds these pools in
 * its constructor, so they are there before a test builds its board. A template must be complete
 * before its first clone is made, since clones already handed out do not follow later changes to
 * it.
 */
#pragma once
// A played board whose effects come from body templates made in the test's scene: each template
// is an inactive scene object, its pool hands out clones and takes them back as the game's level
// pools do. The board's puzzle space binds its items' bodies from these pools.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/ports/ObjectPools.h"
#include "match3/presentation/effects/BoardEffect.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

class TemplatePool final : public m3::GenericObjectPool, public std::enable_shared_from_this<TemplatePool> {
public:
    // The pool must be owned by a shared_ptr, as GetOrCreatePool sees to: Get calls
    // shared_from_this to tell a body its pool.
    TemplatePool(platform::Scene& scene, platform::GameObject& original) : scene_(scene), original_(original) {}

    // Takes the body released last, if there is one. A free entry can also turn out null, and then
    // a new clone is made just as if the list were empty.
    platform::Ref<m3::SpaceObject> Get() override {
        platform::GameObject* object = nullptr;
        if (!free_.empty()) {
            object = free_.back().get();
            free_.pop_back();
        }
        if (!object) {
            object = &scene_.instantiate(*original_);
            made.emplace_back(object);
        }
        object->setActive(true);
        auto* body = object->getComponent<m3::SpaceObject>();
        // Casting a null pointer gives null, so an object without a SpaceObject skips the hooks
        // and Get returns null. The parent pool is set before OnGetFromPool runs.
        if (auto* pooled = dynamic_cast<m3::IPooledObject*>(body)) {
            pooled->SetParentPool(shared_from_this());
            pooled->OnGetFromPool();
        }
        return body;
    }
    // The body joins the free list last, after it is switched off and its hook has run, so a Get
    // made from within the hook cannot hand out the same body. One release per Get is expected;
    // releases counts the calls.
    void Release(m3::SpaceObject& body) override {
        ++releases;
        body.gameObject().setActive(false);
        if (auto* pooled = dynamic_cast<m3::IPooledObject*>(&body)) pooled->OnReleaseToPool();
        free_.emplace_back(&body.gameObject());
    }

    int releases = 0;
    // Grows with each new clone and not when a body is reused, so its size tells how many bodies
    // were needed at once.
    std::vector<platform::Ref<platform::GameObject>> made;

private:
    platform::Scene& scene_;
    platform::Ref<platform::GameObject> original_;
    std::vector<platform::Ref<platform::GameObject>> free_;
};

class TemplatePools final : public m3::LevelContentObjectPoolContainers {
public:
    explicit TemplatePools(platform::Scene& scene) : scene_(scene) {}

    // An unknown id logs an error, returns null and stores nothing, so a template entered later
    // under that id still gets its pool. The second argument is ignored.
    std::shared_ptr<m3::GenericObjectPool> GetOrCreatePool(const std::string& id, const std::string&) override {
        if (const auto found = pools.find(id); found != pools.end()) return found->second;
        const auto original = templates.find(id);
        if (original == templates.end()) {
            platform::Log::error("EXCEPTION! Could not find prefab with given id: '" + id + "'");
            return nullptr;
        }
        return pools[id] = std::make_shared<TemplatePool>(scene_, *original->second);
    }

    // An inactive template object with an effect body.
    platform::GameObject& Template(const std::string& id) {
        auto& object = scene_.createGameObject(id);
        object.addComponent<m3::EffectBody>();
        object.setActive(false);
        // Using an id again replaces the entry here, but a pool already made for that id goes on
        // cloning the earlier object.
        templates[id] = &object;
        return object;
    }
    // Adds the utility to the object and also lists it in the object's EffectBody, so the object
    // must have one, as those made by Template do.
    template <class Util>
    Util& AddUtil(platform::GameObject& object) {
        auto& util = object.addComponent<Util>();
        object.getComponent<m3::EffectBody>()->_effectBodyUtils.emplace_back(&util);
        return util;
    }

    std::map<std::string, platform::GameObject*> templates;
    std::map<std::string, std::shared_ptr<TemplatePool>> pools;

private:
    platform::Scene& scene_;
};

struct EffectBoard : PlayBoard {
    EffectBoard() { sceneContainer.rebindInstance<m3::LevelContentObjectPoolContainers>(pools); }

    // Returns how many frames were run. The condition is tested before the first frame, so one
    // that already holds gives 0; a result of maxFrames can mean that it never held.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            Frame();
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<TemplatePools> pools = std::make_shared<TemplatePools>(*scene);
    m3::BoardEffectCreator effects{instantiator};
};

}  // namespace velmora_test
