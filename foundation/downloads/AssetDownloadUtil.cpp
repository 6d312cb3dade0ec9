/*
 * Tells whether a key's content is present or still has bytes to fetch, and waits in a routine for
 * a download to end. Every size query passes through ReadSizeQuery, which logs, reads and then
 * releases it; the task form also turns the query's error into an exception. The routine wait
 * steps a SoftTimeoutCounter about once a second and yields no outcome, so its caller must ask the
 * handle.
 */
#include "foundation/downloads/AssetDownloadUtil.h"

#include <stdexcept>

#include "foundation/downloads/AsyncOperationHandleExtensions.h"
#include "foundation/downloads/SoftTimeoutCounter.h"
#include "platform/routine/Waits.h"

namespace ombrix::utilities::assets {

namespace {
constexpr double CheckIntervalSeconds = 1.0;
// Steps 2 to 5 of a size query, shared by both forms: log a failure, give the handle back, and
// read the answer.
AssetDownloadUtil::AvailabilityWithSize ReadSizeQuery(const std::shared_ptr<platform::ContentSizeQuery>& query,
                                                      const std::string& key) {
    AsyncOperationHandleExtensions::LogIfException(query.get(), "IsAssetAvailable(" + key + ")");
    const auto status = query->status();
    // Error text counts as failure even beside a Succeeded status. Status, error and result are
    // all taken before release() gives the handle back.
    const bool failed = !query->error().empty() || status != platform::DownloadStatus::Succeeded;
    const int64_t size = query->result();
    query->release();
    if (failed) return {AssetAvailability::NotAvailable, 0};
    // A size of 2048 answers RemotelyAvailable with 2048; a size of 0 means nothing is left to
    // fetch.
    if (size > 0) return {AssetAvailability::RemotelyAvailable, size};
    return {AssetAvailability::LocallyAvailable, 0};
}

}  // namespace

AssetAvailability AssetDownloadUtil::GetAssetAvailability(platform::ContentSystem& content, const std::string& key) {
    return GetAssetAvailabilityWithSize(content, key).first;
}

AssetDownloadUtil::AvailabilityWithSize AssetDownloadUtil::GetAssetAvailabilityWithSize(
    platform::ContentSystem& content, const std::string& key) {
    return ReadSizeQuery(content.GetDownloadSizeAsync(key), key);
}

platform::Task<AssetDownloadUtil::AvailabilityWithSize> AssetDownloadUtil::GetAssetAvailabilityWithSizeAsync(
    platform::ContentSystem& content, std::string key) {
    auto query = content.GetDownloadSizeAsync(key);
    // Copied first because ReadSizeQuery releases the query; throwing only afterwards means the
    // failure is already logged and the handle returned.
    const std::string error = query->error();
    auto answer = ReadSizeQuery(query, key);
    if (!error.empty()) throw std::runtime_error(error);
    co_return answer;
}

platform::Routine AssetDownloadUtil::DownloadSoftTimeout(std::shared_ptr<platform::DownloadOperation> handle,
                                                         int seconds, const platform::Time& time) {
    SoftTimeoutCounter<platform::DownloadOperation> wait(std::move(handle), seconds);
    if (!wait.valid()) co_return;
    while (true) {
        if (wait.done()) co_return;
        wait.remember();
        // Each deadline counts from the current frame: a check at 1.02 sets the next for 2.02, so
        // late frames never shorten an interval.
        const double until = time.time() + CheckIntervalSeconds;
        auto second = platform::waitUntil([&time, until] { return time.time() >= until; });
        co_yield second;
        if (wait.done()) co_return;
        if (wait.checkGivesUp()) co_return;
    }
}

}  // namespace ombrix::utilities::assets
