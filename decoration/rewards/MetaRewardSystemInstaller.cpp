/*
 * Binds the meta reward table's loader and, on top of it, the reward service, whose factory takes
 * its two dependencies from the container that makes it.
 */
#include "decoration/rewards/MetaRewardSystemInstaller.h"

#include "foundation/data/PlayerData.h"
#include "gameplay/integration/rewards/MetaRewardController.h"

namespace ombrix::decoration {

void MetaRewardSystemInstaller::InstallBindings(platform::DiContainer& container) const {
    namespace integration = gameplay::integration;
    // The service's factory below resolves this same record type, so the service reads the table
    // this loader fills.
    config::BindConfigRecord<integration::MetaRewardInitializer>(container, MetaRewardRow);
    container.bindFactory<integration::MetaRewardController>(
        [](platform::DiContainer& owner) {
            return std::make_shared<integration::MetaRewardController>(
                owner.resolve<data::PlayerData>(), owner.resolve<integration::MetaRewardInitializer>());
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

}  // namespace ombrix::decoration
