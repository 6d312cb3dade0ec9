#include "tests/support/LoopbackServer.h"

namespace velmora_test {

LoopbackServer::LoopbackServer() {
    http_.server.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(body_, "application/octet-stream");
    });
    http_.server.Get("/frozen", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body_.size(), "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent_) return sink.write(body_.data(), sent_);
                                     std::unique_lock lock(mutex_);
                                     released_.wait(lock, [this] { return isReleased_; });
                                     return false;
                                 });
    });
    http_.server.Get("/dropped", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body_.size(), "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent_) return sink.write(body_.data(), sent_);
                                     return false;
                                 });
    });
    http_.server.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body_.size(), "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) { return drip(offset, sink); });
    });
    http_.server.Get("/chunked-drip", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
            if (offset < body_.size()) return drip(offset, sink);
            sink.done();
            return true;
        });
    });
    http_.listen();
}

bool LoopbackServer::drip(size_t offset, httplib::DataSink& sink) {
    if (offset < sent_) return sink.write(body_.data(), sent_);
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return isReleased_ || sent_ + drips_ > offset; });
    if (isReleased_) return false;
    return sink.write(body_.data() + offset, 1);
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
    // Handlers held in a frozen body must let go before the server can stop.
    release();
    http_.stop();
}

}  // namespace velmora_test
