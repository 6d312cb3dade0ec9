#pragma once
// The presentation of each rewarded campaign by its description: the text keys of its header and
// slogan (the slogan may be blank) and the sprites of its popup and map-button backgrounds. The
// shipped resource "DefaultRewardedCampaignDataHolder" holds the list; the look-ups read the
// dictionary built from it, and a description the list lacks has no texts or backgrounds.
#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ombrix::store::campaigns {

struct DefaultRewardedCampaignDataModel {
    std::string Description;
    std::string CampaignSloganLocalizationKey;
    std::string CampaignHeaderLocalizationKey;
    // Sprite names of the backgrounds.
    std::string CampaignPopupBg;
    std::string CampaignMapButtonBg;
    static const platform::JsonFields<DefaultRewardedCampaignDataModel>& jsonFields();
};

class DefaultRewardedCampaignDataHolder {
public:
    static constexpr const char* ResourceName = "DefaultRewardedCampaignDataHolder";

    std::vector<DefaultRewardedCampaignDataModel> defaultRewardedCampaignDataSoList;

    // The shipped holder; an empty one (logged) when the resource cannot be read.
    static DefaultRewardedCampaignDataHolder Load();
    // The dictionary again from the list; the first entry of a description wins.
    void SyncDataSets();

    std::string GetRewardedCampaignSloganLocalizationKey(const std::string& description) const;
    std::string GetRewardedCampaignHeaderLocalizationKey(const std::string& description) const;
    std::string GetRewardedCampaignMapButtonBg(const std::string& description) const;
    std::string GetRewardedCampaignPopupBg(const std::string& description) const;

    static const platform::JsonFields<DefaultRewardedCampaignDataHolder>& jsonFields();

private:
    const DefaultRewardedCampaignDataModel* Find(const std::string& description) const;

    std::map<std::string, DefaultRewardedCampaignDataModel> rewardedCampaignDefaultDataDictionary;
};

}  // namespace ombrix::store::campaigns
