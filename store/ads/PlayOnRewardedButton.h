#pragma once
// The watch-ad buttons of the rewarded play-on: on the play-on bar and on the rewarded bar, a click
// shows the ad the manager asks for next through the shared watch-ad controller (its notice when no
// ad is ready) and hands the outcome back to the manager. The rewarded bar's play button takes the
// play-on without a second ad, with 3 moves.
#include <memory>

#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/scene/Component.h"
#include "store/PlayOnRewardedManager.h"

namespace ombrix::store::ads {

class PlayOnRewardedButton final : public platform::Cloneable<PlayOnRewardedButton> {
public:
    PlayOnRewardedButton() = default;
    // A copy registers its own click.
    PlayOnRewardedButton(const PlayOnRewardedButton& other)
        : Cloneable(other),
          _playOnRewardedManager(other._playOnRewardedManager),
          rewardedButtonController(other.rewardedButtonController) {}

    void Construct(std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager,
                   std::shared_ptr<gameplay::integration::RewardedButtonController> controller);
    void OnClickListener();
    void OnRewardedSuccess();
    void OnRewardedFail();

protected:
    void onEnable() override;

private:
    std::shared_ptr<store::PlayOnRewardedManager> _playOnRewardedManager;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController;
    bool registered_ = false;
};

class PlayOnRewardedPlayButton final : public platform::Cloneable<PlayOnRewardedPlayButton> {
public:
    PlayOnRewardedPlayButton() = default;
    PlayOnRewardedPlayButton(const PlayOnRewardedPlayButton& other)
        : Cloneable(other), _playOnRewardedManager(other._playOnRewardedManager) {}
    void Construct(std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager) {
        _playOnRewardedManager = std::move(playOnRewardedManager);
    }

protected:
    void onEnable() override;

private:
    std::shared_ptr<store::PlayOnRewardedManager> _playOnRewardedManager;
    bool registered_ = false;
};

}  // namespace ombrix::store::ads
