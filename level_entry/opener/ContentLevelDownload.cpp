/*
 * Forwards the opener's two content steps to the bundle code.
 */
#include "level_entry/opener/ContentLevelDownload.h"

#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"

namespace ombrix::systems::levels {

platform::Task<> ContentLevelDownload::UpdateCatalogAsync() {
    return bundles::BundleDownloaderCollection::UpdateCatalogAsync(content_);
}

platform::Task<bool> ContentLevelDownload::DownloadLevelAsync(int level) {
    // With no level downloader the answer is an already finished false, which the opener handles
    // as a failed download.
    if (!downloader_) return platform::fromResult(false);
    return downloader_->DownloadLevelAsync(level);
}

}  // namespace ombrix::systems::levels
