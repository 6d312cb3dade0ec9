#pragma once
// The match-3 scene "Game" (and its light form "GameLite"): each visit is built afresh by this
// installer's steps, run in order into the scene's own container, a child of the application's
// (BuildGameScene lists them): the scene with its camera, the managers, the game loop, every
// service a board asks for through the one board wiring, the level's end and costs, and the
// scene's bridges; leaving the scene disposes the container and lets go of everything the visit
// made, so the next visit shares nothing with it. The board's content classes are installed
// before the first record is loaded. The level session's services (game state, first input,
// interactions, the level's counters, the refund and the life spent on leaving) are the game's
// own; the refund of a level lost without possible moves gives back, through the application's
// inventory, lives and crown, what the level took. A load-scene signal leaves the level through
// the scene's controller, which stops the game loop and hands the scene name to the scene loader.
// At the end of the frame that built the scene the level starts by itself, as it does in every
// run (the window, the headless game, a bare root): the puzzle space launches, and once it stands
// the win's scene objects and the booster bar are made and the initialiser starts the game loop.
// The root registers it with the other scenes' installers.
#include <memory>
#include <optional>
#include <string>

#include "app/composition/GameplayHapticsInstaller.h"
#include "economy/boosters/BoosterBar.h"
#include "economy/topbar/GameTopBar.h"
#include "economy/topbar/GameWinActionsWiring.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/InteractionManager.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "gameplay/integration/middlemen/GameSceneMiddleMen.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/OnLevelExitTrySpendLife.h"
#include "level_entry/settings/SettingsScreens.h"
#include "map/tutorials/TutorialControllers.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "offers/playon/LevelEndServices.h"
#include "online/support/SupportServices.h"
#include "platform/base/Event.h"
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
class PuzzleSpace;
struct BoardServices;
}  // namespace ombrix::gameplay::match3

namespace velmora::app {

namespace m3 = ombrix::gameplay::match3;

class GameRoot;
struct GameWinCoinPool;

class GameSceneInstaller {
public:
    // `store` holds the level records' assets, `templates` the gameplay templates read from them
    // (none when the assets hold no readable container).
    GameSceneInstaller(GameRoot& root, platform::FrameLoop& loop, std::shared_ptr<platform::ContentStore> store,
                       std::shared_ptr<m3::GameplayPrefabsContainer> templates);
    ~GameSceneInstaller();
    GameSceneInstaller(const GameSceneInstaller&) = delete;
    GameSceneInstaller& operator=(const GameSceneInstaller&) = delete;

    // One visit of the scene, into the scene's own container.
    void InstallBindings(platform::DiContainer& sceneContainer) { BuildGameScene(sceneContainer); }
    // Lets go of the active visit before its container ends (a second call does nothing).
    void ReleaseGameScene();

    // The match-3 scene's objects and the builder of its container: both exist while the scene
    // "Game" is active (null before the first visit and between visits). The builder belongs to
    // the scene's container; this is only a view of it.
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<platform::Instantiator> instantiator;
    // How many game scenes were built, and how many of them were disposed again.
    int gameScenesBuilt = 0;
    int gameScenesDisposed = 0;
    // The application's "ScriptableLevel" carrier.
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier;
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
    // The level's end and costs: the level screens on the scene's popup stack, the play-on and
    // the pre-level power-ups.
    std::unique_ptr<ombrix::playon::LevelEndServices> levelEnd;
    // The win's flying coins, which rest under a holder of their own until the win flies them to
    // the top bar's counter.
    std::unique_ptr<GameWinCoinPool> winCoins;
    // The level's top bar, built with the scene; null when the scene's interface could not be
    // built, with the reason in sceneBuildError.
    std::unique_ptr<ombrix::economy::topbar::GameTopBar> topBar;
    std::string sceneBuildError;
    std::unique_ptr<ombrix::systems::levels::SettingsScreens> settingsScreens;
    std::unique_ptr<ombrix::ui::support::SupportScreens> supportScreens;
    GameplayHapticControllerInstaller haptics;
    // The scene's popup stack, on a canvas above every other one of the scene, and the popups it
    // opens by asset name. The game state pauses and resumes with it.
    static constexpr int popupSortingOrder = 1000;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> popupCatalog;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    // The scene's tutorial controller, on its own object: what the board's placement asks.
    ombrix::map::tutorials::GameTutorialController* tutorials = nullptr;

    // The level's start in this visit. Launching from the end of the frame that built the scene
    // until the puzzle space stands (at most launchFrameBound frames); Started once the
    // initialiser has started the game loop; Failed, with the reason in levelStartError, when the
    // scene cannot start it.
    enum class LevelStart { Launching, Started, Failed };
    LevelStart levelStart = LevelStart::Launching;
    std::string levelStartError;
    static constexpr int launchFrameBound = 300;
    // The level's world once it stands.
    std::shared_ptr<m3::PuzzleSpace> space;
    // Raised once the level's world stands, before the level's first list starts: whoever plays
    // the level (a person's pointer needs nothing, a seeded player its touch reader) joins there.
    platform::Event<m3::PuzzleSpace&> spaceLaunched;
    // The game loop played in place of the shipped default one; none plays the shipped one.
    std::optional<ombrix::gameplay::loop::GameLoopTemplate> defaultLoop;
    // The win's scene objects and the in-level booster bar, made as the level starts.
    std::unique_ptr<ombrix::economy::topbar::GameWinActionsWiring> winActions;
    std::unique_ptr<ombrix::economy::boosters::BoosterBar> boosterBar;

    // What a visit of the game scene writes when its container lets go of it.
    static constexpr const char* GameSceneDisposedLine = "GameSceneInstaller | game scene disposed";

    // The shipped game loop templates: the default one and the light mode's.
    static constexpr const char* DefaultLoopName = "GameLoop_Default";
    static constexpr const char* LightLoopName = "GameLoop_GameLite";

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
    // The level's start, at the end of every frame from the one that built the scene until the
    // level has started or cannot.
    void LevelStartInstaller();
    void StepLevelStart();
    void StartLevel();
    void FailLevelStart(std::string reason);
    ombrix::economy::boosters::BoosterBar::Services BoosterBarServices();
    std::shared_ptr<platform::SignalBus> AppBus();
    void WinCoinOfferInstaller(platform::DiContainer& sceneContainer);

    GameRoot& root_;
    platform::FrameLoop& loop_;
    // The shipped records (prices, play-on) are read from the assets' resources.
    std::optional<platform::ScopedResources> resources_;
    std::shared_ptr<m3::PlayOnSignals> playOnSignals_ = std::make_shared<m3::PlayOnSignals>();
    platform::SignalSubscription loadScene_;
    // The input manager's look at the main pointer button, once a frame.
    platform::Connection inputStep_;
    // The testers' panel switches the developer click on and off.
    platform::SignalSubscription rightClicker_;
    // The initialiser's announcement of the record it starts, to the gameplay data.
    platform::Connection levelLoaded_;
    platform::Connection levelStartStep_;
    int launchFrames_ = 0;
    std::shared_ptr<platform::ContentStore> store_;
    std::shared_ptr<m3::GameplayPrefabsContainer> container_;
    std::shared_ptr<m3::GameplayItemCreator> creator_;
    // The active game scene's container, which binds the level session; its builder answers from it.
    platform::DiContainer* sceneContainer_ = nullptr;
};

// Kills a board and destroys its context, so nothing the board made outlives the game that built
// it (the context holds the board among its arguments).
void ReleaseBoard(m3::Field& field);

}  // namespace velmora::app
