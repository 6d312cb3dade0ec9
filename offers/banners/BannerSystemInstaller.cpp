#include "offers/banners/BannerSystemInstaller.h"

#include <memory>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/HardLevelsBaseSO.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersRecords.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/composition/BannerSystemEventHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::offers {

void BannerSystemProjectInstaller::InstallBindings(platform::DiContainer& container) {
    if (container.hasBinding<BannersSystemController>()) return;
    const platform::BindOptions eager{{}, platform::BindLifetime::Single, true};
    config::BindConfigRecord<BannersInitializer>(container, BannersRecordRow);
    container.bindFactory<BannersCurrentDataProvider>(
        [](platform::DiContainer&) {
            return std::make_shared<BannersCurrentDataProvider>(config::MakePathData(BannersRecordRow));
        },
        eager);
    const auto file = std::make_shared<banners::BannersDataProvider>();
    container.bindInstance(file);
    container.bindInstance(file->Model);
    container.bindInstance<playon::IPlayOnBannerViews>(file->Model);
    container.bindInstance<offers::BannersDataModel>(std::make_shared<banners::BannersBoughtState>(file->Model));
    container.bindFactory<BannersDataConverter>(
        [](platform::DiContainer& owner) {
            return std::make_shared<BannersDataConverter>(owner.resolve<BannersCurrentDataProvider>());
        },
        eager);
    container.bindFactory<BannersSystemController>(
        [model = file->Model](platform::DiContainer& owner) {
            return std::make_shared<BannersSystemController>(
                model, owner.tryResolve<gameplay::loop::HardLevelsBaseSO>(), owner.tryResolve<data::CoreDataModel>());
        },
        eager);
    // Hears the banners from the application's start.
    container.bindFactory<BannerSystemEventHandler>(
        [](platform::DiContainer& owner) {
            return std::make_shared<BannerSystemEventHandler>(owner.resolve<platform::SignalBus>(),
                                                              owner.resolve<BannersSystemController>(),
                                                              owner.resolve<BannersDataConverter>());
        },
        eager);
}

}  // namespace ombrix::offers
