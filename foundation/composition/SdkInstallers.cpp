/*
 * Binds the SDK objects it is given and registers factories for the initialisers, adapters and
 * remote configuration built on them. The factories run when the container makes its eager
 * bindings, after installation, and resolve their dependencies from the container passed to them.
 * A factory can therefore use something bound further down or by a later installer. bindStarted
 * also begins the new object's asynchronous start, while bindEager only makes the object.
 * Initialisers share one contract and are told apart by id, so a dependent must ask with the
 * matching id.
 */
#include "foundation/composition/SdkInstallers.h"

#include <functional>
#include <memory>
#include <string>

#include "foundation/analytics/AppsFlyerAnalyticsEvent.h"
#include "foundation/analytics/FirebaseAnalyticsEvent.h"
#include "foundation/analytics/GameAnalyticsEvent.h"
#include "foundation/analytics/IDefaultParameterProvider.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/config/FirebaseRemote.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/qa/QALogger.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "foundation/sdk/UnityExceptionCatcher.h"
#include "foundation/sdk/UnityServiceInitializer.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/net/HttpClient.h"
#include "platform/services/AdQualitySdk.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/CloudServices.h"
#include "platform/services/SocialSdk.h"

namespace ombrix::installers {

namespace {

namespace analyticsevent = systems::analytics::analyticsevent;
using analyticsevent::AppsFlyerAnalyticsEventId;
using analyticsevent::GameAnalyticsEventId;
using utilities::common::IInitializeAsync;
using utilities::common::extensions::async::TaskExtensions;

// An eager single under the contract and id, started as soon as it is made.
template <class Contract, class Made>
void bindStarted(platform::DiContainer& container, const std::string& id,
                 std::function<std::shared_ptr<Made>(platform::DiContainer&)> make) {
    // Only Contract is registered, so the concrete type Made cannot be resolved through this
    // binding. Callers spell out both type arguments because a lambda gives the compiler nothing
    // to deduce Made from.
    container.bindFactory<Contract>(
        [make = std::move(make)](platform::DiContainer& owner) -> std::shared_ptr<Contract> {
            // The concrete type is kept until the start has been begun, so Contract itself need
            // not offer InitializeAsync.
            std::shared_ptr<Made> made = make(owner);
            // The object is returned without waiting for its start, so whoever resolves it may
            // receive it while that start is still under way.
            TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        {id, platform::BindLifetime::Single, true});
}

// Binds the type under its own name and begins no start, for objects that other factories take by
// concrete type.
template <class T>
void bindEager(platform::DiContainer& container, const std::string& id,
               std::function<std::shared_ptr<T>(platform::DiContainer&)> make) {
    container.bindFactory<T>(std::move(make), {id, platform::BindLifetime::Single, true});
}

}  // namespace

void PlatformSdksInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstance<platform::services::AnalyticsSdk>(sdks_.analytics);
    container.bindInstance<platform::services::SocialSdk>(sdks_.social);
    container.bindInstance<platform::services::CloudServices>(sdks_.cloud);
    container.bindInstance<platform::services::AdQualitySdk>(sdks_.adQuality);
    // These three may be null and then get no binding, whereas the four above are bound as given.
    if (sdks_.attribution) container.bindInstance<platform::services::AttributionSdk>(sdks_.attribution);
    if (sdks_.gameAnalytics) container.bindInstance<platform::services::GameAnalyticsSdk>(sdks_.gameAnalytics);
    if (sdks_.engineAnalytics) container.bindInstance<platform::services::EngineAnalyticsSdk>(sdks_.engineAnalytics);
}

void AdsControllerInstaller::InstallBindings(platform::DiContainer& container) {
    using analyticsevent::IAnalyticsEvent;
    using platform::services::AnalyticsSdk;
    // Capturing this local reference, and not the installer, lets the factories run without
    // depending on the installer's lifetime.
    platform::FrameTasks& tasks = tasks_;

    // The analytics adapter and the remote configuration below look up this same single by its id,
    // so one initialiser serves both.
    bindStarted<IInitializeAsync, services::FirebaseInitializer>(
        container, services::FirebaseInitializer::Id, [&tasks](platform::DiContainer& owner) {
            return std::make_shared<services::FirebaseInitializer>(
                owner.resolve<AnalyticsSdk>(), std::make_shared<utilities::common::DefaultDateTimeNowProvider>(),
                tasks);
        });
    // The empty id makes this the adapter that a plain request for IAnalyticsEvent gets; the two
    // other adapters must be asked for by their ids.
    bindStarted<IAnalyticsEvent, ombanalytics::FirebaseAnalyticsEvent>(
        container, {}, [&tasks](platform::DiContainer& owner) {
            // The parameter provider is optional here. Its default is bound further down, which is
            // early enough because this factory runs only after installation.
            return std::make_shared<ombanalytics::FirebaseAnalyticsEvent>(
                owner.resolve<AnalyticsSdk>(), owner.resolve<IInitializeAsync>(services::FirebaseInitializer::Id),
                owner.tryResolve<ombanalytics::IDefaultParameterProvider>(), tasks);
        });
    // With an empty address IRemoteConfig gets no binding at all, so its users must allow for
    // that.
    if (!settings_.remoteConfigUrl.empty()) {
        // The settings are copied into the factory, which therefore keeps its own address and
        // limits.
        bindStarted<config::IRemoteConfig, config::FirebaseRemote>(
            container, {}, [&tasks, settings = settings_](platform::DiContainer& owner) {
                const auto sdkStart = owner.resolve<IInitializeAsync>(services::FirebaseInitializer::Id);
                const auto http = owner.resolve<platform::net::HttpClient>();
                // The remote holds both by reference; the container made them first and ends them last.
                return std::make_shared<config::FirebaseRemote>(*sdkStart, *http, tasks, settings.remoteConfigUrl,
                                                                settings._fetchTimeoutInMS, settings._fetchInEditor);
            });
    }
    // The check sees only what is bound by now: an installer that wants its own provider has to
    // run before this one.
    container.bindFactoryIfAbsent<ombanalytics::IDefaultParameterProvider>(
        [](platform::DiContainer& owner) {
            return std::make_shared<ombanalytics::AnalyticsEventDefaultParameterMiddleMan>(
                owner.resolve<data::CoreDataModel>());
        },
        {"", platform::BindLifetime::Single, true});

    // Bound by concrete type because the adapter below takes the script itself. No start is begun
    // for the script here, only for the adapter.
    bindEager<services::AppsFlyerSdkScript>(container, {}, [&tasks](platform::DiContainer& owner) {
        return std::make_shared<services::AppsFlyerSdkScript>(owner.resolve<platform::services::AttributionSdk>(),
                                                              tasks);
    });
    bindStarted<IAnalyticsEvent, ombanalytics::AppsFlyerAnalyticsEvent>(
        container, AppsFlyerAnalyticsEventId, [&tasks](platform::DiContainer& owner) {
            return std::make_shared<ombanalytics::AppsFlyerAnalyticsEvent>(
                owner.resolve<services::AppsFlyerSdkScript>(), tasks);
        });

    // The loaded-scenes value is copied into the factory and handed on to the initialiser.
    bindStarted<IInitializeAsync, services::FacebookInitializer>(
        container, services::FacebookInitializer::Id, [&tasks, scenes = loadedScenes_](platform::DiContainer& owner) {
            return std::make_shared<services::FacebookInitializer>(owner.resolve<platform::services::SocialSdk>(),
                                                                   scenes, tasks);
        });

    bindEager<services::GameAnalyticsSdkObject>(container, {}, [&tasks](platform::DiContainer& owner) {
        return std::make_shared<services::GameAnalyticsSdkObject>(owner.resolve<platform::services::GameAnalyticsSdk>(),
                                                                  tasks);
    });
    // Resolving the SDK object inside the factory has it made first, whatever order the container
    // takes the eager bindings in.
    bindStarted<IAnalyticsEvent, GameAnalyticsEvent>(
        container, GameAnalyticsEventId, [&tasks](platform::DiContainer& owner) {
            return std::make_shared<GameAnalyticsEvent>(owner.resolve<services::GameAnalyticsSdkObject>(), tasks);
        });
}

void IAPControllerInstaller::InstallBindings(platform::DiContainer& container) {
    // UnityExceptionCatcherInstaller resolves this initialiser by the same id, so a container that
    // uses that installer needs this one too.
    bindStarted<IInitializeAsync, services::UnityServiceInitializer>(
        container, services::UnityServiceInitializer::Id, [&tasks = tasks_](platform::DiContainer& owner) {
            return std::make_shared<services::UnityServiceInitializer>(
                owner.resolve<platform::services::CloudServices>(), tasks);
        });
}

void UnityExceptionCatcherInstaller::InstallBindings(platform::DiContainer& container) {
    bindEager<services::UnityExceptionCatcher>(container, {}, [](platform::DiContainer& owner) {
        // Resolved once, so the fallback logger and the catcher work on the same core data.
        const auto coreData = owner.resolve<data::CoreDataModel>();
        // A QALogger that is already bound wins; the one built below is a fallback for the catcher
        // alone and is not bound for others.
        std::shared_ptr<const qa::QALogger> logger = owner.tryResolve<qa::QALogger>();
        if (!logger) {
            // The dump of what the application holds: the progress, the inventory and the settings.
            auto player = owner.tryResolve<data::PlayerData>();
            auto settings = owner.tryResolve<data::SettingsDataModel>();
            // Player data or settings that are not bound are replaced by default-made objects, so
            // the dump then shows default values for that part. The core data has no such
            // substitute, since it is resolved as a required binding.
            logger = std::make_shared<qa::QALogger>(nullptr, player ? player : std::make_shared<data::PlayerData>(),
                                                    coreData,
                                                    settings ? settings : std::make_shared<data::SettingsDataModel>());
        }
        // The cloud services come from PlatformSdksInstaller and their initialiser from
        // IAPControllerInstaller. Both must be installed in this container, in any order, before
        // it starts.
        return std::make_shared<services::UnityExceptionCatcher>(
            logger, owner.resolve<IInitializeAsync>(services::UnityServiceInitializer::Id), coreData,
            owner.resolve<platform::services::CloudServices>());
    });
}

}  // namespace ombrix::installers
