/*
 * Turns clicks into play-on steps: one button plays an ad and passes its success or failure to the
 * manager, the other asks the manager for the moves directly. Construct must come before onEnable,
 * which derives the button's own controller from the shared one.
 */
#include "store/ads/PlayOnRewardedButton.h"

#include <utility>

#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "store/ads/PlayOnRewardedManager.h"

namespace ombrix::store::ads {

void PlayOnRewardedButton::Construct(std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager,
                                     std::shared_ptr<gameplay::integration::RewardedButtonController> controller) {
    _playOnRewardedManager = std::move(playOnRewardedManager);
    shared_ = std::move(controller);
}

void PlayOnRewardedButton::onEnable() {
    // A second listener would make one click ask for two ads. The flag is set only once a Button
    // is found, so a later enable can still register.
    if (registered_) return;
    auto* button = gameObject().getComponent<platform::Button>();
    if (!button) return;
    registered_ = true;
    rewardedButtonController_ = gameplay::integration::ForButton(shared_, gameObject());
    button->onClick.AddListener([this] { OnClickListener(); });
}

void PlayOnRewardedButton::OnClickListener() {
    if (!_playOnRewardedManager || !rewardedButtonController_) return;
    // The tag is read at the click, since it changes after the first paid-out ad.
    rewardedButtonController_->ShowRewarded([this] { OnRewardedSuccess(); }, [this] { OnRewardedFail(); },
                                            _playOnRewardedManager->RewardedTag());
}

void PlayOnRewardedButton::OnRewardedSuccess() {
    if (_playOnRewardedManager) _playOnRewardedManager->OnClaimReward();
}

void PlayOnRewardedButton::OnRewardedFail() {
    if (_playOnRewardedManager) _playOnRewardedManager->OnClaimFail();
}

void PlayOnRewardedPlayButton::OnClickListener() {
    if (_playOnRewardedManager) _playOnRewardedManager->FirePlayOnSuccessEvent(PlayOnRewardedManager::FallbackMoves);
}

}  // namespace ombrix::store::ads
