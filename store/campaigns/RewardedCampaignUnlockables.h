#pragma once
// The rewarded campaign's remote record "RewardedCampaignUnlockables": campaigns (a bundle that
// one watched ad grants, on chosen weekdays from a start hour of the device's local clock for a
// number of seconds) and rewarded banners (countdowns of other rewarded ads; "EnergyRewarded" is
// the life shop's refill cooldown), with the helpers that read it:
//   ParseInputData        a text list split on comma, line feed, carriage return and blank;
//   GetProductConsumableData  a reward as one bundle, in the fixed order of its item names,
//                         amounts of 0 left out.
// A malformed entry (an "ActiveDays" piece or "ActivateLocalTime" that is no whole number, an
// hour outside 0-23, a negative amount) is the designer's slip: the entry is skipped with one log
// line rather than stop the start-up or take items from the player.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {
class ConsumableData;
}

namespace ombrix::store::campaigns {

struct RewardItem {
    int32_t min = 0;
    static const platform::JsonFields<RewardItem>& jsonFields();
};

struct RewardCurrencies {
    RewardItem VirtualCurrency, MetaCurrency;
    static const platform::JsonFields<RewardCurrencies>& jsonFields();
};

struct RewardItems {
    RewardItem GPBooster1, GPBooster2, GPBooster3, GPBooster4, MPPowerUp1, MPPowerUp2, MPPowerUp3;
    static const platform::JsonFields<RewardItems>& jsonFields();
};

struct RewardEnergies {
    RewardItem Energy, UnlimitedEnergy, MPPowerUpUnlimited1, MPPowerUpUnlimited2, MPPowerUpUnlimited3;
    static const platform::JsonFields<RewardEnergies>& jsonFields();
};

struct Guaranteed {
    RewardCurrencies currencies;
    RewardItems items;
    RewardEnergies energies;
    static const platform::JsonFields<Guaranteed>& jsonFields();
};

struct Reward {
    Guaranteed guaranteed;
    static const platform::JsonFields<Reward>& jsonFields();
};

struct UnlockableItemAdditionalProperties {
    std::string ActiveDays;
    std::string ActivateLocalTime;
    static const platform::JsonFields<UnlockableItemAdditionalProperties>& jsonFields();
};

struct UnlockableItemBase {
    std::string category;
    // A campaign's identity (stored, looked up, its analytics and its ad's tag) or a banner's key.
    std::string description;
    std::string name;
    // A campaign's active period, or a banner's countdown, in seconds.
    int64_t wait_time_sec = 0;
    Reward reward;
    UnlockableItemAdditionalProperties additional_properties;
    static const platform::JsonFields<UnlockableItemBase>& jsonFields();
};

struct RewardedCampaignUnlockables final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Campaigns.RewardedCampaignUnlockables";
    int32_t _version = 0;
    std::vector<UnlockableItemBase> unlockables;
    int version() const override { return _version; }
    static const platform::JsonFields<RewardedCampaignUnlockables>& jsonFields();
};

class RewardedCampaignUnlockablesInitializer final
    : public config::RemoteServiceDataInitializer<RewardedCampaignUnlockables> {
public:
    RewardedCampaignUnlockablesInitializer(platform::FrameTasks& timers, config::PathData pathData,
                                           std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

namespace CampaignSystemExtensions {

inline constexpr const char* Separators = ",\n\r ";

// The non-blank pieces of a separated list; a blank text gives none.
std::vector<std::string> ParseInputData(const std::string& text);
// The pieces as whole numbers; none (logged under `owner`) when a piece is not one.
std::optional<std::vector<int>> ParseInputIntegers(const std::string& text, const std::string& owner);
// The start hour 0-23; none (logged) otherwise.
std::optional<int> ParseActivateHour(const std::string& text, const std::string& owner);
// Whether every amount of the reward is 0 or more; a negative one is logged under `owner`.
bool HasOnlyGrantingAmounts(const Guaranteed& guaranteed, const std::string& owner);
// "VirtualCurrency", "MetaCurrency", the in-level boosters, the pre-level power-ups, "Energy",
// "UnlimitedEnergy" and the unlimited power-ups, each with its amount, those of 0 left out.
std::shared_ptr<data::ConsumableData> GetProductConsumableData(const Guaranteed& guaranteed);
// "01d 01h" from a day on, else "hh:mm:ss" from an hour on, else "mm:ss"; a negative time keeps
// each part's sign.
std::string GetFormattedTimerStringWithDays(int64_t seconds);

}  // namespace CampaignSystemExtensions

}  // namespace ombrix::store::campaigns
