#include "foundation/downloads/AssetDownloadTaskUtil.h"

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"

namespace ombrix::utilities::assets {

namespace {
// One check of the download's progress a second.
constexpr int64_t CheckIntervalMilliseconds = 1000;
}  // namespace

platform::Task<platform::DownloadStatus> AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(
    std::shared_ptr<platform::DownloadOperation> handle, int seconds, platform::FrameTasks& frames) {
    if (!handle || !handle->isValid()) co_return platform::DownloadStatus::None;
    int counter = seconds;
    while (true) {
        if (handle->isDone()) co_return handle->status();
        const float remembered = handle->percentComplete();
        co_await frames.delayMilliseconds(CheckIntervalMilliseconds, platform::DelayType::DeltaTime);
        if (handle->isDone()) co_return handle->status();
        if (counter-- == 1) {
            platform::Log::info("Download timed out.");
            co_return platform::DownloadStatus::Failed;
        }
        if (!platform::Mathf::Approximately(handle->percentComplete(), remembered)) counter = seconds;
    }
}

}  // namespace ombrix::utilities::assets
