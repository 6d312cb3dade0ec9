#include "features/tournaments/common/TournamentMapSteps.h"

#include <utility>

#include "features/tournaments/common/TournamentController.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "map/sequence/PopupOpening.h"
#include "online/profile/NakamaProfileController.h"

namespace ombrix::features::tournaments {

TournamentFlyerSequenceElement::TournamentFlyerSequenceElement(std::string name,
                                                               std::shared_ptr<TournamentController> controller,
                                                               std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                               economy::flights::MapButton* mapButton)
    : FeaturesWithFlyerSequenceElement(std::move(popupManager), mapButton),
      name_(std::move(name)),
      _controller(std::move(controller)) {}

std::string TournamentFlyerSequenceElement::PopupName() const {
    return _controller ? _controller->GetTournamentPopupNames().MainScreen : std::string();
}

bool TournamentFlyerSequenceElement::HasAction() {
    // A popup offered on an earlier ask is not offered again once the controller names none: the
    // step would reopen a start popup the player has already seen or answered.
    _sequencePopup.reset();
    if (!_controller) return false;
    const auto popup = _controller->GetSequencePopup();
    if (!popup) return false;
    _sequencePopup = popup;
    _completeSequencePopup = _controller->GetSequenceCompletePopup(popup);
    return true;
}

void TournamentFlyerSequenceElement::ChangeSequencePopup(const std::string& popupName) {
    _completeSequencePopup = popupName;
}

void TournamentFlyerSequenceElement::Dispose() {
    // The map scene ends: a step still waiting ends with it.
    Complete();
    FeaturesWithFlyerSequenceElement::Dispose();
}

platform::Task<> TournamentFlyerSequenceElement::StartTaskAsync(platform::CancellationToken cToken) {
    _completed = false;
    CompletionSource = platform::TaskCompletionSource<>();
    cancelled_ = cToken.registerCallback([this] { Complete(); });
    if (_completed) co_return;
    HasAction();
    if (!isPopupOpened() && FeatureMapButton) {
        // The fly-in's end has a source of its own: a landing after the popup opened must not end
        // the wait for the popup's close.
        flight_ = platform::TaskCompletionSource<>();
        const bool played = FeatureMapButton->CheckInOut([this] { flight_.trySetResult(); });
        if (played && HasAction()) {
            co_await flight_.task();
            if (_completed) co_return;
        }
    }
    if (!_sequencePopup || !_popupManager) {
        Complete();
        co_return;
    }
    closed_ = _popupManager->PopupClosed.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shut) { OpPopupClosed(shut); });
    opened_ = _popupManager->PopupOpened.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shown) { OnPopupOpenedWhileWaiting(shown); });
    if (!map::sequence::PopupOpening::Open(_popupManager.get(), *_sequencePopup, true, name_)) {
        Complete();
        co_return;
    }
    co_await CompletionSource.task();
}

void TournamentFlyerSequenceElement::OpenWithBackground(const std::string& popupName) {
    map::sequence::PopupOpening::Open(_popupManager.get(), popupName, true, name_);
}

void TournamentFlyerSequenceElement::Complete() {
    closed_.disconnect();
    opened_.disconnect();
    _completed = true;
    flight_.trySetResult();
    CompletionSource.trySetResult();
}

Tournament15LevelUnlimitedSequenceControllerNew::Tournament15LevelUnlimitedSequenceControllerNew(
    std::shared_ptr<Tournament15LevelUnlimitedController> controller,
    std::shared_ptr<nakama::NakamaProfileController> profileController,
    std::shared_ptr<ui::popups::PopupManager> popupManager, economy::flights::MapButton* mapButton)
    : TournamentFlyerSequenceElement(StepName, controller, std::move(popupManager), mapButton),
      _tournament15LevelUnlimitedController(std::move(controller)),
      _nakamaProfileController(std::move(profileController)) {}

void Tournament15LevelUnlimitedSequenceControllerNew::OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    if (!popup) return;
    const bool named = _nakamaProfileController && _nakamaProfileController->HasDisplayName();
    const std::string& startPopup = _tournament15LevelUnlimitedController->GetTournamentPopupNames().StartPopup;
    // The picture popup ends the name road only when this step opened it: another step's (or
    // the profile's own) road would otherwise bring back a start popup already answered.
    const bool road = _sequencePopup && *_sequencePopup == SetUsernamePopup;
    if (popup->name() == SetProfilePicturePopup && named && road &&
        !_tournament15LevelUnlimitedController->IsJoinedTournament())
        OpenWithBackground(startPopup);
    if (popup->name() == SetUsernamePopup && named) {
        // The profile flow opens the picture popup next; the start popup follows its close.
        ChangeSequencePopup(startPopup);
        return;
    }
    if (IsCompletePopup(popup)) Complete();
}

TournamentEndless2DSequenceControllerNew::TournamentEndless2DSequenceControllerNew(
    std::shared_ptr<TournamentEndless2DController> controller, std::shared_ptr<ui::popups::PopupManager> popupManager,
    economy::flights::MapButton* mapButton)
    : TournamentFlyerSequenceElement(StepName, controller, std::move(popupManager), mapButton),
      _tournamentEndless2DController(std::move(controller)) {}

void TournamentEndless2DSequenceControllerNew::ChangeSequencePopup(const std::string& popupName) {
    TournamentFlyerSequenceElement::ChangeSequencePopup(popupName);
    _changed = true;
}

void TournamentEndless2DSequenceControllerNew::OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    if (!popup) return;
    if (popup->name() == SetProfilePicturePopup && _completeSequencePopup) OpenWithBackground(*_completeSequencePopup);
    if (IsCompletePopup(popup)) Complete();
}

void TournamentEndless2DSequenceControllerNew::OnPopupOpenedWhileWaiting(
    const std::shared_ptr<ui::popups::Popup>& popup) {
    // After the play button the level-play opener may show a connection or download popup in
    // place of the level-play popup: the step ends then, or it would wait for good.
    if (!_changed || !popup || !_completeSequencePopup || !_sequencePopup) return;
    if (popup->name() == *_completeSequencePopup || popup->name() == *_sequencePopup) return;
    Complete();
}

}  // namespace ombrix::features::tournaments
