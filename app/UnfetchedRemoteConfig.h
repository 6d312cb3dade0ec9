#pragma once
// The remote service's fetch has ended without success: every record stays the shipped one (or
// its cache). The game has no remote configuration service yet.
#include <cstdint>
#include <string>

#include "foundation/config/IRemoteConfig.h"

namespace velmora::app {

class UnfetchedRemoteConfig final : public ombrix::config::IRemoteConfig {
public:
    platform::Connection OnFetchCompleted(ombrix::config::FetchCompletedHandler) override { return {}; }
    bool IsFetchComplete() const override { return true; }
    bool IsFetchSuccessful() const override { return false; }
    bool HasKey(const std::string&) const override { return false; }
    bool TryGetBool(const std::string&, bool&) const override { return false; }
    bool TryGetInt(const std::string&, int32_t&) const override { return false; }
    bool TryGetLong(const std::string&, int64_t&) const override { return false; }
    bool TryGetFloat(const std::string&, float&) const override { return false; }
    bool TryGetDouble(const std::string&, double&) const override { return false; }
    bool TryGetString(const std::string&, std::string&) const override { return false; }
};

}  // namespace velmora::app
