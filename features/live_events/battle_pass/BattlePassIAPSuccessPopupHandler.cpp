/*
 * Waits for the result of one purchase of the pass and then runs the follow-up that fits where it
 * was made. SetSource stores the source and connects to the store's two result events; a matching
 * result disconnects both again. Success also starts ShowFollowUp on the runner, as a routine that
 * can wait for popups.
 */
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"

#include <stdexcept>
#include <utility>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "match3/model/ports/PlayOnSignals.h"

namespace ombrix::features::liveevents {

BattlePassIAPSuccessPopupHandler::BattlePassIAPSuccessPopupHandler(
    std::shared_ptr<store::IAPStore> iapController, std::shared_ptr<const BattlePassController> battlePassController,
    std::shared_ptr<ui::popups::PopupManager> popupManager, utilities::common::CoroutineRunner* coroutineRunner,
    std::shared_ptr<platform::SignalBus> signalBus)
    : _iapController(std::move(iapController)),
      _battlePassController(std::move(battlePassController)),
      _popupManager(std::move(popupManager)),
      _coroutineRunner(coroutineRunner),
      _signalBus(std::move(signalBus)) {
    // Tests the members, since the shared pointers passed in have already been moved from. The
    // popup manager is left out because ShowFollowUp handles a null one.
    if (!_iapController || !_battlePassController || !_coroutineRunner || !_signalBus)
        throw std::invalid_argument("BattlePassIAPSuccessPopupHandler needs the store, the pass, a runner and the bus");
}

void BattlePassIAPSuccessPopupHandler::SetSource(const std::string& source) {
    _source = source;
    // The connected callbacks read _source only when a result arrives, so an armed handler needs
    // no new connections to use a later source.
    if (armed_) return;
    armed_ = true;
    succeeded_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const store::IAPStore::ProductPtr& product, double, const std::string&) { OnPurchaseSuccess(product); });
    failed_ = _iapController->OnPurchaseFailedAction.connect([this](const store::IAPStore::ProductPtr& product,
                                                                    const std::string&,
                                                                    const std::string&) { OnPurchaseFailed(product); });
}

bool BattlePassIAPSuccessPopupHandler::IsPassProduct(const store::IAPStore::ProductPtr& product) const {
    // A null product never matches. The id is asked for at each result, not stored when arming.
    return product && product->ProductID == _battlePassController->ProductId();
}

void BattlePassIAPSuccessPopupHandler::Disarm() {
    _source.clear();
    armed_ = false;
    succeeded_.disconnect();
    failed_.disconnect();
}

void BattlePassIAPSuccessPopupHandler::OnPurchaseSuccess(const store::IAPStore::ProductPtr& product) {
    if (!IsPassProduct(product)) return;
    // Copied before Disarm, which clears _source. Disarming before the routine starts leaves the
    // handler ready for a new SetSource during the follow-up.
    std::string source = _source;
    Disarm();
    _coroutineRunner->TryStartCoroutine(ShowFollowUp(std::move(source)).share());
}

void BattlePassIAPSuccessPopupHandler::OnPurchaseFailed(const store::IAPStore::ProductPtr& product) {
    if (IsPassProduct(product)) Disarm();
}

// Takes the source by value so that the text lives in the coroutine's frame after
// OnPurchaseSuccess has returned.
platform::Routine BattlePassIAPSuccessPopupHandler::ShowFollowUp(std::string source) {
    if (source == PlayOnSource) {
        _signalBus->Fire(gameplay::match3::SignalPlayOnSuccess{false});
        co_return;
    }
    // This local copy keeps the popup manager alive across the waits below, and from here on the
    // routine uses only locals.
    const auto popups = _popupManager;
    if (!popups) co_return;
    const bool finishedReminder = source == FinishedReminderSource;
    // Closing is waited for before the next screen opens; a null result means there is nothing to
    // wait for.
    if (const auto closing = popups->CloseAllPopups()) co_yield closing;
    const char* next = finishedReminder ? BattlePassPopupNames::UnclaimedRewards : BattlePassPopupNames::Purchase;
    if (const auto opening = popups->OpenPopup(std::string(next), true)) co_yield opening;
}

}  // namespace ombrix::features::liveevents
