#pragma once
// The object pools of the game, as installers put them into the containers. The project's
// installer runs once per run in the application's container: the pools root, the level-content
// pools over the board's body templates (made once, from the gameplay records) and their
// persistent pools. The game scene's installer runs with every game scene: it points the
// level-content pools at the scene, so their bodies are made in it, and binds the move-hint pool
// of the level's border template. The effect creator's installer binds the creator that takes
// the board's effects from those pools.
#include <memory>
#include <string>

#include "foundation/pools/ObjectPoolContainers.h"
#include "gameplay/integration/LevelContentObjectPools.h"
#include "gameplay/integration/bodies/BoardBodyTemplates.h"
#include "gameplay/integration/bodies/SceneBodyPools.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/rules/hints/SlotHintBorderData.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::systems {
class SceneLoader;
}

namespace velmora::app {

class ObjectPoolsInstallerProject {
public:
    static constexpr const char* PoolsRootName = "PoolsRoot";
    static constexpr const char* LevelContentHolderName = "Pools_LevelContent";

    // Binds the pools root's transform under "PoolsRootId", the level-content pools (as
    // themselves and as the board's pool port), the template source, and the pools' creator,
    // which makes the persistent pools at once. `persistent` holds the root for the whole run.
    static void Install(platform::DiContainer& project, platform::Scene& persistent,
                        const std::shared_ptr<ombrix::gameplay::match3::GameplayPrefabsContainer>& container,
                        ombrix::systems::SceneLoader* sceneLoader);
};

// The game scene's pool of flying win coins and what it is made of: it rests under its holder
// until the win flies its coins.
struct GameWinCoinPool {
    using Pool = ombrix::gameplay::integration::GameWinCoinInOut::Pool;
    std::unique_ptr<platform::FrameTasks> frames;
    std::shared_ptr<const platform::GameObject> coinTemplate;
    std::unique_ptr<
        ombrix::utilities::pooling::GenericMonoObjectPoolContainerBase<ombrix::gameplay::integration::GameWinCoinInOut>>
        container;
    std::shared_ptr<Pool> pool;

    GameWinCoinPool() = default;
    GameWinCoinPool(const GameWinCoinPool&) = delete;
    GameWinCoinPool& operator=(const GameWinCoinPool&) = delete;
    ~GameWinCoinPool() {
        if (pool) pool->Dispose();
    }
};

class ObjectPoolsInstallerGame {
public:
    static constexpr const char* CoinPoolHolder = "Pool_GameWinCoinInOut";
    // The pool id of the move hints and the holder of their waiting bodies.
    static constexpr const char* MoveHintPoolHolder = "Pool_MoveHintUI";

    // Points the level-content pools at `scene` (their waiting bodies rest under a holder there),
    // until the scene's container ends; binds the border template's pool of the current level
    // under "MoveHintPoolId".
    static void Install(platform::DiContainer& sceneContainer, platform::Scene& scene,
                        const ombrix::gameplay::match3::SlotHintBorderDataSO& borders, int32_t currentLevel);

    // The pool of flying win coins, on its holder in the scene, pre-warmed over the loop's frames
    // when the win asks; bound as the coin pool and, in the scene's container, under
    // "LevelWinCoinInOutPoolId". The coins draw in the given sorting layer.
    static std::unique_ptr<GameWinCoinPool> InstallCoinPool(platform::DiContainer& sceneContainer,
                                                            platform::Scene& scene, platform::FrameLoop& frames,
                                                            int sortingLayer);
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
