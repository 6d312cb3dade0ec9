#include "app/composition/GameSceneInstaller.h"

#include <cstdint>
#include <functional>
#include <limits>

#include "analytics/AnalyticsInstallers.h"
#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameRoot.h"
#include "app/composition/ObjectPoolsInstallers.h"
#include "app/middlemen/MiddleMenInstaller.h"
#include "features/challenges/challenge/C7L1DInstallers.h"
#include "features/challenges/challenge/C7L1DMap.h"
#include "features/challenges/crown/CrownArrival.h"
#include "features/challenges/crown/CrownScreens.h"
#include "features/challenges/hard_levels/HardLevelScreens.h"
#include "features/challenges/level_reach/LevelReachChestScreen.h"
#include "features/live_events/battle_pass/BattlePassInstallers.h"
#include "features/live_events/daily_event/DailyEventSceneInstallers.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankGameWinScreen.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/live_events/win_streak/WinStreakViews.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/GameSceneManagersInstaller.h"
#include "gameplay/integration/GameSceneUIInstaller.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/Match3LevelInitializerMiddleMan.h"
#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/LevelInitializerLoop.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ticks/FieldTicks.h"
#include "gameplay/loop/ticks/PowerUpSpawnTicks.h"
#include "level_entry/loading/LevelOpeningServices.h"
#include "level_entry/loading/LevelRecordOnLevelChange.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "level_entry/screens/GameSceneAndSceneLoaderMiddleMan.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "map/tutorials/LevelTutorialsBridge.h"
#include "map/tutorials/Match3TutorialReferences.h"
#include "map/tutorials/TutorialControllerInstaller.h"
#include "map/tutorials/TutorialHand.h"
#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/Match3Initializer.h"
#include "match3/obstacles/ObstacleKinds.h"
#include "match3/pieces/BoardWiring.h"
#include "match3/presentation/tutorial/TutorialMaskCover.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/content/ContentResources.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Haptics.h"
#include "store/ads/WinCoinOffer.h"
#include "store/purchase/PurchasePopupsInstaller.h"
#include "store/screen/InAppStoreScreen.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "ui/groups/UIAndWorldCameraPosExchangerInstaller.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupLayer.h"

namespace velmora::app {

using namespace ombrix::gameplay::match3;

namespace {

// The main (left) pointer button: the press a test user's developer click is made of.
constexpr int mainPointerButton = 0;

// The visible world: 20 units high around the origin, the board area fits inside it.
constexpr float cameraHalfHeight = 10.0f;
constexpr platform::Rect boardArea{-5.0f, -10.0f, 10.0f, 20.0f};

// The in-level booster bar stands this far above the board area's lower edge.
constexpr float bottomBarLift = 1.5f;

// The game scene's own end: a type of its own, so nothing else bound in the scene answers for it.
struct GameSceneRelease final : platform::DisposeAction {
    using DisposeAction::DisposeAction;
};

}  // namespace

GameSceneInstaller::GameSceneInstaller(GameRoot& root, platform::FrameLoop& loop,
                                       std::shared_ptr<platform::ContentStore> store,
                                       std::shared_ptr<GameplayPrefabsContainer> templates)
    : carrier(root.LevelCarrier()),
      root_(root),
      loop_(loop),
      store_(std::move(store)),
      container_(std::move(templates)) {}

GameSceneInstaller::~GameSceneInstaller() { ReleaseGameScene(); }

// One visit of the game scene, into the scene's own container: its installers in the order they
// bind. What the container's end runs comes first, so it is the last of the container's objects
// to be disposed.
void GameSceneInstaller::BuildGameScene(platform::DiContainer& sceneContainer) {
    ++gameScenesBuilt;
    sceneContainer_ = &sceneContainer;
    ReleaseWithScene(sceneContainer);
    BuildSceneObjects();
    PopupManagerInstaller(sceneContainer);
    UIAndWorldCameraPosExchangerInstaller(sceneContainer);
    ombrix::ui::popovers::PopoverProviderInstaller(sceneContainer);
    GameSceneManagersInstaller(sceneContainer);
    GameInputManagerInstaller(sceneContainer);
    GameStateManagerInstaller(sceneContainer);
    InteractionManagerInstaller(sceneContainer);
    GameLooperManagerInstaller(sceneContainer);
    NoPossibleMovesInstaller(sceneContainer);
    OnLevelExitTrySpendLifeInstaller(sceneContainer);
    LevelFlowCarriers(sceneContainer);
    TutorialControllerInstaller(sceneContainer);
    Match3InitializerInstaller().InstallBindings(sceneContainer);
    BoardInstaller(sceneContainer);
    GravityHintsManagerInstaller(sceneContainer);
    LevelEndInstallers(sceneContainer);
    SettingsAndSupportInstaller();
    BottomBoostersBarPositionInstaller(sceneContainer);
    ombanalytics::GameSceneAnalyticsEventHandlerInstaller().InstallBindings(sceneContainer);
    ombrix::features::liveevents::DailyEventGameplayInstaller(*scene).InstallBindings(sceneContainer);
    MiddleMenInstallerForGameScene(sceneContainer);
    ombanalytics::GameSceneLevelDesignEventSenderInstaller().InstallBindings(sceneContainer);
    LevelDataProviderGameInstaller(sceneContainer);
    GameSceneUIInstaller(sceneContainer);
    LevelStartInstaller();
}

// The scene loads in the frame's update: the space is launched at its end, once the container is
// complete, and every later frame's end looks whether it stands.
void GameSceneInstaller::LevelStartInstaller() {
    levelStart = LevelStart::Launching;
    levelStartError.clear();
    space.reset();
    launchFrames_ = -1;
    levelStartStep_ = loop_.insertStep(
        platform::LoopPhase::LateUpdate, [this] { StepLevelStart(); }, std::numeric_limits<int>::max());
}

void GameSceneInstaller::StepLevelStart() {
    if (launchFrames_ < 0) {
        launchFrames_ = 0;
        // Without a record the initialiser says so, once, and nothing is launched.
        if (!carrier || !carrier->Data) {
            if (levelInitializer) levelInitializer->Start();
            levelStartStep_.disconnect();
            levelStart = LevelStart::Failed;
            levelStartError = "the level loader handed over no level";
            return;
        }
        PuzzleSpace::Start(*instantiator);
        return;
    }
    const auto launched = PuzzleSpace::Current();
    if (!launched || !launched->controls || !launched->context()->GetArgument<ProcessLocker>()) {
        if (++launchFrames_ >= launchFrameBound) FailLevelStart("the puzzle space did not launch");
        return;
    }
    levelStartStep_.disconnect();
    space = launched;
    spaceLaunched.raise(*space);
    StartLevel();
}

// The level is the game loop's from here: the initialiser builds the loop of the scene's template
// and starts its first list, which builds the level's boards in record order; the field creation
// shows the first, starts its play, and shows each next board when one is done.
void GameSceneInstaller::StartLevel() {
    namespace gl = ombrix::gameplay::loop;
    if (!gameLoop) return FailLevelStart("the game scene has no game loop");
    if (defaultLoop) gameLoop->gameLoopPrefabs[gl::GameLoopType::Default] = *defaultLoop;
    const auto shipped = gameLoop->gameLoopPrefabs.find(gl::GameLoopType::Default);
    if (shipped == gameLoop->gameLoopPrefabs.end())
        return FailLevelStart(std::string("the assets hold no readable game loop template ") + DefaultLoopName);
    // The scene's build made the top bar and bound its counters for the win's steps.
    if (!topBar || !sceneBuildError.empty())
        return FailLevelStart(sceneBuildError.empty() ? "the game scene has no top bar" : sceneBuildError);
    winActions = std::make_unique<ombrix::economy::topbar::GameWinActionsWiring>(
        *scene, *sceneContainer_, root_.Project(), *topBar, camera, levelEnd->preLevelPowerUps());
    // The crown's arrival of each stage, which brings the crown's gifts onto the board.
    if (const auto crownScene = sceneContainer_->tryResolve<gl::CrownSpawnScene>();
        crownScene && crownScene->animationPrefabs.empty())
        crownScene->animationPrefabs = ombrix::features::challenges::MakeCrownArrivalTemplates();
    boosterBar = std::make_unique<ombrix::economy::boosters::BoosterBar>(BoosterBarServices());
    const std::string loopName = shipped->second.name;
    levelInitializer->Start();
    if (gameLoop->loopList().empty()) return FailLevelStart("the game loop template " + loopName + " is broken");
    levelStart = LevelStart::Started;
}

void GameSceneInstaller::FailLevelStart(std::string reason) {
    levelStartStep_.disconnect();
    levelStart = LevelStart::Failed;
    levelStartError = std::move(reason);
    platform::Log::error("GameSceneInstaller | the level cannot start: " + levelStartError);
}

// The booster bar's services: the application's inventories and bus, the scene's popups and level
// session, and the price list the level end bound in the scene.
ombrix::economy::boosters::BoosterBar::Services GameSceneInstaller::BoosterBarServices() {
    auto& project = root_.Project();
    ombrix::economy::boosters::BoosterBar::Services services;
    services.scene = scene.get();
    services.bus = AppBus();
    services.player = project.tryResolve<ombrix::data::PlayerData>();
    services.shown = project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    services.core = project.tryResolve<ombrix::data::CoreDataModel>();
    services.analytics = project.tryResolve<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>();
    services.popups = popups;
    services.catalog = popupCatalog;
    services.gameState = gameState;
    services.gameplayData = gameplayData;
    services.instantiator = instantiator;
    services.prices = instantiator->tryResolve<ombrix::gameplay::integration::ConsumablePriceInitializer>();
    return services;
}

void GameSceneInstaller::LevelDataProviderGameInstaller(platform::DiContainer& sceneContainer) {
    auto provider = std::make_shared<ombrix::gameplay::integration::Match3LevelDataProviderGame>();
    provider->Construct(carrier, sceneContainer.resolve<DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>>());
    sceneContainer.bindInstance(provider);
    sceneContainer.bindInstance<ombrix::gameplay::integration::ILevelDataProvider>(provider);
}

// The scene's interface: the top bar, whose move counter and coin counter the win's steps find by
// id. Without either the scene cannot start; the reason is kept for whoever starts the level.
bool GameSceneInstaller::GameSceneUIInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    sceneBuildError.clear();
    using ombrix::economy::topbar::GameTopBar;
    winCoins = ObjectPoolsInstallerGame::InstallCoinPool(sceneContainer, *scene, loop_, GameTopBar::flightSortingLayer);
    topBar = std::make_unique<GameTopBar>(*scene, sceneContainer, AppBus(),
                                          sceneContainer.resolve<integration::ILevelDataProvider>(), carrier, gameState,
                                          root_.Project(), winCoins->pool());
    // The level's own marks in the band: its crown stage and whether it is hard.
    if (auto* bar = topBar->root()) {
        ombrix::features::challenges::AddCrownGameObject(*bar, root_.Project());
        ombrix::features::challenges::AddHardLevelGameParts(*bar, root_.Project());
    }
    try {
        integration::GameSceneUIInstaller{}.InstallBindings(sceneContainer, *scene);
    } catch (const std::exception& error) {
        sceneBuildError = error.what();
        platform::Log::error("GameSceneUIInstaller | " + sceneBuildError);
        return false;
    }
    return true;
}

void GameSceneInstaller::ReleaseWithScene(platform::DiContainer& sceneContainer) {
    // Bound first, so that its end, disposed last, lets go of what the visit made.
    sceneContainer.bindFactory<GameSceneRelease>(
        [this](platform::DiContainer&) { return std::make_shared<GameSceneRelease>([this] { ReleaseGameScene(); }); },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
    // What holds the builder weakly (the game loop's manager) sees it go with the container,
    // which holds the release as long as it lives.
    const auto release = sceneContainer.resolve<GameSceneRelease>();
    instantiator = std::shared_ptr<platform::Instantiator>(release, &sceneContainer.instantiator());
    // The application's bus in front of the scene's own: the board and the level session talk
    // on the application's, which the root owns and which outlives the scene.
    sceneContainer.rebindInstance<platform::SignalBus>(AppBus());
}

std::shared_ptr<platform::SignalBus> GameSceneInstaller::AppBus() {
    return std::shared_ptr<platform::SignalBus>(std::shared_ptr<void>(), &root_.Bus());
}

// The scene's objects: the camera on the rig the level flow pans along the fields of a level.
void GameSceneInstaller::BuildSceneObjects() {
    // Named as the scene being visited: the views that behave by scene (the crown) read it.
    const std::string visited = root_.Scenes().activeSceneName();
    scene = std::make_shared<platform::Scene>(visited.empty() ? std::string(GameRoot::GameSceneName) : visited);
    audio = std::make_shared<RecordingAudio>();
    // The board's sounds play through the game's sound banks.
    if (const auto sounds = root_.Project().tryResolve<ombrix::audio::AudioController>())
        audio->forward = [weak = std::weak_ptr<ombrix::audio::AudioController>(sounds)](const std::string& bank,
                                                                                        const std::string& sound) {
            if (const auto held = weak.lock()) held->PlayOneShot(bank, sound);
        };
    effects = EffectCreatorInstaller::Install(instantiator);
    creator_ = std::make_shared<GameplayItemCreator>(container_, instantiator);
    playOnSignals_ = std::make_shared<PlayOnSignals>();
    auto& rig = scene->createGameObject("Camera Rig");
    cameraRig = &rig.transform();
    auto& eye = scene->createGameObject("Main Camera", &rig);
    eye.transform().setPosition(platform::Vector3(0.0f, 0.0f, -10.0f));
    camera = &eye.addComponent<platform::Camera>();
    camera->setOrthographicSize(cameraHalfHeight);
    controller.camera = camera;
    controller.fieldRect = std::make_shared<FixedFieldArea>(boardArea);
}

// The scene's camera as itself and its conversion to and from the canvas, for what converts
// between the screen and the board.
void GameSceneInstaller::UIAndWorldCameraPosExchangerInstaller(platform::DiContainer& sceneContainer) {
    ombrix::ui::UIAndWorldCameraPosExchangerInstaller(sceneContainer, *camera, nullptr);
}

// The scene's controller, gameplay data and level initialiser (also its `ILevelInitializer`). The
// controller is injected once the container is complete, from the container: the builder, the
// level carrier, the scene's board initialiser (its content storage is in force while the scene
// lives) and the scene's game loop.
void GameSceneInstaller::GameSceneManagersInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    gameplayData = std::make_shared<integration::Match3GameplayDataController>();
    // The light game scene differs only in its initialiser, which chooses the light mode's loop.
    if (root_.Scenes().activeSceneName() == GameRoot::GameLiteSceneName)
        levelInitializer = std::make_shared<integration::Match3GameLiteLevelInitializer>();
    else
        levelInitializer = std::make_shared<integration::Match3LevelInitializer>();
    integration::GameSceneManagersInstaller(sceneContainer,
                                            std::shared_ptr<Controller>(std::shared_ptr<void>{}, &controller),
                                            gameplayData, levelInitializer);
    sceneContainer.bindFactory<SceneInjection>(
        [this](platform::DiContainer& owner) {
            gameplayData->Construct(owner.resolve<integration::ILevelInitializer<ScriptableLevel>>(),
                                    owner.resolve<integration::GameStateManager>(),
                                    owner.resolve<platform::SignalBus>());
            controller.Construct(owner.resolve<platform::Instantiator>(), owner.resolve<DataCarrier<ScriptableLevel>>(),
                                 owner.tryResolve<Match3Initializer>(),
                                 owner.resolve<ombrix::gameplay::loop::GameLooperManager>());
            return std::make_shared<SceneInjection>();
        },
        platform::BindOptions{.id = "GameSceneManagers", .lifetime = platform::BindLifetime::Single, .eager = true});
    BridgeSceneLoads();
}

// Only a test user's press becomes a developer click; without the player's progress bound
// nobody is one. The manager looks at the main pointer button once a frame.
void GameSceneInstaller::GameInputManagerInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    input = std::make_shared<integration::GameInputManager>();
    input->Construct(root_.Project().tryResolve<ombrix::data::CoreDataModel>());
    inputStep_ = loop_.insertStep(platform::LoopPhase::Update,
                                  [this] { input->Update(platform::Input::getMouseButtonDown(mainPointerButton)); });
    sceneContainer.bindInstance<integration::GameInputManager>(input);
    sceneContainer.bindInstance<integration::IFirstInputReceivedGetter>(input);
    rightClicker_ = root_.Bus().Subscribe<ombrix::signals::ITestPopupEvents::OnToggleRightClicker>(
        [manager = std::weak_ptr<integration::GameInputManager>(input)](
            const ombrix::signals::ITestPopupEvents::OnToggleRightClicker& signal) {
            if (const auto held = manager.lock()) held->OnToggleRightClicker(signal.IsOn);
        });
}

// The game state pauses and resumes with the scene's popup stack.
void GameSceneInstaller::GameStateManagerInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    gameState = std::make_shared<integration::GameStateManager>();
    gameState->Construct(AppBus(), popups);
    gameState->Start();
    sceneContainer.bindInstance<integration::GameStateManager>(gameState);
}

void GameSceneInstaller::InteractionManagerInstaller(platform::DiContainer& sceneContainer) {
    interactions = std::make_shared<ombrix::gameplay::integration::InteractionManager>();
    interactions->StartWatchDog();
    sceneContainer.bindInstance(interactions);
}

// The scene's game loop with the shipped templates the level's initialiser chooses between (the
// default one and the light mode's); the initialiser builds the loop of its choice and announces
// the record it starts to the gameplay data. Whoever starts the level starts the initialiser.
void GameSceneInstaller::GameLooperManagerInstaller(platform::DiContainer& sceneContainer) {
    namespace gl = ombrix::gameplay::loop;
    auto* scheduler = platform::RoutineScheduler::Main();
    if (!scheduler) return;
    gameLoop = std::make_shared<gl::GameLooperManager>(loop_, *scheduler);
    gameLoop->Construct(instantiator, gameState);
    if (auto shipped = gl::GameLoopTemplate::Load(*store_, DefaultLoopName))
        gameLoop->gameLoopPrefabs[gl::GameLoopType::Default] = std::move(*shipped);
    if (auto light = gl::GameLoopTemplate::Load(*store_, LightLoopName))
        gameLoop->gameLoopPrefabs[gl::GameLoopType::GameLite] = std::move(*light);
    levelInitializer->Construct(std::make_shared<gl::LevelInitializerLoop>(gameLoop));
    // Held weakly: the gameplay data holds the initialiser whose event keeps this handler.
    levelLoaded_ =
        levelInitializer->AddOnLevelDataLoaded([weak = std::weak_ptr(gameplayData)](const ScriptableLevel& level) {
            if (const auto data = weak.lock()) data->OnLevelDataLoaded(level);
        });
    sceneContainer.bindInstance<gl::GameLooperManager>(gameLoop);
    sceneContainer.bindInstance<gl::MainCamera>(std::make_shared<gl::MainCamera>(gl::MainCamera{cameraRig}));
}

// The refund of a level that ends without moves: what the level took (the life of the first
// move, the pre-level power-ups, the crown stage) goes back to the player's inventory, both its
// copies, the lives and the crown.
void GameSceneInstaller::NoPossibleMovesInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    auto& project = root_.Project();
    refund = std::make_shared<integration::NoPossibleMovesController>(
        project.tryResolve<ombrix::data::PlayerData>(), sceneContainer.tryResolve<ICrown>(), input,
        project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId),
        project.tryResolve<integration::LifeController>());
    sceneContainer.bindInstance<integration::NoPossibleMovesController>(refund);
    sceneContainer.bindInstance<NoPossibleMovesController>(refund);
}

// The life spent on leaving a level, with the scene's input gate and no-moves controller.
void GameSceneInstaller::OnLevelExitTrySpendLifeInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    levelExit = std::make_shared<ombrix::gameplay::loop::OnLevelExitTrySpendLife>(
        root_.Project().tryResolve<integration::LifeController>(), AppBus(),
        sceneContainer.resolve<integration::NoPossibleMovesController>(),
        sceneContainer.resolve<integration::GameInputManager>());
    sceneContainer.bindInstance<ombrix::gameplay::loop::OnLevelExitTrySpendLife>(levelExit);
}

// The board's services through the one board wiring, with the stand-ins of a game without a
// window, then the obstacles' scene services; the board's content classes are installed before
// the first record is loaded.
void GameSceneInstaller::BoardInstaller(platform::DiContainer& sceneContainer) {
    BoardServices services;
    services.contentClasses = &InstallBoardContents;
    services.scene = scene;
    services.loop = &loop_;
    services.carrier = carrier;
    services.container = container_;
    services.creator = creator_;
    services.store = store_;
    services.audio = audio;
    services.effects = effects;
    BindScenePools(sceneContainer, services);
    services.boardCover = std::make_shared<TutorialMaskCover>(services.objectPools);
    services.playOnSignals = playOnSignals_;
    services.gameState = gameState;
    services.input = input;
    services.tutorials = sceneContainer.resolve<ombrix::map::tutorials::TutorialControllerBase>();
    // The run's one crown, which the map shows and every level raises or clears.
    if (auto crown = root_.Project().tryResolve<ICrown>()) services.crownData = std::move(crown);
    boosterDecrement = std::make_shared<ombrix::gameplay::integration::GPBoosterDecrementMiddleMan>();
    services.boosterStock = boosterDecrement;
    haptics = GameplayHapticControllerInstaller::Install(*scene, root_.Project(), store_);
    services.haptics = haptics.controller;
    ombrix::map::tutorials::BindTutorialHand(sceneContainer, scene);
    Bind(sceneContainer, services);
    BindObstacleServices(sceneContainer);
}

// The scene's settings screen and its button, and the support screens it opens, on the scene's
// popup stack.
void GameSceneInstaller::SettingsAndSupportInstaller() {
    settingsScreens = ombrix::systems::levels::InstallSettingsScreens(*scene, root_.Project(), *instantiator, AppBus(),
                                                                      popups, popupCatalog);
    supportScreens =
        ombrix::nakama::InstallSupportScreens(*scene, loop_, root_.Project(), *instantiator, popups, popupCatalog);
}

// The world position of the in-level booster bar, read once while the scene is built.
void GameSceneInstaller::BottomBoostersBarPositionInstaller(platform::DiContainer& sceneContainer) {
    auto& bar = scene->createGameObject("BottomBoostersBar");
    bar.transform().setPosition(platform::Vector3(0.0f, boardArea.y + bottomBarLift, 0.0f));
    sceneContainer.bindInstance(std::make_shared<platform::Vector3>(bar.transform().position()),
                                BottomBoostersBarPositionId);
}

// The scene's bridges: level start, scene exit, and the board's to the scene's services and the
// player's data. Each is made when the container is complete and ends with it.
void GameSceneInstaller::MiddleMenInstallerForGameScene(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    BindLevelStart(sceneContainer);
    ombrix::systems::levels::BindLevelOpeningServices(sceneContainer, root_.Project());
    ombrix::systems::levels::BindLevelRecordOnLevelChange(root_.Project());
    BindSceneExit(sceneContainer);
    const platform::BindOptions eager{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true};
    sceneContainer.bindFactory<integration::InteractionManagerAndCollectGoalMiddleMan>(
        [](platform::DiContainer& owner) {
            return std::make_shared<integration::InteractionManagerAndCollectGoalMiddleMan>(
                owner.resolve<integration::InteractionManager>());
        },
        eager);
    // The boosters' stock on the player's inventory, made with the board's services: the
    // container injects it.
    sceneContainer.bindFactory<integration::GPBoosterDecrementMiddleMan>(
        [this](platform::DiContainer& owner) {
            boosterDecrement->Constructor(
                owner.tryResolve<ombrix::data::PlayerData>(),
                owner.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId));
            return boosterDecrement;
        },
        eager);
    sceneContainer.bindFactory<integration::ShuffleBoosterAndClearFocusMiddleMan>(
        [](platform::DiContainer& owner) {
            return std::make_shared<integration::ShuffleBoosterAndClearFocusMiddleMan>(
                owner.resolve<platform::SignalBus>());
        },
        eager);
    sceneContainer.bindFactory<integration::GameplayHapticMediator>(
        [](platform::DiContainer& owner) {
            // The device's haptics where the run binds them, else the recording substitute.
            std::shared_ptr<platform::Haptics> device = owner.tryResolve<platform::Haptics>();
            if (!device) device = std::make_shared<platform::RecordingHaptics>();
            auto mediator = std::make_shared<integration::GameplayHapticMediator>(device);
            mediator->Construct(owner.tryResolve<GameplayHapticController>());
            return mediator;
        },
        eager);
    GameSceneAnalyticsMiddleMenInstaller().InstallBindings(sceneContainer);
    sceneContainer.bindInstance(std::make_shared<integration::ObjectPoolingDebugger>());
    sceneContainer.bindFactory<integration::ObjectPoolingDebuggerCoreDataModelMiddleMan>(
        [](platform::DiContainer& owner) {
            auto bridge = std::make_shared<integration::ObjectPoolingDebuggerCoreDataModelMiddleMan>();
            bridge->Construct(owner.tryResolve<ombrix::data::CoreDataModel>(),
                              owner.resolve<integration::ObjectPoolingDebugger>());
            return bridge;
        },
        eager);
}

// The board's bodies and effects come from the application's level-content pools, made in this
// scene; the move hints from the scene's own pool.
void GameSceneInstaller::BindScenePools(platform::DiContainer& sceneContainer, BoardServices& services) {
    const auto core = root_.Project().tryResolve<ombrix::data::CoreDataModel>();
    const int32_t level = core ? core->currentLevel() : (carrier && carrier->Data ? carrier->Data->LevelNumber : 1);
    services.hintBorders = ShippedHintBorders();
    ObjectPoolsInstallerGame(*scene, *services.hintBorders, level).InstallBindings(sceneContainer);
    if (const auto pools = sceneContainer.tryResolve<LevelContentObjectPoolContainers>()) {
        services.objectPools = pools;
        services.bodyPools = std::make_shared<ombrix::gameplay::integration::LevelContentBodyPools>(pools);
    }
    services.moveHintPool = sceneContainer.tryResolve<GenericObjectPool>(
        std::string(ombrix::utilities::pooling::ObjectPoolIds::MoveHintPoolId));
}

// The stack's windows go on a layer that fills the canvas, above the dimming background; their
// templates are made through the application's container.
void GameSceneInstaller::PopupManagerInstaller(platform::DiContainer& sceneContainer) {
    popupCatalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    const auto stack =
        ombrix::ui::popups::MakePopupLayer(*scene, "Popups", popupSortingOrder, ombrix::ui::palette::Dimming);
    popups = std::make_shared<ombrix::ui::popups::PopupManager>(stack.layer, &stack.background, stack.runner,
                                                                root_.Project(), popupCatalog);
    ombrix::store::InstallPurchasePopups(sceneContainer, root_.Project(), *popupCatalog, popups, stack.runner);
    // The level's store answers a purchase the store cannot take as the map's does.
    popupCatalog->Add(ombrix::systems::levels::MakeNoConnectionScreen(popups));
    // The level's store lists the day's rewards too; the game scene has no reward flights, so a
    // claim there puts the reward straight onto the counters.
    ombrix::store::AddInAppStoreScreen(
        *popupCatalog, popups, root_.Project(),
        ombrix::store::shoprewards::SceneShopRewardServices(root_.Project(), sceneContainer, popups.get()));
    sceneContainer.bindInstance<ombrix::ui::popups::PopupManager>(popups);
    // The pass sells in a level too: its play-on form's purchase resumes the lost level.
    ombrix::features::liveevents::BattlePassLevelPopupsInstaller(*popupCatalog, stack.runner)
        .InstallBindings(sceneContainer);
}

// The arrows of a board whose pieces fall another way than down; their routines run on a runner
// of the scene, with the arrows' look and waves as the game ships them.
void GameSceneInstaller::GravityHintsManagerInstaller(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    auto& runner = scene->createGameObject("GravityHints").addComponent<ombrix::utilities::common::CoroutineRunner>();
    GravityHintAnimationSettings settings;
    settings.StartDelay = 0.5f;
    settings.Duration = 0.6f;
    settings.MoveOffset = 0.25f;
    settings.repeatData = {{0.4f, 2}, {1.2f, 1}, {2.5f, 2}};
    gravityHints = std::make_shared<integration::GravityHintsManager>(
        std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(std::shared_ptr<void>{}, &runner), settings);
    sceneContainer.bindInstance(gravityHints);
}

// The game controller takes its tutorials from the application's game container and hands every
// tutorial the scene's references; the scene's questions about tutorials reach it.
void GameSceneInstaller::TutorialControllerInstaller(platform::DiContainer& sceneContainer) {
    namespace tut = ombrix::map::tutorials;
    auto& project = root_.Project();
    auto references = std::make_shared<tut::Match3TutorialReferences>();
    references->popupManager = popups;
    references->playerData = project.tryResolve<ombrix::data::PlayerData>();
    references->TutorialDataModel = project.tryResolve<tut::TutorialDataModel>();
    references->signalBus = AppBus();
    references->instantiator = instantiator.get();
    references->UIPlayerData = project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    tutorials = &scene->createGameObject("TutorialController").addComponent<tut::GameTutorialController>();
    tutorials->Construct(
        project.tryResolve<ombrix::data::CoreDataModel>(), references->TutorialDataModel, references,
        project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::GameId));
    const auto controller = tut::TutorialControllerInstaller::Unowned(*tutorials);
    sceneContainer.bindInstance<tut::TutorialReferences>(references);
    sceneContainer.bindInstance(controller);
    sceneContainer.bindInstance<tut::IGetCurrentTutorial>(controller);
    sceneContainer.bindInstance<ombrix::gameplay::loop::LevelTutorials>(
        std::make_shared<tut::LevelTutorialsBridge>(*tutorials));
}

// The scene's steps receive the application's carriers of the level's boards and of the finished
// level, so what they record outlives the scene.
void GameSceneInstaller::LevelFlowCarriers(platform::DiContainer& sceneContainer) {
    namespace gl = ombrix::gameplay::loop;
    using Ids = ombrix::signals::DataCarrierIds;
    auto& project = root_.Project();
    sceneContainer.bindInstance<DataCarrier<gl::GameLoopFieldData>>(
        project.resolve<DataCarrier<gl::GameLoopFieldData>>(Ids::GameLoopFieldDataId));
    sceneContainer.bindInstance<DataCarrier<gl::LevelEndData>>(
        project.resolve<DataCarrier<gl::LevelEndData>>(Ids::LevelEndDataId));
}

// The bridge that hands the scene's initialiser the application's level record when the
// container starts (the eager objects are made once every binding is in).
void GameSceneInstaller::BindLevelStart(platform::DiContainer& sceneContainer) {
    namespace integration = ombrix::gameplay::integration;
    sceneContainer.bindFactory<integration::Match3LevelInitializerMiddleMan>(
        [](platform::DiContainer& owner) {
            auto bridge = std::make_shared<integration::Match3LevelInitializerMiddleMan>();
            bridge->Constructor(
                owner.resolve<DataCarrier<ScriptableLevel>>(ombrix::signals::DataCarrierIds::ScriptableLevelId),
                owner.resolve<integration::Match3LevelInitializer>());
            return bridge;
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

// After the board's services: the play-on drops its boosters through the board's spawner. The
// level's end and costs bind their rows there (the win's rewards and coins, the prices, the
// play-on records and the pre-level power-ups).
void GameSceneInstaller::LevelEndInstallers(platform::DiContainer& sceneContainer) {
    resources_.emplace(platform::ContentResources::loaderFor(store_));
    ombrix::playon::LevelSessionServices session{scene.get(),  &loop_, AppBus(), &root_.Project(), gameState,     input,
                                                 gameplayData, refund, popups,   popupCatalog,     playOnSignals_};
    levelEnd = std::make_unique<ombrix::playon::LevelEndServices>(session, sceneContainer);
    // A win that pays a level-reach chest opens it on the chest screen before the map.
    ombrix::features::challenges::AddLevelReachChestScreen(*popupCatalog, popups, root_.Project(), sceneContainer);
    // A win of a running bank shows the piggy swallowing its coins before the win screen.
    namespace live = ombrix::features::liveevents;
    if (auto* layer = popups ? popups->PopupParent() : nullptr)
        live::AddPiggyBankGameWinScreen(*popupCatalog, layer->gameObject(), popups,
                                        root_.Project().tryResolve<ombrix::audio::AudioController>(),
                                        root_.Project().tryResolve<live::PiggyBankController>(),
                                        root_.Project().tryResolve<live::PiggyBankDataModel>());
    // The win streak's cat and number on the win screen, and its cat on the retry popups, while
    // the streak shows.
    const auto winStreak = root_.Project().tryResolve<ombrix::features::liveevents::WinStreakSystemController>();
    ombrix::features::liveevents::AddWinStreakGameWinBadge(*popupCatalog, winStreak);
    ombrix::features::liveevents::AddWinStreakRetryBadges(*popupCatalog, winStreak);
    // The seven-level challenge's scene services, the main and win screens its level steps open,
    // and the scene's clock of its time transitions.
    if (auto* layer = popups ? popups->PopupParent() : nullptr) {
        ombrix::features::challenges::C7L1DGameInstaller(&layer->gameObject()).InstallBindings(sceneContainer);
        if (const auto services =
                ombrix::features::challenges::C7L1DServicesOf(root_.Project(), popups, &sceneContainer))
            ombrix::features::challenges::AddC7L1DScreens(*popupCatalog, layer->gameObject(), *services);
    }
    WinCoinOfferInstaller(sceneContainer);
}

// The win screen's plain rewarded offer: the run's placement pays into this scene's win bundle by
// the multiplier bar's state, and each win screen gets its button as it opens.
void GameSceneInstaller::WinCoinOfferInstaller(platform::DiContainer& sceneContainer) {
    namespace ads = ombrix::store::ads;
    const auto adsController = sceneContainer.tryResolve<ombrix::gameplay::loop::AdsController>();
    const auto placement = root_.Project().tryResolve<ads::RewardedAdGameWinCoin>();
    if (!adsController || !placement) return;
    placement->SetGameWinRewards(
        sceneContainer.resolve<ombrix::data::ConsumableData>(ombrix::signals::DataCarrierIds::GameWinRewardsId));
    scene->createGameObject("WinCoinOffer")
        .addComponent<ads::WinCoinOfferWiring>()
        .Construct(popups, adsController, placement, AppBus());
}

// The scene's bridges to the loader: the load-scene signal reaches the controller, which stops
// the level and names the scene ("Map" when the signal names none); the loader loads it.
void GameSceneInstaller::BridgeSceneLoads() {
    loadScene_ = root_.Bus().Subscribe<ombrix::signals::OmbSignalLoadScene>(
        [this](const ombrix::signals::OmbSignalLoadScene& signal) { controller.ReturnToScene(signal.sceneName); });
}

// The scene's exit bridge takes the controller's ask to leave to the loader, with the loading
// screen's steps and the lives' copy around the load; the scene's container disposes it.
void GameSceneInstaller::BindSceneExit(platform::DiContainer& sceneContainer) {
    namespace levels = ombrix::systems::levels;
    sceneContainer.bindFactory<levels::GameSceneAndSceneLoaderMiddleMan>(
        [this](platform::DiContainer& owner) {
            auto synchronizer = owner.tryResolve<ombrix::data::PlayerDataSynchronizer>();
            if (!synchronizer) synchronizer = std::make_shared<ombrix::data::PlayerDataSynchronizer>();
            return std::make_shared<levels::GameSceneAndSceneLoaderMiddleMan>(
                owner.tryResolve<platform::SignalBus>(), owner.tryResolve<ombrix::data::PlayerData>(),
                owner.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId), synchronizer,
                owner.tryResolve<ombrix::systems::SceneLoader>(),
                owner.tryResolve<levels::LoadingScreenController>().get(), controller);
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

// Everything the visit made lets go of the scene's container before the container goes: the
// boards' spaces and routines first, the scene's objects and the view of its builder last.
void GameSceneInstaller::ReleaseGameScene() {
    if (!instantiator) return;
    levelStartStep_.disconnect();
    boosterBar.reset();
    winActions.reset();
    space.reset();
    topBar.reset();
    winCoins.reset();
    levelEnd.reset();
    settingsScreens.reset();
    supportScreens.reset();
    haptics = {};
    loadScene_.unsubscribe();
    rightClicker_.unsubscribe();
    inputStep_.disconnect();
    levelLoaded_.disconnect();
    // The stack ends with the scene whose objects it shows: the game state lets go of it first.
    if (gameState) gameState->Construct(nullptr, nullptr);
    if (popups) popups->ForgetStack();
    popups.reset();
    // The level's loop ends with its scene: a holder of the manager beyond the scene (the headless
    // player) would otherwise go on running its ticks over the boards killed below.
    if (gameLoop) gameLoop->EndLevel();
    // The application's carrier would keep the level's boards, and what they hold of this
    // visit, past it; and every board holds the scene's container, so each is killed here too,
    // whichever road left the scene (to the map, or to the level again through LevelCommon).
    if (const auto fields = instantiator->tryResolve<DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>>()) {
        const auto data = fields->Data;
        fields->Data = nullptr;
        if (data)
            for (const auto& field : data->AllFields)
                if (field) ReleaseBoard(*field);
    }
    gameState.reset();
    input.reset();
    interactions.reset();
    gameplayData.reset();
    refund.reset();
    levelExit.reset();
    levelInitializer.reset();
    gameLoop.reset();
    boosterDecrement.reset();
    tutorials = nullptr;
    camera = nullptr;
    cameraRig = nullptr;
    Space::ResetAll();
    GlobalCoroutine::GetCore().Clear();
    if (PuzzleSpace::_controller == &controller) PuzzleSpace::_controller = nullptr;
    controller.Construct(nullptr, nullptr, nullptr, nullptr);
    controller.camera = nullptr;
    controller.fieldRect = nullptr;
    effects.reset();
    creator_.reset();
    resources_.reset();
    scene.reset();
    // The popups' templates hold the stack their buttons act on; the stack holds the catalogue.
    if (popupCatalog) popupCatalog->Clear();
    popupCatalog.reset();
    instantiator.reset();
    sceneContainer_ = nullptr;
    ++gameScenesDisposed;
    platform::Log::info(GameSceneDisposedLine);
}

void ReleaseBoard(m3::Field& field) {
    field.Kill();
    if (field.fieldContext) field.fieldContext->Destroy();
}

}  // namespace velmora::app