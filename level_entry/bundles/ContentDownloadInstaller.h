#pragma once
// The content download of the whole run, bound in the application container: the content
// system over the data folder and the shipped assets, the HTTP client of its probes and the
// content URL with the transform of load paths installed; after an app update the caches of the
// old version are cleared first (BundleCacheCleaner). The player's progress model is taken
// from the container, or made and bound when there is none yet. The downloaders that fetch
// through the content system are bound once per run by the first scene's bundle installer.
#include <filesystem>
#include <memory>

#include "platform/di/Installer.h"

namespace platform {
class ContentStore;
class FrameLoop;
}  // namespace platform

namespace ombrix::systems::bundles {

class ContentDownloadInstaller final : public platform::Installer {
public:
    ContentDownloadInstaller(platform::FrameLoop& loop, std::filesystem::path dataFolder,
                             std::shared_ptr<const platform::ContentStore> shipped)
        : loop_(loop), dataFolder_(std::move(dataFolder)), shipped_(std::move(shipped)) {}

    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameLoop& loop_;
    std::filesystem::path dataFolder_;
    std::shared_ptr<const platform::ContentStore> shipped_;
};

}  // namespace ombrix::systems::bundles
