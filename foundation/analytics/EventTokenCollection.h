#pragma once
// The game's attribution vocabulary as a token-based attribution service's event tokens, one
// table per store. A missing token reads as null.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix::systems::analytics::analyticsevent {

class EventTokenCollection {
public:
    using Token = std::optional<std::string>;

    virtual ~EventTokenCollection() = default;

    virtual Token RewardedShow() const = 0;
    virtual Token AdsShow() const = 0;
    virtual Token AppLaunch() const = 0;
    virtual Token UniqueBuyer() const = 0;
    virtual Token InAppCount() const = 0;
    virtual Token Rewarded_Show_PlayOn() const = 0;
    virtual Token Rewarded_Show_CampaignAfternoon() const = 0;
    virtual Token Rewarded_Show_CampaignMondayNight() const = 0;
    virtual Token Rewarded_Show_CampaignMorning() const = 0;
    virtual Token Rewarded_Show_CampaignNewWeek() const = 0;
    virtual Token Rewarded_Show_CampaignMondayAfternoon() const = 0;
    virtual Token Rewarded_Show_CampaignNight() const = 0;
    virtual Token Rewarded_Show_OutLives() const = 0;
    virtual Token Rewarded_Show_LevelWin() const = 0;
    virtual Token Rewarded_Show_PrePlay() const = 0;
    virtual Token RateUs() const = 0;
    virtual Token Rewarded_Show_EndlessTreasure() const = 0;
    virtual Token LevelCount() const = 0;
    virtual Token Banner_Show() const = 0;
    virtual const std::map<int32_t, std::string>& LevelTokens() const = 0;
    virtual const std::map<int32_t, std::string>& RoomComplete() const = 0;
    virtual Token Rewarded_Show_PlayOnStep1() const = 0;
    virtual Token Rewarded_Show_PlayOnStep2() const = 0;
    virtual Token Rewarded_Show_ShopRewards() const = 0;

    // The token of a rewarded campaign by its exact description ("CampaignOutLives"...); any
    // other description, or none, gives the empty text. Every store's table answers alike.
    virtual Token GetRewardedCampaignToken(const std::optional<std::string_view>& description) const;
};

}  // namespace ombrix::systems::analytics::analyticsevent
