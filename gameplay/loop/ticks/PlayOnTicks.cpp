/*
 * Offers a play-on or shows a notice by opening a popup and yielding until a callback raises a
 * flag. The ticks listen before they open, so an outcome that arrives during the opening is not
 * missed. A decline or a close ends the wait through the flag, while a success leaves through the
 * loop manager and never raises it. Subscriptions live in the tick and not in the routine, so they
 * outlast a routine that is stopped while it waits, and each run begins by dropping the old ones.
 */
#include "gameplay/loop/ticks/PlayOnTicks.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/signals/GameSignals.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

namespace {

constexpr const char* errorPrefix = "Match3GameplayTicks | ";

// Waits for the close the stack started; a refused close (the popup was not on top) ends the
// wait in the next frame.
platform::Routine WaitForClose(ui::popups::PopupManager& popups, std::string name) {
    auto closing = popups.ClosePopup(name, false);
    if (closing)
        co_yield closing;
    else
        co_yield nullptr;
}

}  // namespace

void PlayOnBarTickBase::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                  std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<GameLooperManager> gameLooperManager,
                                  std::shared_ptr<HardLevelPlayOnVariant> hardLevelPlayOn) {
    _popupManager = std::move(popupManager);
    _signalBus = std::move(signalBus);
    _gameLooperManager = gameLooperManager;
    _hardLevelPlayOn = std::move(hardLevelPlayOn);
}

platform::Routine PlayOnBarTickBase::Tick() {
    Listen();
    try {
        // The variant's choice is stored in the member because the close at the end must name the
        // same popup that was opened here.
        barName_ = _hardLevelPlayOn->SetLevelString(barName_);
        _popupManager->OpenPopup(barName_, true);
    } catch (const std::exception& error) {
        platform::Log::error(std::string(errorPrefix) + error.what());
        // Without a bar no outcome is awaited, so the signals are dropped here; otherwise a later
        // success would still start the play-on list from this tick.
        StopListening();
        co_return;
    }
    // A success stops the lose list, and this routine with it, while it waits here.
    while (!canPass) co_yield nullptr;
    // Reached only after a decline, since OnFail alone raises canPass. The nested routine holds
    // the list until the bar's close is done.
    co_yield WaitForClose(*_popupManager, barName_);
}

void PlayOnBarTickBase::Listen() {
    StopListening();
    success_ = _signalBus->Subscribe<match3::SignalPlayOnSuccess>([this] { OnSuccess(); });
    rewarded_ = _signalBus->Subscribe<match3::SignalPlayOnSuccessWithRewarded>([this] { OnSuccess(); });
    // Bars built without the banner leave this handle unset, and StopListening still calls
    // unsubscribe on it.
    if (hearsBannerPurchase_)
        banner_ = _signalBus->Subscribe<match3::SignalPlayOnBannerPurchaseSuccess>([this] { OnSuccess(); });
    fail_ = _signalBus->Subscribe<signals::SignalPlayOnFail>([this] { OnFail(); });
}

void PlayOnBarTickBase::StopListening() {
    success_.unsubscribe();
    rewarded_.unsubscribe();
    banner_.unsubscribe();
    fail_.unsubscribe();
}

// Listening ends before the manager is called, so a second success signal for the same offer
// cannot start the play-on list twice.
void PlayOnBarTickBase::OnSuccess() {
    StopListening();
    if (const auto manager = _gameLooperManager.lock()) manager->StartPlayOnToGameActions();
}

// Only raises the flag; the bar is closed by Tick when it is next resumed, not inside the signal's
// callback.
void PlayOnBarTickBase::OnFail() {
    StopListening();
    canPass = true;
}

void GameLiteTickShowPlayOnBar::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                          std::shared_ptr<platform::SignalBus> signalBus,
                                          std::shared_ptr<GameLooperManager> gameLooperManager) {
    _popupManager = std::move(popupManager);
    _signalBus = std::move(signalBus);
    _gameLooperManager = gameLooperManager;
}

platform::Routine GameLiteTickShowPlayOnBar::Tick() {
    StopListening();
    // One handler serves both success signals, and whichever comes first drops the other along
    // with the decline.
    const auto success = [this] {
        StopListening();
        if (const auto manager = _gameLooperManager.lock()) manager->StartPlayOnToGameActions();
    };
    success_ = _signalBus->Subscribe<match3::SignalPlayOnSuccess>(success);
    rewarded_ = _signalBus->Subscribe<match3::SignalPlayOnSuccessWithRewarded>(success);
    // The flag is raised before the scene load is fired, so a routine that is still resumed
    // afterwards leaves its wait and closes the bar.
    fail_ = _signalBus->Subscribe<signals::SignalPlayOnFail>([this] {
        StopListening();
        canPass = true;
        // The scene's controller stops this routine with every other of the loop as it leaves.
        _signalBus->Fire(signals::OmbSignalLoadScene{_gameScene});
    });
    _popupManager->OpenPopup(barName, true);
    while (!canPass) co_yield nullptr;
    co_yield WaitForClose(*_popupManager, barName);
}

void GameLiteTickShowPlayOnBar::StopListening() {
    success_.unsubscribe();
    rewarded_.unsubscribe();
    fail_.unsubscribe();
}

void ShowPopupUntilClosedTickBase::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _popupManager = std::move(popupManager);
}

platform::Routine ShowPopupUntilClosedTickBase::Tick() {
    // Cleared for each run; a flag left from the last close would let the list pass without
    // waiting for the new popup.
    _canContinue = false;
    closed_.disconnect();
    closed_ = _popupManager->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
        // The stack reports closes of other popups too, so the name is compared; a null popup is
        // ignored.
        if (popup && popup->name() == popupName_) _canContinue = true;
    });
    _popupManager->OpenPopup(popupName_, true);
    while (!_canContinue) co_yield nullptr;
    // The connection captures this tick and is needed only during the wait, so it is dropped as
    // soon as the popup has closed.
    closed_.disconnect();
}

void RegisterPlayOnTicks(TickRegistry& registry) {
    registry.Register<TickShowPlayOnBar>("TickShowPlayOnBar");
    registry.Register<TickShowGameLitePlayOn>("TickShowGameLitePlayOn");
    registry.Register<GameLiteTickShowPlayOnBar>("GameLiteTickShowPlayOnBar");
    registry.Register<TickShowNoPossibleMovesPopup>("TickShowNoPossibleMovesPopup");
    registry.Register<TickShowOutOfMovesScreen>("TickShowOutOfMovesScreen");
}

}  // namespace ombrix::gameplay::loop
