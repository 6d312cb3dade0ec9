/*
 * Runs one map step as a coroutine: HasAction stores the chosen popup's name, and StartTaskAsync
 * lets the map button play, then opens that popup and waits for it to close. Both waits go through
 * CompletionSource, completed by the button's callback or by OpPopupClosed, so it is renewed
 * between them. The asked_ flag tells a start whether the rules were already consulted.
 */
#include "features/live_events/battle_pass/BattlePassSequenceControllerNew.h"

#include <utility>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "map/sequence/PopupOpening.h"

namespace ombrix::features::liveevents {

BattlePassSequenceControllerNew::BattlePassSequenceControllerNew(
    std::shared_ptr<BattlePassController> battlePassController, std::shared_ptr<ui::popups::PopupManager> popupManager,
    economy::flights::MapButton* mapButton)
    : FeaturesWithFlyerSequenceElement(std::move(popupManager), mapButton),
      _battlePassController(std::move(battlePassController)) {}

std::string BattlePassSequenceControllerNew::PopupName() const { return BattlePassPopupNames::Screen; }

// The close handler captures this, so it must not stay connected once the step is disposed.
void BattlePassSequenceControllerNew::Dispose() {
    closed_.disconnect();
    FeaturesWithFlyerSequenceElement::Dispose();
}

bool BattlePassSequenceControllerNew::HasAction() {
    asked_ = true;
    if (!_battlePassController) return false;
    auto popup = _battlePassController->GetSequencePopup();
    if (popup) _sequencePopup = std::move(popup);
    return popup.has_value();
}

platform::Task<> BattlePassSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    // The runner may start a step it never asked (an earlier step already locked the map).
    if (!asked_) HasAction();
    asked_ = false;
    if (!isPopupOpened() && FeatureMapButton) {
        const bool played = FeatureMapButton->CheckInOut([this] { CompletionSource.trySetResult(); });
        if (played && HasAction()) {
            co_await CompletionSource.task();
            CompletionSource = platform::TaskCompletionSource<>();
        }
        // The HasAction call above may have set the flag again; clearing it makes another start
        // ask afresh.
        asked_ = false;
    }
    if (!_sequencePopup) co_return;
    // A completion source finishes only once, so a used one would let the last wait return at
    // once.
    CompletionSource = platform::TaskCompletionSource<>();
    const auto popup = map::sequence::PopupOpening::Find(_popupManager.get(), *_sequencePopup, StepName);
    if (!popup) co_return;
    _openedPopup = popup;
    // Connected before Show, so a close raised during the opening is not missed.
    closed_ = _popupManager->PopupClosed.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shut) { OpPopupClosed(shut); });
    const bool background = *_sequencePopup != BattlePassPopupNames::BonusBank;
    // A popup that did not open has no close to wait for, so the task ends here instead of
    // hanging.
    if (!map::sequence::PopupOpening::Show(*_popupManager, popup, background, StepName)) {
        closed_.disconnect();
        co_return;
    }
    co_await CompletionSource.task();
}

void BattlePassSequenceControllerNew::OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    if (!popup || popup != _openedPopup) return;
    closed_.disconnect();
    CompletionSource.trySetResult();
}

}  // namespace ombrix::features::liveevents
