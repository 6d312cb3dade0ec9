#include "decoration/rewards/MetaRewardSystemInstaller.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/rewards/MetaRewardController.h"

namespace ombrix::decoration {

void MetaRewardSystemInstaller::InstallBindings(platform::DiContainer& container) const {
    namespace integration = gameplay::integration;
    const platform::BindOptions eager{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true};
    container.bindFactory<integration::MetaRewardInitializer>(
        [timers = timers_, remote = remoteConfig_](platform::DiContainer&) {
            auto made = std::make_shared<integration::MetaRewardInitializer>(
                *timers, integration::MetaRewardInitializer::DefaultPath(), remote);
            utilities::common::extensions::async::TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        eager);
    container.bindFactory<integration::MetaRewardController>(
        [](platform::DiContainer& owner) {
            return std::make_shared<integration::MetaRewardController>(
                owner.resolve<data::PlayerData>(), owner.resolve<integration::MetaRewardInitializer>());
        },
        eager);
}

}  // namespace ombrix::decoration
