#include "foundation/connectivity/InternetConnectionListener.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::utilities::connectivity {

namespace {

using platform::net::NetworkReachability;

constexpr long NotModified = 304;

InternetConnectionListener* instance_ = nullptr;

bool isSuccess(const platform::net::HttpResult& result) {
    return (result.status >= 200 && result.status <= 299) || result.status == NotModified;
}

}  // namespace

struct InternetConnectionListener::Batch {
    size_t pending = 0;
    bool decided = false;
};

InternetConnectionListener::InternetConnectionListener(std::shared_ptr<const platform::net::IReachability> reachability,
                                                       std::shared_ptr<platform::net::HttpClient> http)
    : Cloneable(std::move(reachability)), http_(std::move(http)) {}

InternetConnectionListener::InternetConnectionListener(const InternetConnectionListener& other)
    : Cloneable(other), urls(other.urls), http_(other.http_) {}

InternetConnectionListener::~InternetConnectionListener() {
    *alive_ = false;
    if (instance_ == this) instance_ = nullptr;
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

InternetConnectionListener* InternetConnectionListener::Instance() { return instance_; }

void InternetConnectionListener::awake() {
    if (instance_ && instance_ != this) {
        gameObject().destroy();
        return;
    }
    instance_ = this;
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
    if (instance_ == this) instance_ = nullptr;
}

void InternetConnectionListener::Check() {
    if (ReadReachability() && !_isCheckingConnection) StartBatch();
}

void InternetConnectionListener::StartBatch() {
    _isCheckingConnection = true;
    auto batch = std::make_shared<Batch>();
    batch->pending = urls.size();
    if (urls.empty()) {
        platform::Log::error("Check connection failed.");
        SetCanConnect(false);
        _isCheckingConnection = false;
        return;
    }
    for (const auto& url : urls) {
        platform::net::HttpHeadRequest request{url, timeout, maxRetryAttempts};
        http_->head(std::move(request), [this, alive = alive_, batch](const platform::net::HttpResult& result) {
            if (!*alive || batch->decided) return;
            if (isSuccess(result)) {
                batch->decided = true;
                SetCanConnect(true);
                _isCheckingConnection = false;
                return;
            }
            if (--batch->pending > 0) return;
            batch->decided = true;
            platform::Log::error("Check connection failed.");
            SetCanConnect(false);
            _isCheckingConnection = false;
        });
    }
}

}  // namespace ombrix::utilities::connectivity
