#pragma once
// The bookkeeping of a download wait with a soft time-out, shared by its task and routine
// forms: N checks in a row without progress give up; progress between two checks starts the
// count again (the N-th check gives up even if the fraction moved in its last second). Progress
// is the completed fraction while the body's size is known; a body sent without a size (chunked)
// has no fraction, so there the bytes received are progress.
#include <cstdint>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/net/HttpDownloader.h"

namespace ombrix::utilities::assets {

// Handle: a file download or a content system's dependency download (both answer isValid,
// isDone, status, percentComplete, totalBytes and bytesReceived).
template <class Handle = platform::DownloadOperation>
class SoftTimeoutCounter {
public:
    SoftTimeoutCounter(std::shared_ptr<Handle> handle, int seconds)
        : handle_(std::move(handle)), seconds_(seconds), counter_(seconds) {}

    bool valid() const { return handle_ && handle_->isValid(); }
    bool done() const { return handle_->isDone(); }
    platform::DownloadStatus status() const { return handle_->status(); }
    // Before each one-second wait.
    void remember() {
        remembered_ = handle_->percentComplete();
        rememberedBytes_ = handle_->bytesReceived();
    }
    // After it: true, with "Download timed out." logged, when the wait gives up.
    bool checkGivesUp() {
        if (counter_-- == 1) {
            platform::Log::info("Download timed out.");
            return true;
        }
        if (moved()) counter_ = seconds_;
        return false;
    }

private:
    bool moved() const {
        if (handle_->totalBytes() <= 0) return handle_->bytesReceived() != rememberedBytes_;
        return !platform::Mathf::Approximately(handle_->percentComplete(), remembered_);
    }

    std::shared_ptr<Handle> handle_;
    int seconds_;
    int counter_;
    float remembered_ = 0.0f;
    int64_t rememberedBytes_ = 0;
};

}  // namespace ombrix::utilities::assets
