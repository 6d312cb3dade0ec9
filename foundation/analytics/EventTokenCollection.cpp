/*
 * Picks the token getter for a campaign description; the getters are virtual, so each store's
 * table supplies the value through this one lookup.
 */
#include "foundation/analytics/EventTokenCollection.h"

namespace ombrix::systems::analytics::analyticsevent {

EventTokenCollection::Token EventTokenCollection::GetRewardedCampaignToken(
    const std::optional<std::string_view>& description) const {
    // Empty text means no such campaign, while null can still come back for a known campaign whose
    // table has no token.
    if (!description) return std::string();
    if (*description == "CampaignAfternoon") return Rewarded_Show_CampaignAfternoon();
    if (*description == "CampaignMondayAfternoon") return Rewarded_Show_CampaignMondayAfternoon();
    if (*description == "CampaignNight") return Rewarded_Show_CampaignNight();
    if (*description == "CampaignMondayNight") return Rewarded_Show_CampaignMondayNight();
    // The getter's name has no "Campaign" here, unlike the description.
    if (*description == "CampaignOutLives") return Rewarded_Show_OutLives();
    if (*description == "CampaignNewWeek") return Rewarded_Show_CampaignNewWeek();
    if (*description == "CampaignMorning") return Rewarded_Show_CampaignMorning();
    return std::string();
}

}  // namespace ombrix::systems::analytics::analyticsevent
