#pragma once
// The store's rows of the map scene:
// - MapStorePageRow: the store on the menu's store page, with the shop rewards' banner row and
//   the shop rewards' tutorial popups; after the pages are built;
// - MapMenuRow: the map's menu (map/menu/MapMenu.h: the bottom bar, the counters' taps, the
//   campaign theme button and popups) over the store's side of its port; after the top bar's
//   counters and the pages' slider;
// - RewardedCampaignMapRow and RemoveAdsCampaignMapRow: the campaigns' map parts
//   (CampaignMapRows.h, RemoveAdsRows.h).
#include "map/scene/MapRowInstaller.h"

namespace ombrix::store {

class MapStorePageRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class MapMenuRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class RewardedCampaignMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class RemoveAdsCampaignMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::store
