#pragma once
// The remote configuration of a run that has none: its fetch has ended without success, so every
// record stays the shipped (or cached) one.
#include <cstdint>
#include <string>

#include "foundation/config/IRemoteConfig.h"

namespace ombrix::config {

class UnfetchedRemoteConfig final : public IRemoteConfig {
public:
    platform::Connection OnFetchCompleted(FetchCompletedHandler) override { return {}; }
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

}  // namespace ombrix::config
