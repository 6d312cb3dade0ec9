/*
 * Runs the win screen button's countdown: starting arms it once the base has settled visibility,
 * and a full timer hides the button.
 */
#include "store/ads/RewardedAdButtons.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::store::ads {

void RewardedAdGameWinCoinButton::onCloned(const platform::CloneMap& map) { timerImage = map.map(timerImage); }

void RewardedAdGameWinCoinButton::start() {
    RewardedAdButtonBase::start();
    elapsed_ = 0.0f;
    timing_ = true;
    if (timerImage) timerImage->setFillAmount(0.0f);
}

// The timer fills whatever the player does; once full the offer is gone.
void RewardedAdGameWinCoinButton::update() {
    if (!timing_) return;
    const auto* loop = platform::FrameLoop::main();
    elapsed_ += loop ? loop->time().deltaTime() : 0.0f;
    // A lifetime of zero or less counts as full at once; with 5 seconds, 2 elapsed give 0.4.
    const float share = videoLifeTime > 0.0f ? elapsed_ / videoLifeTime : 1.0f;
    if (timerImage) timerImage->setFillAmount(share);
    if (share < 1.0f) return;
    timing_ = false;
    SetShown(false);
}

}  // namespace ombrix::store::ads
