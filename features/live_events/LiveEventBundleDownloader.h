#pragma once
// Brings the content of each live event's current entry into the bundle cache. One run:
//   1. the flag of an ended run is cleared and the handles of the previous run are given back;
//   2. for each provider in order, the asset keys of its current entry start one dependency
//      download (an entry without keys needs none);
//   3. all of them are awaited together, with no time-out of their own;
//   4. the run yields Failed when any of them failed, else Succeeded; its handles stay held,
//      so Status keeps their bytes until the next run or disposal.
// The keys come from a remote record and may name only assets of the content catalog: a key the
// catalog lacks fails its provider's download (logged), and nothing of that entry is fetched.
// A run that another run, disposal or the downloader's end overtook yields Failed for the
// downloads taken from it unfinished, and leaves the flag to the newer run. A run that throws
// fails its task.
#include <memory>
#include <vector>

#include "features/live_events/ILiveEventProvider.h"
#include "level_entry/bundles/IBundleDownloader.h"
#include "platform/content/ContentOperation.h"
#include "platform/di/Lifecycle.h"
#include "platform/task/Task.h"

namespace platform {
class ContentSystem;
class FrameTasks;
}  // namespace platform

namespace ombrix::features::liveevents {

class LiveEventBundleDownloader final : public systems::bundles::IBundleDownloader, public platform::IDisposable {
public:
    LiveEventBundleDownloader(platform::ContentSystem& content, platform::FrameTasks& tasks,
                              std::vector<std::shared_ptr<ILiveEventProvider>> liveEventProviders);
    // Gives back the handles of a run still waiting, which then fails.
    ~LiveEventBundleDownloader() override;

    // Over the held handles that are still valid: their bytes summed, done only when every one
    // is; with none, the constant record of an ended or a not yet started downloader.
    platform::ContentDownloadStatus Status() const override;
    platform::Task<platform::DownloadStatus> DownloadBundleAsync() override;
    // Gives back the handles of the last run.
    void Dispose() override;

    bool IsDownloadComplete() const { return _isDownloadComplete; }
    const std::vector<std::shared_ptr<platform::ContentDownload>>& DownloadHandles() const { return _downloadHandles; }

private:
    // Starts the provider's download; false when its entry names a key the catalog lacks.
    bool StartDownload(const ILiveEventProvider& provider);
    void ReleaseValidHandles();

    platform::ContentSystem& content_;
    platform::FrameTasks& tasks_;
    std::vector<std::shared_ptr<ILiveEventProvider>> _liveEventProviders;
    std::vector<std::shared_ptr<platform::ContentDownload>> _downloadHandles;
    std::vector<platform::Task<>> _downloadTasks;
    bool _isDownloadComplete = false;
    int run_ = 0;
    // Expires with the downloader, for the runs still waiting on their downloads.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace ombrix::features::liveevents
