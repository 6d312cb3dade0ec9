#pragma once
// How the tournaments' claims carry a reward into the counters, and what their chest popovers
// show it with. The inventory is credited by the
// collect itself; a flight only moves the interface's copy. Each flight is a plain callable so a
// screen needs no flight asset of its own, and a missing one (no map scene) flies nothing.
//
// A claim flies what the collect credited, heard on the controller's grant event while the
// collect runs, not the bundle the tier table names for the rank: the two differ when the server
// pays another bundle or the inventory drops an item it cannot hold.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popovers {
class PopoverProvider;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::tournaments {

class TournamentController;

// What the rows' chest popovers need: the scene's provider and the pictures of the rewards.
struct TournamentRewardPopovers {
    std::weak_ptr<ui::popovers::PopoverProvider> provider;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
};

struct TournamentRewardFlights {
    // The chest flight: the bundle, the chest template, the source text, the layer order.
    using Chest = std::function<void(const data::ConsumableData&, const platform::GameObject& chest,
                                     const std::string& source, int layerOrder)>;
    // A flight of several items from the origin, without the dimming: the bundle, the layer order.
    using Items = std::function<void(const data::ConsumableData&, int layerOrder)>;
    // The default flight from a world point: the bundle, the start, the layer order.
    using Single = std::function<void(const data::ConsumableData&, platform::Vector3 from, int layerOrder)>;

    Chest chest;
    // One chest template per rewarded rank, index = rank - 1.
    std::vector<const platform::GameObject*> chestPrefabs;
    Items items;
    Single single;
};

// The map scene's flights over the shipped flight assets and the scene's flight references;
// empty parts where the scene has none.
TournamentRewardFlights MakeTournamentRewardFlights(platform::DiContainer& project,
                                                    platform::DiContainer& sceneContainer);

TournamentRewardPopovers MakeTournamentRewardPopovers(platform::DiContainer& project,
                                                      platform::DiContainer& sceneContainer);

// Gathers what the controller's grant credits from its making until it is dropped.
class CreditedReward {
public:
    explicit CreditedReward(TournamentController& controller);
    const data::ConsumableData& bundle() const { return *bundle_; }

private:
    std::shared_ptr<data::ConsumableData> bundle_ = std::make_shared<data::ConsumableData>();
    platform::Connection heard_;
};

}  // namespace ombrix::features::tournaments
