#pragma once
// The content download of the whole run, bound in the application container: the content
// system over the data folder and the shipped assets, the HTTP client of its probes, the content
// URL with the transform of load paths installed, and the downloader collection (under the
// start-up contract without an id, so the boot waits for it; serial) with the level, room-list
// and room downloaders in this order. The player's progress model is taken from the container,
// or made and bound when there is none yet.
#include <filesystem>
#include <memory>

#include "platform/di/Installer.h"

namespace platform {
class ContentStore;
class FrameLoop;
class FrameTasks;
}  // namespace platform

namespace ombrix::systems::bundles {

class ContentDownloadInstaller final : public platform::Installer {
public:
    static constexpr const char* LevelKeyPrefix = "Level_";

    ContentDownloadInstaller(platform::FrameLoop& loop, platform::FrameTasks& tasks, std::filesystem::path dataFolder,
                             std::shared_ptr<const platform::ContentStore> shipped)
        : loop_(loop), tasks_(tasks), dataFolder_(std::move(dataFolder)), shipped_(std::move(shipped)) {}

    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameLoop& loop_;
    platform::FrameTasks& tasks_;
    std::filesystem::path dataFolder_;
    std::shared_ptr<const platform::ContentStore> shipped_;
};

}  // namespace ombrix::systems::bundles
