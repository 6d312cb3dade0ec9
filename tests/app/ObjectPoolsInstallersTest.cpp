// What the object-pool installers' base gives the installers built on it: the run's pools root,
// found by every container below the one that made it; pool holders named after their class,
// under the root in the root's scene and on their own in another; and a pool bound under its id
// whose persistence decides what the next scene's loading does to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/ObjectPoolsInstallers.h"
#include "foundation/pools/ObjectPoolContainers.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {

namespace {

namespace pooling = ombrix::utilities::pooling;

class PoolProbeBody final : public platform::Cloneable<PoolProbeBody>, public pooling::IPooledObject<PoolProbeBody> {
public:
    std::shared_ptr<pooling::GenericObjectPool<PoolProbeBody>> ParentPool() const override { return pool_.lock(); }
    void SetParentPool(std::shared_ptr<pooling::GenericObjectPool<PoolProbeBody>> pool) override { pool_ = pool; }
    bool IsInPool() const override { return inPool_; }
    void SetIsInPool(bool inPool) override { inPool_ = inPool; }
    void OnReleaseToPool() override { inPool_ = true; }
    void OnGetFromPool() override { inPool_ = false; }

private:
    std::weak_ptr<pooling::GenericObjectPool<PoolProbeBody>> pool_;
    bool inPool_ = false;
};

// An installer that only lends out the base's helpers.
class ProbePoolsInstaller final : public velmora::app::ObjectPoolsInstallerBase {
public:
    using ObjectPoolsInstallerBase::InstallMonoPool;
    using ObjectPoolsInstallerBase::InstallPoolsParent;
    void InstallBindings(platform::DiContainer&) override {}
};

struct PoolsInstallerBase : ::testing::Test {
    static constexpr const char* PoolId = "ProbePoolId";

    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    ombrix::systems::SceneLoader loader{5.0, scenes, tasks};
    std::unique_ptr<platform::GameObject> prefab = platform::GameObject::createDetached("Probe");
    std::unique_ptr<platform::Scene> persistent = std::make_unique<platform::Scene>("Persistent");
    std::unique_ptr<platform::Scene> game = std::make_unique<platform::Scene>("Game");
    platform::DiContainer project;
    platform::DiContainer sceneContainer{&project};

    PoolsInstallerBase() { prefab->addComponent<PoolProbeBody>(); }

    std::unique_ptr<velmora::app::InstalledMonoPool<PoolProbeBody>> install(platform::DiContainer& container,
                                                                            platform::Scene& scene,
                                                                            pooling::PoolPersistence persistence) {
        return ProbePoolsInstaller::InstallMonoPool<PoolProbeBody>(container, scene, {prefab.get(), 2, false}, PoolId,
                                                                   persistence, loader, loop);
    }
};

TEST_F(PoolsInstallerBase, TheRootIsTheRunsAndHoldsThePoolsOfItsOwnScene) {
    auto& root = ProbePoolsInstaller::InstallPoolsParent(project, *persistent);
    EXPECT_EQ(root.name(), velmora::app::ObjectPoolsInstallerBase::PoolsRootName);
    EXPECT_EQ(velmora::app::ObjectPoolsInstallerBase::PoolsParent(), &root.transform());
    const std::string rootId(pooling::ObjectPoolIds::PoolsRootId);
    EXPECT_EQ(project.resolve<platform::Transform>(rootId).get(), &root.transform());
    EXPECT_EQ(sceneContainer.resolve<platform::Transform>(rootId).get(), &root.transform())
        << "a scene's container finds the application's root and makes none of its own";

    {
        const auto kept = install(project, *persistent, pooling::PoolPersistence::Persistent);
        platform::GameObject* holder = kept->container->PooledObjectsParent.get();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->name(), "Pool_PoolProbeBody");
        EXPECT_EQ(holder->parent(), &root);
        EXPECT_EQ(project.resolve<pooling::GenericObjectPool<PoolProbeBody>>(PoolId), kept->pool);
    }

    // The root goes with its scene: the installers after it find none rather than a dead one.
    persistent.reset();
    EXPECT_EQ(velmora::app::ObjectPoolsInstallerBase::PoolsParent(), nullptr);
}

// A game scene's pools hang in the game scene (an object cannot hang under another scene's);
// the temporary one ends with the next scene's loading, the persistent one takes its objects back
// and stays.
TEST_F(PoolsInstallerBase, ThePoolsPersistenceDecidesWhatTheNextScenesLoadingDoes) {
    ProbePoolsInstaller::InstallPoolsParent(project, *persistent);
    platform::DiContainer otherScene{&project};
    const auto temp = install(sceneContainer, *game, pooling::PoolPersistence::Temp);
    const auto kept = install(otherScene, *game, pooling::PoolPersistence::Persistent);
    ASSERT_NE(temp->pool, kept->pool);
    EXPECT_EQ(sceneContainer.resolve<pooling::GenericObjectPool<PoolProbeBody>>(PoolId), temp->pool);
    EXPECT_EQ(sceneContainer.resolve<pooling::GenericObjectPool<PoolProbeBody>>(PoolId), temp->pool);
    const platform::Ref<platform::GameObject> tempHolder = temp->container->PooledObjectsParent;
    const platform::Ref<platform::GameObject> keptHolder = kept->container->PooledObjectsParent;
    for (const auto& holder : {tempHolder, keptHolder}) {
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->scene(), game.get());
        EXPECT_EQ(holder->parent(), nullptr);
    }

    const auto fromTemp = temp->pool->Get();
    const auto fromKept = kept->pool->Get();
    ASSERT_TRUE(fromTemp && fromKept);
    EXPECT_EQ(fromTemp->gameObject().parent(), tempHolder.get());
    fromKept->gameObject().setParent(nullptr);

    loader.OnSceneLoading.raise(ombrix::systems::SceneLoadEventArgs("Game", "Map"));
    game->endFrame();
    EXPECT_FALSE(tempHolder) << "the temporary pool's holder is destroyed with its objects";
    EXPECT_EQ(temp->pool->CountInactive(), 0);
    ASSERT_TRUE(keptHolder);
    EXPECT_TRUE(fromKept->IsInPool());
    EXPECT_EQ(fromKept->gameObject().parent(), keptHolder.get());
    EXPECT_FALSE(fromKept->gameObject().activeSelf());
}

}  // namespace

}  // namespace velmora_test
