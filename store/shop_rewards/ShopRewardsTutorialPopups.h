#pragma once
// The two popups of the map's walk-through of the store's daily rewards:
//   "Popup_ShopRewards_Tutorial_StepOne" tells of the daily rewards; its Continue slides the main
//       menu to the store's page and closes the popup;
//   "Popup_ShopRewards_Tutorial_StepTwo" holds the track's first step, claimed there with a tap
//       (its claim tells the walk-through, which closes the popup); its container sits higher
//       when the store shows no remove-ads banner above the row.
#include <memory>

#include "store/shop_rewards/ShopRewardsViews.h"

namespace platform {
class DiContainer;
}

namespace ombrix::store::shoprewards {

struct ShopRewardsTutorialNames {
    static constexpr const char* StepOne = "Popup_ShopRewards_Tutorial_StepOne";
    static constexpr const char* StepTwo = "Popup_ShopRewards_Tutorial_StepTwo";
    static constexpr const char* Continue = "Continue";
    static constexpr const char* Container = "TutorialContainer";
    static constexpr const char* Step = "TutorialStep";
    // The store's page in the map's main menu.
    static constexpr int StorePage = 0;
};

// Adds both popups to the map's catalogue; the step-two popup's step gets `services`. Nothing
// when the map has no catalogue or popup stack, or the track's manager is not bound.
void AddShopRewardsTutorialPopups(platform::DiContainer& project, platform::DiContainer& sceneContainer,
                                  std::shared_ptr<const ShopRewardStepServices> services);

}  // namespace ombrix::store::shoprewards
