/*
 * Binds the endless treasure's services into the container, each as a single instance. The
 * dependencies run one way: the provider feeds the live event, the data controller reads the live
 * event, the system controller gathers both controller and model, and the analytics handler and
 * the ad placement sit on top. Because the instances are single, they all work on the same chain
 * and the same progress. Services fetched with tryResolve are optional; those fetched with resolve
 * are needed.
 */
#include "features/live_events/endless_treasure/EndlessTreasureInstallers.h"

#include <memory>
#include <utility>

#include "features/live_events/FirebaseLiveEventProvider.h"
#include "features/live_events/endless_treasure/EndlessTreasureOutsideServices.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "features/live_events/endless_treasure/RewardedAdTreasure.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::features::liveevents {

namespace {

// No id, one shared instance, made without waiting for a request. The ad placement at the end
// differs from this only in its last value.
const platform::BindOptions TreasureEager{{}, platform::BindLifetime::Single, true};

}  // namespace

void EndlessTreasureLiveEventInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<ILiveEventProvider>(
        [](platform::DiContainer& owner) -> std::shared_ptr<ILiveEventProvider> {
            config::PathData path;
            path.PersistentFileName = "etle";
            path.RemoteConfigKey = "ETScheduledLiveEventDataListWithDefault";
            path.ResourcesFilePath = "ETScheduledLiveEventDataListWithDefault";
            auto made = std::make_shared<FirebaseLiveEventProvider>(
                *owner.resolve<platform::FrameTasks>(), path, owner.resolve<utilities::common::IDateTimeNowProvider>(),
                config::RemoteConfigOrUnfetched(owner));
            // The provider is returned without waiting for its loading.
            // EndlessTreasureDataController reads CurrentData once, in its constructor, so the
            // record present at that moment is the one it keeps.
            utilities::common::extensions::async::TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        platform::BindOptions{EndlessTreasureLiveEvent::ProviderId, platform::BindLifetime::Single, true});
    container.bindFactory<EndlessTreasureLiveEvent>(
        [](platform::DiContainer& owner) {
            // The id must be the one the provider was bound under, since the interface alone does
            // not say which live-event list is meant.
            return std::make_shared<EndlessTreasureLiveEvent>(
                owner.resolve<ILiveEventProvider>(EndlessTreasureLiveEvent::ProviderId));
        },
        TreasureEager);
}

void EndlessTreasureInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<EndlessTreasureDataController>(
        [](platform::DiContainer& owner) {
            // The store may be missing: the controller then skips its restore subscription and
            // still runs the schedule and the chain.
            return std::make_shared<EndlessTreasureDataController>(
                owner.resolve<EndlessTreasureLiveEvent>(), owner.resolve<EndlessTreasureDataModel>(),
                owner.resolve<utilities::common::IDateTimeNowProvider>(), owner.tryResolve<store::IAPStore>());
        },
        TreasureEager);
}

void EndlessTreasureSystemControllerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<EndlessTreasureSystemController>(
        [](platform::DiContainer& owner) {
            EndlessTreasureServices services;
            services.dataController = owner.resolve<EndlessTreasureDataController>();
            services.model = owner.resolve<EndlessTreasureDataModel>();
            services.clock = owner.resolve<utilities::common::IDateTimeNowProvider>();
            services.store = owner.tryResolve<store::IAPStore>();
            services.coreDataModel = owner.tryResolve<data::CoreDataModel>();
            services.liveEvent = owner.resolve<EndlessTreasureLiveEvent>();
            const auto tutorials = owner.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>();
            // The level is asked for at each call rather than once here, and the captured pointer
            // keeps the tutorials alive as long as the function. Without tutorials the level is 0.
            services.openingLevel = [tutorials]() -> int32_t {
                return tutorials ? tutorials->GetTutorialLevel(EndlessTreasureSystemController::TutorialName) : 0;
            };
            return std::make_shared<EndlessTreasureSystemController>(std::move(services));
        },
        TreasureEager);
    // Made eagerly because no other binding here asks for the handler, so a lazy one would wait
    // for a request from elsewhere. The analytics and the signal bus may both be missing.
    container.bindFactory<EndlessTreasureEventHandler>(
        [](platform::DiContainer& owner) {
            return std::make_shared<EndlessTreasureEventHandler>(
                owner.resolve<EndlessTreasureSystemController>(),
                owner.tryResolve<systems::analytics::analyticsevent::IAnalyticsEvent>(
                    systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId),
                owner.tryResolve<platform::SignalBus>());
        },
        TreasureEager);
    // Made only when something asks for it: the steps show their ads through the watch-ad button.
    container.bindFactory<RewardedAdTreasure>(
        [](platform::DiContainer& owner) {
            // Making this late also puts off the need for AdsController, which is fetched with
            // resolve and so is not optional.
            return std::make_shared<RewardedAdTreasure>(owner.resolve<gameplay::loop::AdsController>(),
                                                        owner.resolve<utilities::common::IDateTimeNowProvider>(),
                                                        owner.resolve<EndlessTreasureSystemController>());
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, false});
}

}  // namespace ombrix::features::liveevents
