#pragma once
// The meta rewards' bindings: the reward table's loader ("mr" cache, "MetaReward" key and shipped
// resource), started at once and left to finish on its own, and the reward service over the
// persistent inventory; both single and made when the container starts.
#include <memory>

#include "foundation/config/IRemoteConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::decoration {

class MetaRewardSystemInstaller {
public:
    MetaRewardSystemInstaller(platform::FrameTasks& timers, std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : timers_(&timers), remoteConfig_(std::move(remoteConfig)) {}
    void InstallBindings(platform::DiContainer& container) const;

private:
    platform::FrameTasks* timers_;
    std::shared_ptr<config::IRemoteConfig> remoteConfig_;
};

}  // namespace ombrix::decoration
