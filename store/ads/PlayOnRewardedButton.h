#pragma once
// The watch-ad buttons of the rewarded play-on: on the play-on bar and on the rewarded bar, a click
// shows the ad the manager asks for next through the shared watch-ad controller (its notice when no
// ad is ready) and hands the outcome back to the manager. The rewarded bar's play button takes the
// play-on without a second ad, with 3 moves.
#include <memory>

#include "gameplay/integration/ports/IRewardedButtonActions.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/scene/Component.h"
#include "store/ports/PlayOnRewardedPort.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::store::ads {

class PlayOnRewardedButton final : public platform::Cloneable<PlayOnRewardedButton>,
                                   public gameplay::integration::IRewardedButtonActions {
public:
    PlayOnRewardedButton() = default;
    // A copy registers its own click and places the shared service on its own object.
    PlayOnRewardedButton(const PlayOnRewardedButton& other)
        : Cloneable(other), _playOnRewardedManager(other._playOnRewardedManager), shared_(other.shared_) {}

    void Construct(std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager,
                   std::shared_ptr<gameplay::integration::RewardedButtonController> controller);
    void OnClickListener();
    void OnRewardedSuccess() override;
    void OnRewardedFail() override;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController() const override {
        return rewardedButtonController_;
    }

protected:
    void onEnable() override;

private:
    std::shared_ptr<store::PlayOnRewardedManager> _playOnRewardedManager;
    std::shared_ptr<gameplay::integration::RewardedButtonController> shared_;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButtonController_;
    bool registered_ = false;
};

class PlayOnRewardedPlayButton final
    : public platform::Cloneable<PlayOnRewardedPlayButton, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager) {
        _playOnRewardedManager = std::move(playOnRewardedManager);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<store::PlayOnRewardedManager> _playOnRewardedManager;
};

}  // namespace ombrix::store::ads
