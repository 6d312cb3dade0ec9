#pragma once
// The start of the engine vendor's cloud services, in the environment "production". The boot
// waits for it at most Timeout (3 s): a slow or refused start is logged and the task completes
// anyway; a start that succeeds after the limit still marks the service ready.
#include <memory>
#include <string>

#include "foundation/async/InitializeSystemAsync.h"

namespace platform::services {
class CloudServices;
}  // namespace platform::services

namespace ombrix::services {

class UnityServiceInitializer final : public utilities::common::InitializeSystemAsync {
public:
    static constexpr const char* Id = "UnityServiceInitializer";

    UnityServiceInitializer(std::shared_ptr<platform::services::CloudServices> cloud, platform::FrameTasks& timers);

    bool IsInitialized() const override { return _isInitialized; }
    std::string InitializationName() const override { return Id; }

    // The environment the services start in.
    std::string environment = "production";

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    std::shared_ptr<platform::services::CloudServices> cloud_;
    bool _isInitialized = false;
};

}  // namespace ombrix::services
