#include "store/shop_rewards/ShopRewardsInstaller.h"

#include <memory>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/di/DiContainer.h"
#include "store/shop_rewards/ShopRewards.h"

namespace ombrix::store::shoprewards {

void ShopRewardsInstaller::InstallBindings(platform::DiContainer& container) {
    const platform::BindOptions eager{{}, platform::BindLifetime::Single, true};
    config::BindConfigRecord<ShopRewardsInitializer>(container, config::ConfigRecordRows::ShopRewards);
    container.bindFactory<ShopRewardsDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<ShopRewardsDataProvider>(); }, eager);
    container.bindFactory<ShopRewardsDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<ShopRewardsDataProvider>()->Model; }, eager);
    container.bindFactory<ShopRewardsManager>(
        [](platform::DiContainer& owner) {
            return std::make_shared<ShopRewardsManager>(
                owner.resolve<ShopRewardsInitializer>(), owner.resolve<ShopRewardsDataModel>(),
                owner.resolve<utilities::common::IDateTimeNowProvider>(), config::RemoteConfigOrUnfetched(owner));
        },
        eager);
    container.bindAlias<store::ShopRewardsManager, ShopRewardsManager>();
}

}  // namespace ombrix::store::shoprewards
