/*
 * Fetches a key-value configuration over HTTP once the SDK initializer has finished, then serves
 * typed reads from an in-memory map. The start-up coroutine ends each of its outcomes in EndFetch,
 * which settles the flags and the map before raising the completion event. The typed getters go
 * through ValueText, which yields nothing until a fetch has succeeded. The narrower number getters
 * reuse the wider ones and add a range check.
 */
#include "foundation/config/FirebaseRemote.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/async/TaskExtensions.h"
#include "foundation/config/RemoteConfigValues.h"
#include "platform/base/Log.h"
#include "platform/task/Cancellation.h"

namespace ombrix::config {

namespace {

constexpr const char* ServiceName = "FirebaseRemote";

// The server's answer as fetched values, or an error saying why it is no fetch at all.
void CheckAnswer(const platform::net::HttpResult& result) {
    // Status 0 marks a request that got no HTTP reply, so the transport's error text is reported
    // instead of a code.
    if (result.status == 0) throw std::runtime_error("no answer from the config server: " + result.error);
    // Only 200 passes; other success codes such as 204 are refused as well.
    if (result.status != 200)
        throw std::runtime_error("the config server answered HTTP " + std::to_string(result.status));
}

}  // namespace

FirebaseRemote::FirebaseRemote(utilities::common::IInitializeAsync& sdkInitializer, platform::net::HttpClient& http,
                               platform::FrameTasks& timers, std::string configUrl, uint64_t fetchTimeoutInMS,
                               bool fetchInEditor)
    : InitializeSystemAsync(timers),
      _firebaseSDKInitializer(sdkInitializer),
      http_(http),
      frameTasks_(timers),
      configUrl_(std::move(configUrl)),
      _fetchTimeoutInMS(fetchTimeoutInMS),
      _fetchInEditor(fetchInEditor) {}

platform::Connection FirebaseRemote::OnFetchCompleted(FetchCompletedHandler handler) {
    return fetchCompleted_.connect(std::move(handler));
}

platform::Task<> FirebaseRemote::InitializeInternalAsync() {
    bool sdkReady = false;
    // A throwing SDK start is treated like one that returns without being initialized: no request
    // is sent and the fetch ends as canceled.
    try {
        co_await _firebaseSDKInitializer.InitializeAsync();
        sdkReady = _firebaseSDKInitializer.IsInitialized();
    } catch (...) {
        sdkReady = false;
    }
    // The game never runs inside an editor, so _fetchInEditor never holds a fetch back here.
    if (!sdkReady) {
        // Leaving early still has to go through EndFetch, because IsInitialized reads the flag set
        // there and subscribers wait for its event.
        EndFetch(FetchEnd::Canceled);
        co_return;
    }

    if (configUrl_.empty()) {
        // No config server is named: the readers keep their defaults, as with a server gone.
        platform::Log::error(std::string(ServiceName) + " fetch failed: no config server is set (" + ConfigUrlSetting +
                             ")");
        EndFetch(FetchEnd::Failed);
        co_return;
    }
    // The callback shares ownership of this source, so a reply that comes after the wait was given
    // up still has a valid object to write to.
    auto answered = std::make_shared<platform::TaskCompletionSource<platform::net::HttpResult>>();
    platform::net::HttpGetRequest request;
    request.url = configUrl_;
    // Capped before the signed conversion: 3000000000 ms becomes 2147483647, while 5000 passes
    // unchanged.
    request.timeoutMilliseconds =
        static_cast<int64_t>(std::min<uint64_t>(_fetchTimeoutInMS, std::numeric_limits<int32_t>::max()));
    request.maxBodyBytes = RemoteConfigLimits::MaxReplyBytes;
    // A late answer lands in a source nobody awaits any more: it is never used.
    http_.get(std::move(request),
              [answered](const platform::net::HttpResult& result) { answered->trySetResult(result); });

    // The outcome is only recorded inside the try block and acted on after it. An exception thrown
    // by a completion handler is thus not mistaken for a failed fetch, which would run EndFetch a
    // second time.
    std::exception_ptr cancelled;
    std::exception_ptr failed;
    std::string body;
    // The wait is bounded by Timeout() independently of the request's own time-out, so the shorter
    // of the two decides.
    try {
        const platform::net::HttpResult result =
            co_await utilities::common::extensions::async::TaskExtensions::WithCancellation(answered->task(), Timeout(),
                                                                                            frameTasks_);
        CheckAnswer(result);
        body = result.body;
    } catch (const platform::OperationCanceledError&) {
        cancelled = std::current_exception();
    } catch (...) {
        failed = std::current_exception();
    }
    if (cancelled) {
        platform::Log::error(std::string(ServiceName) + " fetch was canceled: " + platform::describeError(cancelled));
        EndFetch(FetchEnd::Canceled);
    } else if (failed) {
        platform::Log::error(std::string(ServiceName) + " fetch failed: " + platform::describeError(failed));
        EndFetch(FetchEnd::Failed);
    } else {
        EndFetch(FetchEnd::Finished, body);
    }
}

void FirebaseRemote::EndFetch(FetchEnd end, const std::string& body) {
    // Set before the event is raised, so a handler that asks IsFetchComplete already gets true.
    _isFetchComplete = true;
    if (end == FetchEnd::Finished) {
        platform::Log::info("Fetch completed successfully!");
        RemoteConfigReply reply = ParseRemoteConfigReply(body);
        if (reply.ok()) {
            values_ = std::move(reply.values);
            _isFetchSuccessful = true;
        } else {
            // An answer that cannot be activated ends as a failed fetch.
            platform::Log::error(std::string(ServiceName) +
                                 " fetch failed: activation refused the reply: " + reply.error);
            // Changing the outcome here sends a refused reply through the failure log and the
            // clearing below, just like a transport error.
            end = FetchEnd::Failed;
        }
    }
    if (end == FetchEnd::Canceled) platform::Log::info("Fetch canceled.");
    if (end == FetchEnd::Failed) platform::Log::error("Fetch encountered an error.");
    if (end != FetchEnd::Finished || !_isFetchSuccessful) values_.clear();
    // Raised last, when flags and values are final, so handlers can read keys at once.
    fetchCompleted_.raise(_isFetchSuccessful);
}

bool FirebaseRemote::HasKey(const std::string& key) const {
    // Looks at the map alone, so before a successful fetch each call answers false and logs a
    // warning.
    if (values_.count(key) != 0) return true;
    platform::Log::warning("Remote key " + key + " not found on remote config provider.");
    return false;
}

std::vector<std::string> FirebaseRemote::Keys() const {
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out sorted.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

const std::string* FirebaseRemote::ValueText(const std::string& key) const {
    // The success flag is tested first, which keeps reads made before a successful fetch from
    // logging a missing key. The returned pointer refers into the map and holds only until the map
    // is changed.
    if (!_isFetchSuccessful || !HasKey(key)) return nullptr;
    return &values_.at(key);
}

// A blank value is read as the service's own conversion of an empty value: false or zero.
bool FirebaseRemote::TryGetBool(const std::string& key, bool& value) const {
    // The output is reset before any check, so a refused read leaves false rather than the
    // caller's earlier value; the number getters do the same with zero.
    value = false;
    const std::string* text = ValueText(key);
    if (!text) return false;
    if (IsBlank(*text)) return true;
    const auto parsed = ParseInvariantBool(*text);
    value = parsed.value_or(false);
    return parsed.has_value();
}

bool FirebaseRemote::TryGetLong(const std::string& key, int64_t& value) const {
    value = 0;
    const std::string* text = ValueText(key);
    if (!text) return false;
    if (IsBlank(*text)) return true;
    const auto parsed = ParseInvariantInt64(*text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

bool FirebaseRemote::TryGetInt(const std::string& key, int32_t& value) const {
    value = 0;
    int64_t wide = 0;
    // Blank texts count as zero here too, since the 64-bit getter accepts them. A text of
    // 3000000000 is read there but fails the range check below, leaving the output at 0.
    if (!TryGetLong(key, wide)) return false;
    // Past the 32-bit range is no int: refused, never wrapped.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(wide);
    return true;
}

bool FirebaseRemote::TryGetDouble(const std::string& key, double& value) const {
    value = 0;
    const std::string* text = ValueText(key);
    if (!text) return false;
    if (IsBlank(*text)) return true;
    const auto parsed = ParseInvariantDouble(*text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

bool FirebaseRemote::TryGetFloat(const std::string& key, float& value) const {
    value = 0;
    double wide = 0;
    if (!TryGetDouble(key, wide)) return false;
    // A double such as 1e39 exceeds the largest float, about 3.4e38, and is refused instead of
    // being converted. Values in range may still lose precision.
    if (wide > std::numeric_limits<float>::max() || wide < -std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(wide);
    return true;
}

bool FirebaseRemote::TryGetString(const std::string& key, std::string& value) const {
    value.clear();
    const std::string* text = ValueText(key);
    if (!text) return false;
    // A blank text is handed out, but is no value.
    value = *text;
    // Unlike the bool and number getters, a blank text answers false here, and TryGetObject relies
    // on that to skip parsing.
    return !IsBlank(*text);
}

}  // namespace ombrix::config
