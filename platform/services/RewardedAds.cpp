/*
 * Plays a rewarded ad as a sequence of events whose ending depends on the mode. Show either fails
 * at once or marks the ad as showing, and then a sheet's answer, the mode itself or an outside
 * call ends it. Every ending goes through Dismiss, with Complete raising the reward first, and
 * showing_ keeps an ad from ending twice.
 */
#include "platform/services/RewardedAds.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace platform {

LocalRewardedAds::~LocalRewardedAds() { services::SandboxSheets::Withdraw(*this); }

LocalRewardedAds::Mode LocalRewardedAds::ParseMode(std::string_view text) {
    if (text == "sandbox") return Mode::Sandbox;
    if (text == "none") return Mode::None;
    if (text == "watch") return Mode::Watch;
    if (text == "dismiss") return Mode::Dismiss;
    if (text == "hold") return Mode::Hold;
    Log::warning("LocalRewardedAds | unknown mode \"" + std::string(text.substr(0, 40)) + "\" of " + ModeSetting +
                 ": no rewarded ad is ready");
    return Mode::None;
}

LocalRewardedAds::Mode LocalRewardedAds::ModeFromSettings() { return ParseMode(Settings::getOr(ModeSetting, "none")); }

void LocalRewardedAds::Show(const std::string& placement) {
    lastPlacement_ = placement;
    if (!IsReady()) {
        Log::info("LocalRewardedAds | no rewarded ad to show for " + placement);
        OnDisplayFailed.raise();
        return;
    }
    ++shown_;
    showing_ = true;
    OnDisplayed.raise();
    using Sheets = services::SandboxSheets;
    if (mode_ == Mode::Sandbox && Sheets::Presented()) {
        Sheets::Show({.kind = Sheets::Kind::RewardedAd,
                      .title = Sheets::AdTitle,
                      .product = {},
                      .price = {},
                      .seconds = Sheets::RewardedSeconds},
                     *this);
        return;
    }
    if (mode_ == Mode::Watch || mode_ == Mode::Sandbox)
        Complete();
    else if (mode_ == Mode::Dismiss)
        Dismiss();
}

void LocalRewardedAds::SheetAnswered(services::SandboxSheets::Answer answer) {
    // Run out, the ad pays; closed before, it does not.
    if (answer == services::SandboxSheets::Answer::Finished)
        Complete();
    else
        Dismiss();
}

void LocalRewardedAds::Complete() {
    // Matters when called directly with the sheet still open; after an answer the sheet has
    // already let go of its owner, so this does nothing.
    services::SandboxSheets::Withdraw(*this);
    if (!showing_) return;
    OnRewardReceived.raise();
    Dismiss();
}

void LocalRewardedAds::Dismiss() {
    services::SandboxSheets::Withdraw(*this);
    if (!showing_) return;
    // Cleared before the event, so an OnHidden handler can already show the next ad.
    showing_ = false;
    OnHidden.raise();
}

void LocalRewardedAds::SetMode(Mode mode) {
    const bool wasReady = IsReady();
    mode_ = mode;
    // None to Watch raises OnLoaded; Watch to Hold does not, nor does any change while an ad is
    // showing.
    if (!wasReady && IsReady()) OnLoaded.raise();
}

}  // namespace platform
