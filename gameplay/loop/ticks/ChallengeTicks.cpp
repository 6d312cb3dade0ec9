/*
 * Carries the challenge run through the end of a level as coroutine steps that meet only in the
 * shared C7L1DLevelFlow. The start, win and lose steps change that flow and end without yielding a
 * frame. The two screen steps read the state left behind, open popups by name and yield frame by
 * frame until PopupClosed reports that name, which is what holds their list.
 */
#include "gameplay/loop/ticks/ChallengeTicks.h"

#include <utility>

namespace ombrix::gameplay::loop {

namespace {

// Opens `name` with the background and steps frames until a popup of that name closes; at once
// when the popup cannot be found.
platform::Routine ShowAndWaitForClose(ui::popups::PopupManager& popups, std::string name) {
    // The name is taken by value so that it stays in the coroutine frame across the yields, where
    // the close handler compares against it.
    if (name.empty() || !popups.GetPopupWithGiveName(name)) co_return;
    bool closed = false;
    // Connected before OpenPopup, so a close raised while the popup is still opening also ends the
    // wait.
    const auto listening =
        popups.PopupClosed.connect([&closed, &name](const ui::popups::PopupManager::PopupPtr& popup) {
            if (popup && popup->name() == name) closed = true;
        });
    popups.OpenPopup(name, true);
    while (!closed) co_yield nullptr;
}

}  // namespace

platform::Routine TickC7L1DStartActions::Tick() {
    _challenge->MapButtonShowControl();
    co_return;
}

platform::Routine TickC7L1DWinActions::Tick() {
    // A level won or lost with no run in play leaves the challenge as it was.
    if (_challenge->IsAtPlayingState()) {
        _challenge->SetCurrentGameplayStatePlay(false);
        _challenge->TryIncreaseCurrentStage();
    }
    co_return;
}

void TickC7L1DWinScreenActions::Construct(std::shared_ptr<C7L1DLevelFlow> challenge,
                                          std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _challenge = std::move(challenge);
    _popupManager = std::move(popupManager);
}

platform::Routine TickC7L1DWinScreenActions::Tick() {
    // Asks what the screens last showed, not whether the run is in play: the win step before this
    // one has already switched the play state off.
    if (!_challenge->IsUIStatePlaying() || !_popupManager) co_return;
    auto main = ShowAndWaitForClose(*_popupManager, _challenge->MainScreenName());
    co_yield main;
    // Asked only once the main screen has closed. A win that did not finish the run ends here,
    // after one screen.
    if (!_challenge->IsAtFinishState()) co_return;
    // The main screen's continue swaps itself for the win screen: a win screen already on the
    // stack is waited for, not opened again.
    const auto win = _popupManager->GetPopupWithGiveName(_challenge->WinScreenName());
    if (!win) co_return;
    if (!_popupManager->IsPopupInStack(win)) {
        auto shown = ShowAndWaitForClose(*_popupManager, _challenge->WinScreenName());
        co_yield shown;
        co_return;
    }
    // No frame passes between the stack check and this connection, so the win screen cannot close
    // unnoticed in between.
    bool closed = false;
    const auto listening =
        _popupManager->PopupClosed.connect([&closed, &win](const ui::popups::PopupManager::PopupPtr& popup) {
            if (popup && popup->name() == win->name()) closed = true;
        });
    while (!closed) co_yield nullptr;
}

platform::Routine TickC7L1DLoseActions::Tick() {
    if (_challenge->IsAtPlayingState()) {
        _challenge->SetCurrentGameplayStatePlay(false);
        _challenge->LoseChallenge();
    }
    co_return;
}

void TickC7L1DLoseScreenActions::Construct(std::shared_ptr<C7L1DLevelFlow> challenge,
                                           std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _challenge = std::move(challenge);
    _popupManager = std::move(popupManager);
    // The flag is cleared here and the close is listened for from here on, not from Tick: the wait
    // ends on a close that comes after the latest Construct.
    _canPass = false;
    if (_popupManager)
        _closed = _popupManager->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
            if (popup && popup->name() == _challenge->MainScreenName()) _canPass = true;
        });
}

platform::Routine TickC7L1DLoseScreenActions::Tick() {
    // The run must already be marked lost, which is the work of the lose step, so that step has to
    // run first.
    if (!_challenge->IsAtLoseState() || !_challenge->IsUIStatePlaying() || !_popupManager) co_return;
    const auto name = _challenge->MainScreenName();
    if (name.empty() || !_popupManager->GetPopupWithGiveName(name)) co_return;
    _popupManager->OpenPopup(name, true);
    while (!_canPass) co_yield nullptr;
}

void RegisterChallengeTicks(TickRegistry& registry) {
    registry.Register<TickC7L1DStartActions>("TickC7L1DStartActions");
    registry.Register<TickC7L1DWinActions>("TickC7L1DWinActions");
    registry.Register<TickC7L1DWinScreenActions>("TickC7L1DWinScreenActions");
    registry.Register<TickC7L1DLoseActions>("TickC7L1DLoseActions");
    registry.Register<TickC7L1DLoseScreenActions>("TickC7L1DLoseScreenActions");
}

}  // namespace ombrix::gameplay::loop
