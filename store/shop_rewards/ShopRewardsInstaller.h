#pragma once
// The shop rewards track in the application-wide container: the record "ShopRewards" (cache "sr",
// its load started as it is made, nobody awaiting it), the saved state "srdm" and its model, and
// the track itself, which the deep-link bridge reloads with the player's segment, and the watch
// that counts the track's walk-through as shown once its free step is claimed; all made eagerly.
#include <memory>

#include "platform/base/Event.h"
#include "platform/di/Installer.h"

namespace ombrix::map::tutorials {
class TutorialDataModel;
}

namespace ombrix::store::shoprewards {

class ShopRewardsDataModel;

// The track's walk-through teaches the claim of its first, free step and ends only on that claim.
// A player who has claimed it (on the store page, before the walk-through's level, or on an
// earlier day) has learnt it: the walk-through counts as shown and never opens on a claimed card.
class ShopRewardsWalkThroughTaught {
public:
    ShopRewardsWalkThroughTaught(std::shared_ptr<ShopRewardsDataModel> track,
                                 std::shared_ptr<map::tutorials::TutorialDataModel> shown);
    ShopRewardsWalkThroughTaught(const ShopRewardsWalkThroughTaught&) = delete;
    ShopRewardsWalkThroughTaught& operator=(const ShopRewardsWalkThroughTaught&) = delete;

private:
    void Check(const ShopRewardsDataModel& track);

    std::shared_ptr<map::tutorials::TutorialDataModel> shown_;
    platform::Connection changed_;
};

class ShopRewardsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::store::shoprewards
