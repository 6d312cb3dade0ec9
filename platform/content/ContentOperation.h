#pragma once
// The handles the content system gives out for its operations: a dependency download (the
// bundles of a set of keys brought into the cache) and a download-size query. A handle is valid
// until its holder releases it; a released handle reads as it was when released and is no
// longer driven for its holder (bundles still arriving land in the cache all the same).
// A download asked for with auto-release turns invalid by itself once it has ended, after its
// completion handlers have run (one that ended at once, on the content system's next update).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/net/HttpDownloader.h"

namespace platform {

// Bytes of one dependency download: what it must fetch and what has arrived of it. A total of
// 0 (nothing to fetch) reads as complete once done.
struct ContentDownloadStatus {
    int64_t TotalBytes = 0;
    int64_t DownloadedBytes = 0;
    bool IsDone = false;

    float Percent() const {
        if (TotalBytes > 0) return static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
        return IsDone ? 1.0f : 0.0f;
    }
};

class ContentOperation {
public:
    virtual ~ContentOperation() = default;
    bool isValid() const { return valid_; }
    bool isDone() const { return done_; }
    DownloadStatus status() const { return status_; }
    // Why it failed; empty when it did not.
    const std::string& error() const { return error_; }
    const std::string& debugName() const { return debugName_; }
    void release() { valid_ = false; }
    bool autoReleases() const { return autoRelease_; }

    // The handler runs once the operation has ended, with the operation; on one that has ended
    // already it runs at once (and the connection is empty).
    [[nodiscard]] Connection onCompleted(std::function<void(ContentOperation&)> handler) {
        if (done_) {
            handler(*this);
            return {};
        }
        return completed_.connect(std::move(handler));
    }

protected:
    friend class ContentSystem;
    void finish(DownloadStatus status, std::string error = {}) {
        done_ = true;
        status_ = status;
        error_ = std::move(error);
        completed_.raise(*this);
    }

    bool valid_ = true;
    bool autoRelease_ = false;
    bool done_ = false;
    DownloadStatus status_ = DownloadStatus::None;
    std::string error_;
    std::string debugName_;
    Event<ContentOperation&> completed_;
};

class ContentSizeQuery final : public ContentOperation {
public:
    // Bytes still to download for the key; 0 when all of it is on the device.
    int64_t result() const { return size_; }

private:
    friend class ContentSystem;
    int64_t size_ = 0;
};

class ContentDownload final : public ContentOperation {
public:
    ContentDownloadStatus GetDownloadStatus() const;
    // 0 to 1, as GetDownloadStatus().Percent().
    float percentComplete() const { return GetDownloadStatus().Percent(); }
    // The bytes of the bundles still to come, and those that came; a wait judges a download of
    // no known size by the second.
    int64_t totalBytes() const { return GetDownloadStatus().TotalBytes; }
    int64_t bytesReceived() const { return GetDownloadStatus().DownloadedBytes; }

private:
    friend class ContentSystem;
    // One fetch of a bundle, shared by every download that needs it while it runs.
    std::vector<std::shared_ptr<struct BundleFetch>> parts_;
    int64_t total_ = 0;
};

}  // namespace platform
