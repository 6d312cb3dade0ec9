#include "features/live_events/LiveEventInstaller.h"

#include <memory>

#include "features/live_events/ILiveEventProvider.h"
#include "features/live_events/LiveEventBundleDownloader.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::liveevents {

void LiveEventInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<LiveEventBundleDownloader>(
        [&tasks = tasks_, ids = providerIds_](platform::DiContainer& owner) {
            std::vector<std::shared_ptr<ILiveEventProvider>> providers;
            for (const auto& id : ids) providers.push_back(owner.resolve<ILiveEventProvider>(id));
            return std::make_shared<LiveEventBundleDownloader>(*owner.resolve<platform::ContentSystem>(), tasks,
                                                               std::move(providers));
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
}

}  // namespace ombrix::features::liveevents
