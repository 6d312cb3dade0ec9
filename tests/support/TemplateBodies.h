#pragma once
// Bodies made from test templates: the board's pools hand each content a fresh copy of the
// template its record names, in the board's scene, before the content enters play, so kinds that
// read their body's components as they enter play find them.
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/ports/ObjectPools.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

class TemplateBodies : public ombrix::gameplay::match3::LevelContentObjectPoolContainers {
public:
    struct Pool final : ombrix::gameplay::match3::GenericObjectPool {
        platform::Ref<ombrix::gameplay::match3::SpaceObject> Get() override {
            platform::GameObject* made = prefabs->instantiate(*scene, name);
            auto* body = made ? made->getComponent<ombrix::gameplay::match3::SlotContentBody>() : nullptr;
            if (body) body->OnGetFromPool();
            return platform::Ref<ombrix::gameplay::match3::SpaceObject>(body);
        }
        void Release(ombrix::gameplay::match3::SpaceObject& released) override {
            dynamic_cast<ombrix::gameplay::match3::SlotContentBody&>(released).OnReleaseToPool();
        }
        const platform::Prefabs* prefabs = nullptr;
        platform::Scene* scene = nullptr;
        std::string name;
    };

    TemplateBodies(const platform::Prefabs& prefabs, platform::Scene& scene) : prefabs_(prefabs), scene_(scene) {}
    std::shared_ptr<ombrix::gameplay::match3::GenericObjectPool> GetOrCreatePool(const std::string&,
                                                                                 const std::string& name) override {
        if (!prefabs_.has(name)) return nullptr;
        auto pool = std::make_shared<Pool>();
        pool->prefabs = &prefabs_;
        pool->scene = &scene_;
        pool->name = name;
        pools_.push_back(pool);
        return pool;
    }

private:
    const platform::Prefabs& prefabs_;
    platform::Scene& scene_;
    std::vector<std::shared_ptr<Pool>> pools_;
};

}  // namespace velmora_test
