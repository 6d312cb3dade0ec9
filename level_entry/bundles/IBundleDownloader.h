#pragma once
// One unit of content download: it knows a set of asset keys, brings everything they depend on
// into the bundle cache, reports its progress as bytes and the outcome of each run. Beside it the
// two constant records of a downloader that holds no live download: both count as one unit of
// work in a sum of statuses, finished or not.
#include "platform/content/ContentOperation.h"
#include "platform/net/HttpDownloader.h"
#include "platform/task/Task.h"

namespace ombrix::systems::bundles {

class IBundleDownloader {
public:
    virtual ~IBundleDownloader() = default;
    virtual platform::ContentDownloadStatus Status() const = 0;
    // One download of this downloader's content; yields its outcome.
    virtual platform::Task<platform::DownloadStatus> DownloadBundleAsync() = 0;
};

struct DownloadStatuses {
    static constexpr platform::ContentDownloadStatus DownloadNotStarted{1, 0, false};
    static constexpr platform::ContentDownloadStatus DownloadComplete{1, 1, true};
};

// The outcome by name, as the logs print it: "None", "Succeeded", "Failed".
const char* OutcomeName(platform::DownloadStatus status);

}  // namespace ombrix::systems::bundles
