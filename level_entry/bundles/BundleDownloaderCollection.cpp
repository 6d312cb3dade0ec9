/*
 * Runs the start-up update in two steps, catalogs first and then the listed downloaders, and turns
 * an exception from either step into a log entry so that initialisation still finishes.
 * InitializeInternalAsync drives UpdateCatalogThenDownloadBundlesAsync, which picks the sequential
 * or the parallel loop by IsParallelDownload; both loops hand the outcomes to LogOutcome.
 * DownloadProgress can be polled meanwhile, since it reads the downloaders' statuses and keeps no
 * state of its own.
 */
#include "level_entry/bundles/BundleDownloaderCollection.h"

#include <fmt/format.h>

#include "foundation/common/OmbException.h"
#include "foundation/config/ConfigRecordFiles.h"
#include "platform/base/Log.h"
#include "platform/content/ContentSystem.h"

namespace ombrix::systems::bundles {

namespace {

// The wrapper is built for its text and is not thrown: its message, " ---> " and the description
// of the cause become one log entry.
void LogWrapped(const std::string& message, const std::exception_ptr& cause) {
    const utilities::common::OmbException wrapped(message, cause);
    platform::Log::exception(std::string(wrapped.what()) + " ---> " + platform::describeError(cause));
}

}  // namespace

BundleDownloaderCollection::BundleDownloaderCollection(
    platform::FrameTasks& tasks, platform::ContentSystem& content,
    std::vector<std::shared_ptr<IBundleDownloader>> bundleDownloaders, bool isParallelDownload)
    : InitializeSystemAsync(tasks),
      IsParallelDownload(isParallelDownload),
      content_(content),
      _bundleDownloaders(std::move(bundleDownloaders)) {}

// Bytes are summed before dividing, so larger downloads weigh more. An ended downloader counts as
// 1 of 1 and one not started as 0 of 1: beside a live one at 30 of 98 bytes they give 31 / 100 =
// 0.31.
float BundleDownloaderCollection::DownloadProgress() const {
    int64_t downloaded = 0;
    int64_t total = 0;
    for (const auto& downloader : _bundleDownloaders) {
        const auto status = downloader->Status();
        downloaded += status.DownloadedBytes;
        total += status.TotalBytes;
    }
    if (total == 0) return 1.0f;
    return static_cast<float>(downloaded) / static_cast<float>(total);
}

platform::Task<> BundleDownloaderCollection::UpdateCatalogAsync(platform::ContentSystem& content) {
    platform::Log::info("Checking for catalogs...");
    const auto catalogs = co_await content.CheckForCatalogUpdates();
    if (!catalogs.empty()) {
        platform::Log::info("Updating catalogs...");
        co_await content.UpdateCatalogs(catalogs);
    }
    platform::Log::info("Done.");
}

platform::Task<> BundleDownloaderCollection::InitializeInternalAsync() {
    co_await UpdateCatalogThenDownloadBundlesAsync();
    // Reached after a failed run too, because the call above catches what its steps throw.
    SetIsInitialized(true);
}

platform::Task<> BundleDownloaderCollection::UpdateCatalogThenDownloadBundlesAsync() {
    _isDownloadComplete = false;
    bool result = true;
    try {
        co_await UpdateCatalogAsync(content_);
    } catch (...) {
        LogWrapped("Caught exception while updating catalog.", std::current_exception());
        result = false;
    }
    if (result) {
        try {
            if (IsParallelDownload)
                co_await DownloadBundlesParallelAsync();
            else
                co_await DownloadBundlesAsync();
        } catch (...) {
            LogWrapped("Caught exception while downloading bundles", std::current_exception());
            result = false;
        }
    }
    // True means that neither step threw. A downloader that yields Failed is merely logged and
    // leaves this true.
    _isDownloadComplete = result;
}

void BundleDownloaderCollection::LogOutcome(const IBundleDownloader& downloader,
                                            platform::DownloadStatus outcome) const {
    if (outcome == platform::DownloadStatus::Succeeded) return;
    // typeid on the reference gives the class of the actual downloader, not the interface.
    platform::Log::info(fmt::format(fmt::runtime("{0} download status: {1}"),
                                    config::ConfigRecordFiles::FullTypeName(typeid(downloader)), OutcomeName(outcome)));
}

platform::Task<> BundleDownloaderCollection::DownloadBundlesAsync() {
    // A copy: a downloader's callback may rebind what the list holds while the run goes on.
    const auto downloaders = _bundleDownloaders;
    for (const auto& downloader : downloaders) {
        const auto outcome = co_await downloader->DownloadBundleAsync();
        LogOutcome(*downloader, outcome);
    }
}

platform::Task<> BundleDownloaderCollection::DownloadBundlesParallelAsync() {
    // The copy keeps the downloaders alive across the wait, and its order ties downloaders[i] to
    // running[i].
    const auto downloaders = _bundleDownloaders;
    if (downloaders.empty()) co_return;
    std::vector<platform::Task<platform::DownloadStatus>> running;
    std::vector<platform::Task<>> all;
    for (const auto& downloader : downloaders) {
        running.push_back(downloader->DownloadBundleAsync());
        // The same task goes into both lists: whenAll takes tasks without a result, while the
        // typed ones are kept for reading the outcomes.
        all.push_back(running.back());
    }
    co_await platform::whenAll(all);
    for (size_t i = 0; i < downloaders.size(); ++i) LogOutcome(*downloaders[i], running[i].result());
}

}  // namespace ombrix::systems::bundles
