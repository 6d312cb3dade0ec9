#pragma once
// The game without a window: one frame loop on a fake clock, the game's composition root on it
// (the boot scene runs first and hands over to the match-3 scene), the asset store over the assets folder and the
// gameplay templates loaded from it, and the match-3 scene's controller. Each visit of the match-3 scene "Game" is
// built afresh by that scene's installers, run in order into the scene's own container, a child of the
// application's (BuildGameScene lists them): the scene with its camera, the managers, the game loop, every service a
// board asks for through the one board wiring, the level's end and costs, and the scene's bridges; leaving the scene
// disposes the container
// and lets go of everything the visit made, so the next visit shares nothing with it. The board is wired as the tests
// wire theirs, with the stand-ins of a game without a window; the board's content classes are installed before the
// first record is loaded. The level session's services (game state, first input, interactions, the level's counters,
// the refund and the life spent on leaving) are the game's own; the inventory, the lives and the crown are not part of
// this game yet, so the refund and the life spending have nothing to charge or give back. A load-scene signal leaves
// the level through the scene's controller, which stops the game loop and hands the scene name to the scene loader. One
// composition at a time: the puzzle space, the shared scheduler and the shared random generator are process-wide and
// are put back when it goes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/composition/GameRoot.h"
#include "app/composition/GameplayHapticsInstaller.h"
#include "app/headless/MapPlayer.h"
#include "app/level/LevelEndServices.h"
#include "app/screens/SettingsScreens.h"
#include "app/screens/SupportScreens.h"
#include "economy/topbar/GameTopBar.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/InteractionManager.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "gameplay/integration/middlemen/GameSceneMiddleMen.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/OnLevelExitTrySpendLife.h"
#include "map/tutorials/TutorialControllers.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/AudioController.h"
#include "match3/model/ports/DataCarrier.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "platform/base/Clock.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::match3 {
class Field;
struct BoardServices;
}  // namespace ombrix::gameplay::match3

namespace velmora::app {

namespace m3 = ombrix::gameplay::match3;

struct GameWinCoinPool;

class GameComposition {
public:
    // One frame of the headless game: 20 ms, in whole microseconds so that the clock and the
    // loop never drift apart.
    static constexpr int64_t frameMicros = 20000;
    static constexpr float frameSeconds = static_cast<float>(frameMicros) / 1e6f;

    // `seed` fixes the shared random generator that boards and colour choices draw from.
    GameComposition(const std::filesystem::path& assets, int64_t seed);
    ~GameComposition();
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // The gameplay templates; none when the assets hold no readable container.
    const std::shared_ptr<m3::GameplayPrefabsContainer>& container() const { return container_; }
    const platform::ContentStore& store() const { return *store_; }

    // Runs the boot until the map scene is active; false when it is not within the bound.
    // `onBootFrame`, when set, runs after each of its frames (the window draws the boot scene).
    bool BootToMap();
    std::function<void()> onBootFrame;
    // On the map: enters the current level from it as the headless player does (the map's run
    // of steps to its end, its level button, then the level-play popup's Play), until the match-3
    // scene is active; false when it is not within the bound. The frame count starts again there:
    // frames() counts the match-3 scene's frames.
    bool EnterLevelFromMap();
    // BootToMap, then EnterLevelFromMap.
    bool Boot();
    void Frame();
    int64_t frames() const { return frames_; }

    // The clock and the loop come first and go last: everything below may read them.
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop{loop};
    std::unique_ptr<GameRoot> root = std::make_unique<GameRoot>(loop);
    // The headless player on the map, after the boot and at every return from a level.
    MapPlayer mapPlayer{*root};
    // The match-3 scene's objects and the builder of its container: both exist while the scene
    // "Game" is active (null before the first visit and between visits). The builder belongs to
    // the scene's container; this is only a view of it.
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<platform::Instantiator> instantiator;
    // How many game scenes were built, and how many of them were disposed again.
    int gameScenesBuilt = 0;
    int gameScenesDisposed = 0;
    // The application's "ScriptableLevel" carrier.
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier = root->LevelCarrier();
    std::shared_ptr<m3::RecordingAudio> audio = std::make_shared<m3::RecordingAudio>();
    // Effects play only where their templates have body pools; without them none plays.
    std::shared_ptr<m3::EffectCreator> effects;
    platform::Camera* camera = nullptr;
    // The camera's parent, at the origin: what the level flow moves.
    platform::Transform* cameraRig = nullptr;
    // The level session's services, bound in the container.
    std::shared_ptr<ombrix::gameplay::integration::GameStateManager> gameState;
    std::shared_ptr<ombrix::gameplay::integration::GameInputManager> input;
    std::shared_ptr<ombrix::gameplay::integration::InteractionManager> interactions;
    std::shared_ptr<ombrix::gameplay::integration::Match3GameplayDataController> gameplayData;
    std::shared_ptr<ombrix::gameplay::integration::NoPossibleMovesController> refund;
    std::shared_ptr<ombrix::gameplay::integration::GravityHintsManager> gravityHints;
    std::shared_ptr<ombrix::gameplay::loop::OnLevelExitTrySpendLife> levelExit;
    // The scene's level initialiser (also its `ILevelInitializer`), which the level-start bridge
    // hands the application's level record once the scene's container is complete.
    std::shared_ptr<ombrix::gameplay::integration::Match3LevelInitializer> levelInitializer;
    // The scene's game loop (it plays what the level's starter sets), and the boosters' decrement
    // port, which takes a used booster out of both inventories.
    std::shared_ptr<ombrix::gameplay::loop::GameLooperManager> gameLoop;
    std::shared_ptr<ombrix::gameplay::integration::GPBoosterDecrementMiddleMan> boosterDecrement;
    m3::Controller controller;
    // The level's end and costs: the level screens on the scene's popup stack, the play-on, the
    // pre-level power-ups and the stand-ins of the features this build does not have.
    std::unique_ptr<LevelEndServices> levelEnd;
    // The win's flying coins, which rest under a holder of their own until the win flies them to
    // the top bar's counter.
    std::unique_ptr<GameWinCoinPool> winCoins;
    // The level's top bar, built with the scene; null when the scene's interface could not be
    // built, with the reason in sceneBuildError.
    std::unique_ptr<ombrix::economy::topbar::GameTopBar> topBar;
    std::string sceneBuildError;
    std::unique_ptr<SettingsScreens> settingsScreens;
    std::unique_ptr<SupportScreens> supportScreens;
    GameplayHapticControllerInstaller haptics;
    // The scene's popup stack, on a canvas above every other one of the scene, and the popups it
    // opens by asset name. The game state pauses and resumes with it.
    static constexpr int popupSortingOrder = 1000;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> popupCatalog;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    // The scene's tutorial controller, on its own object: what the board's placement asks.
    ombrix::map::tutorials::GameTutorialController* tutorials = nullptr;

    // What a visit of the game scene writes when its container lets go of it.
    static constexpr const char* GameSceneDisposedLine = "GameComposition | game scene disposed";

    // The id of the in-level booster bar's world position, read while the scene is built.
    static constexpr const char* BottomBoostersBarPositionId = "BottomBoostersBarPosition";

private:
    // What the game scene's container made when it was complete, for the objects of the scene that
    // are injected then.
    struct SceneInjection {};

    // The game scene's installers, in the order the scene runs them, and what its container's end
    // runs.
    void BuildGameScene(platform::DiContainer& sceneContainer);
    void ReleaseWithScene(platform::DiContainer& sceneContainer);
    void BuildSceneObjects();
    void PopupManagerInstaller(platform::DiContainer& sceneContainer);
    void UIAndWorldCameraPosExchangerInstaller(platform::DiContainer& sceneContainer);
    void GameSceneManagersInstaller(platform::DiContainer& sceneContainer);
    void GameInputManagerInstaller(platform::DiContainer& sceneContainer);
    void GameStateManagerInstaller(platform::DiContainer& sceneContainer);
    void InteractionManagerInstaller(platform::DiContainer& sceneContainer);
    void GameLooperManagerInstaller(platform::DiContainer& sceneContainer);
    void NoPossibleMovesInstaller(platform::DiContainer& sceneContainer);
    void OnLevelExitTrySpendLifeInstaller(platform::DiContainer& sceneContainer);
    void LevelFlowCarriers(platform::DiContainer& sceneContainer);
    void TutorialControllerInstaller(platform::DiContainer& sceneContainer);
    void BoardInstaller(platform::DiContainer& sceneContainer);
    void GravityHintsManagerInstaller(platform::DiContainer& sceneContainer);
    void LevelEndInstallers(platform::DiContainer& sceneContainer);
    void SettingsAndSupportInstaller();
    void BottomBoostersBarPositionInstaller(platform::DiContainer& sceneContainer);
    void MiddleMenInstallerForGameScene(platform::DiContainer& sceneContainer);
    // The game scene's goal and level data provider, its top bar, and the transforms of the top
    // bar's move counter and coin counter that the win's steps fly from and to.
    void LevelDataProviderGameInstaller(platform::DiContainer& sceneContainer);
    bool GameSceneUIInstaller(platform::DiContainer& sceneContainer);
    void BindScenePools(platform::DiContainer& sceneContainer, m3::BoardServices& services);
    void BindLevelStart(platform::DiContainer& sceneContainer);
    void BindSceneExit(platform::DiContainer& sceneContainer);
    void BridgeSceneLoads();
    void ReleaseGameScene();
    // One frame of the boot and the map it leads to.
    void BootFrame();
    std::shared_ptr<platform::SignalBus> AppBus();

    // The shipped records (prices, play-on) are read from the assets' resources.
    std::optional<platform::ScopedResources> resources_;
    std::shared_ptr<m3::PlayOnSignals> playOnSignals_ = std::make_shared<m3::PlayOnSignals>();
    platform::SignalSubscription loadScene_;
    // The input manager's look at the main pointer button, once a frame.
    platform::Connection inputStep_;
    std::shared_ptr<platform::ContentStore> store_;
    std::unique_ptr<m3::GameplayPrefabsContainerLoader> loader_;
    std::shared_ptr<m3::GameplayPrefabsContainer> container_;
    std::shared_ptr<m3::GameplayItemCreator> creator_;
    int64_t frames_ = 0;
    // The active game scene's container, which binds the level session; its builder answers from it.
    platform::DiContainer* sceneContainer_ = nullptr;
};

// Kills a board and destroys its context, so nothing the board made outlives the game that built
// it (the context holds the board among its arguments).
void ReleaseBoard(m3::Field& field);

}  // namespace velmora::app
