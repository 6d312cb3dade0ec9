#pragma once
// The store's list as the scenes show it: the "Screen_InApp" popup of the game scene (title, the
// list, Close) and the list on the map's store page. Both are made of the store screen's parts:
// the top remove-ads banner, the package cards with their rows of gifts and their buy buttons,
// the single-product banners and the shop rewards banner. The list scrolls up and down; its
// entries start below the top remove-ads banner while that shows, else at the list's top.
#include <memory>

#include "store/screen/InAppScreenUI.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::store::shoprewards {
struct ShopRewardStepServices;
}

namespace ombrix::store {

inline constexpr const char* InAppScreenName = "Screen_InApp";

// What the list needs of the application: the catalog, the inventory, the progress, the
// welcome-pack and interstitial answers, and the buy buttons' stack and purchase service.
InAppScreenUI::Services StoreScreenServices(platform::DiContainer& project,
                                            const std::shared_ptr<ui::popups::PopupManager>& popups);

// Builds the list's parts under `root` and the screen component on it; the list is made when
// `root` first becomes active. With `withShopRewards` the list leaves the bottom of `root` to the
// daily rewards row's "ShopRewardsBanner" while that banner shows.
InAppScreenUI& BuildStoreList(platform::GameObject& root, InAppScreenUI::Services services,
                              std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals,
                              bool withShopRewards = false);

// The game scene's "Screen_InApp": the list in a panel with a title and Close, and with
// `shopRewards` the daily rewards row below the list.
void AddInAppStoreScreen(ui::popups::PopupCatalog& catalog, const std::shared_ptr<ui::popups::PopupManager>& popups,
                         platform::DiContainer& project,
                         std::shared_ptr<const shoprewards::ShopRewardStepServices> shopRewards = nullptr);

// The list on the map's store page, below the page's title and banners.
InAppScreenUI& BuildMapStorePage(platform::GameObject& page, platform::DiContainer& project,
                                 const std::shared_ptr<ui::popups::PopupManager>& popups);

}  // namespace ombrix::store
