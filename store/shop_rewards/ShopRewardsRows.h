#pragma once
// The store's daily rewards row: a title, the countdown to the next day's track and one step view
// per step, laid out side by side under the store's "ShopRewardsBanner" object.
#include <memory>

#include "store/shop_rewards/ShopRewardsViews.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::store::shoprewards {

struct ShopRewardsRowNames {
    static constexpr const char* Steps = "ShopRewardsSteps";
    static constexpr const char* Timer = "ShopRewardsTimer";
    static constexpr const char* Claim = "ClaimButton";
    static constexpr const char* Lock = "LockButton";
    static constexpr const char* Claimed = "ClaimedButton";
    static constexpr const char* Reward = "Reward";
    static constexpr const char* Count = "Count";
    static constexpr const char* Exclamation = "Exclamation";
    static constexpr const char* LockObject = "Lock";
    static constexpr const char* Price = "Price";
    static constexpr const char* Discount = "DiscountBadge";
    // The walk-through's own step, shown in its popup rather than in the row.
    static constexpr const char* TutorialKind = "Tutorial";
    // The pictures of the row beside the rewards' own.
    static constexpr const char* ChestSprite = "ShopRewards_Chest";
    static constexpr const char* LockSprite = "ShopRewards_Lock";
    static constexpr const char* ExclamationSprite = "ShopRewards_Exclamation";
    static constexpr const char* LockedHoleSprite = "ShopRewards_HoleLocked";
    static constexpr const char* UnlockedHoleSprite = "ShopRewards_HoleUnlocked";
};

// The step templates of the three kinds and of the walk-through, with their parts wired; the tests
// build rows from them too.
std::shared_ptr<platform::GameObject> ShopRewardStepTemplate(const std::string& kind);
// Wires a step of that kind onto `step`, which the caller has placed.
void MakeShopRewardStep(platform::GameObject& step, const std::string& kind);

// Fills `banner` with the row; its step views get `services`. Nothing when the track's manager
// is not bound.
ShopRewardsBanner* BuildShopRewardsRow(platform::GameObject& banner,
                                       std::shared_ptr<const ShopRewardStepServices> services);

// The services of a scene's store: the application's track and inventories, the scene's flights
// and popovers (a scene without them claims without a flight), the watch-ad button, a floating
// text over `popups`.
std::shared_ptr<ShopRewardStepServices> SceneShopRewardServices(platform::DiContainer& project,
                                                                platform::DiContainer& sceneContainer,
                                                                ui::popups::PopupManager* popups);

}  // namespace ombrix::store::shoprewards
