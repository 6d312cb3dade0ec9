/*
 * Registers the daily event's objects with the container through two installers, one for its data
 * and one for its behaviour. The factories run only when their type is requested, so the manager's
 * factory can resolve what the other installer binds, provided both have run by then. The
 * notification source and the play-on port each wrap the one shared manager, so they read the same
 * progress.
 */
#include "features/live_events/daily_event/DailyEventInstallers.h"

#include <memory>

#include "features/live_events/daily_event/DailyEventDataModel.h"
#include "features/live_events/daily_event/DailyEventEventData.h"
#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventPorts.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/DayChangeListenerUtc.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/KeepingAlive.h"

namespace ombrix::features::liveevents {

namespace {

platform::BindOptions DailyEventSingle(bool eager) {
    platform::BindOptions options;
    options.lifetime = platform::BindLifetime::Single;
    options.eager = eager;
    return options;
}

}  // namespace

void DailyEventEventInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<DailyEventInitializer>(container, DailyEventRow);
    const auto provider = std::make_shared<DailyEventDataProvider>();
    container.bindInstance(provider);
    // The provider's one model goes in under two types, so code that asks for the loop's type
    // works on the same player state as the controller.
    container.bindInstance(provider->Model);
    container.bindInstance<gameplay::loop::DailyEventDataModel>(provider->Model);
}

void DailyEventManagerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstance(DailyEventTypesPlaceHolder::Default());
    container.bindFactory<DailyEventManager>(
        [](platform::DiContainer& owner) {
            const auto clock = owner.resolve<utilities::common::IDateTimeNowProvider>();
            // The schedule is dereferenced here, so its binding must exist before the manager is
            // first requested.
            auto controller = std::make_shared<DailyEventController>(
                DailyEventController::Services{owner.resolve<data::CoreDataModel>(),
                                               owner.resolve<DailyEventDataModel>(),
                                               owner.resolve<DailyEventTypesPlaceHolder>(), clock},
                *owner.resolve<DailyEventInitializer>());
            // The listener and the signal bus are optional: when either is unbound the manager
            // gets null and skips that subscription.
            const auto dayChange = owner.tryResolve<utilities::common::DayChangeListenerUtc>();
            auto made = std::make_shared<DailyEventManager>(std::move(controller), dayChange.get(),
                                                            owner.tryResolve<platform::SignalBus>());
            // The manager takes the listener as a bare pointer and holds no share of it, so the
            // listener's shared pointer is tied to the manager here.
            return platform::KeepingAlive(std::move(made), dayChange);
        },
        DailyEventSingle(false));
    container.bindAlias<gameplay::loop::DailyEventManager, DailyEventManager>();
    container.bindFactory<notifications::IDailyEventNotificationSource>(
        [](platform::DiContainer& owner) {
            return std::make_shared<DailyEventNotificationSource>(owner.resolve<DailyEventManager>());
        },
        DailyEventSingle(false));
    container.bindFactory<playon::IPlayOnDailyEvent>(
        [](platform::DiContainer& owner) {
            return std::make_shared<DailyEventPlayOn>(owner.resolve<DailyEventManager>());
        },
        DailyEventSingle(false));
}

}  // namespace ombrix::features::liveevents
