#pragma once
// HTTP requests for the game's probes, run by libcurl on worker threads. Each request's result
// is handed back through the main-thread queue, so the caller's callback runs on the main
// thread when the frame loop drains it. A client that dies abandons the requests still in flight
// (their transfers end at once, their callbacks never run) and joins its workers.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/MainThreadQueue.h"
#include "platform/net/AbortableTransfer.h"

namespace platform::net {

struct HttpResult {
    // The status of the answer; 0 when none came (the error says why).
    long status = 0;
    std::string error;
    // The answer's body (GET only); never more than the request's limit.
    std::string body;
};

struct HttpHeadRequest {
    std::string url;
    // Seconds for the whole request and, separately, for its connection.
    int timeoutSeconds = 1;
    // Further attempts after a transport failure (no answer at all); an answer of any status
    // is not retried.
    int maxRetries = 0;
};

struct HttpGetRequest {
    std::string url;
    // Milliseconds for the whole request, connection included.
    int64_t timeoutMilliseconds = 1000;
    // A body past this size is refused as it arrives: the request fails and no body is kept.
    size_t maxBodyBytes = 64 * 1024;
};

// A request of any method with headers and a body (the game server's JSON calls).
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // "Name: value" lines.
    std::vector<std::string> headers;
    std::string body;
    // Milliseconds for the whole request, connection included.
    int64_t timeoutMilliseconds = 15000;
    // A body past this size is refused as it arrives: the request fails and no body is kept.
    size_t maxBodyBytes = 64 * 1024;
};

class HttpClient {
public:
    explicit HttpClient(MainThreadQueue& queue);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A HEAD request; `done` runs on the main thread with its result.
    void head(HttpHeadRequest request, std::function<void(const HttpResult&)> done);

    // A GET request; `done` runs on the main thread with the status and the body. An answer cut
    // short or past the size limit comes as an error with status 0.
    void get(HttpGetRequest request, std::function<void(const HttpResult&)> done);

    // Any request; `done` runs on the main thread with the status and the body of every answer
    // (an error status included). An answer cut short or past the size limit comes as an error
    // with status 0.
    void send(HttpRequest request, std::function<void(const HttpResult&)> done);

    // Requests started so far (tests count what was sent).
    size_t requestCount() const;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    static HttpResult perform(const HttpHeadRequest& request, TransferAbort& abort);
    static HttpResult performRequest(const HttpRequest& request, TransferAbort& abort);
    void run(std::function<HttpResult()> work, std::function<void(const HttpResult&)> done);
    // Joins the workers that have ended, so a client that probes for hours keeps no dead threads.
    void reapFinished();

    MainThreadQueue& queue_;
    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<TransferAbort> abort_;
    size_t requests_ = 0;
};

}  // namespace platform::net
