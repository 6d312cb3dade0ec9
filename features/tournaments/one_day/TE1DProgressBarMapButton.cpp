/*
 * Plays a scripted show of a reward bar from settings held in its own fields. Enabling the object
 * puts the settings on the widgets; a started animation then slides the bar out, fills it and
 * slides it back, each phase starting from a completion callback of the one before. Played tweens
 * go through Run, which keeps them for Stop to kill on restart, disable and destroy. That matters
 * because most of the callbacks hold a raw this. The first phase saves the position and size that
 * the last one returns to.
 */
#include "features/tournaments/one_day/TE1DProgressBarMapButton.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

// The group's width, its height kept.
std::shared_ptr<ui::tweens::UiTween<float>> WidthTo(platform::Ref<platform::RectTransform> group, float width,
                                                    float seconds) {
    // The getter and setter hold their own Ref and test it when called, so a tween that outlives
    // the group reads 0 and writes nothing.
    return std::make_shared<ui::tweens::UiTween<float>>([group] { return group ? group->sizeDelta.x : 0.0f; },
                                                        [group](const float& value) {
                                                            if (group) group->sizeDelta = {value, group->sizeDelta.y};
                                                        },
                                                        width, seconds);
}

std::shared_ptr<ui::tweens::UiTween<float>> AnchorXTo(platform::Ref<platform::RectTransform> group, float x,
                                                      float seconds) {
    return std::make_shared<ui::tweens::UiTween<float>>(
        [group] { return group ? group->anchoredPosition.x : 0.0f; },
        [group](const float& value) {
            if (group) group->anchoredPosition = {value, group->anchoredPosition.y};
        },
        x, seconds);
}

}  // namespace

// Leaves out what Construct supplied, the tweens, the saved position and size, the counters and
// the animating flag. A copy starts idle and needs its own Construct before it can open the claim
// screen.
TE1DProgressBarMapButton::TE1DProgressBarMapButton(const TE1DProgressBarMapButton& other)
    : Cloneable(other),
      _winStreakTransform(other._winStreakTransform),
      _winStreakText(other._winStreakText),
      _progressSlider(other._progressSlider),
      _progressBarGroup(other._progressBarGroup),
      _rewardImagesParent(other._rewardImagesParent),
      _rewardPosition(other._rewardPosition),
      _rewardImage(other._rewardImage),
      _chestImage(other._chestImage),
      _rewardCountText(other._rewardCountText),
      _floatImage(other._floatImage),
      _consumableItemUI(other._consumableItemUI),
      _currentWinStreak(other._currentWinStreak),
      _currentProgress(other._currentProgress),
      _maxProgress(other._maxProgress),
      _totalEarnedRewards(other._totalEarnedRewards) {}

void TE1DProgressBarMapButton::Construct(std::shared_ptr<economy::flights::InOutControllerReferences> references,
                                         std::shared_ptr<audio::AudioController> audioController,
                                         std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _inOutControllerReferences = std::move(references);
    _audioController = std::move(audioController);
    _popupManager = std::move(popupManager);
}

void TE1DProgressBarMapButton::SetUIData() {
    if (_totalEarnedRewards == 0) return;
    // Cleared first because this runs again at the next enabling; a second entry would make
    // SetRewardUI show the chest instead of the picture.
    _currentConsumableData.ConsumableItems.clear();
    _currentConsumableData.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(ShownReward, ShownRewardAmount, data::ConsumableItem::NoCap));
    SetProgressBar();
    SetRewardUI();
    SetWinStreak();
}

float TE1DProgressBarMapButton::ProgressFraction() const {
    // A maximum of zero or less cannot be divided by, so some progress counts as full and none as
    // empty. Otherwise 4 of 10 gives 0.4, and 12 of 10 is held at 1.
    if (_maxProgress <= 0) return _currentProgress > 0 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(_currentProgress) / static_cast<float>(_maxProgress), 0.0f, 1.0f);
}

void TE1DProgressBarMapButton::SetProgressBar() {
    // The slider's own range is 0 .. 1.
    if (_progressSlider) _progressSlider->setValueWithoutNotify(ProgressFraction());
}

void TE1DProgressBarMapButton::SetRewardUI() {
    // One item is shown by its own picture and amount; none or several are shown by the chest, and
    // the amount text is then left alone.
    const bool single = _currentConsumableData.ConsumableItems.size() == 1;
    if (_chestImage) _chestImage->gameObject().setActive(!single);
    if (_rewardImage) _rewardImage->gameObject().setActive(single);
    if (!single) return;
    const auto& item = _currentConsumableData.ConsumableItems.front();
    // The plain number is the fallback when there is no helper or when it throws; a throw is
    // logged and the old sprite stays.
    std::string amount = std::to_string(item->amount());
    if (_consumableItemUI) {
        try {
            const auto [visual, text] = _consumableItemUI->GetSingleItemDataString(*item);
            if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
            amount = text;
        } catch (const std::exception&) {
            platform::Log::error("TE1DProgressBarMapButton | No picture for the reward " + item->name());
        }
    }
    if (_rewardCountText) _rewardCountText->text = amount;
}

void TE1DProgressBarMapButton::SetWinStreak() {
    if (_winStreakText) _winStreakText->text = "X" + std::to_string(_currentWinStreak);
}

// Gives the tween a getter instead of a fixed start, since PlayProgressBarAnimation builds a whole
// chain of these before the slider has reached the place where the later ones begin.
std::shared_ptr<platform::Tween> TE1DProgressBarMapButton::SliderTo(float value, float seconds) {
    const platform::Ref<platform::Slider> slider = _progressSlider;
    return std::make_shared<ui::tweens::UiTween<float>>([slider] { return slider ? slider->value() : 0.0f; },
                                                        [slider](const float& now) {
                                                            if (slider) slider->setValue(now);
                                                        },
                                                        value, seconds);
}

// Goes to the progress, held within 0 and 1: 4 of 10 ends at 0.4, 15 of 10 at 1, -2 of 10 at 0.
// The target is fixed when the tween is made, not when it plays.
std::shared_ptr<platform::Tween> TE1DProgressBarMapButton::NoGiftTween() {
    const float shown = _maxProgress > 0 ? std::min(1.0f, static_cast<float>(std::min(_currentProgress, _maxProgress)) /
                                                              static_cast<float>(_maxProgress))
                                         : 1.0f;
    return SliderTo(std::max(0.0f, shown), 0.4f);
}

std::shared_ptr<platform::Tween> TE1DProgressBarMapButton::StreakPulse() {
    auto pulse = std::make_shared<platform::Sequence>();
    // An empty sequence instead of null lets the callers append the result without a check.
    if (!_winStreakText) return pulse;
    auto& text = _winStreakText->transform();
    pulse->append(ui::tweens::Scale(text, {2.0f, 2.0f, 2.0f}, 0.2f));
    pulse->append(ui::tweens::Scale(text, {1.0f, 1.0f, 1.0f}, 0.2f));
    return pulse;
}

void TE1DProgressBarMapButton::RewardPop() {
    // Counted before the check, so pops() includes rewards that had no picture to move.
    ++_pops;
    if (!_rewardImagesParent) return;
    auto pop = std::make_shared<platform::Sequence>();
    auto& images = *_rewardImagesParent;
    // The three steps take 0.2 + 0.25 + 0.1 = 0.55 seconds, as long as the 0.25 pause and the 0.3
    // emptying that follow the callback in PlayProgressBarAnimation.
    pop->append(ui::tweens::Scale(images, {1.3f, 1.3f, 1.3f}, 0.2f));
    pop->append(ui::tweens::Scale(images, {0.0f, 0.0f, 0.0f}, 0.25f));
    pop->append(ui::tweens::Scale(images, {1.0f, 1.0f, 1.0f}, 0.1f));
    Run(pop);
}

void TE1DProgressBarMapButton::RewardFloat() {
    ++_floats;
    if (!_floatImage) return;
    auto& picture = *_floatImage;
    if (_rewardImage) picture.sprite = _rewardImage->sprite;
    const platform::Vector3 from = _rewardPosition ? _rewardPosition->position() : transform().position();
    picture.transform().setPosition(from);
    // An earlier float faded the picture to 0, so its alpha goes back to 1 before it is shown
    // again.
    picture.setColor({picture.color().r, picture.color().g, picture.color().b, 1.0f});
    picture.gameObject().setActive(true);
    auto rise = std::make_shared<platform::Sequence>();
    // Both are inserted at time 0, so the picture rises and fades together; append would play one
    // after the other.
    rise->insert(0.0f, ui::tweens::WorldMove(picture.transform(), from + platform::Vector3{0.0f, FloatRise, 0.0f},
                                             FloatSeconds));
    rise->insert(0.0f, ui::tweens::FadeTo(picture, 0.0f, FloatSeconds));
    const platform::Ref<platform::GameObject> shown = &picture.gameObject();
    rise->onComplete([shown] {
        if (shown) shown->setActive(false);
    });
    Run(rise);
}

void TE1DProgressBarMapButton::Run(std::shared_ptr<platform::Tween> tween) {
    // Null, killed and finished entries are dropped first, so the list does not grow with each
    // animation. Callers set onComplete before coming here, because Play starts the tween.
    std::erase_if(_tweens, [](const auto& held) { return !held || held->isKilled() || held->isComplete(); });
    _tweens.push_back(ui::tweens::Play(std::move(tween)));
}

void TE1DProgressBarMapButton::Stop() {
    for (const auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
}

void TE1DProgressBarMapButton::onDisable() {
    Stop();
    // Cleared by hand, since the callbacks that normally do it cannot be relied on once their
    // tweens are killed.
    _animating = false;
}

void TE1DProgressBarMapButton::StartProgressBarAnimation() {
    if (!_progressBarGroup) return;
    Stop();
    _animating = true;
    // Must be read before the slide and the growth begin, because EndProgressBarAnimation brings
    // the group back to these values.
    _progressBarFirstPosition = _progressBarGroup->anchoredPosition;
    _progressBarFirstWidth = _progressBarGroup->sizeDelta;
    _progressBarGroup->gameObject().setActive(true);
    if (_winStreakTransform) _winStreakTransform->gameObject().setActive(true);
    Run(AnchorXTo(_progressBarGroup, SlideX, SlideSeconds));
    // Growing takes 0.4 seconds and sliding 0.35, so the growth ends last and its callback starts
    // the filling.
    auto grow = WidthTo(_progressBarGroup, SlideWidth, GrowSeconds);
    grow->onComplete([this] { PlayProgressBarAnimation(); });
    Run(grow);
}

void TE1DProgressBarMapButton::PlayProgressBarAnimation() {
    const int rewards = _totalEarnedRewards;
    if (rewards < 0) {
        _animating = false;
        return;
    }
    if (rewards == 0) {
        // The bar stays out.
        auto settle = NoGiftTween();
        settle->onComplete([this] { _animating = false; });
        Run(settle);
        return;
    }
    auto fills = std::make_shared<platform::Sequence>();
    const bool single = rewards == 1;
    // One round is fill 0.4, pause 0.25, empty 0.3 and settle 0.4, or 1.35 seconds; two rewards
    // take 2.7. The reward effects are callbacks in the chain, so they start at the full bar and
    // run beside it.
    for (int i = 0; i < rewards; ++i) {
        fills->append(SliderTo(1.0f, 0.4f));
        fills->appendCallback([this, single] {
            if (single) RewardFloat();
            RewardPop();
        });
        fills->appendInterval(0.25f);
        fills->append(SliderTo(0.0f, 0.3f));
        fills->append(NoGiftTween());
    }
    if (single) {
        fills->append(StreakPulse());
        fills->onComplete([this] { EndProgressBarAnimation(); });
        Run(fills);
        return;
    }
    fills->onComplete([this] {
        auto closing = std::make_shared<platform::Sequence>();
        closing->append(StreakPulse());
        closing->appendInterval(0.4f);
        // The popup is asked for as the slide back begins, not after it has ended.
        closing->onComplete([this] {
            EndProgressBarAnimation();
            if (_popupManager) _popupManager->OpenPopup(TE1DClaimRewardScreen, true);
        });
        Run(closing);
    });
    Run(fills);
}

void TE1DProgressBarMapButton::EndProgressBarAnimation() {
    if (!_progressBarGroup) return;
    Run(AnchorXTo(_progressBarGroup, _progressBarFirstPosition.x, SlideSeconds));
    const platform::Ref<platform::RectTransform> group = _progressBarGroup;
    const platform::Vector2 size = _progressBarFirstWidth;
    auto shrink = std::make_shared<ui::tweens::UiTween<platform::Vector2>>(
        [group] { return group ? group->sizeDelta : platform::Vector2{}; },
        [group](const platform::Vector2& value) {
            if (group) group->sizeDelta = value;
        },
        size, GrowSeconds);
    // Shrinking outlasts the slide by 0.05 seconds, so the group is hidden and the flag cleared
    // after both are through.
    shrink->onComplete([this, group] {
        if (group) group->gameObject().setActive(false);
        _animating = false;
    });
    Run(shrink);
}

}  // namespace ombrix::features::tournaments::endless1d
