/*
 * Fills the map scene with the store's parts, each Build() passing what it gets in MapRows on to
 * the builders that do the work; the rows themselves keep no state.
 */
#include "store/MapStoreRows.h"

#include "map/menu/MapMenu.h"
#include "map/menu/MapPages.h"
#include "store/campaigns/CampaignMapRows.h"
#include "store/campaigns/MapStoreOpening.h"
#include "store/campaigns/RemoveAdsRows.h"
#include "store/screen/InAppStoreScreen.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "store/shop_rewards/ShopRewardsTutorialPopups.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store {

void MapStorePageRow::Build(map::MapRows& rows) {
    auto* storePage = rows.scene.find(map::menu::MapPages::PageNames[0]);
    // Without a store page the shop rewards' banner and tutorial popups are left out too.
    if (!storePage) return;
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    auto& store = BuildMapStorePage(*storePage, rows.project, popups);
    const auto shopRewards = shoprewards::SceneShopRewardServices(rows.project, rows.sceneContainer, popups.get());
    if (auto* banner = store.ShopRewardsBanner.get()) shoprewards::BuildShopRewardsRow(*banner, shopRewards);
    // Runs even when the page has no banner, with the same services the banner row would get.
    shoprewards::AddShopRewardsTutorialPopups(rows.project, rows.sceneContainer, shopRewards);
}

void MapMenuRow::Build(map::MapRows& rows) {
    campaigns::MapStoreOpening store(rows.project);
    map::menu::MapMenu::Build(rows.scene, rows.project, rows.sceneContainer, store);
}

void RewardedCampaignMapRow::Build(map::MapRows& rows) { campaigns::RewardedCampaignRows(rows); }

void RemoveAdsCampaignMapRow::Build(map::MapRows& rows) { campaigns::RemoveAdsCampaignRows(rows); }

}  // namespace ombrix::store
