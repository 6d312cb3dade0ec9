#pragma once
// The one-day tournament's progress bar on "Screen_TE1D" and the screen's opening order.
//
// TE1DProgressBarAnimation shows the bar as the player last saw it (the step and the points in it
// that the model's UI copies hold) each time it is enabled. RewardSequence then animates it up to
// the points won since: one move when no step was completed; otherwise a fill-and-empty cycle for
// each completed step (the reward pops and the next step's reward takes its place) and a last move
// to the points inside the step reached. The UI copies catch up with the true values as the last
// move starts, and at the latest when the bar is disabled, so a screen closed in the middle of a
// cycle opens next time on the final state without replaying it.
//
// The cycles run from the step the bar last showed: when an earlier step's reward is still
// unclaimed, counting from the unclaimed step would take its target off the points twice.
//
// TE1DPopupAnimationSequence orders the screen's opening: the board is built and its motion wired;
// a player who has not climbed sees the rows slide in first; one frame later the bar starts; a
// player who has climbed then sees his row climb.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class RectTransform;
class Slider;
class Tween;
class UIText;
}  // namespace platform

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::features::tournaments::endless1d {

class TE1DDartAnimationManager;
class TE1DDataController;
class TE1DDataModel;
class TE1DUserListAnimations;
class TE1DUserManager;
class TE1DTutorialPopover;
class TE1DWinStreakAnimation;

class TE1DProgressBarAnimation final : public platform::Cloneable<TE1DProgressBarAnimation> {
public:
    TE1DProgressBarAnimation() = default;
    TE1DProgressBarAnimation(const TE1DProgressBarAnimation& other)
        : Cloneable(other), _sliderMin(other._sliderMin), _sliderMax(other._sliderMax) {}

    void Construct(std::shared_ptr<const TE1DDataController> dataController, std::shared_ptr<TE1DDataModel> model,
                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals);
    // Starts the animation up to the current points; it waits one frame before it reads them.
    void RewardSequence();
    // Shows the reward of a step: one item's picture and amount, or the chest for a bundle.
    void SetRewardUI(int32_t index);

    platform::Ref<platform::Slider> _progressSlider;
    platform::Ref<platform::UIText> _progressText;
    platform::Ref<platform::RectTransform> _rewardGroup;
    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::Image> _chestImage;
    platform::Ref<platform::UIText> _rewardCountText;
    // The slider's range: the bar's fraction maps into it.
    float _sliderMin = 0.0f;
    float _sliderMax = 1.0f;

    bool isAnimating() const { return _waitingFrame || _progressBarSequence != nullptr; }
    int32_t nextProgress() const { return _nextProgress; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { Stop(); }

private:
    void update() override;
    void Run();
    void ShowOpening();
    int32_t Target(int32_t index) const;
    int32_t StepCount() const;
    float SliderAt(float fraction) const;
    void SetText(int32_t value, int32_t target, bool spaced);
    std::shared_ptr<platform::Tween> CountText(int32_t to, int32_t target, float duration);
    std::shared_ptr<platform::Tween> SliderTo(float value, float duration);
    void Play(std::shared_ptr<platform::Tween> tween);
    void Stop();

    std::shared_ptr<const TE1DDataController> _dataController;
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> _consumableItemUI;
    std::shared_ptr<platform::Tween> _progressBarSequence;
    std::vector<std::shared_ptr<platform::Tween>> _tweens;
    bool _canMultipleRewardClaimable = false;
    bool _waitingFrame = false;
    int32_t _gained = 0;
    int32_t _nextProgress = 0;
};

class TE1DPopupAnimationSequence final : public platform::Cloneable<TE1DPopupAnimationSequence> {
public:
    TE1DPopupAnimationSequence() = default;
    TE1DPopupAnimationSequence(const TE1DPopupAnimationSequence& other) : Cloneable(other) {}

    // Runs the opening order once.
    void SetData();

    platform::Ref<TE1DProgressBarAnimation> te1DProgressBarAnimation;
    platform::Ref<TE1DUserListAnimations> _te1DUserListAnimations;
    platform::Ref<TE1DUserManager> _te1DUserManager;
    platform::Ref<TE1DWinStreakAnimation> _te1DWinStreakAnimation;
    platform::Ref<TE1DDartAnimationManager> _te1DDartAnimationManager;
    // Shown with the current level once the bar and the meter have started.
    platform::Ref<TE1DTutorialPopover> te1DTutorialPopover;
    std::function<int32_t()> currentLevel;

    bool climbed() const { return _climbed; }
    // The climb (or the slide-in) has ended.
    bool listDone() const { return _listDone; }

private:
    void update() override;
    void AfterOneFrame();

    bool _started = false;
    bool _climbed = false;
    bool _listDone = false;
    bool _waitingFrame = false;
};

}  // namespace ombrix::features::tournaments::endless1d
