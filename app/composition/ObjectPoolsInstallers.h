#pragma once
// The object pools of the game, as installers put them into the containers. Their base makes the
// run's pools root, under which the holders of the pools made later hang, and binds one pool of
// scene components under its id. The project's installer runs once per run in the application's
// container: the pools root, the level-content pools over the board's body templates (made once,
// from the gameplay records) and their persistent pools. The game scene's installer runs with
// every game scene: it points the level-content pools at the scene, so their bodies are made in
// it, and binds the move-hint pool of the level's border template; the win's coin pool is its
// temporary pool of scene components. The effect creator's installer binds the creator that
// takes the board's effects from those pools.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/pools/ObjectPoolContainers.h"
#include "foundation/pools/PoolData.h"
#include "foundation/scenes/SceneLoader.h"
#include "gameplay/integration/LevelContentObjectPools.h"
#include "gameplay/integration/bodies/BoardBodyTemplates.h"
#include "gameplay/integration/bodies/SceneBodyPools.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/rules/hints/SlotHintBorderData.h"
#include "platform/base/TypeName.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/Instantiator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/task/FrameTasks.h"

namespace velmora::app {

// One pool of scene components as an installer made it: the pool, the container its steps call
// into, and the frames its pre-warming runs on. The pool is disposed before its container ends.
template <class T>
struct InstalledMonoPool {
    std::unique_ptr<platform::FrameTasks> frames;
    std::unique_ptr<ombrix::utilities::pooling::GenericMonoObjectPoolContainerBase<T>> container;
    std::shared_ptr<ombrix::utilities::pooling::GenericObjectPool<T>> pool;

    InstalledMonoPool() = default;
    InstalledMonoPool(const InstalledMonoPool&) = delete;
    InstalledMonoPool& operator=(const InstalledMonoPool&) = delete;
    ~InstalledMonoPool() {
        if (pool) pool->Dispose();
    }
};

class ObjectPoolsInstallerBase : public platform::Installer {
public:
    static constexpr const char* PoolsRootName = "PoolsRoot";

    // The run's pools root once the project's installer made it; null before, and once its scene
    // has gone.
    static platform::Transform* PoolsParent() { return poolsParent.get(); }

protected:
    // Makes the pools root in `scene`, binds its transform under "PoolsRootId" and keeps it for
    // the installers after this one. The scene owns the root; the container only views it.
    static platform::GameObject& InstallPoolsParent(platform::DiContainer& container, platform::Scene& scene);

    // The holder of one pool's objects, "Pool_" and the pooled class's name: under the pools root
    // when the pool lives in the root's scene, else a root of its own scene, which it goes with
    // (an object hangs only under an object of its own scene).
    static platform::GameObject& MakePoolHolder(platform::Scene& scene, std::string_view className);

    // A pool of T components copied from the data's template onto a new holder in `scene`, bound
    // under `poolId`. A temporary pool is disposed, and its holder destroyed, when the next scene
    // starts loading; a persistent one takes back what is out instead and keeps its holder.
    template <class T>
    static std::unique_ptr<InstalledMonoPool<T>> InstallMonoPool(
        platform::DiContainer& container, platform::Scene& scene, const ombrix::utilities::pooling::PoolData& poolData,
        std::string_view poolId, ombrix::utilities::pooling::PoolPersistence persistence,
        ombrix::systems::SceneLoader& sceneLoader, platform::FrameLoop& frames) {
        namespace pooling = ombrix::utilities::pooling;
        auto made = std::make_unique<InstalledMonoPool<T>>();
        auto& holder = MakePoolHolder(scene, ClassName(platform::readableTypeName<T>()));
        made->frames = std::make_unique<platform::FrameTasks>(frames);
        if (persistence == pooling::PoolPersistence::Persistent) {
            made->container = std::make_unique<pooling::GenericMonoObjectPoolContainerPersistent<T>>(
                poolData, holder, sceneLoader, *made->frames);
        } else {
            made->container = std::make_unique<pooling::GenericMonoObjectPoolContainerTemp<T>>(
                poolData, holder, sceneLoader, *made->frames);
        }
        made->pool = made->container->CreatePool();
        container.bindInstance(made->pool, std::string(poolId));
        return made;
    }

    // The root of every pool's holder for the run; a scene's installers find the application's.
    static inline platform::Ref<platform::Transform> poolsParent;

private:
    // A class's own name without its namespaces.
    static std::string_view ClassName(std::string_view qualified);
};

class ObjectPoolsInstallerProject final : public ObjectPoolsInstallerBase {
public:
    static constexpr const char* LevelContentHolderName = "Pools_LevelContent";

    // `persistent` holds the pools root for the whole run.
    ObjectPoolsInstallerProject(platform::Scene& persistent,
                                std::shared_ptr<ombrix::gameplay::match3::GameplayPrefabsContainer> container)
        : persistent_(persistent), container_(std::move(container)) {}

    // Binds the pools root's transform under "PoolsRootId", the level-content pools (as
    // themselves and as the board's pool port; they hear scene loads through the scene loader
    // bound before them), the template source, and the pools' creator, which makes the
    // persistent pools at once.
    void InstallBindings(platform::DiContainer& project) override;

private:
    platform::Scene& persistent_;
    std::shared_ptr<ombrix::gameplay::match3::GameplayPrefabsContainer> container_;
};

// The game scene's pool of flying win coins and the coin it copies: it rests under its holder
// until the win flies its coins.
struct GameWinCoinPool {
    using Pool = ombrix::gameplay::integration::GameWinCoinInOut::Pool;
    // Declared first: the pool's container copies it until the pool has ended.
    std::shared_ptr<const platform::GameObject> coinTemplate;
    std::unique_ptr<InstalledMonoPool<ombrix::gameplay::integration::GameWinCoinInOut>> coins;

    const std::shared_ptr<Pool>& pool() const { return coins->pool; }
};

class ObjectPoolsInstallerGame final : public ObjectPoolsInstallerBase {
public:
    static constexpr const char* CoinPoolHolder = "Pool_GameWinCoinInOut";
    // The holder of the move hints' waiting bodies.
    static constexpr const char* MoveHintPoolHolder = "Pool_MoveHintUI";

    // The move hints take the border template of `currentLevel` from `borders`.
    ObjectPoolsInstallerGame(platform::Scene& scene, const ombrix::gameplay::match3::SlotHintBorderDataSO& borders,
                             int32_t currentLevel)
        : scene_(scene), borders_(borders), currentLevel_(currentLevel) {}

    // Points the level-content pools at the scene (their waiting bodies rest under a holder
    // there), until the scene's container ends; binds the border template's pool of the current
    // level under "MoveHintPoolId".
    void InstallBindings(platform::DiContainer& sceneContainer) override;

    // The pool of flying win coins, temporary, on its holder in the scene, pre-warmed over the
    // loop's frames when the win asks; bound as the coin pool and, in the scene's container, under
    // "LevelWinCoinInOutPoolId". The coins draw in the given sorting layer.
    static std::unique_ptr<GameWinCoinPool> InstallCoinPool(platform::DiContainer& sceneContainer,
                                                            platform::Scene& scene, platform::FrameLoop& frames,
                                                            int sortingLayer);

private:
    platform::Scene& scene_;
    const ombrix::gameplay::match3::SlotHintBorderDataSO& borders_;
    int32_t currentLevel_;
};

class EffectCreatorInstaller {
public:
    // The board effect creator over the level-content pools, bound as the scene's effect creator.
    static std::shared_ptr<ombrix::gameplay::match3::EffectCreator> Install(
        const std::shared_ptr<platform::Instantiator>& instantiator);
};

// The designers' move-hint border list as the game ships it: one entry from level 1 on.
std::shared_ptr<ombrix::gameplay::match3::SlotHintBorderDataSO> ShippedHintBorders();

}  // namespace velmora::app
