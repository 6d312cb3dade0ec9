#pragma once
// The live-event bundle downloader of the whole run, bound under its own class only (eager), so
// it is no member of the start-up downloader collection. It fetches for the live-event providers
// bound under the given ids, resolved when the container starts, through the content system the
// container binds; a feature that owns a live event decides when a download runs.
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}

namespace ombrix::features::liveevents {

class LiveEventInstaller final : public platform::Installer {
public:
    LiveEventInstaller(platform::FrameTasks& tasks, std::vector<std::string> providerIds)
        : tasks_(tasks), providerIds_(std::move(providerIds)) {}

    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
    std::vector<std::string> providerIds_;
};

}  // namespace ombrix::features::liveevents
