/*
 * Downloads the content of the current live events and reports progress over the handles it holds.
 * A run starts one download per provider that has keys, stores its handle and a waiting task side
 * by side, then suspends until the tasks end. While it is suspended, another run or a disposal may
 * empty both lists, so the run judges its own copy of the handles. The run counter tells it
 * whether it is still the newest, and the lifetime token whether the object still exists.
 */
#include "features/live_events/LiveEventBundleDownloader.h"

#include <stdexcept>
#include <string>

#include "foundation/downloads/AsyncOperationHandleExtensions.h"
#include "platform/base/Log.h"
#include "platform/content/ContentSystem.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::features::liveevents {

namespace {

constexpr const char* LiveEventDownloadLabel = "LiveEventBundleDownloader";

// Ends when the download has ended, or when its handle was given back before that (it is then
// no longer driven and would never end).
platform::Task<> WhenLiveEventDownloadEnds(std::shared_ptr<platform::ContentDownload> handle,
                                           platform::FrameTasks& tasks) {
    while (handle->isValid() && !handle->isDone()) co_await tasks.nextFrame();
}

// Validity is tested first, so a handle given back early counts as a failure without its status
// being read.
bool LiveEventDownloadSucceeded(const platform::ContentDownload& handle) {
    if (!handle.isValid()) {
        platform::Log::error(std::string(LiveEventDownloadLabel) + " | " + handle.debugName() +
                             " was given back before it ended.");
        return false;
    }
    utilities::assets::AsyncOperationHandleExtensions::LogIfException(&handle, LiveEventDownloadLabel);
    return handle.status() == platform::DownloadStatus::Succeeded;
}

}  // namespace

LiveEventBundleDownloader::LiveEventBundleDownloader(
    platform::ContentSystem& content, platform::FrameTasks& tasks,
    std::vector<std::shared_ptr<ILiveEventProvider>> liveEventProviders)
    : content_(content), tasks_(tasks), _liveEventProviders(std::move(liveEventProviders)) {
    // Rejecting null here lets the run dereference each provider without a check.
    for (const auto& provider : _liveEventProviders)
        if (!provider) throw std::invalid_argument("liveEventProviders holds no provider");
}

platform::ContentDownloadStatus LiveEventBundleDownloader::Status() const {
    // The done flag starts true because it is combined by logical and: handles at 40 of 100 bytes
    // and 50 of 50 give 90 of 150, not done.
    platform::ContentDownloadStatus sum{0, 0, true};
    // Without this flag, an empty list would look like a finished download of zero bytes.
    bool anyValid = false;
    for (const auto& handle : _downloadHandles) {
        if (!handle->isValid()) continue;
        anyValid = true;
        const auto status = handle->GetDownloadStatus();
        sum.TotalBytes += status.TotalBytes;
        sum.DownloadedBytes += status.DownloadedBytes;
        sum.IsDone = sum.IsDone && status.IsDone;
    }
    if (anyValid) return sum;
    return _isDownloadComplete ? systems::bundles::DownloadStatuses::DownloadComplete
                               : systems::bundles::DownloadStatuses::DownloadNotStarted;
}

platform::Task<platform::DownloadStatus> LiveEventBundleDownloader::DownloadBundleAsync() {
    // The number is kept in the coroutine, so after the wait it can be compared with the newest
    // one.
    const int run = ++run_;
    _isDownloadComplete = false;
    ReleaseValidHandles();
    bool allStarted = true;
    // The call stands left of the logical and, so one provider's failure does not keep the later
    // ones from starting.
    for (const auto& provider : _liveEventProviders) allStarted = StartDownload(*provider) && allStarted;
    // This run's own downloads: a later run replaces the lists while this one waits.
    const auto handles = _downloadHandles;
    const std::weak_ptr<const int> alive = lifetime_;
    co_await platform::whenAll(_downloadTasks);
    // A downloader that went while its run waited gave its handles back: the run has failed, and
    // nothing of the downloader may be touched any more.
    if (alive.expired()) co_return platform::DownloadStatus::Failed;
    bool allSucceeded = allStarted;
    // The same order here makes sure that each handle is examined and its error logged, even after
    // an earlier failure.
    for (const auto& handle : handles) allSucceeded = LiveEventDownloadSucceeded(*handle) && allSucceeded;
    // The flag means ended, not succeeded, so a failed run sets it too. If run 2 began while run 1
    // waited, run 1 finds 2 in the counter and leaves the flag alone.
    if (run == run_) _isDownloadComplete = true;
    co_return allSucceeded ? platform::DownloadStatus::Succeeded : platform::DownloadStatus::Failed;
}

bool LiveEventBundleDownloader::StartDownload(const ILiveEventProvider& provider) {
    const auto data = provider.CurrentLiveEventData();
    // Having no entry, or an entry without keys, counts as started, so it does not fail the run.
    if (!data) return true;
    const auto addresses = data->AllAddresses();
    if (addresses.empty()) return true;
    // The keys are all checked before the download is requested, so an unknown one at the end of
    // the list still stops the entry as a whole.
    for (const auto& address : addresses) {
        if (content_.hasKey(address)) continue;
        platform::Log::error(std::string(LiveEventDownloadLabel) + " | '" + address +
                             "' is no asset key of the content catalog; the live event's download fails.");
        return false;
    }
    auto handle = content_.DownloadDependenciesAsync(addresses);
    _downloadHandles.push_back(handle);
    _downloadTasks.push_back(WhenLiveEventDownloadEnds(handle, tasks_));
    return true;
}

LiveEventBundleDownloader::~LiveEventBundleDownloader() { ReleaseValidHandles(); }

void LiveEventBundleDownloader::Dispose() { ReleaseValidHandles(); }

// Giving a handle back makes it invalid, which also ends the wait of an older run still polling
// it. The validity test avoids releasing a handle twice.
void LiveEventBundleDownloader::ReleaseValidHandles() {
    for (const auto& handle : _downloadHandles)
        if (handle->isValid()) handle->release();
    _downloadHandles.clear();
    _downloadTasks.clear();
}

}  // namespace ombrix::features::liveevents
