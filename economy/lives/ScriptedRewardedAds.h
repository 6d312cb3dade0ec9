#pragma once
// Stand-ins for the store and ads side until it is built: no ad network is on this machine, so an
// ad plays only when a test scripted its outcome (otherwise the flying message is recorded and
// nothing is granted), and the rewarded life's cooldown runs only to a scripted end.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/lives/ILifeBannerCampaign.h"
#include "economy/lives/IRewardedButtonController.h"

namespace ombrix::economy::lives {

class ScriptedRewardedButtonController final : public IRewardedButtonController {
public:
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
