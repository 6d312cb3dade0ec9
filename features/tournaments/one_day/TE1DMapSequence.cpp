/*
 * Runs the map step as one coroutine that parks on a completion source: first until the button's
 * fly-in ends, then until a popup event or the scene's end resolves it. HasAction picks the popup
 * names, StartTaskAsync subscribes to the popup manager and opens the popup, and both popup
 * handlers can lead to Complete, which drops the subscriptions and wakes the coroutine.
 */
#include "features/tournaments/one_day/TE1DMapSequence.h"

#include <utility>

#include "features/tournaments/one_day/TE1DController.h"
#include "map/sequence/PopupOpening.h"

namespace ombrix::features::tournaments::endless1d {

TE1DMapSequence::TE1DMapSequence(std::shared_ptr<TE1DController> controller,
                                 std::shared_ptr<ui::popups::PopupManager> popupManager,
                                 economy::flights::MapButton* mapButton)
    : FeaturesWithFlyerSequenceElement(std::move(popupManager), mapButton), _controller(std::move(controller)) {}

std::string TE1DMapSequence::PopupName() const { return TE1DController::MainScreen; }

void TE1DMapSequence::Dispose() {
    // The map scene ends: a step still waiting ends with it.
    Complete();
    FeaturesWithFlyerSequenceElement::Dispose();
}

bool TE1DMapSequence::HasAction() {
    _sequencePopup.reset();
    if (!_controller) return false;
    const auto popup = _controller->GetSequencePopup();
    if (!popup) return false;
    _sequencePopup = popup;
    // StartTaskAsync can query twice, so a name set by ChangeSequencePopup has to survive a
    // further query; only the popup to offer is refreshed then.
    if (!_changed) _completePopup = _controller->GetSequenceCompletePopup(popup);
    return true;
}

void TE1DMapSequence::ChangeSequencePopup(const std::string& popupName) {
    _completePopup = popupName;
    _changed = true;
}

platform::Task<> TE1DMapSequence::StartTaskAsync(platform::CancellationToken) {
    _completed = false;
    bool hasPopup = HasAction();
    if (!isPopupOpened() && FeatureMapButton) {
        const bool played = FeatureMapButton->CheckInOut([this] { CompletionSource.trySetResult(); });
        if (played && HasAction()) {
            co_await CompletionSource.task();
            CompletionSource = platform::TaskCompletionSource<>();
        }
        hasPopup = _sequencePopup.has_value();
    }
    if (!hasPopup || !_popupManager) co_return;
    // A fresh source, since one already resolved by the fly-in or an earlier Complete would let
    // the last wait return at once.
    CompletionSource = platform::TaskCompletionSource<>();
    closed_ = _popupManager->PopupClosed.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shut) { OpPopupClosed(shut); });
    opened_ = _popupManager->PopupOpened.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shown) { OnPopupOpenedWhileWaiting(shown); });
    // The handlers are connected before this call so that no event raised while opening is missed.
    // A failed open leaves no close to wait for, so the step returns with _completed still false.
    if (!map::sequence::PopupOpening::Open(_popupManager.get(), *_sequencePopup, true, StepName)) {
        closed_.disconnect();
        opened_.disconnect();
        co_return;
    }
    co_await CompletionSource.task();
}

void TE1DMapSequence::OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    if (!popup) return;
    // Closing the picture popup only leads on to the completion popup; the step keeps waiting
    // until that one closes, unless both names are the same.
    if (popup->name() == SetProfilePicturePopup && _completePopup)
        map::sequence::PopupOpening::Open(_popupManager.get(), *_completePopup, true, StepName);
    if (_completePopup && popup->name() == *_completePopup) Complete();
}

void TE1DMapSequence::OnPopupOpenedWhileWaiting(const std::shared_ptr<ui::popups::Popup>& popup) {
    // After the play button the level-play opener may show a connection or download popup in
    // place of the level-play popup: the step ends then, or it would wait for good.
    if (!_changed || !popup || !_completePopup || !_sequencePopup) return;
    if (popup->name() == *_completePopup || popup->name() == *_sequencePopup) return;
    Complete();
}

// Both handlers are gone and _completed is set before the result wakes the coroutine. Dispose may
// call this again after a normal end.
void TE1DMapSequence::Complete() {
    closed_.disconnect();
    opened_.disconnect();
    _completed = true;
    CompletionSource.trySetResult();
}

}  // namespace ombrix::features::tournaments::endless1d
