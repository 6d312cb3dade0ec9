#pragma once
// The meta rewards' bindings: the reward table's loader ("mr" cache, "MetaReward" key and shipped
// resource), started when it is made and left to finish on its own, and the reward service over
// the persistent inventory; both single and made when the container starts. The container gives
// the frame timers, the persistent inventory and (when there is one) the remote configuration.
#include "foundation/config/ConfigRecordRecipe.h"
#include "platform/di/DiContainer.h"

namespace ombrix::decoration {

class MetaRewardSystemInstaller {
public:
    static constexpr config::ConfigRecordRow MetaRewardRow{"mr", "MetaReward", "MetaReward"};
    void InstallBindings(platform::DiContainer& container) const;
};

}  // namespace ombrix::decoration
