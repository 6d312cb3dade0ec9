/*
 * Loads the shipped texts and backgrounds of the rewarded campaigns and answers look-ups by
 * description. Load parses the resource into the list, then SyncDataSets copies the list into the
 * dictionary, and the four getters read that dictionary through Find. A change to the public list
 * stays invisible to the getters until SyncDataSets runs again.
 */
#include "store/campaigns/DefaultRewardedCampaignDataHolder.h"

#include "foundation/config/ConfigRecordFiles.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace ombrix::store::campaigns {

// The quoted keys must match the resource's JSON; a member can be renamed freely, its key only
// together with the resource.
const platform::JsonFields<DefaultRewardedCampaignDataModel>& DefaultRewardedCampaignDataModel::jsonFields() {
    using M = DefaultRewardedCampaignDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("Description", &M::Description)
                                  .field("CampaignSloganLocalizationKey", &M::CampaignSloganLocalizationKey)
                                  .field("CampaignHeaderLocalizationKey", &M::CampaignHeaderLocalizationKey)
                                  .field("CampaignPopupBg", &M::CampaignPopupBg)
                                  .field("CampaignMapButtonBg", &M::CampaignMapButtonBg);
    return table;
}

const platform::JsonFields<DefaultRewardedCampaignDataHolder>& DefaultRewardedCampaignDataHolder::jsonFields() {
    static const auto table = platform::JsonFields<DefaultRewardedCampaignDataHolder>().field(
        "defaultRewardedCampaignDataSoList", &DefaultRewardedCampaignDataHolder::defaultRewardedCampaignDataSoList);
    return table;
}

DefaultRewardedCampaignDataHolder DefaultRewardedCampaignDataHolder::Load() {
    DefaultRewardedCampaignDataHolder holder;
    const auto text = config::ConfigRecordFiles::ReadResource(ResourceName);
    // The text is tested first, so a missing resource is never dereferenced by the parse.
    if (!text || !platform::fromJsonText(*text, holder)) {
        platform::Log::error(std::string("DefaultRewardedCampaignDataHolder | the resource ") + ResourceName +
                             " cannot be read: the campaigns show no texts or backgrounds");
        // A parse that fails midway may already have filled some entries, so the list is emptied
        // rather than used in part.
        holder.defaultRewardedCampaignDataSoList.clear();
    }
    // Needed after a failure too, so that the dictionary matches the emptied list.
    holder.SyncDataSets();
    return holder;
}

void DefaultRewardedCampaignDataHolder::SyncDataSets() {
    rewardedCampaignDefaultDataDictionary.clear();
    // emplace leaves an existing key alone: with two entries described "A", the second is skipped,
    // not merged.
    for (const auto& entry : defaultRewardedCampaignDataSoList)
        rewardedCampaignDefaultDataDictionary.emplace(entry.Description, entry);
}

// The pointer leads into the dictionary, so it must not be kept across a SyncDataSets, which
// clears the entries; the getters copy the string out at once.
const DefaultRewardedCampaignDataModel* DefaultRewardedCampaignDataHolder::Find(const std::string& description) const {
    const auto found = rewardedCampaignDefaultDataDictionary.find(description);
    return found == rewardedCampaignDefaultDataDictionary.end() ? nullptr : &found->second;
}

// An empty result means either an unknown description or an entry whose slogan is blank; the
// caller cannot tell them apart.
std::string DefaultRewardedCampaignDataHolder::GetRewardedCampaignSloganLocalizationKey(
    const std::string& description) const {
    const auto* entry = Find(description);
    return entry ? entry->CampaignSloganLocalizationKey : std::string();
}

std::string DefaultRewardedCampaignDataHolder::GetRewardedCampaignHeaderLocalizationKey(
    const std::string& description) const {
    const auto* entry = Find(description);
    return entry ? entry->CampaignHeaderLocalizationKey : std::string();
}

std::string DefaultRewardedCampaignDataHolder::GetRewardedCampaignMapButtonBg(const std::string& description) const {
    const auto* entry = Find(description);
    return entry ? entry->CampaignMapButtonBg : std::string();
}

std::string DefaultRewardedCampaignDataHolder::GetRewardedCampaignPopupBg(const std::string& description) const {
    const auto* entry = Find(description);
    return entry ? entry->CampaignPopupBg : std::string();
}

}  // namespace ombrix::store::campaigns
