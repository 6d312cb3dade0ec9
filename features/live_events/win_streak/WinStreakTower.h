#pragma once
// "Popup_WinStreak": the ladder as a scrollable tower, one temple (with its chest) and one bar
// segment per step, the first step at the bottom and the final one at the top, in two columns
// of the scroll content listed top to bottom.
//   WinStreakMainPopupController      builds the tower when the popup wakes, sets the header's
//                                     slogan and shows the claim-all button of an ended streak
//                                     with rewards left; it scrolls the view to a total.
//   WinStreakProgressBarUI            one bar from the previous step's total to its own, with
//                                     the cat's height for each total below its top; a bar
//                                     filled to its top shows its badges and, for an unclaimed
//                                     step, grows its claim button in.
//   WinStreakStepUI                   one temple: its chest and the popover of its reward, whose
//                                     buttons go quiet once the step is claimed.
//   WinStreakStepClaimButtonListener  a step's claim: it takes clicks once the popup's opening
//                                     animation has ended; only a committed grant hides it,
//                                     flies the reward and plays the bursts and the sound, and
//                                     closing the popup stops the flight.
//   WinStreakClaimAllButtonListener   closes the popup for the unclaimed-rewards screen.
// Temples, bars and markers are made by the popup's builders (the scene's templates), so the
// tower is the popup's own from its first frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Tween;
}
namespace ombrix::audio {
class AudioController;
}
namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights
namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers
namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::utilities::common {
class CoroutineRunner;
}

namespace ombrix::features::liveevents {

class WinStreakAudioController;
class WinStreakSystemController;
class WinStreakProgressBarUI;
class WinStreakStepUI;

// What the streak's screens use. The stack and the popovers are held weakly: the screens'
// templates live in the stack's own catalogue.
struct WinStreakScreenServices {
    std::shared_ptr<WinStreakSystemController> winStreakSystemController;
    std::shared_ptr<WinStreakAudioController> winStreakAudioController;
    // The buttons' common click sound.
    std::shared_ptr<audio::AudioController> audioController;
    std::weak_ptr<ui::popups::PopupManager> popupManager;
    std::weak_ptr<ui::popovers::PopoverProvider> popoverProvider;
    std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences;
    std::shared_ptr<economy::flights::InOutController> floatInOutController;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> uiHelper;
    // The scene's long-lived runner, on which a stopped flight is killed.
    utilities::common::CoroutineRunner* coroutineRunner = nullptr;
};

struct WinStreakTowerTexts {
    static constexpr int FlightLayerOrder = 20;
    static constexpr float ClaimButtonSeconds = 0.5f;
    // The claim's flight starts this far above the button.
    static constexpr float ClaimFlightRaise = 0.5f;
    static constexpr float SweepUnitsPerSecond = 2500.0f;
};

// A connection that a copied component does not take over: the copy subscribes for itself.
struct WinStreakOwnConnection {
    WinStreakOwnConnection() = default;
    WinStreakOwnConnection(const WinStreakOwnConnection&) {}
    WinStreakOwnConnection& operator=(const WinStreakOwnConnection&) = delete;
    platform::Connection connection;
};

class WinStreakStepClaimButtonListener final
    : public platform::Cloneable<WinStreakStepClaimButtonListener, ui::AbstractButtonListener> {
public:
    // Made non-interactable; it hears the end of the popup's opening animation from now on.
    void Construct(const WinStreakScreenServices& services);
    void Init(int32_t stepIndex);
    void OnClickListener() override;
    int32_t stepIndex() const { return _stepIndex; }
    // Whether the last click's grant committed.
    bool claimed() const { return claimed_; }

    platform::Ref<platform::UIParticle> claimParticleTop;
    platform::Ref<platform::UIParticle> claimParticleBottom;
    platform::Ref<platform::UIParticle> claimParticleLeft;
    platform::Ref<platform::UIParticle> claimParticleRight;

protected:
    void onDestroy() override;

private:
    void SetInteractable(bool value);

    WinStreakScreenServices services_;
    int32_t _stepIndex = -1;
    bool claimed_ = false;
    WinStreakOwnConnection animationFinished_;
};

class WinStreakClaimAllButtonListener final
    : public platform::Cloneable<WinStreakClaimAllButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

// The info button of the main popup: the rules page over it.
class WinStreakScreenInfoButtonListener final
    : public platform::Cloneable<WinStreakScreenInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

class WinStreakProgressBarUI final : public platform::Cloneable<WinStreakProgressBarUI> {
public:
    using LineMaker = std::function<platform::GameObject&(platform::GameObject& container)>;

    WinStreakProgressBarUI() = default;
    WinStreakProgressBarUI(const WinStreakProgressBarUI& other);
    void Construct(const WinStreakScreenServices& services) { services_ = services; }

    void InitStep(int32_t stepIndex, int32_t stepProgressStart, int32_t stepProgressFinished);
    void OpenLineObjects(int32_t lineCount);
    void SetStepStreak(int32_t stepProgressStart, int32_t stepProgressFinished);
    float GetMaxPosition() const;
    // The cat's height for a total; none (logged once a bar) for a total the bar has no height for.
    std::optional<float> GetCatFlyPositionInDictionary(int32_t key) const;
    const std::map<int32_t, float>& catHeights() const { return catHeights_; }

    // The share of the bar a total fills: 0 for a bar of no length, else clamped to 0 .. 1.
    float Fraction(int32_t total) const;
    // Fill tweens, linear unless an ease is given; `finished` runs when the tween completes. A
    // zero duration fills at the next tween step.
    void FillProgressBarAnimation(bool reverse, int32_t to, float duration, std::function<void()> finished = {},
                                  platform::Ease ease = platform::Ease::Linear);
    void FillFullProgressBarAnimation(bool reverse, float duration, std::function<void()> finished = {});
    void CheckAndSetClaimButton();
    void OpenClaimButtonAnimation();
    void OpenCompletedBackgrounds();
    void OpenFirstStepBadge();
    void SetBadgeStepText();
    float fillAmount() const;

    int32_t StepIndex() const { return _stepIndex; }
    int32_t StepProgressStart() const { return _stepProgressStart; }
    int32_t StepProgressFinished() const { return _stepProgressFinish; }

    platform::Ref<platform::Image> _progressBarFill;
    platform::Ref<platform::GameObject> _completedBadgeImage;
    platform::Ref<platform::GameObject> _firstCompletedBadgeImage;
    platform::Ref<platform::UIText> _badgeStepText;
    platform::Ref<platform::GameObject> _firstStepBadge;
    platform::Ref<WinStreakStepClaimButtonListener> _claimButton;
    platform::Ref<platform::RectTransform> _progressBarLineObjectContainer;
    LineMaker _progressLinePrefab;

protected:
    void onDestroy() override;

private:
    void FillTo(float target, float duration, platform::Ease ease, bool completeWhenFull,
                std::function<void()> finished);
    void CompleteBar();

    WinStreakScreenServices services_;
    int32_t _stepIndex = -1;
    int32_t _stepProgressStart = 0;
    int32_t _stepProgressFinish = 0;
    std::map<int32_t, float> catHeights_;
    mutable bool missingHeightLogged_ = false;
    std::shared_ptr<platform::Tween> fillTween_;
    std::shared_ptr<platform::Tween> claimTween_;
};

class WinStreakStepUI final : public platform::Cloneable<WinStreakStepUI> {
public:
    WinStreakStepUI() = default;
    WinStreakStepUI(const WinStreakStepUI& other);
    void Construct(const WinStreakScreenServices& services, platform::Ref<platform::ScrollRect> scrollRect);

    void InitCatHomeObject(int32_t stepIndex, bool isFinalStep, const std::string& chestSprite);
    void OpenPopover();
    void CheckClaimedRewardAndCloseInfoButton();
    // Whether the popover opens above the temple, by its place in the scroll content.
    bool TopPopover() const;
    int32_t StepIndex() const { return _stepIndex; }

    platform::Ref<platform::Image> chestImage;
    platform::Ref<ui::popovers::PopoverUI> popoverObject;
    platform::Ref<platform::Transform> topPopoverPosition;
    platform::Ref<platform::Transform> bottomPopoverPosition;
    platform::Ref<platform::Button> popoverButton;
    platform::Ref<platform::Button> catHomePopoverButton;

protected:
    void start() override;
    void onDestroy() override;

private:
    WinStreakScreenServices services_;
    platform::Ref<platform::ScrollRect> _scrollRect;
    int32_t _stepIndex = -1;
    WinStreakOwnConnection changed_;
};

class WinStreakMainPopupController final : public platform::Cloneable<WinStreakMainPopupController> {
public:
    using TempleMaker = std::function<WinStreakStepUI&(platform::GameObject& parent, bool finalStep)>;
    using BarMaker = std::function<WinStreakProgressBarUI&(platform::GameObject& parent)>;

    WinStreakMainPopupController() = default;
    WinStreakMainPopupController(const WinStreakMainPopupController& other);
    void Construct(const WinStreakScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override;

    int32_t GetInitTotalStreak() const;
    // The normalized vertical position of a total inside bar `sectionIndex` (0 bottom, 1 top).
    float ScrollPosition(int32_t targetValue, int32_t sectionIndex) const;
    void ScrollAnimation(int32_t targetValue, int32_t sectionIndex, float duration,
                         platform::Ease ease = platform::Ease::OutQuad, std::function<void()> finished = {});
    // From the top to the bottom at 2500 units a second, in-out quartic.
    void ScrollAnimationTopToBottom(std::function<void()> finished = {});
    float SweepSeconds() const;
    void SetScrollRect(float value);
    void SetScrollRectValue(float value) { SetScrollRect(value); }
    bool claimAllShown() const { return _claimAllButton && _claimAllButton->activeSelf(); }

    std::vector<platform::Ref<WinStreakProgressBarUI>> ProgressBarList;
    std::vector<platform::Ref<WinStreakStepUI>> StepList;

    platform::Ref<platform::GameObject> _templeInstantiatePoint;
    platform::Ref<platform::GameObject> _progressBarInstantiatePoint;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<platform::UIText> _headerText;
    platform::Ref<platform::GameObject> _claimAllButton;
    platform::Ref<platform::GameObject> _claimAllButtonBackground;
    TempleMaker _templePrefab;
    BarMaker progressBarUIPrefab;
    // The height of one step's row in both columns; the content is as tall as the rows (scene
    // data; 0 leaves the layout to the templates).
    float rowHeight = 0.0f;

    platform::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
    const WinStreakScreenServices& services() const { return services_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void SetHeaderText();
    void BuildTower();

    WinStreakScreenServices services_;
    bool built_ = false;
    WinStreakOwnConnection changed_;
    WinStreakOwnConnection closed_;
    std::shared_ptr<platform::Tween> scrollTween_;
};

}  // namespace ombrix::features::liveevents
