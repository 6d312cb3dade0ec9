/*
 * Plays back a scripted ad outcome, or records a not-ready message and calls neither action.
 */
#include "economy/lives/ScriptedRewardedAds.h"

#include "platform/base/Log.h"

namespace ombrix::economy::lives {

void ScriptedRewardedButtonController::ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail,
                                                    const std::string& tag) {
    lastTag = tag;
    if (!nextAd) {
        ++flyingMessages;
        lastFlyingMessage = AdsNotReadyKey;
        platform::Log::info("RewardedButtonController | no rewarded ad ready for " + tag);
        return;
    }
    const bool watched = *nextAd;
    // Cleared before the actions run, so an action may script the next ad without losing it.
    nextAd.reset();
    if (watched && onSuccess) onSuccess();
    if (!watched && onFail) onFail();
}

}  // namespace ombrix::economy::lives
