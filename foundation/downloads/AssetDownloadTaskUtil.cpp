/*
 * Both overloads feed one coroutine that polls a download until it ends or SoftTimeoutCounter
 * gives up. Each pass notes the progress, sleeps, then judges what changed.
 */
#include "foundation/downloads/AssetDownloadTaskUtil.h"

#include "foundation/downloads/SoftTimeoutCounter.h"

namespace ombrix::utilities::assets {

namespace {
// One check of the download's progress a second.
constexpr int64_t CheckIntervalMilliseconds = 1000;

// The counter shares ownership of the handle for the whole wait; frames is held by reference and
// must outlive the task.
template <class Handle>
platform::Task<platform::DownloadStatus> WaitWithSoftTimeout(std::shared_ptr<Handle> handle, int seconds,
                                                             platform::FrameTasks& frames) {
    SoftTimeoutCounter<Handle> wait(std::move(handle), seconds);
    if (!wait.valid()) co_return platform::DownloadStatus::None;
    while (true) {
        if (wait.done()) co_return wait.status();
        wait.remember();
        co_await frames.delayMilliseconds(CheckIntervalMilliseconds, platform::DelayType::DeltaTime);
        // Tested before the count, so a download that ends during the last second reports its own
        // status, not Failed.
        if (wait.done()) co_return wait.status();
        // With seconds at 3 and no movement the count goes 3, 2, 1, and the third check gives up.
        if (wait.checkGivesUp()) co_return platform::DownloadStatus::Failed;
    }
}

}  // namespace

platform::Task<platform::DownloadStatus> AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(
    std::shared_ptr<platform::DownloadOperation> handle, int seconds, platform::FrameTasks& frames) {
    return WaitWithSoftTimeout(std::move(handle), seconds, frames);
}

platform::Task<platform::DownloadStatus> AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(
    std::shared_ptr<platform::ContentDownload> handle, int seconds, platform::FrameTasks& frames) {
    return WaitWithSoftTimeout(std::move(handle), seconds, frames);
}

}  // namespace ombrix::utilities::assets
