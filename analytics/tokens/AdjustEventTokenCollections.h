#pragma once
// The attribution tokens of the three stores, read from the settings file "attribution"
// (assets/settings/attribution.json) when a table is made. Android and iOS share one set: every
// text token, the milestone levels under "LevelTokens.<level>" and the rooms under
// "RoomComplete.<room>", each six lower-case letters or digits. Amazon has no text tokens, its
// own two level tokens ("Amazon.LevelTokens.<level>", nine characters) and the shared rooms. No
// table has a banner token. A token that is missing or malformed is left out with one log line.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/analytics/EventTokenCollection.h"

namespace ombanalytics {

class AdjustEventTokenTable : public ombrix::systems::analytics::analyticsevent::EventTokenCollection {
public:
    Token RewardedShow() const override { return Text("RewardedShow"); }
    Token AdsShow() const override { return Text("AdsShow"); }
    Token AppLaunch() const override { return Text("AppLaunch"); }
    Token UniqueBuyer() const override { return Text("UniqueBuyer"); }
    Token InAppCount() const override { return Text("InAppCount"); }
    Token Rewarded_Show_PlayOn() const override { return Text("Rewarded_Show_PlayOn"); }
    Token Rewarded_Show_CampaignAfternoon() const override { return Text("Rewarded_Show_CampaignAfternoon"); }
    Token Rewarded_Show_CampaignMondayNight() const override { return Text("Rewarded_Show_CampaignMondayNight"); }
    Token Rewarded_Show_CampaignMorning() const override { return Text("Rewarded_Show_CampaignMorning"); }
    Token Rewarded_Show_CampaignNewWeek() const override { return Text("Rewarded_Show_CampaignNewWeek"); }
    Token Rewarded_Show_CampaignMondayAfternoon() const override {
        return Text("Rewarded_Show_CampaignMondayAfternoon");
    }
    Token Rewarded_Show_CampaignNight() const override { return Text("Rewarded_Show_CampaignNight"); }
    Token Rewarded_Show_OutLives() const override { return Text("Rewarded_Show_OutLives"); }
    Token Rewarded_Show_LevelWin() const override { return Text("Rewarded_Show_LevelWin"); }
    Token Rewarded_Show_PrePlay() const override { return Text("Rewarded_Show_PrePlay"); }
    Token RateUs() const override { return Text("RateUs"); }
    Token Rewarded_Show_EndlessTreasure() const override { return Text("Rewarded_Show_EndlessTreasure"); }
    Token LevelCount() const override { return Text("LevelCount"); }
    Token Banner_Show() const override { return std::nullopt; }
    const std::map<int32_t, std::string>& LevelTokens() const override { return levelTokens_; }
    const std::map<int32_t, std::string>& RoomComplete() const override { return roomComplete_; }
    Token Rewarded_Show_PlayOnStep1() const override { return Text("Rewarded_Show_PlayOnStep1"); }
    Token Rewarded_Show_PlayOnStep2() const override { return Text("Rewarded_Show_PlayOnStep2"); }
    Token Rewarded_Show_ShopRewards() const override { return Text("Rewarded_Show_ShopRewards"); }

protected:
    enum class Store { Shared, Amazon };
    explicit AdjustEventTokenTable(Store store);

private:
    Token Text(const char* name) const;

    std::map<std::string, std::string> texts_;
    std::map<int32_t, std::string> levelTokens_;
    std::map<int32_t, std::string> roomComplete_;
};

class AdjustEventAndroidTokenCollection final : public AdjustEventTokenTable {
public:
    AdjustEventAndroidTokenCollection() : AdjustEventTokenTable(Store::Shared) {}
};

class AdjustEventIosTokenCollection final : public AdjustEventTokenTable {
public:
    AdjustEventIosTokenCollection() : AdjustEventTokenTable(Store::Shared) {}
};

class AdjustEventAmazonTokenCollection final : public AdjustEventTokenTable {
public:
    AdjustEventAmazonTokenCollection() : AdjustEventTokenTable(Store::Amazon) {}
};

}  // namespace ombanalytics
