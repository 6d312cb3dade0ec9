#pragma once
// The base of every key-based downloader. One download:
//   1. IsDownloadComplete is cleared;
//   2. an empty key list succeeds at once without an operation; otherwise one dependency
//      download of the keys' union starts and becomes DownloadHandle;
//   3. the soft time-out wait watches it with SoftTimeoutSeconds (a download that does not move
//      for that many one-second checks fails, "Download timed out.");
//   4. IsDownloadComplete is set, whatever the outcome;
//   5. the run's handle is released (the bundles stay cached), so Status reads DownloadComplete;
//   6. the callback, if any, hears the outcome, which the task yields.
// Each run keeps its own handle, so when two runs overlap (a second rise of the level while the
// first download still runs) the one that ends releases only its own, and IsDownloadComplete
// waits for the last of them. A run that throws still gives its handle back; it skips steps 4
// to 6 and fails its task.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_entry/bundles/IBundleDownloader.h"

namespace platform {
class ContentSystem;
class FrameTasks;
}  // namespace platform

namespace ombrix::systems::bundles {

class BundleDownloaderBase : public IBundleDownloader {
public:
    using DownloadCallback = std::function<void(platform::DownloadStatus)>;
    static constexpr int DefaultSoftTimeoutSeconds = 7;

    int SoftTimeoutSeconds = DefaultSoftTimeoutSeconds;

    // The live record of the latest download while its handle is held; otherwise the constant
    // record of an ended or a not yet started downloader.
    platform::ContentDownloadStatus Status() const override;
    platform::Task<platform::DownloadStatus> DownloadBundleAsync() override;
    platform::Task<platform::DownloadStatus> DownloadBundleAsync(std::vector<std::string> assetKeys);
    platform::Task<platform::DownloadStatus> DownloadBundleAsync(const std::string& assetKey);

    bool IsDownloadComplete() const { return _isDownloadComplete; }
    const std::shared_ptr<platform::ContentDownload>& DownloadHandle() const { return _downloadHandle; }

protected:
    BundleDownloaderBase(platform::ContentSystem& content, platform::FrameTasks& tasks, DownloadCallback callback);
    virtual std::vector<std::string> GetAssetKeys() = 0;

    platform::ContentSystem& content_;
    platform::FrameTasks& tasks_;

private:
    platform::Task<platform::DownloadStatus> DownloadBundlesInternalAsync(std::vector<std::string> assetKeys);
    platform::Task<platform::DownloadStatus> DownloadBundlesInternalAsync(std::string assetKey);
    platform::Task<platform::DownloadStatus> Watch(std::shared_ptr<platform::ContentDownload> handle);
    void Finish(platform::DownloadStatus outcome);

    std::shared_ptr<platform::ContentDownload> _downloadHandle;
    bool _isDownloadComplete = false;
    DownloadCallback _onDownloadCallback;
    int runs_ = 0;
};

// The ready-made downloader of a fixed key list.
class SimpleBundleDownloader final : public BundleDownloaderBase {
public:
    SimpleBundleDownloader(platform::ContentSystem& content, platform::FrameTasks& tasks,
                           std::vector<std::string> assetKeys, DownloadCallback callback = {})
        : BundleDownloaderBase(content, tasks, std::move(callback)), _assetKeys(std::move(assetKeys)) {}

protected:
    std::vector<std::string> GetAssetKeys() override { return _assetKeys; }

private:
    std::vector<std::string> _assetKeys;
};

}  // namespace ombrix::systems::bundles
