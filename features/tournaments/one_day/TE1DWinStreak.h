#pragma once
// The one-day tournament's win-streak meter on "Screen_TE1D".
//
// TE1DWinStreakAnimation: a glow behind a masked window that shows one step of five. It opens on
// the step the player last saw (MultiplierIndexUI) and slides to the step now (MultiplierIndex),
// which becomes the step seen as the slide starts, so the next screen slides only the steps won
// or lost since. The sparks are on exactly at the last step.
//
// TE1DWinStreakUI: the row of step labels ("x" and the multiplier), the current step's label
// highlighted; it reads the model each time it is enabled.
//
// TE1DWinStreakPopover: the meter's info button, explaining the streak in a tooltip.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class RectMask;
class RectTransform;
class Tween;
}  // namespace platform

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::tournaments::endless1d {

class TE1DDataModel;

struct PaddingValues {
    // The mask's left and right insets.
    int32_t X = 0;
    int32_t Z = 0;
};

class TE1DWinStreakAnimation final : public platform::Cloneable<TE1DWinStreakAnimation> {
public:
    static constexpr float SlideSeconds = 0.5f;

    TE1DWinStreakAnimation() = default;
    TE1DWinStreakAnimation(const TE1DWinStreakAnimation& other)
        : Cloneable(other),
          _animationPaddingValues(other._animationPaddingValues),
          _animationPositionValues(other._animationPositionValues) {}

    void Construct(std::shared_ptr<TE1DDataModel> model);
    void PlayAnimation();
    void PlayParticle();

    platform::Ref<platform::RectTransform> _imageRectTransform;
    platform::Ref<platform::RectMask> _rectMask2D;
    platform::Ref<platform::GameObject> _uiParticleGo;

    const PaddingValues& currentPadding() const { return _currentPaddingValue; }
    int32_t currentPosition() const { return _currentPositionValue; }

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void SetAnimationValues();
    void Stop();

    std::map<int32_t, PaddingValues> _animationPaddingValues;
    std::map<int32_t, int32_t> _animationPositionValues;
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    PaddingValues _currentPaddingValue;
    int32_t _currentPositionValue = 0;
    std::shared_ptr<platform::Tween> _slide;
};

struct MultiplierContainer {
    platform::Ref<platform::GameObject> GroupActive;
    platform::Ref<platform::GameObject> GroupInactive;
    int32_t MinimumStreak = 0;
    int32_t MaximumStreak = 0;
    int32_t StreakValue = 0;
    platform::Ref<platform::UIText> ActiveStreakText;
    platform::Ref<platform::UIText> InactiveStreakText;

    // Whether the streak's step is in [MinimumStreak, MaximumStreak); switches the groups.
    bool IsCurrentContainerActive(int32_t winStreak);
    void SetStreakContainer();
};

class TE1DWinStreakUI final : public platform::Cloneable<TE1DWinStreakUI> {
public:
    TE1DWinStreakUI() = default;
    TE1DWinStreakUI(const TE1DWinStreakUI& other)
        : Cloneable(other), _multiplierContainers(other._multiplierContainers) {}
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<TE1DDataModel> model);
    void SetActiveContainer();

    std::vector<MultiplierContainer> _multiplierContainers;

protected:
    void onEnable() override { SetActiveContainer(); }

private:
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
};

class TE1DWinStreakPopover final : public platform::Cloneable<TE1DWinStreakPopover, ui::AbstractButtonListener> {
public:
    static constexpr const char* InfoText = "Description_Info_TournamentEndless1D_2";

    void Construct(std::weak_ptr<ui::popovers::PopoverProvider> provider) { _popoverProvider = std::move(provider); }
    void OnClickListener() override;

    platform::Ref<ui::popovers::PopoverUI> PopoverPrefab;
    platform::Ref<platform::GameObject> _botPopoverRectTransform;

private:
    std::weak_ptr<ui::popovers::PopoverProvider> _popoverProvider;
};

}  // namespace ombrix::features::tournaments::endless1d
