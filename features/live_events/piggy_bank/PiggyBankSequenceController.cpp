#include "features/live_events/piggy_bank/PiggyBankSequenceController.h"

#include "features/live_events/piggy_bank/PiggyBankController.h"

namespace ombrix::features::liveevents {

void PiggyBankSequenceController::StartElementSequence() {
    const auto name = _piggyBankController && _popupManager ? _piggyBankController->SequenceActions() : std::nullopt;
    if (!name) {
        OnSequenceElementNoAction();
        return;
    }
    _popupManager->OpenPopup(*name, true);
    closed_ = _popupManager->PopupClosed.connect(
        [this](const ui::popups::PopupManager::PopupPtr& popup) { OpPopupClosed(popup); });
    _sequencePopup = _popupManager->GetPopupWithGiveName(*name);
}

void PiggyBankSequenceController::OpPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (!popup || popup != _sequencePopup) return;
    closed_.disconnect();
    OnSequenceElementCompleted();
}

}  // namespace ombrix::features::liveevents
