/*
 * Registers factories for the tournament's services and then resolves the level-quit middle man.
 * That one call pulls in the multiplier controller, the data controller, the record's initializer,
 * the model and its provider through their factories.
 */
#include "features/tournaments/one_day/TE1DInstaller.h"

#include <memory>

#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DData.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

// The factory is captured by value because it is used after this call returns. It gets the
// resolving container as its argument, so it needs no capture of its own.
template <class T, class Make>
void BindOneDayEager(platform::DiContainer& container, Make make) {
    platform::BindOptions options;
    options.eager = true;
    container.bindFactory<T>([make](platform::DiContainer& owner) { return make(owner); }, options);
}

}  // namespace

void TE1DInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<TE1DDataInitializer>(container, TE1DDataRow);
    // This factory asks for the model, which is bound further down; that works because a factory
    // runs when its type is resolved, not when it is bound.
    BindOneDayEager<TE1DDataController>(container, [](platform::DiContainer& owner) {
        return std::make_shared<TE1DDataController>(owner.resolve<TE1DDataInitializer>(),
                                                    owner.resolve<TE1DDataModel>());
    });
    BindOneDayEager<TE1DMultiplierController>(container, [](platform::DiContainer& owner) {
        return std::make_shared<TE1DMultiplierController>(owner.resolve<TE1DDataModel>(),
                                                          *owner.resolve<TE1DDataController>());
    });
    // Hands out the same object as the TE1DMultiplierController binding, under its interface, so
    // both views share one streak.
    BindOneDayEager<playon::IPlayOnTournamentMultiplier>(container, [](platform::DiContainer& owner) {
        return std::static_pointer_cast<playon::IPlayOnTournamentMultiplier>(owner.resolve<TE1DMultiplierController>());
    });
    BindOneDayEager<TE1DLevelQuitMiddleman>(container, [](platform::DiContainer& owner) {
        return std::make_shared<TE1DLevelQuitMiddleman>(owner.tryResolve<platform::SignalBus>(),
                                                        owner.resolve<TE1DMultiplierController>());
    });
    BindOneDayEager<TE1DDataProvider>(container,
                                      [](platform::DiContainer&) { return std::make_shared<TE1DDataProvider>(); });
    // The model is the provider's own object, so changes made through this binding reach the one
    // the provider holds.
    BindOneDayEager<TE1DDataModel>(
        container, [](platform::DiContainer& owner) { return owner.resolve<TE1DDataProvider>()->Model; });
    // Must stay last: the factories it sets off need the bindings above.
    container.resolve<TE1DLevelQuitMiddleman>();
}

}  // namespace ombrix::features::tournaments::endless1d
