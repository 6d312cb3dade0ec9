/*
 * Downloads the bundles behind one or more asset keys and reports how each run ended, both as the
 * task's result and through an optional callback. Every public overload leads to Watch, which owns
 * the download handle for the length of a run, except an empty key list, which goes straight to
 * Finish. Runs may overlap, so a counter decides when the downloader as a whole is complete.
 */
#include "level_entry/bundles/BundleDownloaderBase.h"

#include "foundation/downloads/AssetDownloadTaskUtil.h"
#include "platform/content/ContentSystem.h"

namespace ombrix::systems::bundles {

const char* OutcomeName(platform::DownloadStatus status) {
    switch (status) {
        case platform::DownloadStatus::Succeeded: return "Succeeded";
        case platform::DownloadStatus::Failed: return "Failed";
        case platform::DownloadStatus::None: break;
    }
    return "None";
}

BundleDownloaderBase::BundleDownloaderBase(platform::ContentSystem& content, platform::FrameTasks& tasks,
                                           DownloadCallback callback)
    : content_(content), tasks_(tasks), _onDownloadCallback(std::move(callback)) {}

// A valid handle gives live progress. Otherwise the completion flag decides, and that flag says
// that the runs have ended, not that they succeeded.
platform::ContentDownloadStatus BundleDownloaderBase::Status() const {
    if (_downloadHandle && _downloadHandle->isValid()) return _downloadHandle->GetDownloadStatus();
    return _isDownloadComplete ? DownloadStatuses::DownloadComplete : DownloadStatuses::DownloadNotStarted;
}

platform::Task<platform::DownloadStatus> BundleDownloaderBase::DownloadBundleAsync() {
    return DownloadBundleAsync(GetAssetKeys());
}

platform::Task<platform::DownloadStatus> BundleDownloaderBase::DownloadBundleAsync(std::vector<std::string> assetKeys) {
    return DownloadBundlesInternalAsync(std::move(assetKeys));
}

platform::Task<platform::DownloadStatus> BundleDownloaderBase::DownloadBundleAsync(const std::string& assetKey) {
    return DownloadBundlesInternalAsync(assetKey);
}

platform::Task<platform::DownloadStatus> BundleDownloaderBase::DownloadBundlesInternalAsync(
    std::vector<std::string> assetKeys) {
    _isDownloadComplete = false;
    // Nothing to fetch counts as success: the callback is told, but the flag stays false while
    // another run is still going.
    if (assetKeys.empty()) {
        Finish(platform::DownloadStatus::Succeeded);
        co_return platform::DownloadStatus::Succeeded;
    }
    co_return co_await Watch(content_.DownloadDependenciesAsync(assetKeys));
}

platform::Task<platform::DownloadStatus> BundleDownloaderBase::DownloadBundlesInternalAsync(std::string assetKey) {
    _isDownloadComplete = false;
    co_return co_await Watch(content_.DownloadDependenciesAsync(assetKey));
}

platform::Task<platform::DownloadStatus> BundleDownloaderBase::Watch(
    std::shared_ptr<platform::ContentDownload> handle) {
    // The member follows the run started last, for Status; each run keeps its own handle in the
    // parameter, so it releases the right one even after a later run replaced the member.
    _downloadHandle = handle;
    ++runs_;
    platform::DownloadStatus outcome = platform::DownloadStatus::None;
    try {
        outcome = co_await utilities::assets::AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(
            handle, SoftTimeoutSeconds, tasks_);
    } catch (...) {
        // The handle goes back however the run ends; the rest of its end is skipped.
        --runs_;
        if (handle->isValid()) handle->release();
        throw;
    }
    // Lowered before Finish, which would otherwise still count this run and not mark completion.
    --runs_;
    if (handle->isValid()) handle->release();
    Finish(outcome);
    co_return outcome;
}

// With two overlapping runs, the first to end finds runs_ at 1 and leaves the flag alone; the
// second finds 0 and sets it. The callback hears of both.
void BundleDownloaderBase::Finish(platform::DownloadStatus outcome) {
    if (runs_ == 0) _isDownloadComplete = true;
    if (_onDownloadCallback) _onDownloadCallback(outcome);
}

}  // namespace ombrix::systems::bundles
