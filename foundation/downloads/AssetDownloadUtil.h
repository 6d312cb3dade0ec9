#pragma once
// The routine form of the download wait with a soft time-out, for code that waits in routines.
#include <memory>

#include "platform/loop/Time.h"
#include "platform/net/HttpDownloader.h"
#include "platform/routine/Routine.h"

namespace ombrix::utilities::assets {

class AssetDownloadUtil {
public:
    // Waits for the download, one check a second of the loop's scaled game time, and ends
    // without a result: when the download is done, at once for an invalid handle, or when N
    // checks in a row saw no progress ("Download timed out.").
    static platform::Routine DownloadSoftTimeout(std::shared_ptr<platform::DownloadOperation> handle, int seconds,
                                                 const platform::Time& time);
};

}  // namespace ombrix::utilities::assets
