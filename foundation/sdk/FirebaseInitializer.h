#pragma once
// The start of the analytics and crash SDK. It asks the SDK to check (and fix) its dependencies
// on the device; only the answer "Available" starts it, and the first start on which it is
// available records the installation's first-open time: the preference "CustomFirstOpenTime"
// (Unix seconds as text) and the user property of the same name. Any other answer is logged and
// leaves the SDK down; the start still completes, so whoever waits for it goes on without it.
#include <memory>
#include <string>

#include "foundation/async/InitializeSystemAsync.h"

namespace platform::services {
class AnalyticsSdk;
}  // namespace platform::services

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::services {

class FirebaseInitializer final : public utilities::common::InitializeSystemAsync {
public:
    static constexpr const char* Id = "FirebaseInitializer";
    static constexpr const char* FirstOpenTimeKey = "CustomFirstOpenTime";

    // `clock` is the device clock the first-open time is read from.
    FirebaseInitializer(std::shared_ptr<platform::services::AnalyticsSdk> sdk,
                        std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                        platform::FrameTasks& timers);

    bool IsInitialized() const override { return _isInitialized; }
    std::string InitializationName() const override { return Id; }

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    void RecordFirstOpenTime();

    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock_;
    bool _isInitialized = false;
};

}  // namespace ombrix::services
