#pragma once
// The loopback servers' connection workers: a thread for each open connection, made when one
// arrives and no worker is free, up to `most`; past that, connections wait for a worker. A fixed
// pool of a few threads let a handful of sockets that send half a request and then nothing hold
// every worker until their read time-out, while a whole request waited behind them.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::tools {

class ConnectionWorkers : public httplib::TaskQueue {
public:
    static constexpr size_t DefaultMost = 256;

    explicit ConnectionWorkers(size_t most = DefaultMost) : most_(most) {}
    ~ConnectionWorkers() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    // Lets the workers finish the connections they hold and joins them.
    void shutdown() override;

    size_t threadCount() const;

private:
    void work();

    const size_t most_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool shutdown_ = false;
};

// Makes the server serve its connections with ConnectionWorkers.
void UseConnectionWorkers(httplib::Server& server, size_t most = ConnectionWorkers::DefaultMost);

}  // namespace velmora::tools
