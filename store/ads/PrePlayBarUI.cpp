/*
 * Offers a video for a booster, as a bar that moves from counting down to waiting for the ad, to
 * revealing the reward, to closed. The frame update drives the countdown and the reveal; the
 * click, the reward service's events and the end of an ad drive the other changes. The watch
 * button and the bar must share one reward service, because the button reports the outcome to it
 * and the bar listens to its events. The builder at the end wires both together.
 */
#include "store/ads/PrePlayBarUI.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"

namespace ombrix::store::ads {

namespace {

namespace palette = ui::palette;

struct SlotPiece {
    const char* name;
    const char* trigger;
    const char* sound;
};
// Names are compared exactly with the reward's name: "LinedBomb" sets the trigger
// SlotTriggerWin_Rocket and plays prePlayAdsLinedBomb. A name missing here leaves the trigger as
// it was and plays nothing.
constexpr SlotPiece SlotPieces[] = {
    {"NodeBomb", "SlotTriggerWin_Disco", "prePlayAdsNodeBomb"},
    {"LinedBomb", "SlotTriggerWin_Rocket", "prePlayAdsLinedBomb"},
    {"Bomb", "SlotTriggerWin_Bomb", "prePlayAdsBomb"},
};

// A frame's share of the countdown, at most a third of a second: the hitch of the frame that
// loaded the level must not eat the player's chance to watch.
float FrameSeconds() {
    constexpr float LongestFrame = 1.0f / 3.0f;
    // Without a main loop the bar's time stands still.
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    return loop ? std::min(loop->time().deltaTime(), LongestFrame) : 0.0f;
}

}  // namespace

// Phase, elapsed time and event connections are left out, so a copy starts afresh and connects its
// own handlers when enabled.
PrePlayBarUI::PrePlayBarUI(const PrePlayBarUI& other)
    : Cloneable(other),
      waitDuration(other.waitDuration),
      revealDuration(other.revealDuration),
      prePlayBar(other.prePlayBar),
      timerImageFill(other.timerImageFill),
      services_(other.services_) {}

// After cloning, the reference still points at the original's image; the map swaps it for the
// copy's.
void PrePlayBarUI::onCloned(const platform::CloneMap& map) { timerImageFill = map.map(timerImageFill); }

void PrePlayBarUI::Construct(PrePlayBarServices services) {
    services_ = std::move(services);
    adLoaded = services_.ads && services_.ads->IsRewardedAdReady();
}

void PrePlayBarUI::onEnable() {
    adLoaded = services_.ads && services_.ads->IsRewardedAdReady();
    elapsedTime = 0;
    phase_ = Phase::Counting;
    if (services_.audio) services_.audio->PlayLoopedSound(SoundBank, BeforeAdsSound);
    // Dropping old connections first keeps a second enable from handling each event twice.
    heard_.clear();
    if (services_.rewardedAdPrePlay) {
        heard_ += services_.rewardedAdPrePlay->OnRewardClaim.connect([this] { OnSuccessClaim(); });
        heard_ += services_.rewardedAdPrePlay->OnRewardFailedToClaim.connect([this] { OnFailedToClaim(); });
    }
    // An ad closed before its reward runs neither step: its end alone tells the bar.
    if (services_.ads)
        heard_ += services_.ads->OnAdCompleted.connect([this] {
            if (phase_ == Phase::WaitingForAd) Close();
        });
}

void PrePlayBarUI::onDisable() {
    heard_.clear();
    if (services_.audio) services_.audio->StopLoopedSound(SoundBank, BeforeAdsSound);
}

void PrePlayBarUI::WatchAdListener() {
    if (phase_ != Phase::Counting) return;
    // With no ad to play, the click shows only the watch button's notice: nothing will come back.
    if (!services_.ads || !services_.ads->IsRewardedAdReady()) {
        Close();
        return;
    }
    phase_ = Phase::WaitingForAd;
}

void PrePlayBarUI::update() {
    if (phase_ == Phase::Closed) return;
    const float dt = FrameSeconds();
    // The clock runs on while an ad is awaited. With an ad ready at enable, time running out
    // closes the bar only in the counting phase, so a click in the last moment is not cut off.
    if (elapsedTime < waitDuration) elapsedTime += dt;
    // At 1 second of 4 the fill is 0.75; a zero duration is skipped to avoid dividing by it.
    if (timerImageFill && waitDuration > 0 && phase_ == Phase::Counting)
        timerImageFill->setFillAmount(1.0f - elapsedTime / waitDuration);
    if (!adLoaded && waitDuration - elapsedTime <= 0) {
        Close();
        return;
    }
    if (phase_ == Phase::Counting && elapsedTime >= waitDuration) {
        Close();
        return;
    }
    if (phase_ != Phase::Revealing) return;
    revealTime_ += dt;
    // With a revealDuration of 1.5 the result comes at 1.5 seconds and the bar closes at 3, both
    // counted from the claim. The flag keeps the result from repeating on the frames between.
    if (!revealed_ && revealTime_ >= revealDuration) {
        revealed_ = true;
        SlotResult(_slotReward);
    }
    if (revealTime_ >= 2 * revealDuration) Close();
}

void PrePlayBarUI::OnSuccessClaim() {
    // The name is read when the event arrives, so the service must set it before raising the
    // event.
    _slotReward = services_.rewardedAdPrePlay ? services_.rewardedAdPrePlay->prePlayAdsRewardName : std::string();
    if (_slotReward.empty()) {
        platform::Log::error("SLOT SYSTEM - Reward is null or empty!");
        Close();
        return;
    }
    phase_ = Phase::Revealing;
    revealTime_ = 0;
    revealed_ = false;
}

void PrePlayBarUI::OnFailedToClaim() {
    if (services_.audio) services_.audio->StopLoopedSound(SoundBank, BeforeAdsSound);
    Close();
}

void PrePlayBarUI::SlotResult(const std::string& piece) {
    if (services_.audio) services_.audio->StopLoopedSound(SoundBank, BeforeAdsSound);
    for (const SlotPiece& known : SlotPieces) {
        if (piece != known.name) continue;
        trigger_ = known.trigger;
        if (services_.audio) services_.audio->PlayOneShot(SoundBank, known.sound);
        return;
    }
}

void PrePlayBarUI::Close() {
    // Several paths can end the bar, so later calls do nothing. The phase changes before the popup
    // is closed, so anything that closing sets off finds the bar already closed.
    if (phase_ == Phase::Closed) return;
    phase_ = Phase::Closed;
    if (services_.audio) services_.audio->StopLoopedSound(SoundBank, BeforeAdsSound);
    if (const auto popups = services_.popups.lock()) popups->ClosePopup(prePlayBar);
}

void RewardedAdPrePlayButton::onEnable() {
    if (registered_) return;
    auto* button = gameObject().getComponent<platform::Button>();
    if (!button) return;
    registered_ = true;
    rewardedButtonController_ = gameplay::integration::ForButton(services_.rewardedButton, gameObject());
    button->onClick.AddListener([this] { ShowRewarded(); });
}

void RewardedAdPrePlayButton::onCloned(const platform::CloneMap& map) { bar = map.map(bar); }

void RewardedAdPrePlayButton::ShowRewarded() {
    // The bar goes first: it must ask whether an ad is ready before this one is used up, and stop
    // counting before an outcome can arrive.
    if (bar) bar->WatchAdListener();
    if (!rewardedButtonController_) return;
    rewardedButtonController_->ShowRewarded([this] { OnRewardedSuccess(); }, [this] { OnRewardedFail(); }, Tag);
}

void RewardedAdPrePlayButton::OnRewardedSuccess() {
    if (services_.rewardedAdPrePlay) services_.rewardedAdPrePlay->OnRewardedSuccess();
    // Hiding the button keeps the player from starting another ad during the reveal.
    gameObject().setActive(false);
}

void RewardedAdPrePlayButton::OnRewardedFail() {
    if (services_.rewardedAdPrePlay) services_.rewardedAdPrePlay->OnRewardedFail();
    gameObject().setActive(false);
}

std::shared_ptr<ui::popups::Popup> PrePlayAdsBar(const PrePlayBarServices& services) {
    std::shared_ptr<platform::GameObject> panel = platform::GameObject::createDetached("Content_Bar_PrePlayADS");
    ui::PlaceScreenPart(*panel, {0, -420}, {520, 220});
    panel->addComponent<platform::Image>().setColor(palette::Offer);
    auto& title = ui::ScreenPart(*panel, "Title", {0, 70}, {480, 50});
    ui::ScreenLabel(title, "Watch a video for a free booster", 30, palette::Label);
    auto& timer = ui::ScreenPart(*panel, "Timer", {0, 20}, {440, 18});
    auto& fill = timer.addComponent<platform::Image>();
    fill.setColor(palette::Lit);
    fill.type = platform::Image::Type::Filled;
    auto& watch = ui::ScreenPart(*panel, "Watch", {0, -50}, {260, 70});
    watch.addComponent<platform::Image>().setColor(palette::Go);
    // Must precede the watch component, whose onEnable looks for a Button on the same object and
    // registers no click without one.
    watch.addComponent<platform::Button>();
    auto& label = watch.createChild("Label");
    ui::AnchorScreenPart(label, {0, 0}, {1, 1});
    ui::ScreenLabel(label, "Watch", 30, palette::Label);
    auto& bar = panel->addComponent<PrePlayBarUI>();
    bar.timerImageFill = platform::Ref<platform::Image>(&fill);
    bar.Construct(services);
    auto& watchButton = watch.addComponent<RewardedAdPrePlayButton>();
    watchButton.bar = platform::Ref<PrePlayBarUI>(&bar);
    watchButton.Construct(services);
    return ui::popups::PopupFrom(PrePlayBarUI::PopupName, panel);
}

}  // namespace ombrix::store::ads
