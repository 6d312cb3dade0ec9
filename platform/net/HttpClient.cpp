/*
 * Runs each HTTP request on its own worker thread and posts the result to the main-thread queue.
 * The public calls wrap their request in a closure and pass it to one common launcher, which first
 * joins workers that have ended. The client's mutex guards the worker list, the request count and
 * the worker's check of the alive flag. Shutdown clears that flag, aborts the transfers and joins
 * the threads, in that order.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>

#include <curl/curl.h>

namespace platform::net {

namespace {

// Done before the first worker can start, and once for the process, however many clients there
// are.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Claims every byte as handled, because a smaller count would make libcurl fail the transfer.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

// Lives on the worker's stack for one request, so it needs no lock.
struct BodySink {
    std::string body;
    size_t limit = 0;
    bool overflowed = false;
};

// Answering fewer bytes than offered makes libcurl end the transfer with a write error.
size_t keepBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // A body of exactly the limit is kept. With a limit of 65536 and 60000 bytes held, a piece of
    // 6000 would make 66000 and is refused whole.
    if (sink.body.size() + bytes > sink.limit) {
        sink.overflowed = true;
        return 0;
    }
    sink.body.append(data, bytes);
    return bytes;
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue_(queue), alive_(std::make_shared<bool>(true)), abort_(std::make_shared<TransferAbort>()) {
    initialiseCurlOnce();
}

HttpClient::~HttpClient() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        *alive_ = false;
        workers.swap(workers_);
    }
    // Comes before the joins so that they need not wait for the transfers' time-outs.
    abort_->abort();
    // Joined without the lock, because a finishing worker takes it to read the alive flag and
    // would otherwise deadlock with this thread. The joins must end before the members go, since
    // workers use the mutex and the queue through `this`.
    for (auto& worker : workers) worker.thread.join();
}

size_t HttpClient::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpClient::reapFinished() {
    std::vector<Worker> ended;
    {
        std::lock_guard lock(mutex_);
        auto running =
            std::partition(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.finished->load(); });
        // The partition moved the ended workers to the back; they are taken out under the lock and
        // joined after it is released.
        std::move(running, workers_.end(), std::back_inserter(ended));
        workers_.erase(running, workers_.end());
    }
    for (auto& worker : ended) worker.thread.join();
}

void HttpClient::head(HttpHeadRequest request, std::function<void(const HttpResult&)> done) {
    run([request = std::move(request), abort = abort_] { return perform(request, *abort); }, std::move(done));
}

void HttpClient::get(HttpGetRequest request, std::function<void(const HttpResult&)> done) {
    HttpRequest get;
    get.url = std::move(request.url);
    get.timeoutMilliseconds = request.timeoutMilliseconds;
    get.maxBodyBytes = request.maxBodyBytes;
    send(std::move(get), std::move(done));
}

void HttpClient::send(HttpRequest request, std::function<void(const HttpResult&)> done) {
    run([request = std::move(request), abort = abort_] { return performRequest(request, *abort); }, std::move(done));
}

void HttpClient::run(std::function<HttpResult()> work, std::function<void(const HttpResult&)> done) {
    reapFinished();
    // Held until the worker is in the list, so a quick worker waits at its own lock and cannot
    // post before then.
    std::lock_guard lock(mutex_);
    ++requests_;
    auto alive = alive_;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, alive, finished, work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<HttpResult>(work());
        {
            // The client may be gone by now: the flag, read under the client's lock (which its
            // destructor takes before joining), says whether the result is still wanted.
            std::lock_guard guard(mutex_);
            if (*alive) {
                queue_.post([alive, result, done] {
                    // Tested again when the queue drains, as the client may have died after the
                    // post. The closure holds the shared flag and not the client, so this read is
                    // valid either way.
                    if (*alive && done) done(*result);
                });
            }
        }
        // Set after the lock is released, as the thread's last act, so whoever reaps it waits only
        // for the thread to exit.
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

HttpResult HttpClient::perform(const HttpHeadRequest& request, TransferAbort& abort) {
    HttpResult result;
    // A maxRetries of 2 allows three attempts, made back to back with no pause. An abort also
    // stops further attempts.
    for (int attempt = 0; attempt <= request.maxRetries && !abort.aborted(); ++attempt) {
        CURL* curl = curl_easy_init();
        if (!curl) {
            result.error = "curl_easy_init failed";
            return result;
        }
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeoutSeconds));
        // Keeps libcurl from using signals for time-outs, which does not suit a process with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
        const CURLcode code = abort.perform(curl);
        long status = 0;
        if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        if (code == CURLE_OK) {
            result.status = status;
            // Drops the message left by an earlier failed attempt.
            result.error.clear();
            return result;
        }
        result.error = curl_easy_strerror(code);
    }
    return result;
}

HttpResult HttpClient::performRequest(const HttpRequest& request, TransferAbort& abort) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl_easy_init failed";
        return result;
    }
    BodySink sink;
    sink.limit = request.maxBodyBytes;
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    // Raised to at least 1 because libcurl takes 0 as no time-out for the whole transfer.
    const long timeout = static_cast<long>(std::max<int64_t>(1, request.timeoutMilliseconds));
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET" && request.method != "HEAD") {
        // libcurl does not copy these bytes, so the request must outlive the transfer. The
        // explicit size below lets a body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = abort.perform(curl);
    long status = 0;
    if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // libcurl only borrows the header list, so it is freed after the transfer and the handle are
    // done.
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        // A refused body reaches us as a general write error; the flag turns it into a message
        // that names the limit.
        result.error = sink.overflowed ? "answer larger than " + std::to_string(sink.limit) + " bytes"
                                       : std::string(curl_easy_strerror(code));
        return result;
    }
    result.status = status;
    result.body = std::move(sink.body);
    return result;
}

}  // namespace platform::net
