#pragma once
// The battle pass's rows of the map scene:
// - StoreCarouselMapRow: the store page's carousel, which shows the offers' and features' pages
//   after its own; the pass's page carries the pass's own tap and goes once it is bought. Before
//   the pages are built, which ask for the carousel;
// - BattlePassMapRow: the pass's button on the map's canvas beside the level button, its screens
//   and the frames of its other popups, the follow-up of its purchase, and its map step over the
//   button.
#include "features/live_events/battle_pass/BattlePassRows.h"
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::liveevents {

// What the pass's screens use in the map, over the map's stack `popups` and the scene's flight
// references.
BattlePassScreenServices BattlePassScreenServicesOf(
    map::MapRows& rows, const std::shared_ptr<economy::flights::InOutControllerReferences>& references,
    const std::shared_ptr<ui::popups::PopupManager>& popups);

class StoreCarouselMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class BattlePassMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

// The battle pass tutorial's last window, once the map's tutorial controller is bound: it tells
// where the pass's button waits.
class BattlePassTutorialMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::liveevents
