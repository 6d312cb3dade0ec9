#pragma once
// The rewarded campaign's parts of the map scene: its button on the map canvas (the campaign's
// background, the countdown of its active period, shown while the campaign is offered) and the
// popup "Popup_RewardedCampaign" in the scene's catalog (header, slogan, background, the reward's
// three groups, the watch and close buttons, the not-ready notice), and the popups' analytics
// sender of the scene. Nothing is added in a run without the campaign controller.
#include <memory>

#include "map/scene/MapRows.h"

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::store::campaigns {

struct RewardedCampaignRowNames {
    static constexpr const char* MapButton = "RewardedCampaignButton";
    static constexpr const char* MapButtonController = "RewardedCampaignMapButton";
    static constexpr const char* Countdown = "Countdown";
    static constexpr const char* Header = "Header";
    static constexpr const char* Slogan = "Slogan";
    static constexpr const char* Groups[3] = {"CoinsAndLives", "Boosters", "PowerUps"};
    static constexpr const char* Watch = "Watch";
    static constexpr const char* Close = "Close";
    static constexpr const char* Notice = "Notice";
};

void RewardedCampaignRows(map::MapRows& rows);

struct CampaignThemeRowNames {
    static constexpr const char* Controller = "CampaignThemeButtonController";
    static constexpr const char* Sale = "Sale";
    static constexpr const char* Header = "Header";
    static constexpr const char* Slogan = "Slogan";
    static constexpr const char* Package = "Package";
    static constexpr const char* Badge = "Badge";
    static constexpr const char* BeforeDiscount = "BeforeDiscount";
    // The names the map menu's popup wiring gives its close and reads its price from.
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Close = "Close";
};

// The theme sale's popup "Popup_CampaignTheme" (background, header, slogan, the package's
// picture, the discount badge, the price before the discount and the buy button, whose price is
// the store's once the store is up); null in a run without the sale.
std::shared_ptr<ombrix::ui::popups::Popup> CampaignThemePopupTemplate(
    platform::DiContainer& project, const std::shared_ptr<ombrix::ui::popups::PopupManager>& popups);
// The map's theme button made the sale's: shown only while the sale is open to the player, with
// the campaign's background and sale label; its controller stays active on an object of its own.
void CampaignThemeButtonRow(platform::Scene& scene, platform::DiContainer& project, platform::GameObject& themeButton);

}  // namespace ombrix::store::campaigns
