/*
 * Fetches URLs into files under one folder, with one thread for each accepted download. download()
 * checks the path, copies the current limits into a Job and starts run() on a worker; libcurl
 * calls writeBody and onProgress there, and both publish progress through the operation's atomics.
 * At the end finish() posts the outcome to the queue, so the operation's plain fields are written
 * either before a worker exists or from that queue. workers_ is guarded by mutex_, and each thread
 * must be joined, by a later call or by the destructor.
 */
#include "platform/net/HttpDownloader.h"

#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>

#include <curl/curl.h>

#include "platform/base/Log.h"

namespace platform {

namespace {

// Safe to call from several constructors at once: call_once makes latecomers wait until libcurl's
// global set-up has ended, and runs it a single time per process.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A name beside the target that no finished file has.
std::filesystem::path temporaryFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appends to the whole name instead of replacing the extension: "maps/a.zip" gives
    // "maps/a.zip.part". Staying in the same directory lets the later rename work without copying.
    temporary += ".part";
    return temporary;
}

}  // namespace

// Shared by the worker's lambda and its Worker entry. Once the thread runs, only that thread
// touches the plain fields; other threads look at nothing but finished.
struct HttpDownloader::Job {
    std::string url;
    std::filesystem::path target;
    std::shared_ptr<DownloadOperation> operation;
    std::FILE* file = nullptr;
    int64_t maxBytes = 0;
    long connectSeconds = 0;
    long stallSeconds = 0;
    // Bytes handed to the file, counted as they are written: the limit is checked against this,
    // never against the progress callback's count, which lags behind.
    int64_t written = 0;
    // Tells run() why writeBody refused a chunk, which libcurl itself reports just as a write
    // error.
    bool tooLarge = false;
    // The transfer, so the first bytes can learn the body's announced size.
    CURL* curl = nullptr;
    // Points at the downloader's own flag, which stays valid because the destructor joins the
    // workers before the members go.
    const std::atomic<bool>* stopping = nullptr;
    // Set by the worker when it has nothing left to do but return.
    std::atomic<bool> finished{false};
};

HttpDownloader::HttpDownloader(std::filesystem::path folder, MainThreadQueue& queue)
    : folder_(std::move(folder)), queue_(queue) {
    initCurlOnce();
}

HttpDownloader::~HttpDownloader() {
    // Raised first, so that onProgress also ends a transfer at its next call.
    stopping_ = true;
    abort_.abort();
    // The list is taken out under the lock and joined outside it, since a join may last as long as
    // a transfer takes to stop. Workers post to queue_ until then, so the queue must outlive this
    // object.
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& worker : workers) worker.thread.join();
}

void HttpDownloader::joinFinishedLocked() {
    std::erase_if(workers_, [](Worker& worker) {
        // Joining only flagged workers keeps this short: such a thread has merely to return, so no
        // running transfer is waited for under the lock.
        if (!worker.job->finished.load()) return false;
        worker.thread.join();
        return true;
    });
}

size_t HttpDownloader::keptWorkers() {
    std::lock_guard lock(mutex_);
    joinFinishedLocked();
    return workers_.size();
}

std::filesystem::path HttpDownloader::resolve(const std::string& relativePath) const {
    // The system reads a file name only up to its first NUL byte, so a path holding one would
    // name another file than the one checked here (at its start, the folder itself).
    if (relativePath.find('\0') != std::string::npos) return {};
    const std::filesystem::path relative(relativePath);
    // Joining an absolute path to folder_ would discard the folder, so these are refused before
    // the join.
    if (relativePath.empty() || relative.is_absolute() || relative.has_root_name()) return {};
    const std::filesystem::path normal = relative.lexically_normal();
    // After normalising, ".." can remain only at the front, so checking the first component is
    // enough: "a/../b.bin" becomes "b.bin" and passes, "a/../../b.bin" becomes "../b.bin" and is
    // refused. "a/.." folds to "." and "maps/" has no file name; neither names a file.
    if (normal.empty() || *normal.begin() == ".." || normal == "." || !normal.has_filename()) return {};
    return folder_ / normal;
}

std::shared_ptr<DownloadOperation> HttpDownloader::download(const std::string& url, const std::string& relativePath) {
    auto operation = std::make_shared<DownloadOperation>();
    operation->valid_ = true;
    const std::filesystem::path target = resolve(relativePath);
    if (target.empty()) {
        // No worker exists yet, so the result is written directly and the caller finds it done
        // without draining the queue.
        operation->done_ = true;
        operation->status_ = DownloadStatus::Failed;
        operation->error_ = "the download path leaves the download folder: " + relativePath;
        Log::error("HttpDownloader | " + operation->error_);
        return operation;
    }
    operation->path_ = target;
    auto job = std::make_shared<Job>();
    job->url = url;
    job->target = target;
    job->operation = operation;
    // Copied here, so later changes to the limits leave this download alone.
    job->maxBytes = maxBytes_;
    job->connectSeconds = connectSeconds_;
    job->stallSeconds = stallSeconds_;
    job->stopping = &stopping_;
    std::lock_guard lock(mutex_);
    joinFinishedLocked();
    workers_.push_back({std::thread([this, job] {
                            run(job);
                            // Must stay the last step: from here on another thread may join this
                            // one while holding mutex_.
                            job->finished = true;
                        }),
                        job});
    return operation;
}

// Any return other than size * count makes libcurl end the transfer, so a refused chunk and a
// short fwrite both stop the download.
size_t HttpDownloader::writeBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const size_t bytes = size * count;
    // Compares with the room left, which avoids overflowing a sum. With a limit of 100 and 90
    // written, a chunk of 10 passes and one of 11 is refused whole.
    if (static_cast<int64_t>(bytes) > job->maxBytes - job->written) {
        job->tooLarge = true;
        return 0;
    }
    const size_t written = std::fwrite(data, 1, bytes, job->file);
    job->written += static_cast<int64_t>(written);
    // The size comes with the headers, before any byte; the progress callback reports it only at
    // its own pace, so a watcher could see bytes without their total and take a sized body for
    // an unsized one.
    if (job->operation->total_.load() <= 0 && job->curl) {
        curl_off_t announced = -1;
        // libcurl answers -1 for an unknown length; total_ then stays 0 and the next chunk asks
        // again.
        if (curl_easy_getinfo(job->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced > 0)
            job->operation->total_ = announced;
    }
    const int64_t total = job->operation->total_.load();
    if (total > 0)
        job->operation->fraction_ = static_cast<float>(static_cast<double>(job->written) / static_cast<double>(total));
    // Stored after the total, so a reader who sees these bytes and then asks for an announced size
    // finds it.
    job->operation->received_ = job->written;
    return written;
}

int HttpDownloader::onProgress(void* user, int64_t total, int64_t now, int64_t, int64_t) {
    auto* job = static_cast<Job*>(user);
    // A nonzero return makes libcurl abort the transfer. It calls this even while no data moves,
    // so a silent server does not hide the flag.
    if (job->stopping->load()) return 1;
    if (total > 0) {
        job->operation->total_ = total;
        job->operation->fraction_ = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
    }
    return 0;
}

// curl_easy_setopt is variadic, so a mismatch between onProgress's int64_t parameters and
// libcurl's curl_off_t might otherwise go unnoticed.
static_assert(sizeof(curl_off_t) == sizeof(int64_t), "libcurl's offsets are 64-bit");

// Each way out calls finish() exactly once, so a started download always gets an outcome posted.
void HttpDownloader::run(std::shared_ptr<Job> job) {
    const std::filesystem::path temporary = temporaryFor(job->target);
    std::error_code ignored;
    // A failure here needs no handling of its own: the fopen below then fails and reports it.
    std::filesystem::create_directories(job->target.parent_path(), ignored);
    job->file = std::fopen(temporary.c_str(), "wb");
    if (!job->file) {
        finish(job, false, "cannot write " + temporary.string());
        return;
    }
    CURL* curl = curl_easy_init();
    job->curl = curl;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job->url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, job.get());
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, job.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // Turns HTTP answers of 400 and above into errors; otherwise the server's error page would be
    // saved as the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job->connectSeconds);
    // Keeps libcurl from using signals for time-outs, which is unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Together with the next option, gives up when the average stays below 1 byte per second for
    // stallSeconds. A slow but steady transfer has no overall time limit.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, job->stallSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = abort_.perform(curl);
    job->curl = nullptr;
    curl_easy_cleanup(curl);
    // fclose flushes buffered bytes, so a full disk may show only here; its result counts as much
    // as libcurl's.
    const bool closed = std::fclose(job->file) == 0;
    job->file = nullptr;

    if (code != CURLE_OK || !closed) {
        std::filesystem::remove(temporary, ignored);
        std::string reason = job->tooLarge  ? "the download is larger than its limit"
                             : errorText[0] ? std::string(errorText)
                                            : std::string(curl_easy_strerror(code));
        finish(job, false, std::move(reason));
        return;
    }
    std::error_code renameError;
    // On POSIX this replaces an existing target in one step, so a reader sees the old file or the
    // complete new one.
    std::filesystem::rename(temporary, job->target, renameError);
    if (renameError) {
        std::filesystem::remove(temporary, ignored);
        finish(job, false, "cannot move the download into place: " + renameError.message());
        return;
    }
    // An empty or unsized body never moved the fraction, so it is set here, before the end is
    // posted.
    job->operation->fraction_ = 1.0f;
    finish(job, true, {});
}

void HttpDownloader::finish(const std::shared_ptr<Job>& job, bool ok, std::string error) {
    // The query of an address may carry a token: it stays out of the log.
    const std::string shown = job->url.substr(0, job->url.find('?'));
    // Captures neither this nor the job, so the entry can still run after the downloader is gone;
    // the shared operation keeps itself alive.
    queue_.post([operation = job->operation, ok, error = std::move(error), url = shown] {
        operation->done_ = true;
        operation->status_ = ok ? DownloadStatus::Succeeded : DownloadStatus::Failed;
        operation->error_ = error;
        if (!ok) Log::error("HttpDownloader | Download of " + url + " failed: " + error);
    });
}

}  // namespace platform
