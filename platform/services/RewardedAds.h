#pragma once
// The rewarded-ad side of the ad-mediation SDK, as the game's ads service drives it: one default
// unit that is ready or not, shown with a placement tag, and the SDK's reports of what the ad did
// (displayed, reward received, hidden, failed to display).
//
// No ad network is on this machine. The local substitute is ready or not by the setting
// "ads.rewarded" ("sandbox", as shipped: a shown ad is the test ad the window draws, which pays
// when its countdown runs out and can be closed early without the reward; without a window it is
// watched to its end at once; "none", the value when the setting is missing: never ready;
// "watch": every ad is watched to the end at once; "dismiss": every ad is closed before its
// reward; "hold": an ad stays on screen until Complete or Dismiss is called, as a test or the
// local game decides).
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/services/SandboxSheets.h"

namespace platform {

class RewardedAdSdk {
public:
    virtual ~RewardedAdSdk() = default;
    virtual bool IsReady() const = 0;
    // Shows the ready ad; an ad that is not ready reports OnDisplayFailed at once.
    virtual void Show(const std::string& placement) = 0;

    Event<> OnLoaded;
    Event<> OnDisplayed;
    Event<> OnRewardReceived;
    Event<> OnHidden;
    Event<> OnDisplayFailed;
};

class LocalRewardedAds final : public RewardedAdSdk, private services::SandboxSheets::Owner {
public:
    enum class Mode { None, Watch, Dismiss, Hold, Sandbox };
    static constexpr const char* ModeSetting = "ads.rewarded";

    // "sandbox", "none", "watch", "dismiss" or "hold"; any other text is logged and reads as "none".
    static Mode ParseMode(std::string_view text);
    // The mode of the setting, "none" when it is missing.
    static Mode ModeFromSettings();

    explicit LocalRewardedAds(Mode mode = Mode::None) : mode_(mode) {}
    ~LocalRewardedAds() override;
    LocalRewardedAds(const LocalRewardedAds&) = delete;
    LocalRewardedAds& operator=(const LocalRewardedAds&) = delete;

    // Ready while the mode offers ads and none is on screen.
    bool IsReady() const override { return mode_ != Mode::None && !showing_; }
    void Show(const std::string& placement) override;
    // The ad on screen is watched to the end (reward, then hidden) or closed early (hidden only);
    // without one on screen nothing happens.
    void Complete();
    void Dismiss();

    // A new mode; an ad becoming available reports OnLoaded.
    void SetMode(Mode mode);
    Mode mode() const { return mode_; }
    bool Showing() const { return showing_; }
    int ShownCount() const { return shown_; }
    const std::string& LastPlacement() const { return lastPlacement_; }

private:
    void SheetAnswered(services::SandboxSheets::Answer answer) override;

    Mode mode_;
    bool showing_ = false;
    int shown_ = 0;
    std::string lastPlacement_;
};

}  // namespace platform
