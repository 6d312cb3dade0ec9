/*
 * Draws the bonus bank's row and runs its claim screen. Prepare records the step and the coins
 * already on show before the model changes; enabling the row paints that recorded state, and
 * OpenProgressBar and ProgressBarFill then move it towards the new one. The bar and its text
 * follow the recorded coin count, not the model. The claim screen works on being enabled: it asks
 * the rules to pay, flies the coins and closes. Both classes rely on services handed over by
 * Construct, which has to run before they are enabled.
 */
#include "features/live_events/battle_pass/BattlePassBonusBank.h"

#include <string>

#include "economy/flights/InOutController.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::liveevents {

namespace {

std::string BankFraction(int32_t value, int32_t total) { return std::to_string(value) + "/" + std::to_string(total); }

// A total of zero gives an empty bar instead of a division by zero; 150 of 500 gives 0.3.
float BankShare(int32_t value, int32_t total) {
    return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f;
}

}  // namespace

void BattlePassRowBonusBank::Prepare() {
    if (!services_.battlePassController) return;
    const auto& rules = *services_.battlePassController;
    _uiStep = rules.GetCurrentStep();
    // Coins per bank step times whole steps filled: at 50 coins a step, three filled steps show
    // 150.
    _uiProgress = rules.GetBankStepRewardCoinCount() * rules.GetCurrentBankProgress().first;
}

// The defaulted copy constructor copies the references as they are; without this mapping the copy
// would go on driving the widgets of the row it was cloned from.
void BattlePassRowBonusBank::onCloned(const platform::CloneMap& map) {
    _descriptionText = map.map(_descriptionText);
    _progressBarGroup = map.map(_progressBarGroup);
    _progressBarSlider = map.map(_progressBarSlider);
    _progressBarText = map.map(_progressBarText);
    _popoverButton = map.map(_popoverButton);
    _popoverPosition = map.map(_popoverPosition);
    _lockAnimator = map.map(_lockAnimator);
    popoverTemplate = map.map(popoverTemplate);
}

void BattlePassRowBonusBank::onEnable() {
    // The row can be enabled many times; the flag prevents a second listener, which would open the
    // popover twice for one tap.
    if (!tapAttached_ && _popoverButton) {
        tapAttached_ = true;
        _popoverButton->onClick.AddListener([this] { OpenPopover(); });
    }
    SetUI();
}

void BattlePassRowBonusBank::SetUI() {
    const auto& rules = *services_.battlePassController;
    const bool owned = services_.battlePassDataModel->IsOwned();
    if (_descriptionText)
        _descriptionText->text =
            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(owned ? ActiveDescription : Description);
    // A pass bought in this session keeps the padlock active although it is owned, so
    // PlayUnlockAnimation still has an object to animate.
    if (_lockAnimator) _lockAnimator->gameObject().setActive(!owned || rules.BattlePassPurchasedSession());
    // When the steps were completed after Prepare, _uiStep is still below the step count and the
    // bar stays closed for OpenProgressBar to reveal.
    if (rules.IsBattlePassStepsCompleted() && _uiStep == rules.StepCount()) SetProgressBarUI();
}

void BattlePassRowBonusBank::SetProgressBarUI() {
    const int32_t total = services_.battlePassController->GetBonusBankTarget();
    if (_progressBarGroup) _progressBarGroup->setActive(true);
    if (_progressBarText) _progressBarText->text = BankFraction(_uiProgress, total);
    if (_progressBarSlider) _progressBarSlider->setValue(BankShare(_uiProgress, total));
}

void BattlePassRowBonusBank::OpenPopover() {
    // The shake comes before the cases are told apart, so it also answers a tap on an owned,
    // unclaimed bank with all steps reached, which returns below without a popover.
    if (_lockAnimator) _lockAnimator->SetTrigger(BattlePassTexts::ShakeTrigger);
    const auto& rules = *services_.battlePassController;
    const auto& model = *services_.battlePassDataModel;
    const char* key = nullptr;
    if (!model.IsOwned()) {
        if (services_.audioController)
            services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, BattlePassTexts::WobbleSound);
        key = rules.IsBattlePassStepsCompleted() ? BattlePassTexts::LockedReached : BattlePassTexts::LockedUnreached;
    } else if (model.BonusBankClaimed()) {
        key = BattlePassTexts::Claimed;
    } else if (rules.IsBattlePassStepsCompleted()) {
        return;
    } else {
        key = BattlePassTexts::NotYet;
    }
    const auto provider = services_.popoverProvider.lock();
    if (!provider || !popoverTemplate || !_popoverPosition) return;
    provider->CreatePopover(*popoverTemplate, false,
                            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key), *_popoverPosition,
                            transform().position().x);
}

void BattlePassRowBonusBank::PlayUnlockAnimation() {
    if (_lockAnimator) _lockAnimator->SetTrigger(BattlePassTexts::UnlockTrigger);
    if (services_.audioController)
        services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, BattlePassTexts::UnlockSound);
}

// Adds one bank step a call. From 150, with 50 coins a step and a total of 500, the slider runs to
// 0.4 over the given duration while the text counts to 200 in CountSeconds. The tweens hold their
// own references instead of the row and test them at each update, because they can outlive it.
void BattlePassRowBonusBank::ProgressBarFill(float duration) {
    const int32_t total = services_.battlePassController->GetBonusBankTarget();
    const int32_t from = _uiProgress;
    const int32_t to = _uiProgress + services_.battlePassController->GetBankStepRewardCoinCount();
    platform::Ref<platform::Slider> slider = _progressBarSlider;
    if (slider)
        platform::TweenManager::main().to<float>([slider] { return slider ? slider->value() : 0.0f; },
                                                 [slider](const float& value) {
                                                     if (slider) slider->setValue(value);
                                                 },
                                                 BankShare(to, total), duration);
    platform::Ref<platform::UIText> text = _progressBarText;
    // The text is not read back as a number, so the running value lives in a float that getter and
    // setter share.
    auto counter = std::make_shared<float>(static_cast<float>(from));
    platform::TweenManager::main().to<float>([counter] { return *counter; },
                                             [counter, text, total](const float& value) {
                                                 *counter = value;
                                                 if (text)
                                                     text->text = BankFraction(static_cast<int32_t>(value), total);
                                             },
                                             static_cast<float>(to), CountSeconds);
    // Set at once, not when the tweens end, so the next call counts on from here even while this
    // one is still running.
    _uiProgress = to;
}

platform::Routine BattlePassRowBonusBank::OpenProgressBar(float duration) {
    platform::Ref<platform::GameObject> group = _progressBarGroup;
    if (!group) co_return;
    // Zero is where the growth starts; a group already at full size would have nothing to grow.
    group->transform().setLocalScale(platform::Vector3{0, 0, 0});
    SetProgressBarUI();
    const auto tween = ui::tweens::Play(ui::tweens::Scale(group->transform(), platform::Vector3::one(), duration));
    while (group && !tween->isComplete() && !tween->isKilled()) co_yield nullptr;
}

// --- the claim screen ----------------------------------------------------------------------------

void BattlePassBonusBankClaimController::onEnable() {
    // Payment comes before the flight, so the coins are already credited if the flight cannot
    // start or the screen goes away early.
    auto& rules = *services_.battlePassController;
    if (!rules.GiveBonusBankReward()) {
        platform::Log::warning(
            "BattlePassBonusBankClaimController | The bank was not paid out: nothing flies, the screen closes.");
        Close();
        return;
    }
    if (!services_.bankInOutController) return Close();
    // Set before the sequence starts, so that an end callback that runs at once still leaves it
    // false.
    flying_ = true;
    economy::flights::InOutController::EndAction ended =
        [this, self = platform::Ref<BattlePassBonusBankClaimController>(this)] {
            // The callback may come after the screen is gone, so self is tested before any member
            // is reached.
            if (!self) return;
            flying_ = false;
            Close();
        };
    services_.bankInOutController->StartInoutSequence(*rules.GetBonusBankReward(), platform::Vector3{0, 0, 0}, ended,
                                                      services_.inOutControllerReferences, "", FlightLayerOrder);
}

void BattlePassBonusBankClaimController::Close() {
    if (const auto popups = services_.popupManager.lock())
        popups->ClosePopup(std::string(BattlePassPopupNames::BonusBank), false);
}

}  // namespace ombrix::features::liveevents
