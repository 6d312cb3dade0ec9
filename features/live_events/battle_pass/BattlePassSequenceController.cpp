#include "features/live_events/battle_pass/BattlePassSequenceController.h"

#include "features/live_events/battle_pass/BattlePassController.h"

namespace ombrix::features::liveevents {

void BattlePassSequenceController::StartElementSequence() {
    const auto name = _battlePassController && _popupManager ? _battlePassController->GetSequencePopup() : std::nullopt;
    if (!name) {
        OnSequenceElementNoAction();
        return;
    }
    _popupManager->OpenPopup(*name, *name != BattlePassPopupNames::BonusBank);
    closed_ = _popupManager->PopupClosed.connect(
        [this](const ui::popups::PopupManager::PopupPtr& popup) { OpPopupClosed(popup); });
    _sequencePopup = _popupManager->GetPopupWithGiveName(*name);
}

void BattlePassSequenceController::OpPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (!popup || popup != _sequencePopup) return;
    closed_.disconnect();
    OnSequenceElementCompleted();
}

}  // namespace ombrix::features::liveevents
