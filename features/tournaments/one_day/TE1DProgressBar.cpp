/*
 * Animates the progress bar from the state the player last saw to the current one, and orders the
 * start of the screen's animations. The data model holds both the true values and the UI copies:
 * ShowOpening draws the copies, RewardSequence measures the gain, and Run, in the next update,
 * builds the tweens and moves the copies forward. TE1DPopupAnimationSequence prepares the list
 * first and then, from its own update, starts the other animations and the bar. In both classes a
 * _waitingFrame flag carries the work from the call into update.
 */
#include "features/tournaments/one_day/TE1DProgressBar.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "economy/flights/ConsumableVisuals.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDarts.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "features/tournaments/one_day/TE1DListAnimations.h"
#include "features/tournaments/one_day/TE1DTooltips.h"
#include "features/tournaments/one_day/TE1DWinStreak.h"
#include "platform/base/Log.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

namespace barTweens = ui::tweens;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// --- the bar ------------------------------------------------------------------------------------

void TE1DProgressBarAnimation::Construct(std::shared_ptr<const TE1DDataController> dataController,
                                         std::shared_ptr<TE1DDataModel> model,
                                         std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    _dataController = std::move(dataController);
    _te1DDataModel = std::move(model);
    _consumableItemUI = std::move(visuals);
    // When the object was enabled before this call, onEnable found no model and drew nothing, so
    // the opening state is drawn here.
    if (gameObject().activeInHierarchy()) ShowOpening();
}

int32_t TE1DProgressBarAnimation::StepCount() const {
    return _dataController ? static_cast<int32_t>(_dataController->ProgressBarRewards().size()) : 0;
}

// Gives 0 for an index outside the steps or without a controller, so callers test the target
// before dividing by it.
int32_t TE1DProgressBarAnimation::Target(int32_t index) const {
    if (!_dataController || index < 0 || index >= StepCount()) return 0;
    return _dataController->ProgressBarRewards()[static_cast<size_t>(index)].Target;
}

float TE1DProgressBarAnimation::SliderAt(float fraction) const {
    return _sliderMin + (_sliderMax - _sliderMin) * Clamp01(fraction);
}

void TE1DProgressBarAnimation::SetText(int32_t value, int32_t target, bool spaced) {
    if (!_progressText) return;
    _progressText->text = std::to_string(value) + (spaced ? " / " : "/") + std::to_string(target);
}

void TE1DProgressBarAnimation::SetRewardUI(int32_t index) {
    if (!_dataController) return;
    const auto& bundle = _dataController->GetConsumableReward(index);
    // An empty bundle counts as not single too, so it shows the chest and front() below is never
    // reached without an item.
    const bool single = bundle.ConsumableItems.size() == 1;
    if (_chestImage) _chestImage->gameObject().setActive(!single);
    if (_rewardImage) _rewardImage->gameObject().setActive(single);
    if (_rewardCountText) _rewardCountText->gameObject().setActive(single);
    if (!single) return;
    const auto& item = bundle.ConsumableItems.front();
    // The plain amount is the fallback: it stays when there is no visuals helper or the lookup
    // throws, and is replaced only by a text the helper returned.
    std::string amount = item ? std::to_string(item->amount()) : std::string();
    if (_consumableItemUI && item) {
        try {
            const auto [visual, text] = _consumableItemUI->GetConsumableItemByDataString(*item);
            if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
            amount = text;
        } catch (const std::exception&) {
            platform::Log::error("TE1DProgressBarAnimation | No picture for the reward " + item->name());
        }
    }
    if (_rewardCountText) _rewardCountText->text = amount;
}

void TE1DProgressBarAnimation::ShowOpening() {
    if (!_te1DDataModel) return;
    const auto& model = *_te1DDataModel;
    const int32_t shown = model.CurrentProgressIndexUI();
    SetRewardUI(shown);
    // onDisable writes this field back to the model, so it starts as the value shown; otherwise
    // closing without an animation would store a stale number.
    _nextProgress = model.ProgressBarCurrentValue();
    const int32_t target = Target(shown);
    const float fraction = target > 0 ? static_cast<float>(model.ProgressBarCurrentValue()) / target : 0.0f;
    if (_progressSlider) _progressSlider->setValueWithoutNotify(SliderAt(fraction));
    SetText(model.ProgressBarCurrentValue(), target, false);
}

void TE1DProgressBarAnimation::onEnable() { ShowOpening(); }

void TE1DProgressBarAnimation::onDisable() {
    if (_te1DDataModel) {
        auto& model = *_te1DDataModel;
        model.SetProgressBarCurrentValue(_nextProgress);
        model.SetCurrentCollectableCountUI(model.CurrentCollectableCount());
        // The shown step moves only if Run has started cycles; after a single move it is already
        // right.
        if (_canMultipleRewardClaimable) model.SetCurrentProgressIndexUI(model.CurrentProgressIndex());
    }
    Stop();
}

void TE1DProgressBarAnimation::RewardSequence() {
    Stop();
    if (!_te1DDataModel || !_dataController) return;
    const auto& model = *_te1DDataModel;
    // From the last step on there is no next reward to fill towards, so the bar stays as it was
    // opened. With no steps the limit is -1 and this returns as well.
    if (model.CurrentProgressIndexUI() >= StepCount() - 1) return;
    // The gain is taken now, as the total minus the total last shown: 57 against 40 gives 17. Run
    // reads the rest of the model in the next update.
    _gained = model.CurrentCollectableCount() - model.CurrentCollectableCountUI();
    _waitingFrame = true;
}

void TE1DProgressBarAnimation::update() {
    if (!_waitingFrame) return;
    _waitingFrame = false;
    Run();
}

std::shared_ptr<platform::Tween> TE1DProgressBarAnimation::CountText(int32_t to, int32_t target, float duration) {
    platform::Ref<platform::UIText> text = _progressText;
    // The getter returns a constant 0, so the number counts up from zero each time and not from
    // the value on display.
    return std::make_shared<barTweens::UiTween<float>>([] { return 0.0f; },
                                                       [text, target](const float& value) {
                                                           // Halves go to the even neighbour, as the default rounding
                                                           // mode does.
                                                           if (text)
                                                               text->text = std::to_string(std::lrint(value)) + " / " +
                                                                            std::to_string(target);
                                                       },
                                                       static_cast<float>(to), duration);
}

// Takes its start from the slider itself. The Ref is captured by value, so a slider that is gone
// is skipped.
std::shared_ptr<platform::Tween> TE1DProgressBarAnimation::SliderTo(float value, float duration) {
    platform::Ref<platform::Slider> slider = _progressSlider;
    return std::make_shared<barTweens::UiTween<float>>([slider] { return slider ? slider->value() : 0.0f; },
                                                       [slider](const float& now) {
                                                           if (slider) slider->setValue(now);
                                                       },
                                                       value, duration);
}

// Every tween started by the bar goes through here, because Stop can only kill what is in _tweens.
void TE1DProgressBarAnimation::Play(std::shared_ptr<platform::Tween> tween) {
    _tweens.push_back(barTweens::Play(std::move(tween)));
}

void TE1DProgressBarAnimation::Run() {
    if (!_te1DDataModel || !_dataController) return;
    auto& model = *_te1DDataModel;
    const int32_t waiting = model.ClaimableRewardAmount();
    // Points counted from the start of the step shown, possibly beyond its target: 3 shown and 4
    // gained give 7, which in a step of 10 fills the bar to 0.7.
    int32_t next = model.ProgressBarCurrentValue() + _gained;
    const int32_t from = model.CurrentProgressIndexUI();
    const int32_t cycles = model.CurrentProgressIndex() - from;
    // Without a waiting reward or a completed step a single move is enough, and it is skipped when
    // nothing was gained.
    if (waiting <= 0 || cycles <= 0) {
        if (model.CurrentCollectableCount() == model.CurrentCollectableCountUI()) return;
        const int32_t target = Target(from);
        Play(SliderTo(SliderAt(target > 0 ? static_cast<float>(next) / target : 0.0f), 1.0f));
        Play(CountText(next, target, 1.0f));
        _nextProgress = next;
        model.SetCurrentCollectableCountUI(model.CurrentCollectableCount());
        model.SetProgressBarCurrentValue(next);
        _canMultipleRewardClaimable = false;
        return;
    }
    if (model.CurrentProgressIndex() == model.RewardIndex()) return;
    // Used up here, so a later Run takes the single move unless the model has counted a new reward
    // by then.
    model.SetClaimableRewardAmount(0);
    // Each completed step takes its target off: 6 shown plus 25 gained is 31, and steps of 10 and
    // 15 leave 6 points in the step reached. A result below 1 becomes 0.
    for (int32_t step = from; step < model.CurrentProgressIndex(); ++step) next -= Target(step);
    if (next < 1) next = 0;
    // Both fields are set before the cycles play, since onDisable needs them to store the final
    // state if the screen closes midway.
    _nextProgress = next;
    _canMultipleRewardClaimable = true;

    auto sequence = std::make_shared<platform::Sequence>();
    // One cycle lasts 0.5 + 0.35 + 0.2 + 0.35 = 1.4 s with a reward group, so two completed steps
    // take 2.8 s; without the group only the 0.5 s fill remains.
    for (int32_t k = 0; k < cycles; ++k) {
        const int32_t shown = from + k;
        sequence->append(SliderTo(1.0f, 0.5f));
        sequence->join(CountText(Target(shown), Target(shown), 0.5f));
        if (_rewardGroup) {
            auto& group = _rewardGroup->transform();
            sequence->append(barTweens::Scale(group, {1.5f, 1.5f, 1.5f}, 0.35f));
            sequence->append(barTweens::Scale(group, {0.25f, 0.25f, 0.25f}, 0.2f));
        }
        // Runs while the reward is at its smallest, so the change of picture, text and target is
        // hardly seen. It uses this object, which is why onDisable and onDestroy have to kill the
        // sequence.
        sequence->appendCallback([this, shown] {
            SetRewardUI(shown + 1);
            SetText(0, Target(shown + 1), true);
            if (_progressSlider) _progressSlider->setValue(0.0f);
        });
        if (_rewardGroup) sequence->append(barTweens::Scale(_rewardGroup->transform(), {1.0f, 1.0f, 1.0f}, 0.35f));
    }
    const int32_t last = from + cycles;
    sequence->onComplete([this, next, last] {
        // From here isAnimating reports false, although the last move started below still runs for
        // up to a second.
        _progressBarSequence = nullptr;
        const int32_t target = Target(last);
        Play(CountText(next, target, 0.5f));
        Play(SliderTo(SliderAt(target > 0 ? static_cast<float>(next) / target : 0.0f), 1.0f));
        if (!_te1DDataModel) return;
        auto& done = *_te1DDataModel;
        done.SetProgressBarCurrentValue(next);
        done.SetCurrentCollectableCountUI(done.CurrentCollectableCount());
        // With the shown step level with the true one, the next Run counts no cycles until another
        // step is completed.
        done.SetCurrentProgressIndexUI(done.CurrentProgressIndex());
    });
    _progressBarSequence = sequence;
    Play(sequence);
}

// Cancels a start still waiting for its frame as well as the running tweens, and leaves the model
// alone. RewardSequence calls it first so that two runs never drive the bar together.
void TE1DProgressBarAnimation::Stop() {
    _waitingFrame = false;
    for (const auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
    _progressBarSequence = nullptr;
}

// --- the opening order --------------------------------------------------------------------------

void TE1DPopupAnimationSequence::SetData() {
    if (_started) return;
    _started = true;
    auto* lists = _te1DUserListAnimations.get();
    if (lists) lists->AddSubscribedUser();
    if (_te1DUserManager) _te1DUserManager->SetActiveUsersData();
    // Without a list there is no motion to wait for, but the other animations still start in the
    // next update.
    if (!lists) {
        _waitingFrame = true;
        return;
    }
    lists->FirstActions();
    // Kept in a field because AfterOneFrame has to know whether the climb is still to come.
    _climbed = lists->CanMoveUpAnimation();
    if (_climbed) {
        _waitingFrame = true;
        return;
    }
    lists->SetStickyScrollPos();
    // The flag is raised only by this callback, so the bar and the other animations hold until the
    // slide-in has ended.
    lists->ContainersSlideAnimationsNoMoveUp([this] {
        _listDone = true;
        _waitingFrame = true;
    });
}

void TE1DPopupAnimationSequence::update() {
    if (!_waitingFrame) return;
    _waitingFrame = false;
    AfterOneFrame();
}

void TE1DPopupAnimationSequence::AfterOneFrame() {
    if (_te1DDartAnimationManager) _te1DDartAnimationManager->PlayAnimation();
    if (_te1DWinStreakAnimation) _te1DWinStreakAnimation->PlayAnimation();
    // This only arms the bar; its tweens are built in that component's own next update.
    if (te1DProgressBarAnimation) te1DProgressBarAnimation->RewardSequence();
    if (te1DTutorialPopover && currentLevel) te1DTutorialPopover->CreatePopover(nullptr, currentLevel());
    // Without a climb the list has nothing left to do, so it is reported done at once.
    if (!_climbed || !_te1DUserListAnimations) {
        _listDone = true;
        return;
    }
    // The content is placed at the player before the upward movement starts; listDone turns true
    // only when that movement ends.
    _te1DUserListAnimations->SetPositionContentContainerToPlayer();
    _te1DUserListAnimations->StartScrollRectMovementToUp([this] { _listDone = true; });
}

}  // namespace ombrix::features::tournaments::endless1d
