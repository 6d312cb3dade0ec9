#pragma once
// The routine form of the download wait with a soft time-out, for code that waits in routines.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/downloads/AssetAvailability.h"
#include "platform/content/ContentSystem.h"
#include "platform/loop/Time.h"
#include "platform/net/HttpDownloader.h"
#include "platform/routine/Routine.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::assets {

class AssetDownloadUtil {
public:
    using AvailabilityWithSize = std::pair<AssetAvailability, int64_t>;

    // Whether the key's content is on the device, to be downloaded (with its bytes to fetch), or
    // not to be had (the failed query logged, labelled "IsAssetAvailable(<key>)").
    static AssetAvailability GetAssetAvailability(platform::ContentSystem& content, const std::string& key);
    static AvailabilityWithSize GetAssetAvailabilityWithSize(platform::ContentSystem& content, const std::string& key);
    // The same without blocking; a failed query (logged, its handle released) faults the task
    // with the query's error.
    static platform::Task<AvailabilityWithSize> GetAssetAvailabilityWithSizeAsync(platform::ContentSystem& content,
                                                                                  std::string key);

    // Waits for the download, one check a second of the loop's scaled game time, and ends
    // without a result: when the download is done, at once for an invalid handle, or when N
    // checks in a row saw no progress ("Download timed out.").
    static platform::Routine DownloadSoftTimeout(std::shared_ptr<platform::DownloadOperation> handle, int seconds,
                                                 const platform::Time& time);
};

}  // namespace ombrix::utilities::assets
