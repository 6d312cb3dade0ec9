/*
 * Runs a map step with up to two waits in a row: first for the map button's fly-in, then for the
 * closing of the popup the rules named. HasAction keeps the rules' answer, and StartTaskAsync asks
 * through it when nobody has yet, so both work from the same name. The two waits share
 * CompletionSource, which a finished wait leaves completed.
 */
#include "features/live_events/piggy_bank/PiggyBankSequenceControllerNew.h"

#include <utility>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "map/sequence/PopupOpening.h"

namespace ombrix::features::liveevents {

PiggyBankSequenceControllerNew::PiggyBankSequenceControllerNew(
    std::shared_ptr<PiggyBankController> piggyBankController, std::shared_ptr<ui::popups::PopupManager> popupManager,
    economy::flights::MapButton* mapButton, std::shared_ptr<const data::DataCarrier<int32_t>> gameWinPiggyBankReward)
    : FeaturesWithFlyerSequenceElement(std::move(popupManager), mapButton),
      _piggyBankController(std::move(piggyBankController)),
      _gameWinPiggyBankReward(std::move(gameWinPiggyBankReward)) {}

std::string PiggyBankSequenceControllerNew::PopupName() const { return PiggyBankPopupNames::Popup; }

void PiggyBankSequenceControllerNew::Dispose() {
    closed_.disconnect();
    FeaturesWithFlyerSequenceElement::Dispose();
}

bool PiggyBankSequenceControllerNew::HasAction() {
    if (!asked_) {
        asked_ = true;
        _sequencePopupName = _piggyBankController ? _piggyBankController->SequenceActions() : std::nullopt;
    }
    // Unlike the kept name, this is worked out again on every call: with no popup named, a holder
    // of 1 gives true, and 0 gives false.
    const bool flyIn = _gameWinPiggyBankReward && _gameWinPiggyBankReward->Data >= 1 && !isPopupOpened();
    return _sequencePopupName.has_value() || flyIn;
}

platform::Task<> PiggyBankSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    if (!asked_) HasAction();
    if (!isPopupOpened() && FeatureMapButton) {
        // The step lasts until the fill ends, popup or not: a run that ended at the start of the
        // fly-in would hand the map back while the coin is in the air, and a tap on Play then
        // takes the button away before it empties the coins-won holder.
        const bool flying = FeatureMapButton->CheckInOut([this] { CompletionSource.trySetResult(); });
        if (flying) {
            co_await CompletionSource.task();
            CompletionSource = platform::TaskCompletionSource<>();
        }
    }
    if (!_sequencePopupName) co_return;
    // A source already completed would let the wait below pass at once, ending the step with the
    // popup still open.
    CompletionSource = platform::TaskCompletionSource<>();
    const auto popup = map::sequence::PopupOpening::Find(_popupManager.get(), *_sequencePopupName, StepName);
    if (!popup) co_return;
    _sequencePopup = popup;
    // Connected before Show, so a close that comes during the opening still ends the step.
    closed_ = _popupManager->PopupClosed.connect(
        [this](const std::shared_ptr<ui::popups::Popup>& shut) { OpPopupClosed(shut); });
    if (!map::sequence::PopupOpening::Show(*_popupManager, popup, true, StepName)) {
        closed_.disconnect();
        co_return;
    }
    co_await CompletionSource.task();
}

void PiggyBankSequenceControllerNew::OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    // Closings of other popups are ignored; the step waits for the one it opened.
    if (!popup || popup != _sequencePopup) return;
    closed_.disconnect();
    CompletionSource.trySetResult();
}

}  // namespace ombrix::features::liveevents
