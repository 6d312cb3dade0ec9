/*
 * Draws the battle pass screen as the player last saw it, then animates it up to the keys gained
 * since. Enabling runs SetUI, which paints the starting state and ends in CheckAnimations; that
 * measures the gain, hands it by value to AnimationCor and only then synchronizes the key count.
 * AnimationCor plays the top bar first, then the rows through BattlePassAnimationController, while
 * the padlock unlock runs beside them. Reaching the last step hands the top bar over to the bonus
 * bank. The routines may outlive the screen, so they hold weak references and test them after a
 * wait.
 */
#include "features/live_events/battle_pass/BattlePassScreenUI.h"

#include <string>

#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassBonusBank.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/WaitFor.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::features::liveevents {

namespace {

constexpr int32_t ScreenSteps = BattlePassController::BattlePassStepCount;
constexpr int32_t ScreenBankKeys = BattlePassController::BankStepKeys;

std::string ScreenFraction(int32_t value, int32_t total) { return std::to_string(value) + "/" + std::to_string(total); }

// The cast comes before the division: 3 of 4 gives 0.75, where integers would give 0. A total of
// 0, which ScreenKeysOf returns for a step without data, gives an empty bar instead of a division
// by zero.
float ScreenShare(int32_t value, int32_t total) {
    return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f;
}

// The scroll runs from 1 at the top to 0 at the bottom, so the step is counted backwards: with 31
// steps, step 0 gives 1, step 10 gives 21/31 (about 0.68) and step 31 gives 0.
float ScreenRowPosition(int32_t step) {
    return static_cast<float>(ScreenSteps - step) / static_cast<float>(ScreenSteps);
}

int32_t ScreenKeysOf(const BattlePassController& rules, int32_t step) {
    const auto* data = rules.GetStepData(step);
    return data ? data->KeyCount : 0;
}

// A null tween and a killed one count as finished; otherwise the loops that wait on this would
// never end.
bool ScreenRunning(const std::shared_ptr<platform::Tween>& tween) {
    return tween && !tween->isComplete() && !tween->isKilled();
}

}  // namespace

// --- the step-up of the rows ---------------------------------------------------------------------

platform::Routine BattlePassAnimationController::StepUpAnimationSequence(int32_t startIndex, int32_t endIndex) {
    // The component can be destroyed while the routine is suspended, so this reference is tested
    // after the waits, before members are used again.
    platform::Ref<BattlePassAnimationController> self(this);
    auto* screen = _battlePassScreenUI;
    if (!screen) co_return;
    const auto& bars = screen->ProgressBars();
    // An index outside the bars, or an empty slot, gives null and that part of the animation is
    // skipped.
    const auto bar = [&bars](int32_t i) -> BattlePassRowProgressBar* {
        return i >= 0 && i < static_cast<int32_t>(bars.size()) ? bars[static_cast<size_t>(i)].get() : nullptr;
    };
    if (auto* glow = bar(startIndex)) co_yield glow->GlowImageAnimation(0.0f, GlowSeconds);
    if (!self) co_return;
    const auto& model = *services_.battlePassDataModel;
    for (int32_t i = startIndex; i < endIndex && i < ScreenSteps; ++i) {
        // The scroll is not waited for: it has the same duration as the fill below, so the list
        // moves while the segment fills.
        screen->ScrollTo(ScreenRowPosition(i + 1), RowSeconds);
        if (auto* segment = bar(i)) {
            co_yield segment->ProgressBarFillAnimation(1.0f, RowSeconds);
            if (!self) co_return;
            segment->OpenCompleteGroup();
        }
        // Read again in each turn, because a reward may be claimed while the routine waits. A row
        // beyond the end of the list counts as unclaimed.
        const auto& claimed = model.ClaimedList();
        const bool freeClaimed = i < static_cast<int32_t>(claimed.size()) && claimed[static_cast<size_t>(i)].Item1;
        const bool paidClaimed = i < static_cast<int32_t>(claimed.size()) && claimed[static_cast<size_t>(i)].Item2;
        const auto index = static_cast<size_t>(i);
        // The claim button's pop runs on the cell itself and is not awaited, so the next row
        // starts filling meanwhile.
        if (!freeClaimed && index < screen->FreeSteps().size())
            if (auto* cell = screen->FreeSteps()[index].get())
                platform::ComponentRoutines::StartCoroutine(*cell, cell->OpenClaimButtonAnimation(ClaimPopSeconds));
        // A paid cell gets its claim button only when the pass is owned; the free cell above does
        // not depend on that.
        if (model.IsOwned() && !paidClaimed && index < screen->PaidSteps().size())
            if (auto* cell = screen->PaidSteps()[index].get())
                platform::ComponentRoutines::StartCoroutine(*cell, cell->OpenClaimButtonAnimation(ClaimPopSeconds));
    }
    // After the last step there is no next row to light.
    if (endIndex >= ScreenSteps) co_return;
    if (auto* glow = bar(endIndex)) co_yield glow->GlowImageAnimation(1.0f, GlowSeconds);
}

platform::Routine BattlePassAnimationController::StepUpToBonusBankAnimationSequence() {
    auto* screen = _battlePassScreenUI;
    if (!screen) co_return;
    // Position 0 is the bottom of the list. The scroll and the opening of the bank's bar share one
    // duration, so waiting for the bar covers both.
    screen->ScrollTo(0.0f, BankScrollSeconds);
    if (auto* bank = screen->BonusBank()) co_yield bank->OpenProgressBar(BankScrollSeconds);
}

// --- the screen ----------------------------------------------------------------------------------

void BattlePassScreenUI::awake() {
    // Without its services the screen has no step to hand out, so the rows stay unset; onEnable
    // makes the same test.
    if (!services_.battlePassController) return;
    if (_battlePassAnimationController) _battlePassAnimationController->SetBattlePassScreenUI(this);
    // Read once, so that the cells and bars of a row agree on the displayed step.
    _uiStep = services_.battlePassController->GetCurrentStep();
    for (size_t i = 0; i < _freeSteps.size(); ++i)
        if (auto* cell = _freeSteps[i].get()) cell->SetRowProperties(static_cast<int32_t>(i), _uiStep, _scrollRect);
    for (size_t i = 0; i < _progressBars.size(); ++i)
        if (auto* bar = _progressBars[i].get()) bar->SetRowProperties(static_cast<int32_t>(i), _uiStep, _scrollRect);
    for (size_t i = 0; i < _paidSteps.size(); ++i)
        if (auto* cell = _paidSteps[i].get()) cell->SetRowProperties(static_cast<int32_t>(i), _uiStep, _scrollRect);
    if (auto* bank = BonusBank()) bank->Prepare();
}

// A copied screen still refers to the objects it was copied from. Each reference is swapped for
// its counterpart in the copy; a new reference field needs its own line here, or the copy would
// drive the source's object.
void BattlePassScreenUI::onCloned(const platform::CloneMap& map) {
    for (auto& cell : _freeSteps) cell = map.map(cell);
    for (auto& bar : _progressBars) bar = map.map(bar);
    for (auto& cell : _paidSteps) cell = map.map(cell);
    _bonusBank = map.map(_bonusBank);
    _progressFill = map.map(_progressFill);
    _progressText = map.map(_progressText);
    _stepBadge = map.map(_stepBadge);
    _stepText = map.map(_stepText);
    _rewardGroup = map.map(_rewardGroup);
    _rewardCountText = map.map(_rewardCountText);
    _scrollRect = map.map(_scrollRect);
    _particleProgressBarTop = map.map(_particleProgressBarTop);
    _particleProgressBarBottom = map.map(_particleProgressBarBottom);
    _particleProgressBarStepBadge = map.map(_particleProgressBarStepBadge);
    _interactionBlocker = map.map(_interactionBlocker);
    _contentInteractionBlocker = map.map(_contentInteractionBlocker);
    _battlePassAnimationController = map.map(_battlePassAnimationController);
}

void BattlePassScreenUI::onEnable() {
    if (services_.battlePassController) SetUI();
}

void BattlePassScreenUI::SetProgress(int32_t keys, int32_t needed) {
    if (_progressText) _progressText->text = ScreenFraction(keys, needed);
    if (_progressFill) _progressFill->setValue(ScreenShare(keys, needed));
}

// The text jumps to the new count at once and only the bar glides there.
void BattlePassScreenUI::TweenProgress(int32_t keys, int32_t needed) {
    if (_progressText) _progressText->text = ScreenFraction(keys, needed);
    platform::Ref<platform::Slider> slider = _progressFill;
    if (!slider) return;
    // The tween is not tied to the screen's life, so it captures its own reference to the slider
    // and does nothing once that is gone.
    platform::TweenManager::main().to<float>([slider] { return slider ? slider->value() : 0.0f; },
                                             [slider](const float& value) {
                                                 if (slider) slider->setValue(value);
                                             },
                                             ScreenShare(keys, needed), FillSeconds);
}

void BattlePassScreenUI::SetUI() {
    const auto& rules = *services_.battlePassController;
    if (_stepText) _stepText->text = std::to_string(_uiStep);
    // At the last step there are no more step keys to count: the badge gives way to the bank's
    // reward, and the bar shows the bank's keys, or the finished text and a full bar.
    if (_uiStep == ScreenSteps) {
        ChangeBadgeToRewardGroup();
        if (rules.IsBattlePassCompleted()) {
            if (_progressText)
                _progressText->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(FinishedKey);
            if (_progressFill) _progressFill->setValue(1.0f);
        } else {
            SetProgress(rules.GetCurrentBankProgress().second, ScreenBankKeys);
        }
    } else {
        SetProgress(rules.GetCurrentStepProgress(), ScreenKeysOf(rules, rules.GetCurrentStep()));
    }
    // Only the vertical position changes; the horizontal one is written back as it was.
    if (_scrollRect)
        _scrollRect->setNormalizedPosition({_scrollRect->normalizedPosition().x, ScreenRowPosition(_uiStep)});
    // Comes last, because the animations start from the bar and texts set above.
    CheckAnimations();
}

void BattlePassScreenUI::CheckAnimations() {
    auto& rules = *services_.battlePassController;
    const int32_t stepProgress = rules.GetPlayerStepProgress();
    const int32_t previousStep = rules.GetCurrentStep();
    const int32_t currentStepProgress = rules.GetCurrentStepProgress();
    const int32_t bankStepProgress = rules.GetPlayerBankStepProgress();
    const auto currentBankProgress = rules.GetCurrentBankProgress();
    // With previousStep 5 and stepProgress 2 the routine replays steps 5 and 6 and ends on step 7.
    platform::ComponentRoutines::StartCoroutine(
        *this, AnimationCor(stepProgress, previousStep, previousStep + stepProgress, currentStepProgress,
                            bankStepProgress, currentBankProgress));
    // Must follow the reads above: they measure the gain against the count shown so far, and
    // synchronizing first could leave nothing to animate.
    rules.SynchronizeKeyCount();
}

// Called both when the screen opens on the last step and when an animation reaches it; repeating
// it has no further effect.
void BattlePassScreenUI::ChangeBadgeToRewardGroup() {
    if (_stepBadge) _stepBadge->setActive(false);
    if (_rewardGroup) _rewardGroup->setActive(true);
    if (_rewardCountText)
        _rewardCountText->text = std::to_string(services_.battlePassController->GetBankStepRewardCoinCount());
}

void BattlePassScreenUI::PlayParticles() {
    if (_particleProgressBarBottom) _particleProgressBarBottom->Play();
    if (_particleProgressBarTop) _particleProgressBarTop->Play();
    if (_particleProgressBarStepBadge) _particleProgressBarStepBadge->Play();
}

std::shared_ptr<platform::Tween> BattlePassScreenUI::ScrollTo(float position, float duration) {
    platform::Ref<platform::ScrollRect> scroll = _scrollRect;
    if (!scroll) return nullptr;
    return platform::TweenManager::main().to<float>(
        [scroll] { return scroll ? scroll->normalizedPosition().y : 0.0f; },
        [scroll](const float& value) {
            if (scroll) scroll->setNormalizedPosition({scroll->normalizedPosition().x, value});
        },
        position, duration);
}

// Fills the top bar to the end while the text counts from one number to the other. The bar starts
// wherever the slider stands, so the caller's onFilled must empty it before the next round.
std::shared_ptr<platform::Tween> BattlePassScreenUI::FillOnce(int32_t from, int32_t to,
                                                              std::function<void()> onFilled) {
    platform::Ref<platform::Slider> slider = _progressFill;
    platform::Ref<platform::UIText> text = _progressText;
    auto sequence = platform::TweenManager::main().sequence();
    auto fill = std::make_shared<platform::ValueTween<float>>([slider] { return slider ? slider->value() : 0.0f; },
                                                              [slider](const float& value) {
                                                                  if (slider) slider->setValue(value);
                                                              },
                                                              1.0f, FillSeconds);
    fill->onComplete(std::move(onFilled));
    // The counter has no getter to read a start value from, so setStart supplies it. The cast
    // drops the fraction: a value of 5.5 out of 8 reads 5/8.
    auto counter = std::make_shared<platform::ValueTween<float>>(
        nullptr,
        [text, to](const float& value) {
            if (text) text->text = std::to_string(static_cast<int32_t>(value)) + "/" + std::to_string(to);
        },
        static_cast<float>(to), FillSeconds);
    counter->setStart(static_cast<float>(from));
    sequence->append(fill);
    // Joined rather than appended, so the count runs together with the fill and not after it.
    sequence->join(counter);
    return sequence;
}

platform::Routine BattlePassScreenUI::AnimationCor(int32_t stepProgress, int32_t previousStep, int32_t currentStep,
                                                   int32_t currentStepProgress, int32_t bankStepProgress,
                                                   std::pair<int32_t, int32_t> currentBankProgress) {
    platform::Ref<BattlePassScreenUI> self(this);
    // Started as its own routine, so the unlock and its wait do not delay the progress bar.
    platform::ComponentRoutines::StartCoroutine(*this, CheckPurchaseAnimations());
    // Stays active until the last line of this routine; the returns in between happen only when
    // the screen itself is gone.
    if (_contentInteractionBlocker) _contentInteractionBlocker->setActive(true);
    if (_uiStep == ScreenSteps) {
        co_yield ProgressBarBankProgressAnimationSequence(bankStepProgress, currentBankProgress);
    } else {
        // Used only if the steps run out during this animation. It starts a separate routine, so
        // the bank's progress plays while the rows step up.
        auto bank = [self, bankStepProgress, currentBankProgress] {
            if (self)
                platform::ComponentRoutines::StartCoroutine(
                    *self, self->ProgressBarBankProgressAnimationSequence(bankStepProgress, currentBankProgress));
        };
        co_yield ProgressBarAnimationSequence(currentStepProgress, previousStep, currentStep, bank);
    }
    if (!self) co_return;
    // With no step gained, the rows are left as they were drawn.
    if (stepProgress >= 1 && _battlePassAnimationController)
        co_yield _battlePassAnimationController->StepUpAnimationSequence(previousStep, currentStep);
    if (!self) co_return;
    if (_contentInteractionBlocker) _contentInteractionBlocker->setActive(false);
}

platform::Routine BattlePassScreenUI::ProgressBarAnimationSequence(int32_t currentStepProgress, int32_t startIndex,
                                                                   int32_t endIndex,
                                                                   std::function<void()> bonusBankCallback) {
    platform::Ref<BattlePassScreenUI> self(this);
    const auto& rules = *services_.battlePassController;
    for (int32_t i = startIndex; i < endIndex; ++i) {
        // Only the first round continues from the keys already shown; later steps begin at 0.
        const int32_t from = _uiStep == startIndex && i == startIndex ? currentStepProgress : 0;
        const auto sequence = FillOnce(from, ScreenKeysOf(rules, i), [self, i] {
            if (!self) return;
            self->PlayParticles();
            if (self->services_.audioController)
                self->services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, StepSound);
            // The next FillOnce starts from the slider's present value; left full, the bar would
            // not move.
            if (self->_progressFill) self->_progressFill->setValue(0.0f);
            if (i + 1 == ScreenSteps) self->ChangeBadgeToRewardGroup();
            if (self->_stepText) self->_stepText->text = std::to_string(i + 1);
        });
        while (self && ScreenRunning(sequence)) co_yield nullptr;
        if (!self) co_return;
        // The last step is done: the list scrolls to the bank before the bank's own progress
        // starts.
        if (i + 1 == ScreenSteps) {
            if (_battlePassAnimationController)
                co_yield _battlePassAnimationController->StepUpToBonusBankAnimationSequence();
            if (!self) co_return;
            if (bonusBankCallback) bonusBankCallback();
        }
    }
    // From here the bank's routine drives the same bar and text, so a tween started here would
    // compete with it.
    if (endIndex == ScreenSteps) co_return;
    // Shows the keys left over in the step now reached. When no step was gained the loop is
    // skipped and this is the whole animation.
    TweenProgress(rules.GetCurrentTempStepProgress(), ScreenKeysOf(rules, endIndex));
    co_yield nullptr;
}

platform::Routine BattlePassScreenUI::ProgressBarBankProgressAnimationSequence(
    int32_t stepProgress, std::pair<int32_t, int32_t> currentBankProgress) {
    platform::Ref<BattlePassScreenUI> self(this);
    const auto& rules = *services_.battlePassController;
    for (int32_t i = 0; i < stepProgress; ++i) {
        // With 3 keys shown and 2 bank steps gained, the first round counts from 3, the second
        // from 0, and the tween at the end shows the remainder.
        const auto sequence = FillOnce(i == 0 ? currentBankProgress.second : 0, ScreenBankKeys, [self] {
            if (!self) return;
            self->PlayParticles();
            if (self->services_.audioController)
                self->services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, StepSound);
            if (self->_progressFill) self->_progressFill->setValue(0.0f);
            if (auto* bank = self->BonusBank()) bank->ProgressBarFill(FillSeconds);
        });
        while (self && ScreenRunning(sequence)) co_yield nullptr;
        if (!self) co_return;
    }
    // Tested after the rounds, so the last bank step still plays its fill before the finished text
    // replaces the count.
    if (rules.IsBattlePassCompleted()) {
        if (_progressText)
            _progressText->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(FinishedKey);
        if (_progressFill) _progressFill->setValue(1.0f);
        co_return;
    }
    TweenProgress(rules.GetCurrentTempBankProgress().second, ScreenBankKeys);
    co_yield nullptr;
}

platform::Routine BattlePassScreenUI::CheckPurchaseAnimations() {
    auto& rules = *services_.battlePassController;
    if (!rules.BattlePassPurchasedSession()) co_return;
    for (auto& cell : _paidSteps)
        if (cell) cell->PlayUnlockAnimation();
    if (auto* bank = BonusBank()) bank->PlayUnlockAnimation();
    co_yield utilities::common::WaitFor::Seconds(_unlockAnimationSeconds);
    // Cleared only after the wait, since paid cells keep their padlock while this is set. If the
    // routine is cut short, the flag remains and the unlock can play at the next opening.
    rules.SetBattlePassPurchasedSession(false);
}

}  // namespace ombrix::features::liveevents
