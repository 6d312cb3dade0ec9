/*
 * Registers the daily reward's services as factories, so a factory may resolve a type that is
 * bound further down. The two helpers give the services a shared set of bind options with eager
 * switched on. The manager, the consumable-data handler and the streak, big-package and time
 * controllers meet in one DailyRewardDataModel, which the data provider holds and the last binding
 * hands out.
 */
#include "features/live_events/daily_reward/DailyRewardInstaller.h"

#include <memory>

#include "features/live_events/daily_reward/DailyRewardClaim.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents::dailyreward {

namespace {

platform::BindOptions EagerSingle() {
    platform::BindOptions options;
    options.eager = true;
    return options;
}

// The callable is captured by value because the container keeps the factory after this call has
// returned; a reference to make would dangle by then.
template <class T, class Make>
void BindEager(platform::DiContainer& container, Make make) {
    container.bindFactory<T>([make](platform::DiContainer& owner) { return make(owner); }, EagerSingle());
}

}  // namespace

void DailyRewardInstaller::InstallBindings(platform::DiContainer& container) {
    using Clock = utilities::common::IDateTimeNowProvider;
    config::BindConfigRecord<DailyRewardInitializer>(container, DailyRewardRow);
    // Resolves the model when a factory runs, not here, which is why the model's own binding can
    // stand last. The lambda has no state, so the factories below copy it freely.
    const auto model = [](platform::DiContainer& owner) { return owner.resolve<DailyRewardDataModel>(); };
    // Resolving the time controller here has it built before the manager, although its binding
    // comes later. The last three arguments use tryResolve, so the manager can receive them empty.
    BindEager<DailyRewardManager>(container, [model](platform::DiContainer& owner) {
        return std::make_shared<DailyRewardManager>(
            owner.resolve<DailyRewardTimeController>(), model(owner), owner.tryResolve<data::CoreDataModel>(),
            owner.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>(),
            owner.tryResolve<gameplay::integration::TutorialDataModel>());
    });
    BindEager<DailyRewardConsumableDataHandler>(container, [model](platform::DiContainer& owner) {
        return std::make_shared<DailyRewardConsumableDataHandler>(owner.resolve<DailyRewardInitializer>(),
                                                                  model(owner));
    });
    // The event handler must exist first, and this resolve brings it about whatever the order of
    // the bindings.
    BindEager<DailyRewardStreakController>(container, [model](platform::DiContainer& owner) {
        return std::make_shared<DailyRewardStreakController>(model(owner), owner.resolve<Clock>(),
                                                             owner.resolve<DailyRewardEventHandler>());
    });
    BindEager<DailyRewardBigPackageController>(container, [model](platform::DiContainer& owner) {
        return std::make_shared<DailyRewardBigPackageController>(owner.resolve<DailyRewardConsumableDataHandler>(),
                                                                 model(owner));
    });
    BindEager<DailyRewardEventHandler>(
        container, [](platform::DiContainer&) { return std::make_shared<DailyRewardEventHandler>(); });
    BindEager<DailyRewardTimeController>(container, [model](platform::DiContainer& owner) {
        return std::make_shared<DailyRewardTimeController>(model(owner), owner.resolve<Clock>());
    });
    BindEager<DailyRewardAnalyticsEventHandler>(container, [](platform::DiContainer& owner) {
        return std::make_shared<DailyRewardAnalyticsEventHandler>(owner.tryResolve<platform::SignalBus>());
    });
    BindEager<DailyRewardDataProvider>(
        container, [](platform::DiContainer&) { return std::make_shared<DailyRewardDataProvider>(); });
    // Hands out the provider's Model instead of making one, so consumers share the state the
    // provider holds.
    container.bindFactory<DailyRewardDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<DailyRewardDataProvider>()->Model; },
        platform::BindOptions{});
}

}  // namespace ombrix::features::liveevents::dailyreward
