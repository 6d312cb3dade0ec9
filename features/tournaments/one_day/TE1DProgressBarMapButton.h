#pragma once
// A variant of the one-day tournament's map button with a small bar of reward steps beside it,
// driven by its own settings rather than by the tournament: the bar slides out, fills and empties
// once for every reward earned (the reward's picture pops each time; a single reward also floats
// up from the bar), settles at the progress, pulses the streak text, slides back, and for two or
// more rewards opens the claim screen. With no reward earned it only slides out and fills to the
// progress, and stays out.
//
// The float only shows the reward: its bundle is nobody's grant, so neither the inventory nor the
// counters' copy of it changes.
#include <memory>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/MapButton.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Vector.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Tween;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {

class TE1DProgressBarMapButton final
    : public platform::Cloneable<TE1DProgressBarMapButton, economy::flights::MapButton> {
public:
    static constexpr const char* TE1DClaimRewardScreen = "Screen_TE1D_ClaimRewards";
    static constexpr const char* ShownReward = "GPBooster4";
    static constexpr int ShownRewardAmount = 3;
    // Where the bar's group slides to and how wide it grows.
    static constexpr float SlideX = 200.1134f;
    static constexpr float SlideWidth = 432.761f;
    static constexpr float SlideSeconds = 0.35f;
    static constexpr float GrowSeconds = 0.4f;
    static constexpr float FloatSeconds = 0.8f;
    static constexpr float FloatRise = 80.0f;

    TE1DProgressBarMapButton() = default;
    TE1DProgressBarMapButton(const TE1DProgressBarMapButton& other);

    void Construct(std::shared_ptr<economy::flights::InOutControllerReferences> references,
                   std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager);
    void SetUIData();
    void SetProgressBar();
    void SetRewardUI();
    void SetWinStreak();
    // Started by the scene (a bound button, a testers' key); nothing else calls it.
    void StartProgressBarAnimation();
    void PlayProgressBarAnimation();
    void EndProgressBarAnimation();

    platform::Ref<platform::Transform> _winStreakTransform;
    platform::Ref<platform::UIText> _winStreakText;
    platform::Ref<platform::Slider> _progressSlider;
    platform::Ref<platform::RectTransform> _progressBarGroup;
    platform::Ref<platform::Transform> _rewardImagesParent;
    platform::Ref<platform::Transform> _rewardPosition;
    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::Image> _chestImage;
    platform::Ref<platform::UIText> _rewardCountText;
    // The picture that floats up for a single reward, hidden between floats.
    platform::Ref<platform::Image> _floatImage;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> _consumableItemUI;
    int _currentWinStreak = 3;
    int _currentProgress = 4;
    int _maxProgress = 10;
    int _totalEarnedRewards = 2;

    const data::ConsumableData& currentConsumableData() const { return _currentConsumableData; }
    // How often the reward popped and floated since the object was made, and whether the last
    // animation has ended (slid back, or settled out for no reward).
    int pops() const { return _pops; }
    int floats() const { return _floats; }
    bool animating() const { return _animating; }

protected:
    void onEnable() override { SetUIData(); }
    void onDisable() override;
    void onDestroy() override { Stop(); }

private:
    float ProgressFraction() const;
    std::shared_ptr<platform::Tween> SliderTo(float value, float seconds);
    std::shared_ptr<platform::Tween> NoGiftTween();
    std::shared_ptr<platform::Tween> StreakPulse();
    void RewardPop();
    void RewardFloat();
    void Run(std::shared_ptr<platform::Tween> tween);
    void Stop();

    platform::Vector2 _progressBarFirstPosition;
    platform::Vector2 _progressBarFirstWidth;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
    data::ConsumableData _currentConsumableData;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::vector<std::shared_ptr<platform::Tween>> _tweens;
    int _pops = 0;
    int _floats = 0;
    bool _animating = false;
};

}  // namespace ombrix::features::tournaments::endless1d
