/*
 * Runs one step of a sequence: it opens the campaign popup, listens for the watched-ad signal and
 * for closing popups, and tells the sequence when it may go on. The base class holds the whole
 * flow and its subscriptions, while the derived classes differ only in the question CanOpen puts
 * to the system controller. Construct has to come before StartElementSequence, because without the
 * popup manager or the system controller the step just reports no action.
 */
#include "store/campaigns/RewardedCampaignSequenceSteps.h"

#include <utility>

#include "foundation/signals/GameSignals.h"
#include "store/campaigns/RewardedCampaignDataModels.h"
#include "store/campaigns/RewardedCampaignSystem.h"

namespace ombrix::store::campaigns {

using Campaigns = signals::ICampaignSystem;

void RewardedCampaignSequenceController::Construct(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<RewardedCampaignSystemController> rewardedCampaignSystemController,
    std::shared_ptr<RewardedCampaignDataModel> rewardedCampaignDataModel,
    std::shared_ptr<platform::SignalBus> signalBus) {
    _popupManager = std::move(popupManager);
    _rewardedCampaignSystemController = std::move(rewardedCampaignSystemController);
    _rewardedCampaignDataModel = std::move(rewardedCampaignDataModel);
    _signalBus = std::move(signalBus);
}

void RewardedCampaignSequenceController::StartElementSequence() {
    if (!_popupManager || !CanOpen()) {
        OnSequenceElementNoAction();
        return;
    }
    OpenCampaignPopup();
}

void RewardedCampaignSequenceController::OpenCampaignPopup() {
    // Both listeners are attached before the popup opens, so a signal or a close raised during the
    // opening is not missed.
    if (_signalBus)
        watched_ = _signalBus->Subscribe<Campaigns::OnRewardedCampaignWatched>(
            [this] { CurrentAvailableRewardedCampaignWatched(); });
    closed_ = _popupManager->PopupClosed.connect(
        [this](const ui::popups::PopupManager::PopupPtr& popup) { OnPopupClosed(popup); });
    _popupManager->OpenPopup(SequencePopup, true);
    if (_rewardedCampaignDataModel) _rewardedCampaignDataModel->SetIsCurrentCampaignPopupShown(true);
}

void RewardedCampaignSequenceController::OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (!popup || popup != _popupManager->GetPopupWithGiveName(SequencePopup)) return;
    // Without a signal bus no landing signal could arrive, so the step completes at the close
    // instead of waiting.
    if (!_isRewardedWatched || !_signalBus) {
        CompleteSequence();
        return;
    }
    // From here only the flight's end completes the step.
    closed_.disconnect();
    flightEnded_ =
        _signalBus->Subscribe<Campaigns::OnRewardedCampaignInoutAnimationFinish>([this] { CompleteSequence(); });
}

void RewardedCampaignSequenceController::CompleteSequence() {
    // Dropped before reporting, so a late close or landing signal cannot complete the step again.
    Unsubscribe();
    OnSequenceElementCompleted();
}

void RewardedCampaignSequenceController::Unsubscribe() {
    watched_.unsubscribe();
    flightEnded_.unsubscribe();
    closed_.disconnect();
}

bool RewardedCampaignSessionSequenceController::CanOpen() const {
    return _rewardedCampaignSystemController && _rewardedCampaignSystemController->CanOpenPopupOnSessionSequence();
}

bool RewardedCampaignMapSequenceController::CanOpen() const {
    return _rewardedCampaignSystemController && _rewardedCampaignSystemController->CanOpenPopupOnMapSequence();
}

}  // namespace ombrix::store::campaigns
