/*
 * Runs the cells of the pass's reward list: the free cell, the paid cell and the segment of the
 * progress bar. A cell gets its index, the step to draw and the scroll view through
 * SetRowProperties and dresses itself when enabled, so the properties must come first. A claim
 * starts from the claim button or from a tap on the cell; both ask the controller, and only after
 * its consent show the tick, play the sound and start the flight. The controller and the data
 * model decide what is reached, owned and claimed, while the cells keep only the look.
 */
#include "features/live_events/battle_pass/BattlePassRows.h"

#include <cmath>
#include <exception>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/tween/Tween.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::liveevents {

namespace {

namespace tweens = ui::tweens;
using Texts = BattlePassTexts;

void RowPlaySound(const BattlePassScreenServices& services, const char* sound) {
    if (services.audioController) services.audioController->PlayOneShot(Texts::SoundBank, sound);
}

// Shrinks the claim button away and grows the tick in: the look of a granted claim.
void RowShowClaimed(platform::GameObject* claimButton, platform::GameObject* tick) {
    if (claimButton) {
        tweens::Play(tweens::Scale(claimButton->transform(), platform::Vector3{0, 0, 0}, Texts::ClaimTweenSeconds));
        claimButton->setActive(false);
    }
    if (tick) {
        tick->setActive(true);
        tweens::Play(tweens::Scale(tick->transform(), platform::Vector3::one(), Texts::ClaimTweenSeconds));
    }
}

void RowFly(const BattlePassScreenServices& services, const data::ConsumableData& reward, platform::Vector3 from) {
    if (!services.floatInOutController) return;
    // No end action is needed: the reward is already granted when this runs, so the flight is only
    // for show, and a claim stands even without a flight controller.
    economy::flights::InOutController::EndAction none;
    services.floatInOutController->StartInoutSequence(reward, from, none, services.inOutControllerReferences, "",
                                                      Texts::FlightLayerOrder);
}

}  // namespace

// Tells whether the row is too close to the upper edge of the view for a popover above it; the
// callers then use the lower anchor. A row at y -400 with height 150 gives 250: with the content
// at 0 that is not below 0, so the popover goes above, while with the content scrolled to 300 the
// answer is true. Without a scroll view the list counts as unscrolled.
bool BattlePassRowPopoverOnTop(const platform::RectTransform& row, const platform::ScrollRect* scroll) {
    const float y = row.anchoredPosition.y;
    const float h = row.rect().height;
    const float c = scroll && scroll->content ? scroll->content->anchoredPosition.y : 0.0f;
    return std::abs(y) - h < c;
}

// --- the claim button ----------------------------------------------------------------------------

void BattlePassRowButtonListener::OnClickListener() {
    // Sent before the grant is tried, so listeners hear the tap whatever the rules answer. The
    // free cell of row 0 answers it by showing its tick.
    if (_isForTutorial && services_.signalBus)
        services_.signalBus->Fire(signals::IBattlePassTutorialEvent::BattlePassTutorialOnClaim{});
    auto& rules = *services_.battlePassController;
    // The rules have the last word: when they refuse, the button stays and there is no sound or
    // flight. The reward that flies below is read for the same row and track they have just
    // accepted.
    if (!rules.GiveReward(_rowIndex, _paidReward, false)) return;
    // The screen's close destroys this button before the stack reports it: the handler holds
    // what it stops and its own connection, which it lets go with the screen's close.
    if (const auto popups = services_.popupManager.lock()) {
        // Made empty before connect, so that the handler can hold it by value and still see the
        // connection assigned to it afterwards.
        auto connection = std::make_shared<platform::Connection>();
        *connection = popups->PopupClosed.connect(
            [connection, flight = services_.floatInOutController,
             runner = services_.coroutineRunner](const ui::popups::PopupManager::PopupPtr& popup) {
                KillInoutSequence(popup ? popup->name() : "", flight, runner, *connection);
            });
    }
    RowShowClaimed(&gameObject(), _tickObject.get());
    RowPlaySound(services_, Texts::ClaimSound);
    RowFly(services_, *rules.GetStepReward(_rowIndex, _paidReward), transform().position());
}

void BattlePassRowButtonListener::KillInoutSequence(const std::string& closedPopup,
                                                    const std::shared_ptr<economy::flights::InOutController>& flight,
                                                    utilities::common::CoroutineRunner* runner,
                                                    platform::Connection& connection) {
    // Other popups can close while the screen stays open, such as the purchase popup opened over
    // it. They must leave the flight running and the handler connected.
    if (closedPopup != BattlePassPopupNames::Screen) return;
    if (flight) flight->KillSequence(runner);
    connection.disconnect();
}

// --- the cells' common part ----------------------------------------------------------------------

void BattlePassRow::SetRowProperties(int32_t index, int32_t uiStep, platform::Ref<platform::ScrollRect> scrollRect) {
    // To be called before the cell is enabled, since onEnable reads these values. The step is a
    // count of reached rows: with uiStep 3, rows 0, 1 and 2 pass the test RowIndex < UIStep and
    // row 3 does not.
    RowIndex = index;
    UIStep = uiStep;
    ScrollRect = std::move(scrollRect);
}

// A fresh copy still refers to the template's objects until each reference is mapped to its
// counterpart in the copy. A reference added to the class needs its line here too, or the copies
// would change the template's object.
void BattlePassRow::onCloned(const platform::CloneMap& map) {
    ScrollRect = map.map(ScrollRect);
    RewardImage = map.map(RewardImage);
    RewardCount = map.map(RewardCount);
    ChestImage = map.map(ChestImage);
    RewardClaimButton = map.map(RewardClaimButton);
    _tickImage = map.map(_tickImage);
    rowRect = map.map(rowRect);
    TopPopoverPosition = map.map(TopPopoverPosition);
    BotPopoverPosition = map.map(BotPopoverPosition);
    PopoverButton = map.map(PopoverButton);
    popoverTemplate = map.map(popoverTemplate);
}

void BattlePassRow::onEnable() {
    // Comes first because the cells fill Reward here, and the taps attached below depend on it.
    SetStepUI();
    SetStepButton();
    SetPopoverButton();
}

void BattlePassRow::SetPopoverButton() {
    // The cell can be enabled many times while its listener stays on the button. The flag keeps
    // one tap from being answered more than once.
    if (tapAttached_ || !PopoverButton) return;
    tapAttached_ = true;
    PopoverButton->onClick.AddListener([this] { OpenPopover(); });
}

bool BattlePassRow::Claimed(bool paidReward) const {
    const auto& list = services_.battlePassDataModel->ClaimedList();
    // The saved list may be shorter than the rows on screen. With 5 entries row 4 reads the last
    // one, and row 5 counts as unclaimed.
    if (RowIndex < 0 || RowIndex >= static_cast<int32_t>(list.size())) return false;
    const auto& entry = list[static_cast<size_t>(RowIndex)];
    // Item1 is the free track's claim and Item2 the paid track's.
    return paidReward ? entry.Item2 : entry.Item1;
}

// Draws a reward of exactly one item and returns true. False means nothing was drawn and the
// caller has to choose another look, usually a chest; a missing reward and one without items also
// end there.
bool BattlePassRow::ShowSingleItem() {
    if (!Reward || Reward->ConsumableItems.size() != 1) {
        if (RewardImage) RewardImage->gameObject().setActive(false);
        return false;
    }
    if (services_.uiHelper) {
        // A reward the visuals do not know still leaves the cell claimable.
        try {
            const auto [visual, amount] = services_.uiHelper->GetConsumableItemByDataStringSingle(*Reward);
            if (RewardImage && visual) RewardImage->sprite = visual->sprite;
            if (RewardCount) RewardCount->text = amount;
        } catch (const std::exception& error) {
            platform::Log::error(std::string("BattlePassRow (SetStepUI) | ") + error.what());
        }
    }
    // Reached after a failed lookup as well; the image then shows with the sprite it already had.
    if (RewardImage) RewardImage->gameObject().setActive(true);
    if (ChestImage) ChestImage->gameObject().setActive(false);
    return true;
}

void BattlePassRow::ShowChest(const std::string& sprite) {
    if (RewardImage) RewardImage->gameObject().setActive(false);
    // Cleared so that an amount from the single-item look does not stay beside the chest.
    if (RewardCount) RewardCount->text.clear();
    if (!ChestImage) return;
    ChestImage->sprite = platform::Sprite{sprite};
    ChestImage->gameObject().setActive(true);
}

void BattlePassRow::ShowTextPopover(const std::string& key) {
    const auto provider = services_.popoverProvider.lock();
    if (!provider || !popoverTemplate || !rowRect) return;
    const bool top = BattlePassRowPopoverOnTop(*rowRect, ScrollRect.get());
    // The anchor is the opposite of the flag's name: a row near the upper edge opens its popover
    // at the lower anchor, where there is room, and other rows open it above.
    auto* anchor = top ? BotPopoverPosition.get() : TopPopoverPosition.get();
    if (!anchor) return;
    provider->CreatePopover(*popoverTemplate, top,
                            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key), *anchor,
                            transform().position().x);
}

// Placed like the text popover, but the reward itself is handed over in place of a text, so that
// the contents of a reward with several items can be shown.
void BattlePassRow::ShowContentsPopover() {
    const auto provider = services_.popoverProvider.lock();
    if (!provider || !popoverTemplate || !rowRect || !Reward) return;
    const bool top = BattlePassRowPopoverOnTop(*rowRect, ScrollRect.get());
    auto* anchor = top ? BotPopoverPosition.get() : TopPopoverPosition.get();
    if (!anchor) return;
    provider->CreatePopover(*popoverTemplate, top, Reward, *anchor, transform().position().x);
}

// The claim made by tapping the cell itself, in place of its claim button. The button is hidden
// here too, so the cell does not go on offering a reward that is already granted. The result tells
// whether the rules agreed.
bool BattlePassRow::GiveReward(bool paidReward) {
    auto& rules = *services_.battlePassController;
    if (!rules.GiveReward(RowIndex, paidReward, false)) return false;
    RowShowClaimed(RewardClaimButton ? &RewardClaimButton->gameObject() : nullptr, _tickImage.get());
    RowPlaySound(services_, Texts::ClaimSound);
    RowFly(services_, *rules.GetStepReward(RowIndex, paidReward), transform().position());
    return true;
}

platform::Routine BattlePassRow::OpenClaimButtonAnimation(float duration) {
    // Kept as a Ref across the yields, because the cell can be destroyed while the animation runs;
    // the loop tests it at each resume before it looks at the tween.
    platform::Ref<BattlePassRowButtonListener> button = RewardClaimButton;
    if (!button) co_return;
    auto& object = button->gameObject();
    // Set to zero before the object is switched on, so the button does not appear at full size
    // before it grows.
    object.transform().setLocalScale(platform::Vector3{0, 0, 0});
    object.setActive(true);
    // The routine goes on until this tween completes or is killed, so a caller that waits for the
    // routine waits for the whole growth.
    const auto tween = tweens::Play(tweens::Scale(object.transform(), platform::Vector3::one(), duration));
    while (button && !tween->isComplete() && !tween->isKilled()) co_yield nullptr;
}

platform::Routine BattlePassRow::OpenTickImage(float duration) {
    if (RewardClaimButton) RewardClaimButton->gameObject().setActive(false);
    if (auto* tick = _tickImage.get()) {
        tick->setActive(true);
        // A duration of 0 puts the tick at full size at once, which is how a cell claimed earlier
        // is drawn. With a longer one the tick grows by itself: the routine yields once and ends
        // without waiting for the tween.
        if (duration <= 0.0f)
            tick->transform().setLocalScale(platform::Vector3::one());
        else
            tweens::Play(tweens::Scale(tick->transform(), platform::Vector3::one(), duration));
    }
    co_yield nullptr;
}

// --- the free cell -------------------------------------------------------------------------------

void BattlePassFreeStep::onEnable() {
    BattlePassRow::onEnable();
    // Only the first row of the tutorial's list follows the tutorial's claim. The signal comes
    // from the claim button, and the tick is then shown without growing.
    if (RowIndex != 0 || !IsTutorialStep || !services_.signalBus) return;
    tutorialClaim_ = std::make_shared<platform::SignalSubscription>(
        services_.signalBus->Subscribe<signals::IBattlePassTutorialEvent::BattlePassTutorialOnClaim>(
            [this] { platform::ComponentRoutines::StartCoroutine(*this, OpenTickImage(0.0f)); }));
}

// Ends the subscription. Its handler captures this cell, so it must not be called once the cell is
// disabled or gone; onEnable makes a new one.
void BattlePassFreeStep::onDisable() { tutorialClaim_.reset(); }

void BattlePassFreeStep::SetStepUI() {
    Reward = services_.battlePassController->GetStepReward(RowIndex, false);
    if (ShowSingleItem()) return;
    // The free track uses a single chest picture, the first of the config's list, for all its
    // rows; the paid track picks one by row. With an empty list the chest is still shown, but with
    // no sprite named.
    const auto& sprites = services_.battlePassConfig->ChestSprites;
    ShowChest(sprites.empty() ? std::string() : sprites.front());
}

void BattlePassFreeStep::SetStepButton() {
    if (RewardClaimButton) RewardClaimButton->SetButton(RowIndex, false);
    // With UIStep 3, row 2 shows the claim button while unclaimed and the tick once claimed. Row
    // 3, not reached and not claimed, changes nothing and keeps the look it was built with.
    if (RowIndex < UIStep && !Claimed(false)) {
        if (RewardClaimButton) RewardClaimButton->gameObject().setActive(true);
    } else if (Claimed(false)) {
        platform::ComponentRoutines::StartCoroutine(*this, OpenTickImage(0.0f));
    }
}

void BattlePassFreeStep::SetPopoverButton() {
    if (tapAttached_ || !PopoverButton) return;
    tapAttached_ = true;
    // The tutorial's cell claims at the first tap, whatever the reward holds, and opens no
    // popover. The choice is made once, when the tap is attached, so IsTutorialStep has to be set
    // before the cell is first enabled.
    if (IsTutorialStep)
        PopoverButton->onClick.AddListener([this] { GiveReward(false); });
    else
        PopoverButton->onClick.AddListener([this] { OpenPopover(); });
}

void BattlePassFreeStep::OpenPopover() {
    // Tested first, so a reward of two or more items shows its contents whether it is claimed,
    // waiting or out of reach. It is then claimed with the claim button and not with this tap.
    if (Reward && Reward->ConsumableItems.size() >= 2) return ShowContentsPopover();
    if (Claimed(false)) return ShowTextPopover(Texts::Claimed);
    // Compares with the rules' step at the moment of the tap and not with UIStep, which is only
    // the step the row was drawn for. At step 3, row 2 claims here and row 3 gets the "not yet"
    // text.
    if (RowIndex < services_.battlePassController->GetCurrentStepTemp()) {
        GiveReward(false);
        return;
    }
    ShowTextPopover(Texts::NotYet);
}

// --- the paid cell -------------------------------------------------------------------------------

void BattlePassPaidStep::onCloned(const platform::CloneMap& map) {
    BattlePassRow::onCloned(map);
    // The base maps the shared references; the lock belongs to the paid cell alone and is mapped
    // here.
    _lockAnimator = map.map(_lockAnimator);
}

void BattlePassPaidStep::SetStepUI() {
    const auto& rules = *services_.battlePassController;
    // An owned pass hides the lock, except when the rules report a purchase in this session: the
    // lock then stays visible so that PlayUnlockAnimation has something to open.
    if (_lockAnimator)
        _lockAnimator->gameObject().setActive(!services_.battlePassDataModel->IsOwned() ||
                                              rules.BattlePassPurchasedSession());
    Reward = rules.GetStepReward(RowIndex, true);
    // A paid step may carry no reward. It has to be caught here, because ShowSingleItem also
    // returns false for it and the cell would then show a chest with nothing in it.
    if (!Reward || Reward->ConsumableItems.empty()) {
        if (RewardImage) RewardImage->gameObject().setActive(false);
        if (ChestImage) ChestImage->gameObject().setActive(false);
        return;
    }
    if (ShowSingleItem()) return;
    // The first entry for this row gives the picture. A row without an entry still shows a chest,
    // with no sprite named.
    for (const auto& [row, sprite] : rules.ChestSpritesDict())
        if (row == RowIndex) return ShowChest(sprite);
    ShowChest(std::string());
}

void BattlePassPaidStep::SetStepButton() {
    if (RewardClaimButton) RewardClaimButton->SetButton(RowIndex, true);
    // The free cell's choice with ownership added: a reached row of an unowned pass gets no claim
    // button, and OpenPopover explains the lock when the cell is tapped.
    if (services_.battlePassDataModel->IsOwned() && RowIndex < UIStep && !Claimed(true)) {
        if (RewardClaimButton) RewardClaimButton->gameObject().setActive(true);
    } else if (Claimed(true)) {
        platform::ComponentRoutines::StartCoroutine(*this, OpenTickImage(0.0f));
    }
}

void BattlePassPaidStep::SetPopoverButton() {
    if (tapAttached_ || !PopoverButton) return;
    if (RowIndex != 0) return BattlePassRow::SetPopoverButton();
    // Row 0 of an unowned pass sells the pass; an owned pass leaves the cell without a tap.
    if (services_.battlePassDataModel->IsOwned()) return;
    tapAttached_ = true;
    PopoverButton->onClick.AddListener([this] {
        // Asked again at the tap, since the pass may have been bought after this listener was
        // attached.
        if (services_.battlePassDataModel->IsOwned()) return;
        if (const auto popups = services_.popupManager.lock())
            popups->OpenPopupAdditively(std::string(BattlePassPopupNames::PurchasePopup), true);
    });
}

void BattlePassPaidStep::OpenPopover() {
    // Triggered ahead of the branches below, so the lock shakes whichever answer the tap gets.
    if (_lockAnimator) _lockAnimator->SetTrigger(Texts::ShakeTrigger);
    if (Reward && Reward->ConsumableItems.size() >= 2) return ShowContentsPopover();
    const auto& rules = *services_.battlePassController;
    const bool reached = RowIndex < rules.GetCurrentStepTemp();
    // Ownership is settled before claims, so an unowned pass never reaches GiveReward from here.
    // At step 3 a tap on row 2 says that the reward is reached but locked, and on row 3 that it is
    // locked and not reached.
    if (!services_.battlePassDataModel->IsOwned()) {
        RowPlaySound(services_, Texts::WobbleSound);
        return ShowTextPopover(reached ? Texts::LockedReached : Texts::LockedUnreached);
    }
    if (Claimed(true)) return ShowTextPopover(Texts::Claimed);
    if (reached) {
        GiveReward(true);
        return;
    }
    ShowTextPopover(Texts::NotYet);
}

void BattlePassPaidStep::PlayUnlockAnimation() {
    if (_lockAnimator) _lockAnimator->SetTrigger(Texts::UnlockTrigger);
    RowPlaySound(services_, Texts::UnlockSound);
}

// --- the progress segment ------------------------------------------------------------------------

BattlePassRowProgressBar::BattlePassRowProgressBar(const BattlePassRowProgressBar& other)
    : Cloneable(other),
      _fillImage(other._fillImage),
      _glowImage(other._glowImage),
      _firstGroup(other._firstGroup),
      _notCompGroup(other._notCompGroup),
      _notCompStepText(other._notCompStepText),
      _compGroup(other._compGroup),
      _compStepText(other._compStepText),
      popoverTemplate(other.popoverTemplate),
      rowRect(other.rowRect),
      _popoverButton(other._popoverButton),
      _topPopoverPosition(other._topPopoverPosition),
      _botPopoverPosition(other._botPopoverPosition),
      services_(other.services_),
      _rowIndex(other._rowIndex),
      _uiStep(other._uiStep),
      _scrollRect(other._scrollRect) {}

void BattlePassRowProgressBar::onCloned(const platform::CloneMap& map) {
    _fillImage = map.map(_fillImage);
    _glowImage = map.map(_glowImage);
    _firstGroup = map.map(_firstGroup);
    _notCompGroup = map.map(_notCompGroup);
    _notCompStepText = map.map(_notCompStepText);
    _compGroup = map.map(_compGroup);
    _compStepText = map.map(_compStepText);
    rowRect = map.map(rowRect);
    _popoverButton = map.map(_popoverButton);
    _topPopoverPosition = map.map(_topPopoverPosition);
    _botPopoverPosition = map.map(_botPopoverPosition);
    _scrollRect = map.map(_scrollRect);
    popoverTemplate = map.map(popoverTemplate);
}

void BattlePassRowProgressBar::SetRowProperties(int32_t index, int32_t uiStep,
                                                platform::Ref<platform::ScrollRect> scrollRect) {
    _rowIndex = index;
    _uiStep = uiStep;
    _scrollRect = std::move(scrollRect);
}

void BattlePassRowProgressBar::onEnable() {
    SetStepUI();
    // The copy constructor leaves this flag out of its list, so a copied segment attaches a
    // listener of its own when it is first enabled and does not rely on the template's.
    if (tapAttached_ || !_popoverButton) return;
    tapAttached_ = true;
    _popoverButton->onClick.AddListener([this] { OpenPopover(); });
}

void BattlePassRowProgressBar::SetStepUI() {
    const std::string number = std::to_string(_rowIndex);
    // Row 0 is the start of the bar: full at any step, with its own group and no number. With a
    // step of 3, rows 1 and 2 are complete and full, while rows 3 and 4 show the uncompleted group
    // with their numbers. Groups are only switched on here, so a segment is expected to start with
    // them off.
    if (_rowIndex == 0) {
        if (_firstGroup) _firstGroup->setActive(true);
        if (_fillImage) _fillImage->setFillAmount(1.0f);
    } else if (_rowIndex < _uiStep) {
        if (_compGroup) _compGroup->setActive(true);
        if (_compStepText) _compStepText->text = number;
        if (_fillImage) _fillImage->setFillAmount(1.0f);
    } else {
        if (_notCompGroup) _notCompGroup->setActive(true);
        if (_notCompStepText) _notCompStepText->text = number;
    }
    // Just one segment glows, the first one not yet completed: row 3 at step 3. At step 0 that is
    // row 0, which glows in addition to its starting look.
    if (_rowIndex == _uiStep && _glowImage) {
        _glowImage->setActive(true);
        _glowImage->transform().setLocalScale(platform::Vector3::one());
    }
}

void BattlePassRowProgressBar::OpenPopover() {
    // A reached segment has nothing to explain, so its tap is ignored. The step is the rules'
    // present one, which may be ahead of the step drawn.
    if (_rowIndex < services_.battlePassController->GetCurrentStepTemp()) return;
    const auto provider = services_.popoverProvider.lock();
    if (!provider || !popoverTemplate || !rowRect) return;
    const bool top = BattlePassRowPopoverOnTop(*rowRect, _scrollRect.get());
    auto* anchor = top ? _botPopoverPosition.get() : _topPopoverPosition.get();
    if (!anchor) return;
    provider->CreatePopover(
        *popoverTemplate, top,
        localization::GetTranslationFromLocalizedTexts::GetLocalizedText(BattlePassTexts::Unreached), *anchor,
        transform().position().x);
}

// Shows the segment's number as completed. The fill is not touched, since ProgressBarFillAnimation
// moves it separately.
void BattlePassRowProgressBar::OpenCompleteGroup() {
    if (_compStepText) _compStepText->text = std::to_string(_rowIndex);
    if (_compGroup) _compGroup->setActive(true);
}

platform::Routine BattlePassRowProgressBar::GlowImageAnimation(float targetScale, float duration) {
    platform::Ref<platform::GameObject> glow = _glowImage;
    if (!glow) co_return;
    glow->setActive(true);
    // Only the width changes; y and z are taken from the present scale. From a scale of 1, 1, 1 a
    // target of 0 ends at 0, 1, 1, so the glow closes sideways. The routine then waits for the
    // tween, or stops once the glow is gone.
    const auto scale = glow->transform().localScale();
    const auto tween =
        tweens::Play(tweens::Scale(glow->transform(), platform::Vector3{targetScale, scale.y, scale.z}, duration));
    while (glow && !tween->isComplete() && !tween->isKilled()) co_yield nullptr;
}

platform::Routine BattlePassRowProgressBar::ProgressBarFillAnimation(float targetAmount, float duration) {
    platform::Ref<platform::Image> fill = _fillImage;
    if (!fill) co_return;
    // The tween goes on in the manager after this routine has ended, so both functions hold their
    // own Ref to the image. If the image is destroyed meanwhile, the getter gives 0 and the setter
    // does nothing.
    platform::TweenManager::main().to<float>([fill] { return fill ? fill->fillAmount() : 0.0f; },
                                             [fill](const float& value) {
                                                 if (fill) fill->setFillAmount(value);
                                             },
                                             targetAmount, duration);
    // A single yield, unlike the glow's loop: the end of this routine does not mean that the bar
    // is full, and a caller that needs the finished bar has to wait for the duration itself.
    co_yield nullptr;
}

}  // namespace ombrix::features::liveevents
