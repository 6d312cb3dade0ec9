#include "foundation/connectivity/InternetConnectionListener.h"

#include <nlohmann/json.hpp>

#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::utilities::connectivity {

namespace {

using common::extensions::async::TaskExtensions;
using platform::net::NetworkReachability;

constexpr long NotModified = 304;

InternetConnectionListener* listenerInstance_ = nullptr;

bool isSuccess(const platform::net::HttpResult& result) {
    return (result.status >= 200 && result.status <= 299) || result.status == NotModified;
}

}  // namespace

InternetConnectionListener::InternetConnectionListener(std::shared_ptr<const platform::net::IReachability> reachability,
                                                       std::shared_ptr<platform::net::HttpClient> http)
    : Cloneable(std::move(reachability)), http_(std::move(http)) {}

InternetConnectionListener::InternetConnectionListener(const InternetConnectionListener& other)
    : Cloneable(other), urls(other.urls), http_(other.http_) {}

InternetConnectionListener::~InternetConnectionListener() {
    *alive_ = false;
    if (listenerInstance_ == this) listenerInstance_ = nullptr;
}

std::vector<std::string> InternetConnectionListener::DefaultUrls() {
    const auto text = platform::Settings::get("network.probeUrls");
    if (!text) return {};
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    std::vector<std::string> found;
    if (!parsed.is_array()) return found;
    for (const auto& url : parsed)
        if (url.is_string()) found.push_back(url.get<std::string>());
    return found;
}

InternetConnectionListener* InternetConnectionListener::Instance() { return listenerInstance_; }

void InternetConnectionListener::awake() {
    if (listenerInstance_ && listenerInstance_ != this) {
        gameObject().destroy();
        return;
    }
    listenerInstance_ = this;
    if (urls.empty()) urls = DefaultUrls();
    _currentReachability = NetworkReachability::NotReachable;
    // A device without a network from the start is offline, not a network without internet:
    // the check below would leave the status at its default, as it changes nothing while the
    // network stays away.
    if (!deviceHasNetwork()) SetCanConnect(false);
    Check();
}

void InternetConnectionListener::onDestroy() {
    *alive_ = false;
    if (listenerInstance_ == this) listenerInstance_ = nullptr;
}

void InternetConnectionListener::Check() {
    const bool network = ReadReachability();
    // With no endpoint to probe the answer never changes: no internet, and nothing is sent.
    if (urls.empty()) {
        SetCanConnect(false);
        return;
    }
    if (network && !_isCheckingConnection) TaskExtensions::FireAndForget(CheckConnectionAsync());
}

platform::Task<> InternetConnectionListener::CheckConnectionAsync() {
    _isCheckingConnection = true;
    const std::shared_ptr<bool> alive = alive_;
    const bool reached = co_await AnyProbeSucceedsAsync();
    if (!*alive) co_return;
    if (!reached) platform::Log::error("Check connection failed.");
    SetCanConnect(reached);
    _isCheckingConnection = false;
}

platform::Task<bool> InternetConnectionListener::AnyProbeSucceedsAsync() const {
    if (urls.empty()) return platform::fromResult(false);
    platform::TaskCompletionSource<bool> decided;
    auto pending = std::make_shared<size_t>(urls.size());
    for (const auto& url : urls) {
        platform::net::HttpHeadRequest request{url, timeout, maxRetryAttempts};
        // The first success decides; later answers find the task ended and change nothing.
        http_->head(std::move(request), [decided, pending](const platform::net::HttpResult& result) mutable {
            if (isSuccess(result))
                decided.trySetResult(true);
            else if (--*pending == 0)
                decided.trySetResult(false);
        });
    }
    return decided.task();
}

}  // namespace ombrix::utilities::connectivity
