#pragma once
// What the life shop needs of the store and ads side until that side is built: the rewarded-ad
// button (shows an ad when one is ready, else a short flying message), the rewarded life's
// cooldown of the campaign system, and the campaign's two signals on the bus. The scripted
// substitutes below serve them meanwhile: no ad is ready and no cooldown runs unless a test
// scripts one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ombrix::economy::lives {

struct ICampaignSystem {
    // A rewarded life was granted.
    struct OnRewardedBannerLifeWatched {};
    // The rewarded life's cooldown is over.
    struct OnRewardedBannerLifeDurationTimerFinished {};
};

class IRewardedButtonController {
public:
    virtual ~IRewardedButtonController() = default;
    // Shows a rewarded ad under `tag`, calling one of the two actions when it ends.
    virtual void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail,
                              const std::string& tag) = 0;
};

class ILifeBannerCampaign {
public:
    virtual ~ILifeBannerCampaign() = default;
    // The rewarded life's cooldown runs.
    virtual bool GetIsLifeBannerCampaignAvailable() const = 0;
};

// No ad network on this machine: an ad plays only when a test scripted its outcome; otherwise
// the flying message is recorded and nothing is granted.
class ScriptedRewardedButtonController final : public IRewardedButtonController {
public:
    static constexpr const char* AdsNotReadyKey = "ads_not_ready";

    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& tag) override;

    // The outcome of the next ad (true: watched to the end); cleared when it plays.
    std::optional<bool> nextAd;
    std::string lastTag;
    std::string lastFlyingMessage;
    int flyingMessages = 0;
};

// The cooldown ends at a scripted Unix second on the clock it is handed.
class ScriptedLifeBannerCampaign final : public ILifeBannerCampaign {
public:
    explicit ScriptedLifeBannerCampaign(std::function<int64_t()> utcNowSeconds) : now_(std::move(utcNowSeconds)) {}
    bool GetIsLifeBannerCampaignAvailable() const override { return cooldownEnd && now_() < *cooldownEnd; }

    std::optional<int64_t> cooldownEnd;

private:
    std::function<int64_t()> now_;
};

}  // namespace ombrix::economy::lives
