/*
 * Binds the banner feature into a container: config record, player state, converter, rules
 * controller and event handler. InstallBindings runs all the steps, while the three group methods
 * split the same private steps between them. The factories resolve what other steps bind: the
 * converter needs the record provider, the controller needs the state's provider, and the handler
 * needs the controller, the converter and the SignalBus.
 */
#include "offers/banners/BannerSystemInstaller.h"

#include <memory>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersRecords.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/composition/BannerSystemEventHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::offers {

namespace {

// The single lifetime matters most for the controller: the event handler and the banner views must
// share one instance, or the handler would listen to a controller that no banner uses.
const platform::BindOptions Eager{{}, platform::BindLifetime::Single, true};

}  // namespace

void BannerSystemProjectInstaller::InstallBindings(platform::DiContainer& container) {
    // A bound controller stands for the whole set, so a second call adds no duplicate bindings.
    if (container.hasBinding<BannersSystemController>()) return;
    BindBannerRemoteData(container);
    BindBannersModel(container);
    BindBannersDataConverter(container);
    BindSystemController(container);
    BindBannerEventHandler(container);
}

void BannerSystemProjectInstaller::BindBanners(platform::DiContainer& container) {
    BindBannerRemoteData(container);
    BindBannersModel(container);
}

void BannerSystemProjectInstaller::BindMainGroup(platform::DiContainer& container) {
    BindBannersDataConverter(container);
}

void BannerSystemProjectInstaller::BindMapGroup(platform::DiContainer& container) {
    BindSystemController(container);
    BindBannerEventHandler(container);
}

void BannerSystemProjectInstaller::BindBannerRemoteData(platform::DiContainer& container) {
    config::BindConfigRecord<BannersInitializer>(container, BannersRecordRow);
    container.bindFactory<BannersCurrentDataProvider>(
        [](platform::DiContainer&) {
            return std::make_shared<BannersCurrentDataProvider>(config::MakePathData(BannersRecordRow));
        },
        Eager);
}

void BannerSystemProjectInstaller::BindBannersModel(platform::DiContainer& container) {
    // One provider is made right here, and its Model is bound both as itself and as
    // IPlayOnBannerViews, while BannersBoughtState wraps the same object. All these bindings
    // therefore refer to one banner state.
    const auto file = std::make_shared<banners::BannersDataProvider>();
    container.bindInstance(file);
    container.bindInstance(file->Model);
    container.bindInstance<playon::IPlayOnBannerViews>(file->Model);
    container.bindInstance<offers::BannersDataModel>(std::make_shared<banners::BannersBoughtState>(file->Model));
}

void BannerSystemProjectInstaller::BindBannersDataConverter(platform::DiContainer& container) {
    container.bindFactory<BannersDataConverter>(
        [](platform::DiContainer& owner) {
            return std::make_shared<BannersDataConverter>(owner.resolve<BannersCurrentDataProvider>());
        },
        Eager);
}

void BannerSystemProjectInstaller::BindSystemController(platform::DiContainer& container) {
    container.bindFactory<BannersSystemController>(
        [](platform::DiContainer& owner) {
            // The state's provider is required, while the hard-level lists and the core data are
            // optional and may be null.
            return std::make_shared<BannersSystemController>(owner.resolve<banners::BannersDataProvider>()->Model,
                                                             owner.tryResolve<gameplay::loop::HardLevelsBaseSO>(),
                                                             owner.tryResolve<data::CoreDataModel>());
        },
        Eager);
}

// Hears the banners from the application's start.
void BannerSystemProjectInstaller::BindBannerEventHandler(platform::DiContainer& container) {
    container.bindFactory<BannerSystemEventHandler>(
        [](platform::DiContainer& owner) {
            return std::make_shared<BannerSystemEventHandler>(owner.resolve<platform::SignalBus>(),
                                                              owner.resolve<BannersSystemController>(),
                                                              owner.resolve<BannersDataConverter>());
        },
        Eager);
}

}  // namespace ombrix::offers
