#pragma once
// The game's composition root: the application-wide context with the project's installers, a
// container and a bus per scene under it, and the scenes of a run. The run starts in the boot
// scene "Main", whose start-up checker waits for every start-up service and the minimum delay
// and then loads the map scene "Map", from which the player enters the match-3 scene "Game"; a
// level ends by loading "Map" again. Each scene is built by its own installers into its own
// container: the map's are listed in BuildMapScene.
// The application's container is its installer list and nothing else: the services of the run,
// the ads, the gameplay templates and the level records read from the assets, the object pools,
// the online back end and the middle men. The match-3 scene "Game" (and "GameLite") is built by
// the game scene's installer, registered here with the other scenes'.
// Everything runs on the loop it is given, so the boot's frames are the game's first frames.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "devtools/players/IGameRun.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/composition/OmbProjectContext.h"
#include "foundation/composition/SdkInstallers.h"
#include "foundation/composition/ServiceInstallers.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/scenes/SceneContexts.h"
#include "foundation/scenes/SceneNames.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/base/Event.h"
#include "platform/base/Settings.h"
#include "platform/net/Reachability.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdQualitySdk.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/CloudServices.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/SocialSdk.h"
#include "platform/task/FrameTasks.h"

namespace platform {
class FrameLoop;
}  // namespace platform

namespace ombrix::gameplay::match3 {
class GameplayPrefabsContainer;
class GameplayPrefabsContainerLoader;
class ScriptableLevel;
}  // namespace ombrix::gameplay::match3

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::utilities::common {
class NetworkTimeManager;
class NtpClient;
}  // namespace ombrix::utilities::common

namespace velmora::app {

class GameSceneInstaller;

// What a run plays: the assets that hold the gameplay templates and the level records, and the
// seed of the shared random generators (without one they keep the device's seed).
struct RunPlay {
    std::filesystem::path assets = platform::assetRoot();
    std::optional<int64_t> seed;
    // The run keeps to the device clock: no time server is asked, whatever the settings hold.
    bool keepDeviceClock = false;
};

class GameRoot final : public devtools::IGameRun {
public:
    static constexpr const char* BootSceneName = ombrix::systems::SceneNames::Boot;
    static constexpr const char* GameSceneName = ombrix::systems::SceneNames::Game;
    // The light game scene: the same level scene on the light mode's loop.
    static constexpr const char* GameLiteSceneName = ombrix::systems::SceneNames::GameLite;
    static constexpr const char* MapSceneName = ombrix::systems::SceneNames::Map;

    // The boot scene's bar of the content download, and how often it follows the download.
    static constexpr const char* BundleProgressBarName = "BundleProgressBar";
    // The start-up screen's emblem and title over its bar.
    static constexpr const char* BootLogoName = "BootLogo";
    static constexpr const char* BootLogoSprite = "BootLogo";
    static constexpr const char* BootTitleName = "BootTitle";
    static constexpr float BundleProgressBarPeriod = 0.1f;
    // The daily reward's tutorial asset, whose name is bound as "DailyRewardTutorialName".
    static constexpr const char* DailyRewardTutorialAsset = "Tutorial_DailyReward";

    // The sound of the run: the game's audio data (the shipped banks), the engine that plays
    // (the process's audio output when a backend installed one, else `engine`, which plays
    // nothing), and the player's volumes at their defaults until the settings file is loaded by
    // the game.
    struct Sound {
        std::shared_ptr<const ombrix::audio::GameAudio> gameAudio = std::make_shared<ombrix::audio::GameAudio>();
        platform::audio::RecordingAudioEngine engine;
        platform::audio::AudioEngine* output = &engine;
        ombrix::data::SettingsDataModel settings;
        ombrix::installers::SettingsAudioSettings volumes{settings};
    };

    // The device SDKs of a game without them: recorded substitutes, all available.
    struct Sdks {
        std::shared_ptr<platform::services::RecordedAnalyticsSdk> analytics =
            std::make_shared<platform::services::RecordedAnalyticsSdk>();
        std::shared_ptr<platform::services::ScriptedSocialSdk> social;
        std::shared_ptr<platform::services::ScriptedCloudServices> cloud =
            std::make_shared<platform::services::ScriptedCloudServices>();
        std::shared_ptr<platform::services::RecordedAdQualitySdk> adQuality =
            std::make_shared<platform::services::RecordedAdQualitySdk>();
        // Ready or not by the setting "ads.rewarded".
        std::shared_ptr<platform::LocalRewardedAds> rewardedAds =
            std::make_shared<platform::LocalRewardedAds>(platform::LocalRewardedAds::ModeFromSettings());
        // The mediation SDK over that rewarded half; interstitials by the setting "ads.interstitial".
        std::shared_ptr<platform::services::LocalAdMediation> ads =
            platform::services::LocalAdMediation::FromSettings(rewardedAds);
    };

    // The settings that let the run talk to the network on its own. Each is off when empty,
    // which is what the shipped settings hold, so a test or a headless run sends nothing unless
    // it sets them.
    static constexpr const char* ProbeUrlsSetting = "network.probeUrls";
    static constexpr const char* NtpServerSetting = "network.ntpServer";

    using Play = RunPlay;

    // `reachability` is what the connectivity listener asks about the device's network.
    explicit GameRoot(platform::FrameLoop& loop,
                      std::shared_ptr<const platform::net::IReachability> reachability =
                          std::make_shared<platform::net::DeviceReachability>(),
                      Play play = {});
    GameRoot(platform::FrameLoop& loop, Play play);
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;
    ~GameRoot();

    platform::DiContainer& Project() override { return project_->Container(); }
    platform::SignalBus& Bus() override { return project_->Bus(); }
    platform::SceneManager& Scenes() override { return scenes_; }
    const Sdks& Devices() const { return sdks_; }
    platform::FrameTasks& Tasks() { return tasks_; }
    // The run's audio middleware.
    platform::audio::AudioEngine& AudioEngine() { return *sound_.output; }
    // The objects that outlive the scenes (the transition and the level cover among them).
    platform::Scene& Persistent() { return persistent_; }
    // The carrier through which the level record reaches the match-3 scene.
    std::shared_ptr<ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::match3::ScriptableLevel>> LevelCarrier();
    // The assets the run plays and the gameplay templates read from them (none when the assets
    // hold no readable container).
    const std::shared_ptr<platform::ContentStore>& Assets() const { return assets_; }
    const std::shared_ptr<ombrix::gameplay::match3::GameplayPrefabsContainer>& Templates() const { return templates_; }
    // The match-3 scene's installer and what it holds of the active visit.
    GameSceneInstaller& GameScene() { return *gameScene_; }

    // What a scene's own container binds each time the scene becomes active; the container and
    // what it made go when the scene goes.
    // Every scene runs the bundle installer before its own.
    void SetSceneInstaller(const std::string& sceneName, ombrix::systems::SceneContexts::Installer installer) {
        contexts_->SetInstaller(sceneName, WithBundleSystem(std::move(installer)));
    }
    // The active scene's container; null between scenes.
    platform::DiContainer* SceneContainer() const override { return contexts_->Container(); }

    // Loads the boot scene; the frames of the loop do the rest.
    void StartBoot();
    bool InGameScene() const override {
        return scenes_.activeSceneName() == GameSceneName || scenes_.activeSceneName() == GameLiteSceneName;
    }
    bool InMapScene() const override { return scenes_.activeSceneName() == MapSceneName; }
    // The application goes to the background (true) or comes back (false): every scene's objects
    // hear it, the lasting ones first, as the engine tells them (the game-wide pause signal).
    void ApplicationPause(bool paused) override;

private:
    ombrix::systems::SceneContexts::Installer WithBundleSystem(ombrix::systems::SceneContexts::Installer installer);
    void BuildBootScene(platform::Scene& scene);
    void BuildBundleProgressBar(platform::Scene& scene);
    // The connectivity listener and the network clock, each when its setting names a server.
    void BuildNetworkSystems(platform::FrameLoop& loop,
                             const std::shared_ptr<const platform::net::IReachability>& reachability,
                             bool keepDeviceClock);
    void BuildMapScene(platform::Scene& scene, platform::DiContainer& sceneContainer);

    platform::FrameLoop& loop_;
    platform::FrameTasks tasks_;
    platform::SceneManager scenes_;
    // The objects that live for the whole run, beside the scenes that come and go.
    platform::Scene persistent_{"DontDestroyOnLoad"};
    Sound sound_;
    Sdks sdks_;
    platform::RoutineScheduler routines_;
    std::unique_ptr<ombrix::utilities::common::NtpClient> ntpClient_;
    std::unique_ptr<ombrix::utilities::common::NetworkTimeManager> networkTime_;
    std::optional<platform::ScopedResources> shippedResources_;
    std::shared_ptr<platform::ContentStore> assets_;
    std::unique_ptr<ombrix::gameplay::match3::GameplayPrefabsContainerLoader> templatesLoader_;
    std::shared_ptr<ombrix::gameplay::match3::GameplayPrefabsContainer> templates_;
    std::unique_ptr<ombrix::installers::OmbProjectContext> project_;
    std::unique_ptr<GameSceneInstaller> gameScene_;
    std::unique_ptr<ombrix::systems::SceneContexts> contexts_;
    // Tells the game's scene listeners which scene is active.
    platform::Connection activeSceneName_;
    platform::Connection sceneNames_;
    // Writes the preferences at the end of a frame that changed them.
    platform::Connection prefsSaver_;
    // The developers' debug panel: made (in a development build) once the first scene has loaded.
    std::unique_ptr<platform::GameObject> debugPanelTemplate_;
    platform::Connection firstSceneLoaded_;
    bool firstSceneSeen_ = false;
};

}  // namespace velmora::app
