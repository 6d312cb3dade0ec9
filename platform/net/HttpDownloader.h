#pragma once
// File downloads over HTTP with libcurl, each on a worker thread of its own. The bytes go to a
// temporary name beside the target and are renamed to it only when the whole body arrived, so
// a failed download (an HTTP error, a dropped connection, a cancelled one) leaves no file and
// no partial file. The completed fraction may be read at any time; the end of a download is
// posted to the main-thread queue, so a download is seen done on the main thread, in the
// frame that drains it. Targets are paths relative to the download folder and may not leave it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/MainThreadQueue.h"
#include "platform/net/AbortableTransfer.h"

namespace platform {

enum class DownloadStatus { None = 0, Succeeded = 1, Failed = 2 };

// A running or ended download. Read on the main thread (the fraction from anywhere).
class DownloadOperation {
public:
    bool isValid() const { return valid_; }
    bool isDone() const { return done_; }
    DownloadStatus status() const { return status_; }
    // 0 to 1; 0 while the size is not known yet.
    float percentComplete() const { return fraction_.load(); }
    // Bytes of the body written so far.
    int64_t bytesReceived() const { return received_.load(); }
    // The body's announced size; 0 while it is not known, and for good when the server sends the
    // body without one (chunked), so that only the bytes received tell progress.
    int64_t totalBytes() const { return total_.load(); }
    // Why it failed; empty otherwise.
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

    // A handle that never started.
    static std::shared_ptr<DownloadOperation> invalid() { return std::make_shared<DownloadOperation>(); }

private:
    friend class HttpDownloader;
    bool valid_ = false;
    bool done_ = false;
    DownloadStatus status_ = DownloadStatus::None;
    std::atomic<float> fraction_{0.0f};
    std::atomic<int64_t> received_{0};
    std::atomic<int64_t> total_{0};
    std::string error_;
    std::filesystem::path path_;
};

class HttpDownloader {
public:
    // Limits of one download: a body larger than this is refused as it arrives (a body of exactly
    // the limit is kept), and a server
    // that sends nothing for the stall limit is given up on.
    static constexpr int64_t DefaultMaxBytes = 512ll * 1024 * 1024;
    static constexpr long ConnectTimeoutSeconds = 15;
    // Long beside the game's own soft time-out, which decides first; this only keeps a dead
    // connection from holding its worker for ever.
    static constexpr long StallSeconds = 120;

    // How long a connection may take, and how long the server may send nothing (before its
    // answer as well as within it), for downloads started from now on.
    void setTimeouts(long connectSeconds, long stallSeconds) {
        connectSeconds_ = connectSeconds;
        stallSeconds_ = stallSeconds;
    }

    HttpDownloader(std::filesystem::path folder, MainThreadQueue& queue);
    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;
    // Stops every running download (its partial file removed) and waits for the workers.
    ~HttpDownloader();

    // Workers not yet joined. A finished worker is joined at the next start of a download (or
    // this call), so the count stays at the downloads running, not the downloads ever made.
    size_t keptWorkers();

    const std::filesystem::path& folder() const { return folder_; }
    void setMaxBytes(int64_t maxBytes) { maxBytes_ = maxBytes; }

    // Starts downloading `url` into `relativePath` under the folder. A path that is absolute,
    // empty, holds a NUL byte or climbs out of the folder gives a failed operation at once, with
    // the reason.
    std::shared_ptr<DownloadOperation> download(const std::string& url, const std::string& relativePath);

    // The path under the folder, or empty when the relative path may not be used.
    std::filesystem::path resolve(const std::string& relativePath) const;

private:
    struct Job;
    // libcurl's callbacks, on the worker.
    static size_t writeBody(char* data, size_t size, size_t count, void* user);
    static int onProgress(void* user, int64_t total, int64_t now, int64_t, int64_t);
    void run(std::shared_ptr<Job> job);
    void finish(const std::shared_ptr<Job>& job, bool ok, std::string error);
    // Joins the workers whose download has ended; the caller holds the mutex.
    void joinFinishedLocked();

    struct Worker {
        std::thread thread;
        std::shared_ptr<Job> job;
    };

    std::filesystem::path folder_;
    MainThreadQueue& queue_;
    int64_t maxBytes_ = DefaultMaxBytes;
    long connectSeconds_ = ConnectTimeoutSeconds;
    long stallSeconds_ = StallSeconds;
    std::atomic<bool> stopping_{false};
    net::TransferAbort abort_;
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace platform
