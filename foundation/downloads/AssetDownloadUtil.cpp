#include "foundation/downloads/AssetDownloadUtil.h"

#include "foundation/downloads/SoftTimeoutCounter.h"
#include "platform/routine/Waits.h"

namespace ombrix::utilities::assets {

namespace {
constexpr double CheckIntervalSeconds = 1.0;
}  // namespace

platform::Routine AssetDownloadUtil::DownloadSoftTimeout(std::shared_ptr<platform::DownloadOperation> handle,
                                                         int seconds, const platform::Time& time) {
    SoftTimeoutCounter wait(std::move(handle), seconds);
    if (!wait.valid()) co_return;
    while (true) {
        if (wait.done()) co_return;
        wait.remember();
        const double until = time.time() + CheckIntervalSeconds;
        auto second = platform::waitUntil([&time, until] { return time.time() >= until; });
        co_yield second;
        if (wait.done()) co_return;
        if (wait.checkGivesUp()) co_return;
    }
}

}  // namespace ombrix::utilities::assets
