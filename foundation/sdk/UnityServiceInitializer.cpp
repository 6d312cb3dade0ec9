#include "foundation/sdk/UnityServiceInitializer.h"

#include "platform/services/CloudServices.h"

namespace ombrix::services {

UnityServiceInitializer::UnityServiceInitializer(std::shared_ptr<platform::services::CloudServices> cloud,
                                                 platform::FrameTasks& timers)
    : InitializeSystemAsync(timers), cloud_(std::move(cloud)) {}

// The game always runs in play mode, so the services are always started.
platform::Task<> UnityServiceInitializer::InitializeInternalAsync() {
    return InitializeInternalWithCancellationAsync(cloud_->InitializeAsync(environment));
}

}  // namespace ombrix::services
