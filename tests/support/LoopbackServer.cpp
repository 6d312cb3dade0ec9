#include "tests/support/LoopbackServer.h"

#include <chrono>

namespace velmora_test {

LoopbackServer::LoopbackServer() {
    server_.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(body_, "application/octet-stream");
    });
    server_.Get("/frozen", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body_.size(), "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent_) return sink.write(body_.data(), sent_);
                                     std::unique_lock lock(mutex_);
                                     released_.wait(lock, [this] { return isReleased_; });
                                     return false;
                                 });
    });
    server_.Get("/dropped", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body_.size(), "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent_) return sink.write(body_.data(), sent_);
                                     return false;
                                 });
    });
    server_.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body_.size(), "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent_) return sink.write(body_.data(), sent_);
                                     std::unique_lock lock(mutex_);
                                     released_.wait(lock, [&] { return isReleased_ || sent_ + drips_ > offset; });
                                     if (isReleased_) return false;
                                     return sink.write(body_.data() + offset, 1);
                                 });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Bounded: a server that cannot start fails the test rather than hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

void LoopbackServer::drip() {
    {
        std::lock_guard lock(mutex_);
        ++drips_;
    }
    released_.notify_all();
}

LoopbackServer::~LoopbackServer() {
    release();
    server_.stop();
    thread_.join();
}

}  // namespace velmora_test
