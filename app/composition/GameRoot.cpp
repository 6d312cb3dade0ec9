#include "app/composition/GameRoot.h"

#include <limits>

#include "analytics/AnalyticsInstallers.h"
#include "analytics/AppOpenAndAdIDHandlerInstaller.h"
#include "app/composition/BundleSystemInstaller.h"
#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameSceneInstaller.h"
#include "app/composition/LevelProgressionInstaller.h"
#include "app/composition/LevelUnlockerInstaller.h"
#include "app/composition/LocalNotificationsInstaller.h"
#include "app/composition/ObjectPoolsInstallers.h"
#include "app/composition/OnlineComposition.h"
#include "app/composition/SaveMigrationsInstaller.h"
#include "app/leaving/LevelCommonScene.h"
#include "app/map/MapLevelEntry.h"
#include "app/map/MapScene.h"
#include "app/middlemen/MiddleMenInstaller.h"
#include "core/random/QRandom.h"
#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/rateus/RateUsInitializerInstaller.h"
#include "decoration/screens/MapSettingsScreens.h"
#include "devtools/debug_panel/DebugPanelTemplate.h"
#include "devtools/debug_panel/DebugPanelUI.h"
#include "devtools/debug_panel/DebugPanelUnityLogHandler.h"
#include "devtools/pool_monitor/ObjectPoolingDebugger.h"
#include "devtools/test_panel/TestPanelInstaller.h"
#include "economy/lives/LifeSystemInstaller.h"
#include "features/challenges/challenge/C7L1DInstallers.h"
#include "features/challenges/crown/CrownManagerInstaller.h"
#include "features/challenges/hard_levels/HardLevelsInstaller.h"
#include "features/challenges/level_reach/LevelReachSystemInstaller.h"
#include "features/live_events/LiveEventInstaller.h"
#include "features/live_events/battle_pass/BattlePassInstallers.h"
#include "features/live_events/daily_event/DailyEventInstallers.h"
#include "features/live_events/daily_reward/DailyRewardInstaller.h"
#include "features/live_events/daily_reward/DailyRewardSteps.h"
#include "features/live_events/endless_treasure/EndlessTreasureInstallers.h"
#include "features/live_events/level_results/LevelResultsInstaller.h"
#include "features/live_events/piggy_bank/PiggyBankInstallers.h"
#include "features/live_events/win_streak/WinStreakInstaller.h"
#include "features/tournaments/one_day/TE1DInstaller.h"
#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/GameAudioAsset.h"
#include "foundation/boot/InitializationChecker.h"
#include "foundation/composition/ProjectInstallers.h"
#include "foundation/composition/SdkInstallers.h"
#include "foundation/composition/ServiceInstallers.h"
#include "foundation/config/FirebaseRemote.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/sdk/UnityAdQualityHandler.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "gameplay/loop/GameplayDataCarriersInstaller.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/ContentDownloadInstaller.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "level_entry/bundles/DownloadProgressViews.h"
#include "level_entry/loading/ContentLevelRecordSource.h"
#include "level_entry/loading/LevelEntryInstaller.h"
#include "level_entry/screens/NewLevelsCountdown.h"
#include "map/sequence/MapSessionSteps.h"
#include "map/tutorials/MapTutorialPopup.h"
#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "map/tutorials/steps/AllTutorialStepKinds.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "offers/banners/BannerSystemInstaller.h"
#include "offers/composition/TierSystemProjectInstaller.h"
#include "offers/cross_promo/CrossPromoViews.h"
#include "offers/system/OfferSystemInstaller.h"
#include "offers/welcome_pack/WelcomePackInstaller.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Settings.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/files/DataFolder.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphic.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "store/ads/AdsInstaller.h"
#include "store/campaigns/CampaignsInstallers.h"
#include "store/purchase/IAPControllerInstaller.h"
#include "store/shop_rewards/ShopRewardsInstaller.h"
#include "ui/groups/UIAndWorldCameraPosExchangerInstaller.h"

namespace velmora::app {

namespace {

namespace installers = ombrix::installers;
namespace m3 = ombrix::gameplay::match3;

// The gameplay templates read from the run's assets, and the level records the level loader
// reads from them, checked against those templates.
class GameplayTemplatesInstaller final : public platform::Installer {
public:
    GameplayTemplatesInstaller(std::shared_ptr<platform::ContentStore> assets,
                               std::shared_ptr<m3::GameplayPrefabsContainer> templates, platform::FrameTasks& tasks)
        : assets_(std::move(assets)), templates_(std::move(templates)), tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& project) override {
        if (templates_) project.bindInstance<m3::GameplayPrefabsContainer>(templates_);
        project.bindInstance<ombrix::systems::levels::ILevelRecordSource>(
            std::make_shared<ombrix::systems::levels::ContentLevelRecordSource>(assets_, templates_, tasks_));
    }

private:
    std::shared_ptr<platform::ContentStore> assets_;
    std::shared_ptr<m3::GameplayPrefabsContainer> templates_;
    platform::FrameTasks& tasks_;
};

// What the run plays from, beside the sound and the device SDKs.
struct PlayedContent {
    std::shared_ptr<platform::ContentStore> assets;
    std::shared_ptr<m3::GameplayPrefabsContainer> templates;
    // The run's seed, which also seeds the challenge's draws.
    std::optional<int64_t> seed;
};

// The application context's installers in the order they run: the bus before anything that
// subscribes, the loader before the scenes.
installers::OmbProjectContext::Installers ProjectInstallers(platform::FrameLoop& loop, platform::SceneManager& scenes,
                                                            platform::FrameTasks& tasks, platform::Scene& persistent,
                                                            GameRoot::Sound& sound, const GameRoot::Sdks& sdks,
                                                            const PlayedContent& content) {
    installers::OmbProjectContext::Installers list;
    list.push_back(std::make_unique<installers::SignalBusMonoInstaller>());
    list.push_back(std::make_unique<installers::SceneLoaderInstaller>(scenes, tasks));
    list.push_back(std::make_unique<installers::DataCarriersInstaller>());
    list.push_back(std::make_unique<DataModelsInstaller>());
    list.push_back(std::make_unique<ombrix::economy::lives::LifeSystemInstaller>());
    list.push_back(std::make_unique<installers::GameplayDataCarriersInstaller>());
    list.push_back(std::make_unique<ombanalytics::NormalLevelDataHolderInstaller>());
    list.push_back(std::make_unique<installers::AudioManagerInstaller>(sound.gameAudio, *sound.output, sound.volumes));
    list.push_back(std::make_unique<installers::NetworkSystemsInstaller>());
    list.push_back(std::make_unique<SaveMigrationsInstaller>());
    list.push_back(std::make_unique<LocalNotificationsInstaller>(platform::ContentStore::shipped()));
    list.push_back(std::make_unique<installers::DayChangeListenerUtcInstaller>(persistent));
    list.push_back(std::make_unique<installers::GameTimeSpentInstaller>(persistent, scenes, GameRoot::GameSceneName));
    list.push_back(std::make_unique<installers::CoroutineRunnerInstaller>(persistent));
    list.push_back(std::make_unique<installers::UACustomEventsInstaller>(persistent));
    list.push_back(std::make_unique<installers::OnApplicationPauseListenerInstaller>(persistent));
    list.push_back(std::make_unique<installers::QALoggerInstaller>());
    list.push_back(std::make_unique<installers::PlatformSdksInstaller>(installers::PlatformSdks{
        sdks.analytics, sdks.social, sdks.cloud, sdks.adQuality, sdks.analytics, sdks.analytics, sdks.analytics}));
    list.push_back(std::make_unique<installers::AdsControllerInstaller>(
        tasks,
        installers::AdsControllerInstaller::Settings{
            platform::Settings::getOr(ombrix::config::FirebaseRemote::ConfigUrlSetting, "")},
        [&scenes, &persistent] {
            return std::vector<platform::Scene*>{scenes.activeScene(), &persistent};
        }));
    list.push_back(std::make_unique<ombanalytics::AppOpenAndAdIDHandlerInstaller>());
    list.push_back(std::make_unique<ombrix::store::IAPControllerInstaller>(tasks));
    list.push_back(std::make_unique<ombanalytics::UnityAnalyticsInstaller>());
    list.push_back(std::make_unique<installers::UnityExceptionCatcherInstaller>());
    list.push_back(std::make_unique<ombrix::systems::bundles::ContentDownloadInstaller>(
        loop, platform::files::persistentDataPath(), platform::ContentStore::shipped()));
    // After the start-up services and the content downloads: its records, read at once, take the
    // remote configuration those bind (and its HTTP client).
    list.push_back(std::make_unique<LevelUnlockerInstaller>(tasks));
    list.push_back(std::make_unique<LevelProgressionInstaller>(tasks));
    list.push_back(std::make_unique<ombrix::decoration::RateUsInitializerInstaller>());
    // The endless treasure's live-event list is the only schedule so far, and its popups are built
    // in code, not downloaded: the downloader serves no provider.
    list.push_back(
        std::make_unique<ombrix::features::liveevents::LiveEventInstaller>(tasks, std::vector<std::string>{}));
    // The daily event: its schedule and the player's state, its rules, and its notification.
    list.push_back(std::make_unique<ombrix::features::liveevents::DailyEventEventInstaller>());
    list.push_back(std::make_unique<ombrix::features::liveevents::DailyEventManagerInstaller>());
    list.push_back(std::make_unique<DailyEventNotificationInstaller>(platform::ContentStore::shipped()));
    // The tutorial schedule, the containers and the daily reward tutorial's name serve both scenes
    // and the features, so they live for the whole run.
    namespace tutorials = ombrix::map::tutorials;
    list.push_back(std::make_unique<tutorials::TutorialsContainerRemoteInitializerInstaller>(tasks));
    list.push_back(std::make_unique<tutorials::TutorialsContainerLoaderInstaller>(
        platform::ContentStore::shipped(), tutorials::AllTutorialStepKinds(), tasks,
        &ombrix::systems::bundles::CustomUrlEvaluator::IsRemotePathAvailable));
    list.push_back(std::make_unique<tutorials::DailyRewardTutorialNameInstaller>(GameRoot::DailyRewardTutorialAsset));
    // The daily login reward: its day and streak are evaluated once per start, after the tutorial
    // schedule that gates it; its reminder rides on the notification centre.
    list.push_back(std::make_unique<ombrix::features::liveevents::dailyreward::DailyRewardInstaller>());
    list.push_back(std::make_unique<ombrix::features::liveevents::dailyreward::LocalNotificationDailyRewardInstaller>(
        platform::ContentStore::shipped()));
    // The level features the map and every level share: before level entry, which asks them.
    list.push_back(
        std::make_unique<ombrix::features::challenges::HardLevelsInstaller>(platform::ContentStore::shipped()));
    list.push_back(
        std::make_unique<ombrix::features::challenges::CrownManagerInstaller>(platform::ContentStore::shipped()));
    list.push_back(std::make_unique<ombrix::features::liveevents::LevelResultsInstaller>());
    list.push_back(std::make_unique<ombrix::features::challenges::LevelReachSystemInstaller>());
    // The offer system, after the store whose purchases it hears and the tutorial schedule of its
    // level gate; the player's tier before it, which its controllers and analytics take.
    list.push_back(std::make_unique<ombrix::offers::TierSystemProjectInstaller>());
    list.push_back(std::make_unique<ombrix::offers::OfferSystemProjectInstaller>());
    // The welcome pack answers the store screen's question in place of the store's stand-in.
    list.push_back(std::make_unique<ombrix::offers::WelcomePackProjectInstaller>());
    // The banners' catalogue and state, which the play-on bar and the user-property bridge read.
    list.push_back(std::make_unique<ombrix::offers::BannerSystemProjectInstaller>());
    list.push_back(std::make_unique<ombrix::offers::crosspromo::CrossPromoInstaller>());
    list.push_back(std::make_unique<ombrix::systems::levels::LevelEntryInstaller>(persistent, tasks));
    list.push_back(std::make_unique<ombrix::store::ads::AdsInstaller>(tasks, sdks.ads));
    list.push_back(std::make_unique<ombrix::store::ads::RewardedAdsInstaller>());
    // The campaigns of the day and the theme sale, over the ads and the store above.
    list.push_back(std::make_unique<ombrix::store::campaigns::RewardedCampaignSystemInstaller>());
    list.push_back(std::make_unique<ombrix::store::campaigns::CampaignThemeInstaller>());
    // Remove-ads follows every purchase and the count of shown interstitials; its campaign's
    // stages are kept beside it.
    list.push_back(std::make_unique<ombrix::store::campaigns::RemoveAdsInitializerInstaller>());
    list.push_back(std::make_unique<ombrix::store::campaigns::RemoveAdsCampaignInstaller>());
    // The store's daily track of rewards, reloaded for the player's segment by the deep-link bridge.
    list.push_back(std::make_unique<ombrix::store::shoprewards::ShopRewardsInstaller>());
    // The templates before the pools, whose bodies are made from them; the pools hear scene loads
    // through the loader.
    list.push_back(std::make_unique<GameplayTemplatesInstaller>(content.assets, content.templates, tasks));
    list.push_back(std::make_unique<ObjectPoolsInstallerProject>(persistent, content.templates));
    // The one-day tournament's record, model and streak, before the game server's controllers
    // that read them.
    list.push_back(std::make_unique<ombrix::features::tournaments::endless1d::TE1DInstaller>());
    list.push_back(std::make_unique<OnlineInstaller>(tasks));
    // The battle pass: its record, rules and ports, once the store, the clock and the tutorials are.
    list.push_back(std::make_unique<ombrix::features::liveevents::BattlePassControllerInstaller>(
        ombrix::features::liveevents::BattlePassControllerInstaller::ShippedConfig()));
    // The piggy bank: its designer data, then its record, rules and the coins-won holder, beside
    // the battle pass.
    list.push_back(std::make_unique<ombrix::features::liveevents::PiggyBankConfigInstaller>(
        ombrix::features::liveevents::PiggyBankConfigInstaller::ShippedConfig()));
    list.push_back(std::make_unique<ombrix::features::liveevents::PiggyBankControllerInstaller>());
    // The win streak: its record, schedule and rules, once the level results, the clock and the
    // tutorial schedule are.
    list.push_back(std::make_unique<ombrix::features::liveevents::WinStreakInstaller>());
    // The endless treasure: its live-event list, schedule and chain, and its rules, once the store,
    // the clock and the tutorial schedule are.
    list.push_back(std::make_unique<ombrix::features::liveevents::EndlessTreasureLiveEventInstaller>());
    list.push_back(std::make_unique<ombrix::features::liveevents::EndlessTreasureInstaller>());
    list.push_back(std::make_unique<ombrix::features::liveevents::EndlessTreasureSystemControllerInstaller>());
    // The seven-level challenge: its record, run, rules and analytics; its construction brings a
    // stored run up to date with the clock.
    list.push_back(std::make_unique<ombrix::features::challenges::C7L1DProjectInstaller>(content.seed));
    // Last: a middle man is bound only once every feature it joins is.
    list.push_back(std::make_unique<MiddleMenInstaller>(&loop.time(), *sound.output));
    return list;
}

}  // namespace

GameRoot::GameRoot(platform::FrameLoop& loop, Play play)
    : GameRoot(loop, std::make_shared<platform::net::DeviceReachability>(), std::move(play)) {}

GameRoot::GameRoot(platform::FrameLoop& loop, std::shared_ptr<const platform::net::IReachability> reachability,
                   Play play)
    : loop_(loop), tasks_(loop), scenes_(loop), routines_(loop) {
    // The process-wide routines and tweens join the run's loop now, in this order, before any
    // installer or scene does. Each would otherwise join at its first use: a tween first started
    // in the middle of a frame waits for the next, and the board's routines step before or after
    // a scene's scripts by which scene used them first, so what the map happened to build would
    // shift the timing, and the seeded play, of every level after it.
    platform::RoutineScheduler::Main();
    m3::GlobalCoroutine::Instance();
    platform::TweenManager::main();
    if (play.seed) {
        // Every board generator is a child of the shared one: a seed on which it would stand
        // still would give every chip of every board the same colour.
        brintel::utilities::QRandom::SeedMain(brintel::utilities::QRandom::MovingSeed(*play.seed));
        // The engine's own stream (a random child of a block, a power-up's random pick) follows
        // the run's seed too: left to the device's seed, one seed would play a different game
        // each time.
        platform::Random::InitState(static_cast<uint32_t>(*play.seed));
    }
    // The records the application's installers load at its start are read from the shipped
    // resources, unless the caller has given its own.
    if (!platform::ProcessRecord<platform::ResourcesInfo>::value().loader)
        shippedResources_.emplace(platform::ContentResources::loaderFor(platform::ContentStore::shipped()));
    persistent_.attach(loop);
    // The account's notices for the map (signed in, signed out, deleted) outlive the scene
    // reloads of one game, never the game: a game made after another in the same process starts
    // with none pending.
    ombrix::map::sequence::LoginLogoutSequenceControllerNew::ClearNotices();
    // The counters the preferences keep must agree with the player's files after a kill, which
    // are written as they change: the preferences are written at the end of a frame that changed
    // them (a run whose preferences are bound to no file writes nothing).
    prefsSaver_ = loop.insertStep(
        platform::LoopPhase::LateUpdate, [] { platform::PlayerPrefs::SaveIfChanged(); },
        std::numeric_limits<int>::max());
    // The sound banks the game ships, played by the process's audio output when there is one.
    if (const auto shipped = platform::ContentStore::shipped())
        sound_.gameAudio = ombrix::audio::GameAudioAsset::Read(*shipped).audio;
    if (auto* output = ombrix::audio::AudioOutput::current()) sound_.output = output;
    // What earlier versions saved is moved into place before anything reads the player's files.
    ConvertOldSaveFiles(platform::files::persistentDataPath());
    sdks_.social = std::make_shared<platform::services::ScriptedSocialSdk>(true, &loop.queue());
    BuildNetworkSystems(loop, reachability, play.keepDeviceClock);
    // The boards' templates, read once from the assets the run plays.
    assets_ = std::make_shared<platform::ContentStore>(std::vector{play.assets});
    templatesLoader_ = std::make_unique<m3::GameplayPrefabsContainerLoader>(assets_);
    templates_ = templatesLoader_->Load();
    project_ = std::make_unique<installers::OmbProjectContext>(
        loop, ProjectInstallers(loop, scenes_, tasks_, persistent_, sound_, sdks_,
                                PlayedContent{assets_, templates_, play.seed}));
    gameScene_ = std::make_unique<GameSceneInstaller>(*this, loop, assets_, templates_);
    contexts_ = std::make_unique<ombrix::systems::SceneContexts>(scenes_, project_->Container(), project_->Bus(), loop);
    // The scene listeners (the settings, the support form) learn which scene is active, and the
    // sound starts the music of the scene that has loaded.
    ombrix::utility::SceneListener::SubscribeToSceneManager();
    // The name first, so that whoever hears the change reads the new scene as the active one.
    activeSceneName_ = scenes_.activeSceneChanged.connect(
        [](const std::string& name) { ombrix::utility::SceneManagerEvents::SetActiveSceneName(name); });
    sceneNames_ = scenes_.activeSceneChanged.connect([previous = std::string()](const std::string& name) mutable {
        ombrix::utility::SceneManagerEvents::ActiveSceneChanged().raise(previous, name);
        ombrix::utility::SceneManagerEvents::SceneLoaded().raise(name);
        previous = name;
    });
    // The boot scene is built by its scene's installer, after the bundle installer has bound the
    // downloaders the start-up checker waits for.
    scenes_.registerScene(BootSceneName);
    SetSceneInstaller(BootSceneName, [this](platform::DiContainer&, platform::SignalBus&) {
        if (auto* scene = scenes_.activeScene()) BuildBootScene(*scene);
    });
    // The match-3 scene and its light form are built by the game scene's installer.
    scenes_.registerScene(GameSceneName);
    SetSceneInstaller(GameSceneName, [this](platform::DiContainer& sceneContainer, platform::SignalBus&) {
        gameScene_->InstallBindings(sceneContainer);
        if (auto* scene = scenes_.activeScene()) {
            ombrix::devtools::InstallTestPanel(*scene, sceneContainer);
            ombrix::devtools::InstallObjectPoolingDebugger(*scene, sceneContainer);
        }
    });
    scenes_.registerScene(GameLiteSceneName);
    SetSceneInstaller(GameLiteSceneName, [this](platform::DiContainer& sceneContainer, platform::SignalBus&) {
        gameScene_->InstallBindings(sceneContainer);
        if (auto* scene = scenes_.activeScene()) {
            ombrix::devtools::InstallTestPanel(*scene, sceneContainer);
            ombrix::devtools::InstallObjectPoolingDebugger(*scene, sceneContainer);
        }
    });
    // The map is built by its scene's installer, into the scene that has just become active.
    scenes_.registerScene(MapSceneName);
    SetSceneInstaller(MapSceneName, [this](platform::DiContainer& sceneContainer, platform::SignalBus&) {
        if (auto* scene = scenes_.activeScene()) BuildMapScene(*scene, sceneContainer);
    });
    // A retry plays the level again from there.
    scenes_.registerScene(LevelCommonScene::SceneName);
    SetSceneInstaller(LevelCommonScene::SceneName, [this](platform::DiContainer& sceneContainer, platform::SignalBus&) {
        if (auto* scene = scenes_.activeScene()) LevelCommonScene::Build(*scene, Project(), tasks_, sceneContainer);
    });
    // A development build collects the log and shows the debug panel from the first scene on, over
    // every scene.
    firstSceneLoaded_ = scenes_.activeSceneChanged.connect([this](const std::string&) {
        if (firstSceneSeen_) return;
        firstSceneSeen_ = true;
        if (!m3::DebugPanelUnityLogHandler::Initialize()) return;
        debugPanelTemplate_ = m3::MakeDebugPanelTemplate();
        m3::DebugPanelUI::CreateViewUI(persistent_, debugPanelTemplate_.get());
    });
}

GameRoot::~GameRoot() {
    // The process-wide tweens this game started move its objects and play through its services:
    // they end with it, while all of those still stand, and a next game in this process starts
    // with none.
    platform::TweenManager::main().killAll();
    prefsSaver_.disconnect();
    sceneNames_.disconnect();
    ombrix::utility::SceneListener::Reset();
    ombrix::utility::SceneManagerEvents::Reset();
    // The game scene's visit lets go first: its container, ending with the contexts, then finds
    // nothing left to release.
    if (gameScene_) gameScene_->ReleaseGameScene();
    contexts_.reset();
    gameScene_.reset();
    project_.reset();
    networkTime_.reset();
    brintel::utilities::QRandom::ResetMain();
    // The colours the difficulty retuned last are the run's: a next game in this process starts
    // with the plain ones, as a new process does.
    m3::DefaultChipGenerator::ChipColorStrategy = nullptr;
}

// Made before the application's container, whose network installer finds and binds them. The
// listener lives on the run's own scene; the clock checks the device clock against the server and
// listens to the listener. Both exist whatever the settings hold, so the lives, the difficulty and
// the connection checks always have their clock and their listener: without probe endpoints the
// listener reports no internet, and without a time server the clock reads the device time.
void GameRoot::BuildNetworkSystems(platform::FrameLoop& loop,
                                   const std::shared_ptr<const platform::net::IReachability>& reachability,
                                   bool keepDeviceClock) {
    namespace connectivity = ombrix::utilities::connectivity;
    const std::vector<std::string> probeUrls = connectivity::InternetConnectionListener::DefaultUrls();
    connectivity::InternetConnectionListener prototype(reachability,
                                                       std::make_shared<platform::net::HttpClient>(loop.queue()));
    prototype.urls = probeUrls;
    persistent_.createGameObject("InternetConnectionListener")
        .addComponent<connectivity::InternetConnectionListener>(prototype);
    if (probeUrls.empty())
        platform::Log::info(std::string("InternetConnectionListener | no probe endpoint is set (") + ProbeUrlsSetting +
                            "): the game plays offline");
    // A run started at a chosen time keeps to it: a time server's answer would move the clock.
    std::string ntpServer = keepDeviceClock ? std::string() : platform::Settings::getOr(NtpServerSetting, "");
    const bool noTimeServer = ntpServer.find_first_not_of(" \t") == std::string::npos;
    ntpClient_ = std::make_unique<ombrix::utilities::common::NtpClient>(loop, routines_);
    ntpClient_->NtpServer = noTimeServer ? std::string() : std::move(ntpServer);
    networkTime_ = std::make_unique<ombrix::utilities::common::NetworkTimeManager>(*ntpClient_);
    networkTime_->Start();
    if (noTimeServer) {
        if (keepDeviceClock)
            platform::Log::info("NetworkTimeManager | the run keeps to its own clock: no time server is asked");
        else
            platform::Log::info(std::string("NetworkTimeManager | no time server is set (") + NtpServerSetting +
                                "): the game clock reads the device time");
        return;
    }
    networkTime_->RefreshNetworkTimeAsync();
}

ombrix::systems::SceneContexts::Installer GameRoot::WithBundleSystem(
    ombrix::systems::SceneContexts::Installer installer) {
    return [this, installer = std::move(installer)](platform::DiContainer& sceneContainer, platform::SignalBus& bus) {
        BundleSystemInstaller(tasks_, Project().tryResolve<ombrix::decoration::ConceptReferenceHolder>())
            .InstallBindings(sceneContainer);
        if (installer) installer(sceneContainer, bus);
    };
}

std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> GameRoot::LevelCarrier() {
    return Project().resolve<m3::DataCarrier<m3::ScriptableLevel>>(ombrix::signals::DataCarrierIds::ScriptableLevelId);
}

void GameRoot::StartBoot() { scenes_.loadSceneAsync(BootSceneName); }

void GameRoot::ApplicationPause(bool paused) {
    platform::Log::info(paused ? "Application paused" : "Application resumed");
    persistent_.applicationPause(paused);
    if (platform::Scene* active = scenes_.activeScene()) active->applicationPause(paused);
}

// The boot scene binds no start-up service of its own: the checker waits for the application's.
void GameRoot::BuildBootScene(platform::Scene& scene) {
    auto& checker = scene.createGameObject("InitializationChecker")
                        .addComponent<ombrix::utilities::common::InitializationChecker>(tasks_, scenes_, MapSceneName);
    checker.Construct(project_->Container());
    // The ad-quality SDK starts with the boot scene, and the decoration's references are kept
    // from there for every later scene.
    scene.createGameObject("UnityAdQualityHandler")
        .addComponent<ombrix::services::UnityAdQualityHandler>(
            ombrix::services::UnityAdQualityHandler(sdks_.adQuality));
    scene.createGameObject("MockConceptReferenceHolder").addComponent<ombrix::services::MockConceptReferenceHolder>();
    BuildBundleProgressBar(scene);
}

// The start-up bar along the bottom of the screen, at the content download's progress.
void GameRoot::BuildBundleProgressBar(platform::Scene& scene) {
    constexpr platform::Color trackColor{0.18f, 0.2f, 0.27f, 1.0f};
    constexpr platform::Color fillColor{0.36f, 0.78f, 0.46f, 1.0f};
    auto& canvas = scene.createGameObject("BootCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>();
    // The game's emblem and name over the middle of the screen while it starts.
    auto& logo = scene.createGameObject(BootLogoName, &canvas);
    auto& logoRect = logo.addComponent<platform::RectTransform>();
    logoRect.anchorMin = logoRect.anchorMax = {0.5f, 0.62f};
    logoRect.sizeDelta = {180.0f, 180.0f};
    logo.addComponent<platform::Image>().sprite.name = BootLogoSprite;
    auto& title = scene.createGameObject(BootTitleName, &canvas);
    auto& titleRect = title.addComponent<platform::RectTransform>();
    titleRect.anchorMin = {0.05f, 0.4f};
    titleRect.anchorMax = {0.95f, 0.5f};
    titleRect.sizeDelta = {0.0f, 0.0f};
    auto& name = title.addComponent<platform::UIText>();
    name.text = "Velmora";
    name.fontSize = 64.0f;
    name.enableAutoSizing = true;
    name.fontSizeMax = 64.0f;
    name.fontSizeMin = 24.0f;
    name.setColor({0.98f, 0.86f, 0.45f, 1.0f});
    name.raycastTarget = false;
    auto& bar = scene.createGameObject(BundleProgressBarName, &canvas);
    auto& barRect = bar.addComponent<platform::RectTransform>();
    barRect.anchorMin = {0.1f, 0.08f};
    barRect.anchorMax = {0.9f, 0.11f};
    barRect.sizeDelta = {0.0f, 0.0f};
    // Hidden until the controller starts, as the scene would have it.
    auto& track = scene.createGameObject("Slider", &bar);
    track.setActive(false);
    auto& trackRect = track.addComponent<platform::RectTransform>();
    trackRect.anchorMin = {0.0f, 0.0f};
    trackRect.anchorMax = {1.0f, 1.0f};
    trackRect.sizeDelta = {0.0f, 0.0f};
    track.addComponent<platform::Image>().setColor(trackColor);
    auto& filled = scene.createGameObject("Fill", &track);
    auto& fillRect = filled.addComponent<platform::RectTransform>();
    filled.addComponent<platform::Image>().setColor(fillColor);
    auto& slider = track.addComponent<platform::Slider>();
    slider.fillRect = &fillRect;
    slider.setValue(0.0f);
    auto& controller = bar.addComponent<ombrix::systems::bundles::BundleProgressBarController>();
    controller._slider = &slider;
    controller.updatePeriod = BundleProgressBarPeriod;
    controller.Construct(Project().tryResolve<ombrix::systems::bundles::BundleDownloaderCollection>());
}

// The map scene's installers in the order they bind, each reading what the ones before bound.
void GameRoot::BuildMapScene(platform::Scene& scene, platform::DiContainer& sceneContainer) {
    // The map's world camera, which its conversions to and from the canvas go through.
    ombrix::ui::UIAndWorldCameraPosExchangerInstaller(
        sceneContainer, scene.createGameObject("Main Camera").addComponent<platform::Camera>(), nullptr);
    MapLevelEntry::PopupManagerInstaller(scene, Project(), tasks_, sceneContainer);
    MapLevelEntry::LevelPlayOpenerInstaller(Project(), tasks_, sceneContainer);
    MapLevelEntry::LevelPlayButtonInstaller(scene, Project(), sceneContainer);
    MapLevelEntry::LoadingToGameManagerInstaller(Project(), sceneContainer);
    MapScene::Build(scene, Project(), tasks_, sceneContainer);
    ombanalytics::MapSceneAnalyticsEventHandlerInstaller().InstallBindings(sceneContainer);
    ombanalytics::MapSceneMenuPlayPowerUpUsageEventSenderInstaller().InstallBindings(sceneContainer);
    OnlineComposition::BuildAccountArea(scene, Project(), &sceneContainer);
    ombrix::decoration::InstallMapSettings(scene, Project(), sceneContainer);
    ombrix::systems::levels::AddNewLevelsCountdown(scene, Project(), sceneContainer);
    ombrix::map::tutorials::AddMapTutorialPopup(sceneContainer);
    ombrix::devtools::InstallTestPanel(scene, sceneContainer, scene.find(MapScene::TopBarName));
}

}  // namespace velmora::app
