/*
 * Registers the factories that wire the win streak together; the container makes the objects
 * later. One saved model, taken from the data provider, goes to both the schedule and the rules,
 * so a change made through one is seen by the other. The rules controller gets its dependencies in
 * one WinStreakServices bundle, and the play-on adapter and the analytics handler are built on
 * that controller. The handler comes last because its binding is the one that may be left out.
 */
#include "features/live_events/win_streak/WinStreakInstaller.h"

#include <memory>
#include <utility>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakDataController.h"
#include "features/live_events/win_streak/WinStreakOutsideServices.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/live_events/win_streak/WinStreakViews.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents {

void WinStreakInstaller::InstallBindings(platform::DiContainer& container) {
    // The last option decides when the object is made: true at the container's start, false at the
    // first resolve.
    const platform::BindOptions eager{{}, platform::BindLifetime::Single, true};
    config::BindConfigRecord<WinStreakInitializer>(container, WinStreakInitializer::Row);
    container.bindFactory<WinStreakDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<WinStreakDataProvider>(); }, eager);
    // Publishes the model the provider already holds, so whoever resolves the model shares that
    // one instance.
    container.bindFactory<WinStreakDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<WinStreakDataProvider>()->Model; },
        platform::BindOptions{{}, platform::BindLifetime::Single, false});
    container.bindFactory<WinStreakDataController>(
        [](platform::DiContainer& owner) {
            // The lambda holds the loader and not a record, so each call asks for the current one
            // and a record that arrives later in the run is seen. The captured pointer also keeps
            // the loader alive as long as the schedule.
            const auto loader = owner.resolve<WinStreakInitializer>();
            return std::make_shared<WinStreakDataController>(
                [loader]() -> std::shared_ptr<const WinStreak> { return loader->CurrentData(); },
                owner.resolve<WinStreakDataModel>(), owner.resolve<utilities::common::IDateTimeNowProvider>());
        },
        eager);
    container.bindFactory<WinStreakSystemController>(
        [](platform::DiContainer& owner) {
            WinStreakServices services;
            services.winStreakDataController = owner.resolve<WinStreakDataController>();
            services.dateTimeManager = owner.resolve<utilities::common::IDateTimeNowProvider>();
            services.levelResultDataModel = owner.resolve<LevelResultDataModel>();
            services.winStreakDataModel = owner.resolve<WinStreakDataModel>();
            services.playerData = owner.resolve<data::PlayerData>();
            services.coreDataModel = owner.resolve<data::CoreDataModel>();
            // Optional: without this initializer the opening level is 0. The level is looked up at
            // each call, not fixed when the controller is made.
            const auto tutorials = owner.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>();
            services.openingLevel = [tutorials]() -> int32_t {
                return tutorials ? tutorials->GetTutorialLevel(WinStreakSystemController::TutorialName) : 0;
            };
            services.signalBus = owner.resolve<platform::SignalBus>();
            return std::make_shared<WinStreakSystemController>(std::move(services));
        },
        eager);
    // The sounds of the streak's screens, for the whole run; made when first asked.
    container.bindFactory<WinStreakAudioController>(
        [](platform::DiContainer& owner) {
            // tryResolve, so that a missing audio controller does not stop this object from being
            // made.
            return std::make_shared<WinStreakAudioController>(owner.tryResolve<audio::AudioController>());
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, false});
    // The play-on bar shows the streak's lanterns among what a loss costs.
    container.bindFactory<playon::IPlayOnWinStreak>(
        [](platform::DiContainer& owner) {
            return std::make_shared<WinStreakPlayOnLoss>(owner.resolve<WinStreakSystemController>());
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, false});
    // The analytics adapters are bound before the features.
    if (!container.hasBinding<systems::analytics::analyticsevent::IAnalyticsEvent>()) {
        // Returning here leaves out the handler, whose factory needs the adapter. A binding added
        // below this check would be skipped as well, so one that does not need analytics belongs
        // above it.
        platform::Log::warning("WinStreakEventHandler | No analytics adapter: the streak sends no event.");
        return;
    }
    container.bindFactory<WinStreakEventHandler>(
        [](platform::DiContainer& owner) {
            return std::make_shared<WinStreakEventHandler>(
                owner.resolve<WinStreakSystemController>(), owner.resolve<data::CoreDataModel>(),
                owner.resolve<utilities::common::IDateTimeNowProvider>(),
                owner.resolve<systems::analytics::analyticsevent::IAnalyticsEvent>(),
                owner.resolve<platform::SignalBus>());
        },
        eager);
}

}  // namespace ombrix::features::liveevents
