#pragma once
// The ad-quality SDK, started once with the game's application key. RecordedAdQualitySdk is the
// substitute of a game without it: it keeps the key it was started with and records the call.
#include <optional>
#include <string>

#include "platform/services/SdkRecord.h"

namespace platform::services {

class AdQualitySdk {
public:
    virtual ~AdQualitySdk() = default;
    virtual void Initialize(const std::string& appKey) = 0;
};

class RecordedAdQualitySdk final : public AdQualitySdk {
public:
    void Initialize(const std::string& appKey) override {
        // The key itself stays out of the record: it is the game's, and records reach reports.
        record_.add("initialize", {{"keyLength", appKey.size()}});
        appKey_ = appKey;
    }
    // The key of the start; none before it.
    const std::optional<std::string>& startedWith() const { return appKey_; }
    const SdkRecord& record() const { return record_; }

private:
    std::optional<std::string> appKey_;
    SdkRecord record_{"adQuality"};
};

}  // namespace platform::services
