#pragma once
// The opener's content steps over the game's content system: the catalog step of the bundle
// collection and the level downloader's one-level download.
#include <memory>

#include "level_entry/ports/ILevelContentDownload.h"

namespace platform {
class ContentSystem;
}  // namespace platform

namespace ombrix::systems::bundles {
class LevelBundleDownloader;
}  // namespace ombrix::systems::bundles

namespace ombrix::systems::levels {

class ContentLevelDownload final : public ILevelContentDownload {
public:
    ContentLevelDownload(platform::ContentSystem& content, std::shared_ptr<bundles::LevelBundleDownloader> downloader)
        : content_(content), downloader_(std::move(downloader)) {}

    platform::Task<> UpdateCatalogAsync() override;
    platform::Task<bool> DownloadLevelAsync(int level) override;

private:
    platform::ContentSystem& content_;
    std::shared_ptr<bundles::LevelBundleDownloader> downloader_;
};

}  // namespace ombrix::systems::levels
