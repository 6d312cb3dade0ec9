#pragma once
// The installers of the application-wide container that start the device SDKs and the remote
// configuration. Each SDK initialiser is bound under the start-up contract with an id of its own,
// so the boot checker, which waits for the bindings without an id, waits for none of them; each is
// made when the container starts and its start is begun at once, unawaited. A service that needs
// an SDK asks for its initialiser by id and awaits the same start.
//
// - PlatformSdksInstaller: the SDKs themselves (analytics, social, cloud services with the crash
//   reporter, ad quality, attribution, game analytics), as the run was given them.
// - AdsControllerInstaller: the analytics SDK's start ("FirebaseInitializer"), the analytics
//   adapter without id, the remote configuration when a config server is named, the default
//   analytics parameters unless an earlier installer bound them, the attribution SDK's script,
//   the attribution adapter ("AppsFlyerAnalyticsEvent"), the social SDK's start
//   ("FacebookInitializer"), the game-analytics SDK's object and the game-analytics adapter
//   ("GameAnalyticsEvent"). Each adapter is made with the container and its start begun at
//   once, unawaited. The app-open event's handler comes with the analytics library; the
//   advertising bindings come with the ads.
// - IAPControllerInstaller: the cloud services' start ("UnityServiceInitializer"). The store's
//   bindings come with the store.
// - UnityExceptionCatcherInstaller: the crash-report keys, written from the start on.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/sdk/FacebookInitializer.h"
#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}  // namespace platform

namespace platform::services {
class AdQualitySdk;
class AnalyticsSdk;
class AttributionSdk;
class CloudServices;
class EngineAnalyticsSdk;
class GameAnalyticsSdk;
class SocialSdk;
}  // namespace platform::services

namespace ombrix::installers {

struct PlatformSdks {
    std::shared_ptr<platform::services::AnalyticsSdk> analytics;
    std::shared_ptr<platform::services::SocialSdk> social;
    std::shared_ptr<platform::services::CloudServices> cloud;
    std::shared_ptr<platform::services::AdQualitySdk> adQuality;
    std::shared_ptr<platform::services::AttributionSdk> attribution;
    std::shared_ptr<platform::services::GameAnalyticsSdk> gameAnalytics;
    std::shared_ptr<platform::services::EngineAnalyticsSdk> engineAnalytics;
};

class PlatformSdksInstaller final : public platform::Installer {
public:
    explicit PlatformSdksInstaller(PlatformSdks sdks) : sdks_(std::move(sdks)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    PlatformSdks sdks_;
};

class AdsControllerInstaller final : public platform::Installer {
public:
    struct Settings {
        // The config server's address; empty: no remote configuration is made.
        std::string remoteConfigUrl;
        // The HTTP request's own limit, beside the service's 10 s.
        uint64_t _fetchTimeoutInMS = 30000;
        bool _fetchInEditor = false;
    };

    AdsControllerInstaller(platform::FrameTasks& tasks, Settings settings,
                           services::FacebookInitializer::LoadedScenes loadedScenes)
        : tasks_(tasks), settings_(std::move(settings)), loadedScenes_(std::move(loadedScenes)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
    Settings settings_;
    services::FacebookInitializer::LoadedScenes loadedScenes_;
};

class IAPControllerInstaller final : public platform::Installer {
public:
    explicit IAPControllerInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
};

class UnityExceptionCatcherInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::installers
