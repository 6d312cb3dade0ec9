#pragma once
// The pre-level rewarded bar ("Bar_PrePlayADS"): a countdown that closes it unless the player
// starts the ad, the watch button that plays it (hidden after the ad whatever its outcome), and a
// slot reveal that lands on the piece the ad granted before the bar closes. When no ad was ready
// as the bar opened it closes once the countdown has run out, whatever the player does. An ad
// closed before its reward, or a click that found no ad, closes the bar too: the level must never
// wait on it for good.
#include <memory>
#include <string>

#include "foundation/audio/AudioController.h"
#include "gameplay/integration/ports/IRewardedButtonActions.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/ads/RewardedPlacements.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::ads {

struct PrePlayBarServices {
    // Weak: the bar's window is a template in the stack's own catalog, which the stack holds.
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<RewardedAdPrePlay> rewardedAdPrePlay;
    std::shared_ptr<audio::AudioController> audio;
    std::shared_ptr<gameplay::loop::AdsController> ads;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButton;
};

class PrePlayBarUI final : public platform::Cloneable<PrePlayBarUI> {
public:
    static constexpr const char* PopupName = "Bar_PrePlayADS";
    static constexpr const char* SoundBank = "UISounds";
    static constexpr const char* BeforeAdsSound = "prePlayAdsBeforeAds";

    PrePlayBarUI() = default;
    PrePlayBarUI(const PrePlayBarUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(PrePlayBarServices services);
    void WatchAdListener();
    // The piece's trigger and sound; any other name sets none.
    void SlotResult(const std::string& piece);
    // The slot animator's last trigger ("" before any).
    const std::string& LastTrigger() const { return trigger_; }

    float waitDuration = 5.0f;
    // How long each half of the slot reveal lasts.
    float revealDuration = 0.6f;
    std::string prePlayBar = PopupName;
    platform::Ref<platform::Image> timerImageFill;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    enum class Phase { Counting, WaitingForAd, Revealing, Closed };
    void update() override;
    void Close();
    void OnSuccessClaim();
    void OnFailedToClaim();

    PrePlayBarServices services_;
    bool adLoaded = false;
    float elapsedTime = 0;
    float revealTime_ = 0;
    bool revealed_ = false;
    Phase phase_ = Phase::Counting;
    std::string _slotReward;
    std::string trigger_;
    platform::ConnectionList heard_;
};

// The bar's watch button: the ad with the tag "PrePlayBooster", then the placement's step; the
// button hides after the ad whether it paid out or failed.
class RewardedAdPrePlayButton final : public platform::Cloneable<RewardedAdPrePlayButton>,
                                      public gameplay::integration::IRewardedButtonActions {
public:
    static constexpr const char* Tag = "PrePlayBooster";
    RewardedAdPrePlayButton() = default;
    RewardedAdPrePlayButton(const RewardedAdPrePlayButton& other)
        : Cloneable(other), bar(other.bar), services_(other.services_) {}
    void onCloned(const platform::CloneMap& map) override;
    void Construct(PrePlayBarServices services) { services_ = std::move(services); }
    // Stops the bar's countdown first, then shows the ad.
    void ShowRewarded();
    void OnRewardedSuccess() override;
    void OnRewardedFail() override;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController() const override {
        return rewardedButtonController_;
    }

    platform::Ref<PrePlayBarUI> bar;

protected:
    void onEnable() override;

private:
    PrePlayBarServices services_;
    // The shared service placed on this button once it stands in a window.
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController_;
    bool registered_ = false;
};

// The bar's popup definition, named "Bar_PrePlayADS".
std::shared_ptr<ui::popups::Popup> PrePlayAdsBar(const PrePlayBarServices& services);

}  // namespace ombrix::store::ads
