/*
 * Shows the tournament's reward steps in a scrolling list whose rows are reused. The manager is
 * the scroller's delegate: at its first update after start it stores the steps in reverse order
 * and reloads the scroller, which then asks it for the count, the row height and the views. Each
 * view gets its stored step and compares it with the model's current index to look claimed, in
 * progress or locked. As a view may have shown another step before, its text and tap listeners
 * have to be replaced with each new step.
 */
#include "features/tournaments/one_day/TE1DStepsList.h"

#include <exception>

#include "economy/flights/ConsumableVisuals.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/CloneMap.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

void StepShown(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

}  // namespace

// --- one row ------------------------------------------------------------------------------------

void TE1DProgressBarRewardsView::onCloned(const platform::CloneMap& map) {
    // Points each reference at the copy's own part. Without this a copied row would switch and
    // write to the parts of the row it was copied from, so a new reference to a part inside the
    // row needs a line here too.
    bottomPopoverPosition = map.map(bottomPopoverPosition);
    _popoverButton = map.map(_popoverButton);
    _currentStepParticle = map.map(_currentStepParticle);
    _badgeBackground = map.map(_badgeBackground);
    _stepText = map.map(_stepText);
    _rewardParent = map.map(_rewardParent);
    _rewardImage = map.map(_rewardImage);
    _rewardText = map.map(_rewardText);
    _chestImage = map.map(_chestImage);
    _tickGroup = map.map(_tickGroup);
    _claimedStepBackground = map.map(_claimedStepBackground);
    _claimedRewardBackground = map.map(_claimedRewardBackground);
    _rewardsGroup = map.map(_rewardsGroup);
    _unClaimedStepBackground = map.map(_unClaimedStepBackground);
    _lockedImage = map.map(_lockedImage);
    // A copied row listens for its own taps.
    _progressBarStepData.reset();
}

void TE1DProgressBarRewardsView::Construct(std::shared_ptr<TE1DDataModel> model,
                                           std::weak_ptr<ui::popovers::PopoverProvider> popovers,
                                           std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    _te1DDataModel = std::move(model);
    _popoverProvider = std::move(popovers);
    _consumableItemUIHelper = std::move(visuals);
}

// The row keeps its own copy of the step, because the manager clears its list whenever it
// retrieves the data again. Construct should come first: without a model the current index counts
// as 0 and step 0 looks in progress.
void TE1DProgressBarRewardsView::SetProgressBarStepData(const ProgressBarStepData& data) {
    _progressBarStepData = std::make_shared<ProgressBarStepData>(data);
    SetRewardContainers(_te1DDataModel ? _te1DDataModel->CurrentProgressIndex() : 0);
}

void TE1DProgressBarRewardsView::SetRewardContainers(int32_t currentIndex) {
    if (!_progressBarStepData) return;
    const auto& step = *_progressBarStepData;
    StepShown(_badgeBackground, currentIndex != step.MaxProgressStep + 1);
    // A reused row may still hold the listener of a locked step. Clearing it first keeps one tap
    // from opening several popovers, and leaves claimed and current steps with no tap action.
    if (_popoverButton) _popoverButton->onClick.RemoveAllListeners();
    // With a current index of 3, steps 0 to 2 look claimed, step 3 is in progress, and step 4 and
    // later are locked. Only the locked ones open the popover.
    if (step.Progress < currentIndex) {
        SetClaimedStep();
    } else if (step.Progress == currentIndex) {
        SetInProgressStep();
    } else {
        SetLockedStep();
        if (_popoverButton) _popoverButton->onClick.AddListener([this] { OpenPopover(); });
    }
}

void TE1DProgressBarRewardsView::SetClaimedStep() {
    if (_stepText) _stepText->setColor(_claimedMaterialText);
    StepShown(_rewardParent, true);
    StepShown(_tickGroup, true);
    StepShown(_claimedStepBackground, true);
    StepShown(_claimedRewardBackground, true);
    StepShown(_unClaimedStepBackground, false);
    StepShown(_currentStepParticle, false);
    StepShown(_lockedImage, false);
    SetRewardUI();
}

void TE1DProgressBarRewardsView::SetInProgressStep() {
    if (_stepText) _stepText->setColor(_unClaimedMaterialText);
    StepShown(_tickGroup, false);
    StepShown(_currentStepParticle, true);
    StepShown(_lockedImage, false);
    StepShown(_rewardsGroup, true);
    SetRewardUI();
}

void TE1DProgressBarRewardsView::SetLockedStep() {
    if (_stepText) _stepText->setColor(_unClaimedMaterialText);
    StepShown(_rewardParent, true);
    StepShown(_tickGroup, false);
    StepShown(_claimedStepBackground, false);
    StepShown(_claimedRewardBackground, false);
    StepShown(_unClaimedStepBackground, true);
    StepShown(_currentStepParticle, false);
    StepShown(_lockedImage, true);
    SetRewardUI();
}

// Uses the step without a check, since SetRewardContainers returns early when there is none. It
// switches the chest, the picture and the text in both cases, because a reused row may have shown
// the other kind of reward.
void TE1DProgressBarRewardsView::SetRewardUI() {
    const auto& step = *_progressBarStepData;
    const auto& items = step.ConsumableData.ConsumableItems;
    // Steps are counted from 0 inside and from 1 on screen, so Progress 0 shows as "1".
    if (_stepText) _stepText->text = std::to_string(step.Progress + 1);
    if (items.size() > 1) {
        if (_rewardImage) _rewardImage->gameObject().setActive(false);
        if (_chestImage) _chestImage->gameObject().setActive(true);
        if (_rewardText) _rewardText->gameObject().setActive(false);
        return;
    }
    if (_chestImage) _chestImage->gameObject().setActive(false);
    if (_rewardImage) _rewardImage->gameObject().setActive(true);
    if (_rewardText) _rewardText->gameObject().setActive(true);
    // The text is cleared so that a reused row does not show the amount of its previous step.
    if (items.empty() || !items.front()) {
        if (_rewardText) _rewardText->text.clear();
        return;
    }
    const auto& item = *items.front();
    // An amount of 5 reads "x5". This stays when there is no helper, when the lookup throws, or
    // when the item is not an unlimited one; for an unlimited item the count is shown as a time
    // instead.
    std::string amount = "x" + std::to_string(item.amount());
    if (_consumableItemUIHelper) {
        try {
            const auto [visual, count] = _consumableItemUIHelper->GetSingleGiftData(item);
            if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
            if (visual && _consumableItemUIHelper->IsUnlimited(visual))
                amount = ui::timers::TimerFormatter::GetFormattedTimeForReward(count);
        } catch (const std::exception&) {
            platform::Log::error("TE1DProgressBarRewardsView | No picture for the reward " + item.name());
        }
    }
    if (_rewardText) _rewardText->text = amount;
}

void TE1DProgressBarRewardsView::OpenPopover() {
    // The provider is held weakly and may be gone by the time of the tap; the tap then does
    // nothing.
    const auto provider = _popoverProvider.lock();
    if (!provider || !_popoverPrefab || !bottomPopoverPosition) return;
    // The popover lines up with the reward picture, or with the row itself when there is no
    // picture. Its height comes from bottomPopoverPosition.
    const float x = _rewardImage ? _rewardImage->transform().position().x : transform().position().x;
    provider->CreatePopover(*_popoverPrefab, true,
                            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(PopoverText),
                            bottomPopoverPosition->transform(), x);
}

// --- the list -----------------------------------------------------------------------------------

void TE1DProgressBarPopupManager::Construct(std::shared_ptr<TE1DDataModel> model,
                                            std::shared_ptr<const TE1DDataController> dataController) {
    _te1DDataModel = std::move(model);
    _dataController = std::move(dataController);
}

void TE1DProgressBarPopupManager::start() {
    if (_recyclingListViewItem) _recyclingListViewItem->SetDelegate(*this);
    _waitingFrame = true;
}

// Fills the list once, at the first update after start. Construct has to come before that: without
// the data controller RetrieveData leaves the list empty, and this method does not try again.
void TE1DProgressBarPopupManager::update() {
    if (!_waitingFrame) return;
    _waitingFrame = false;
    RetrieveData();
}

void TE1DProgressBarPopupManager::RetrieveData() {
    _stepData.clear();
    if (!_dataController) return;
    const auto& steps = _dataController->ProgressBarRewards();
    // Goes backwards so that the last step comes first: five steps are stored as 4, 3, 2, 1, 0.
    // The size is made signed before 1 is taken off, so an empty list starts at -1 and skips the
    // loop instead of wrapping round.
    for (auto index = static_cast<int32_t>(steps.size()) - 1; index >= 0; --index)
        _stepData.emplace_back(steps[static_cast<size_t>(index)].ConsumableData, index,
                               static_cast<int32_t>(_stepData.size()));
    _filled = true;
    if (!_recyclingListViewItem) return;
    // Comes after the steps are stored, because the scroller gets its count and rows from
    // _stepData through this delegate, and before the jump, which needs the new rows.
    _recyclingListViewItem->ReloadData();
    const int32_t current = _te1DDataModel ? _te1DDataModel->CurrentProgressIndex() : 0;
    _recyclingListViewItem->JumpToDataIndex(static_cast<int>(steps.size()) - current);
}

// The index is a position in the reversed _stepData, not a step number. One outside the list
// leaves the view unchanged.
void TE1DProgressBarPopupManager::PopulateItem(TE1DProgressBarRewardsView& view, int index) {
    if (index < 0 || static_cast<size_t>(index) >= _stepData.size()) return;
    view.SetProgressBarStepData(_stepData[static_cast<size_t>(index)]);
}

int TE1DProgressBarPopupManager::GetNumberOfCells(platform::RecyclingScroller&) {
    return static_cast<int>(_stepData.size());
}

// All rows share one height, whatever step or reward they show.
float TE1DProgressBarPopupManager::GetCellViewSize(platform::RecyclingScroller&, int) { return rowHeight; }

// The scroller supplies the view, and PopulateItem fills it before it is handed back, so a reused
// view gets the step for this index. Without a template there is nothing to make a view from, and
// the result is null.
platform::RecyclingCellView* TE1DProgressBarPopupManager::GetCellView(platform::RecyclingScroller& scroller,
                                                                      int dataIndex, int) {
    if (!rowTemplate) return nullptr;
    // Made from the step row template, the view is a step row.
    auto& view = static_cast<TE1DProgressBarRewardsView&>(scroller.GetCellView(*rowTemplate));
    PopulateItem(view, dataIndex);
    return &view;
}

}  // namespace ombrix::features::tournaments::endless1d
