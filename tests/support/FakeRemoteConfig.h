/*
 * A test fills `strings` and calls finish() to play the end of a fetch, which records the outcome
 * and then raises it to the connected handlers. Text lookups depend on both that outcome and the
 * map, while the typed getters find nothing.
 */
#pragma once
// The remote-configuration service for tests, before and after its fetch, with the record texts
// it serves by key: a failed fetch or a blank value serves nothing.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/config/IRemoteConfig.h"
#include "platform/base/Event.h"

namespace velmora_test {

class FakeRemoteConfig final : public ombrix::config::IRemoteConfig {
public:
    std::map<std::string, std::string> strings;

    // The flags are set before the event is raised, so a handler that queries the service from its
    // callback already sees the new outcome.
    void finish(bool successful) {
        complete_ = true;
        successful_ = successful;
        fetched_.raise(successful);
    }
    size_t listeners() const { return fetched_.size(); }

    platform::Connection OnFetchCompleted(ombrix::config::FetchCompletedHandler handler) override {
        return fetched_.connect(std::move(handler));
    }
    bool IsFetchComplete() const override { return complete_; }
    bool IsFetchSuccessful() const override { return successful_; }
    // Looks at the map alone: with `strings` holding {"a", ""}, HasKey("a") is true even before
    // finish(), yet TryGetString("a") returns false.
    bool HasKey(const std::string& key) const override { return strings.count(key) != 0; }
    bool TryGetBool(const std::string&, bool&) const override { return false; }
    bool TryGetInt(const std::string&, int32_t&) const override { return false; }
    bool TryGetLong(const std::string&, int64_t&) const override { return false; }
    bool TryGetFloat(const std::string&, float&) const override { return false; }
    bool TryGetDouble(const std::string&, double&) const override { return false; }
    bool TryGetString(const std::string& key, std::string& value) const override {
        const auto found = strings.find(key);
        // On a miss `value` stays untouched, so a default the caller put there survives.
        if (!successful_ || found == strings.end() || found->second.empty()) return false;
        value = found->second;
        return true;
    }

private:
    platform::Event<bool> fetched_;
    bool complete_ = false;
    bool successful_ = false;
};

}  // namespace velmora_test
