#pragma once
// Brings the device's content up to date once per run, as a start-up service:
//   1. the catalog step: "Checking for catalogs...", the catalogs with a newer remote version
//      updated ("Updating catalogs..." when there are any), "Done.";
//   2. every downloader in list order, each awaited before the next (or, in parallel mode, all
//      started and then awaited together); every outcome other than Succeeded is logged as
//      "{0} download status: {1}" with the downloader's class name.
// A failed download does not stop the run; an exception does: a failing catalog step skips the
// downloads, a throwing downloader the ones after it. Either is logged wrapped in OmbException
// and leaves IsDownloadComplete false, but the collection always ends initialised.
#include <memory>
#include <string>
#include <vector>

#include "foundation/async/InitializeSystemAsync.h"
#include "level_entry/bundles/IBundleDownloader.h"

namespace platform {
class ContentSystem;
}  // namespace platform

namespace ombrix::systems::bundles {

class BundleDownloaderCollection final : public utilities::common::InitializeSystemAsync {
public:
    BundleDownloaderCollection(platform::FrameTasks& tasks, platform::ContentSystem& content,
                               std::vector<std::shared_ptr<IBundleDownloader>> bundleDownloaders,
                               bool isParallelDownload);

    bool IsInitialized() const override { return _isInitialized; }
    bool IsDownloadComplete() const { return _isDownloadComplete; }
    bool IsParallelDownload = false;

    // Downloaded over total bytes of every downloader's status. A collection with no downloaders
    // has nothing left to fetch and reads 1.
    float DownloadProgress() const;
    const std::vector<std::shared_ptr<IBundleDownloader>>& Downloaders() const { return _bundleDownloaders; }

    // The catalog step alone; its failures reach the caller.
    static platform::Task<> UpdateCatalogAsync(platform::ContentSystem& content);

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    platform::Task<> UpdateCatalogThenDownloadBundlesAsync();
    platform::Task<> DownloadBundlesAsync();
    platform::Task<> DownloadBundlesParallelAsync();
    void LogOutcome(const IBundleDownloader& downloader, platform::DownloadStatus outcome) const;

    platform::ContentSystem& content_;
    bool _isDownloadComplete = false;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<IBundleDownloader>> _bundleDownloaders;
};

}  // namespace ombrix::systems::bundles
