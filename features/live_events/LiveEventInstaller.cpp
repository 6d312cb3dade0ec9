/*
 * Binds one downloader through a factory that resolves the live-event providers by id, then the
 * content system, and builds the downloader from both. The lookups happen when the factory runs,
 * not in InstallBindings.
 */
#include "features/live_events/LiveEventInstaller.h"

#include <memory>

#include "features/live_events/ILiveEventProvider.h"
#include "features/live_events/LiveEventBundleDownloader.h"
#include "platform/base/KeepingAlive.h"
#include "platform/base/Log.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::liveevents {

void LiveEventInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<LiveEventBundleDownloader>(
        [&tasks = tasks_, ids = providerIds_](platform::DiContainer& owner) {
            std::vector<std::shared_ptr<ILiveEventProvider>> providers;
            for (const auto& id : ids) providers.push_back(owner.resolve<ILiveEventProvider>(id));
            // Counted before the list is moved into the downloader below.
            platform::Log::info("LiveEventBundleDownloader | bound for " + std::to_string(providers.size()) +
                                " live-event providers");
            // The downloader works on the content system by reference.
            auto content = owner.resolve<platform::ContentSystem>();
            auto made = std::make_shared<LiveEventBundleDownloader>(*content, tasks, std::move(providers));
            return platform::KeepingAlive(std::move(made), std::move(content));
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
}

}  // namespace ombrix::features::liveevents
