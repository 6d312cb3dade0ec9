#pragma once
// What a test of a watch-an-ad button stands in for: an ads service whose rewarded ad loads when
// the test says (each shown ad pays out), a network that is up or down as the test says, and the
// two readings of a pressed button: the notices floating over it and the look it wears.
#include <functional>
#include <string>
#include <vector>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/Localization.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/texts/FlyText.h"

namespace velmora_test {

class LoadingRewardedAds final : public ombrix::gameplay::loop::AdsController {
public:
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        if (failed) failed();
    }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewardedAds(std::function<void()> reward, std::function<void()>, const std::string&,
                         const std::string& tag) override {
        tags.push_back(tag);
        if (reward) reward();
    }
    void Load() {
        ready = true;
        OnRewardedAdLoaded.raise();
    }
    bool ready = false;
    std::vector<std::string> tags;
};

class SwitchableNetwork final : public ombrix::utilities::connectivity::INetworkConnectionChecker {
public:
    platform::Event<bool>& CanConnectChanged() override { return changed; }
    bool CanConnect() override { return online; }
    ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override {
        return online ? ombrix::utilities::connectivity::ConnectionStatus::Connected
                      : ombrix::utilities::connectivity::ConnectionStatus::Offline;
    }
    platform::Event<bool> changed;
    bool online = true;
};

// The keys of the notices floating over `button` now.
inline std::vector<std::string> FloatingNotices(const platform::GameObject& button) {
    std::vector<std::string> keys;
    for (auto* fly : button.getComponentsInChildren<ombrix::ui::texts::FlyText>())
        keys.push_back(fly->Localization() ? fly->Localization()->LocalizedTextKey() : "(no key)");
    return keys;
}

// The button's background sprite, then its watch icon's.
inline std::string WatchButtonLook(const platform::GameObject& button) {
    const auto* background = button.getComponent<platform::Image>();
    std::string look = background ? background->sprite.name : "(no image)";
    for (auto* image : button.getComponentsInChildren<platform::Image>(true))
        if (image->gameObject().name() == ombrix::gameplay::loop::AdsRewardedButtonController::WatchIconName)
            look += " " + image->sprite.name;
    return look;
}

}  // namespace velmora_test
