/*
 * Runs one step of a sequence by opening a popup and waiting for closings. StartElementSequence
 * opens the offered popup, listens to the manager and stores the completion popup's name;
 * OpPopupClosed compares each closed popup with that name and ends the step on a match.
 */
#include "features/tournaments/two_dimensional/TournamentEndless2DSequenceController.h"

#include <utility>

#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::tournaments {

void TournamentEndless2DSequenceController::Construct(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<TournamentEndless2DController> tournamentController) {
    _popupManager = std::move(popupManager);
    _tournamentController = std::move(tournamentController);
}

void TournamentEndless2DSequenceController::StartElementSequence() {
    // A missing controller counts the same as no popup offered, so the step still reports its end
    // and the sequence is not left waiting.
    const auto popup = _tournamentController ? _tournamentController->GetSequencePopup() : std::nullopt;
    if (!popup || !_popupManager) {
        OnSequenceElementNoAction();
        return;
    }
    _popupManager->OpenPopup(*popup, true);
    closed_ = _popupManager->PopupClosed.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shut) { OpPopupClosed(shut); });
    _completeSequencePopup = _tournamentController->GetSequenceCompletePopup(popup);
}

void TournamentEndless2DSequenceController::OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    if (!popup) return;
    if (popup->name() == SetProfilePicturePopup && _completeSequencePopup && _popupManager)
        _popupManager->OpenPopup(*_completeSequencePopup, true);
    // Closings of other popups, the picture popup included, leave the step waiting.
    if (!_completeSequencePopup || popup->name() != *_completeSequencePopup) return;
    // Disconnected before reporting, so a later closing of the same popup cannot complete the step
    // twice.
    closed_.disconnect();
    OnSequenceElementCompleted();
}

}  // namespace ombrix::features::tournaments
