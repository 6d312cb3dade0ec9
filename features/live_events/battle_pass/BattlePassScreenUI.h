#pragma once
// "Screen_BattlePass": a header with the step badge, the keys of the current step as "{0}/{1}"
// and a slider, over a scroll view of the 31 rows and the bonus bank.
//
// The header and the rows show the key count, the keys the screen has already shown. Each
// enabling redraws the header from it, then replays what the temporary key count holds beyond it
// and makes the key count equal to it at once, so every gain is animated once and a screen closed
// early does not replay it:
//   1. keys within the step: the header jumps to the new keys and the slider tweens there (0.4 s);
//   2. each step passed: a 0.4 s fill with the particles and "StepDonusum", the badge counting
//      up; then the glow moves down the rows while each passed segment fills, the view follows
//      and the passed rows' claim buttons pop in (0.5 s);
//   3. past step 31 the badge turns into the coins per bank step, the view drops to the bank,
//      whose bar opens (0.5 s), and each ten-key bank step fills one bank step of coins; the
//      bank's fills run beside the rows' step-up.
// After a purchase in this run every padlock plays its unlock once; the flag that asks for it is
// cleared only once the screen stayed open for the unlock clip's length.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "features/live_events/battle_pass/BattlePassRows.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIParticle.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::features::liveevents {

class BattlePassRowBonusBank;
class BattlePassScreenUI;

class BattlePassAnimationController final : public platform::Cloneable<BattlePassAnimationController> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void SetBattlePassScreenUI(BattlePassScreenUI* screen) { _battlePassScreenUI = screen; }
    platform::Routine StepUpAnimationSequence(int32_t startIndex, int32_t endIndex);
    platform::Routine StepUpToBonusBankAnimationSequence();

    static constexpr float GlowSeconds = 1.0f;
    static constexpr float RowSeconds = 1.0f;
    static constexpr float ClaimPopSeconds = 0.5f;
    static constexpr float BankScrollSeconds = 0.5f;

private:
    BattlePassScreenServices services_;
    // Set again by each copy's own screen.
    BattlePassScreenUI* _battlePassScreenUI = nullptr;
};

class BattlePassScreenUI final : public platform::Cloneable<BattlePassScreenUI> {
public:
    static constexpr const char* StepSound = "StepDonusum";
    static constexpr const char* FinishedKey = "Finished";
    static constexpr float FillSeconds = 0.4f;

    BattlePassScreenUI() = default;
    BattlePassScreenUI(const BattlePassScreenUI& other) = default;

    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override;

    const std::vector<platform::Ref<BattlePassFreeStep>>& FreeSteps() const { return _freeSteps; }
    const std::vector<platform::Ref<BattlePassRowProgressBar>>& ProgressBars() const { return _progressBars; }
    const std::vector<platform::Ref<BattlePassPaidStep>>& PaidSteps() const { return _paidSteps; }
    BattlePassRowBonusBank* BonusBank() const { return _bonusBank.get(); }
    platform::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
    platform::GameObject* InteractionBlocker() const { return _interactionBlocker.get(); }
    platform::GameObject* ContentInteractionBlocker() const { return _contentInteractionBlocker.get(); }
    int32_t uiStep() const { return _uiStep; }

    // Plays the three bursts: bottom, top, the badge's.
    void PlayParticles();
    void ChangeBadgeToRewardGroup();
    // Tweens the scroll view's vertical position; answers the tween.
    std::shared_ptr<platform::Tween> ScrollTo(float position, float duration);

    std::vector<platform::Ref<BattlePassFreeStep>> _freeSteps;
    std::vector<platform::Ref<BattlePassRowProgressBar>> _progressBars;
    std::vector<platform::Ref<BattlePassPaidStep>> _paidSteps;
    platform::Ref<BattlePassRowBonusBank> _bonusBank;
    platform::Ref<platform::Slider> _progressFill;
    platform::Ref<platform::UIText> _progressText;
    platform::Ref<platform::GameObject> _stepBadge;
    platform::Ref<platform::UIText> _stepText;
    platform::Ref<platform::GameObject> _rewardGroup;
    platform::Ref<platform::UIText> _rewardCountText;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<platform::UIParticle> _particleProgressBarTop;
    platform::Ref<platform::UIParticle> _particleProgressBarBottom;
    platform::Ref<platform::UIParticle> _particleProgressBarStepBadge;
    platform::Ref<platform::GameObject> _interactionBlocker;
    platform::Ref<platform::GameObject> _contentInteractionBlocker;
    platform::Ref<BattlePassAnimationController> _battlePassAnimationController;
    // The unlock clip's length: how long the screen waits before the purchase's unlock counts as
    // played.
    float _unlockAnimationSeconds = 1.0f;

protected:
    // The window's construction, before any row is enabled: the rows and the bank learn their
    // index, the displayed step and the scroll view.
    void awake() override;
    void onEnable() override;

private:
    void SetUI();
    void CheckAnimations();
    void SetProgress(int32_t keys, int32_t needed);
    void TweenProgress(int32_t keys, int32_t needed);
    // One 0.4 s fill of the slider with a joined counter from `from` to `to` keys; the sequence.
    std::shared_ptr<platform::Tween> FillOnce(int32_t from, int32_t to, std::function<void()> onFilled);
    platform::Routine AnimationCor(int32_t stepProgress, int32_t previousStep, int32_t currentStep,
                                   int32_t currentStepProgress, int32_t bankStepProgress,
                                   std::pair<int32_t, int32_t> currentBankProgress);
    platform::Routine ProgressBarAnimationSequence(int32_t currentStepProgress, int32_t startIndex, int32_t endIndex,
                                                   std::function<void()> bonusBankCallback);
    platform::Routine ProgressBarBankProgressAnimationSequence(int32_t stepProgress,
                                                               std::pair<int32_t, int32_t> currentBankProgress);
    platform::Routine CheckPurchaseAnimations();

    BattlePassScreenServices services_;
    int32_t _uiStep = 0;
};

}  // namespace ombrix::features::liveevents
