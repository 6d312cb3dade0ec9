#pragma once
// The wait for a download with a soft time-out: it gives up only when the download has not
// moved for N checks in a row, one a second of scaled game time (the N-th check gives up even
// if the fraction moved in its last second). The download itself is neither cancelled nor
// released; the caller decides what to do with it.
#include <memory>

#include "platform/content/ContentOperation.h"
#include "platform/net/HttpDownloader.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::assets {

class AssetDownloadTaskUtil {
public:
    // The download's own status when it ends; Failed when the wait gives up (with "Download
    // timed out."); None for an invalid handle.
    static platform::Task<platform::DownloadStatus> DownloadSoftTimeoutAsync(
        std::shared_ptr<platform::DownloadOperation> handle, int seconds, platform::FrameTasks& frames);
    static platform::Task<platform::DownloadStatus> DownloadSoftTimeoutAsync(
        std::shared_ptr<platform::ContentDownload> handle, int seconds, platform::FrameTasks& frames);
};

}  // namespace ombrix::utilities::assets
