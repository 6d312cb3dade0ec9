#pragma once
// The remote-configuration service as the configuration records see it. The service itself
// (fetching, activation, its SDK) belongs to the start-up layer, which binds it under this
// interface. The records rely on three things: OnFetchCompleted fires once, when the fetch ends,
// with its success; IsFetchComplete is true from then on; and TryGetString answers false when
// the fetch failed, the key is unknown or the value blank, else true with the value's text.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace ombrix::config {

using FetchCompletedHandler = std::function<void(bool isFetchSuccessful)>;

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // The handler stays subscribed while the connection lives.
    [[nodiscard]] virtual platform::Connection OnFetchCompleted(FetchCompletedHandler handler) = 0;
    // The fetch has ended, successfully or not.
    virtual bool IsFetchComplete() const = 0;
    virtual bool IsFetchSuccessful() const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual bool TryGetBool(const std::string& key, bool& value) const = 0;
    virtual bool TryGetInt(const std::string& key, int32_t& value) const = 0;
    virtual bool TryGetLong(const std::string& key, int64_t& value) const = 0;
    virtual bool TryGetFloat(const std::string& key, float& value) const = 0;
    virtual bool TryGetDouble(const std::string& key, double& value) const = 0;
    virtual bool TryGetString(const std::string& key, std::string& value) const = 0;

    // The value's text read as a new T (fields matched by name, a missing one keeps T's default).
    // The output is T's default and the answer false when TryGetString has no text; a text that
    // is not JSON of T's kind is refused the same way, with one warning saying why, for it comes
    // from outside and must not stop the reader.
    template <class T>
    bool TryGetObject(const std::string& key, T& value) const {
        value = T{};
        std::string text;
        if (!TryGetString(key, text)) return false;
        T fresh{};
        platform::JsonReadIssues issues;
        if (!platform::fromJsonText(text, fresh, &issues)) {
            std::string reasons;
            for (const auto& line : issues.lines()) reasons += (reasons.empty() ? "" : "; ") + line;
            platform::Log::warning("Remote key " + key + " holds no readable record: " + reasons);
            return false;
        }
        value = std::move(fresh);
        return true;
    }
};

}  // namespace ombrix::config
