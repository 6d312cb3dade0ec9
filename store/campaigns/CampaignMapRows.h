#pragma once
// The rewarded campaign's parts of the map scene: its button on the map canvas (the campaign's
// background, the countdown of its active period, shown while the campaign is offered) and the
// popup "Popup_RewardedCampaign" in the scene's catalog (header, slogan, background, the reward's
// three groups, the watch and close buttons, the not-ready notice), and the popups' analytics
// sender of the scene. Nothing is added in a run without the campaign controller.
#include "map/scene/MapRows.h"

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

}  // namespace ombrix::store::campaigns
