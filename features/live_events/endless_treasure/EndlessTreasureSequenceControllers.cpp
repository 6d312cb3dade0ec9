/*
 * A coroutine step that lasts as long as its popup: StartTaskAsync shows the popup and suspends on
 * CompletionSource, and both OnPopupClosed and KillElement let it go on through
 * SequenceElementCompleted. The two subclasses in the header add only a name, which is handed to
 * Show.
 */
#include "features/live_events/endless_treasure/EndlessTreasureSequenceControllers.h"

#include <utility>

#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "map/sequence/PopupOpening.h"

namespace ombrix::features::liveevents {

EndlessTreasureSequenceControllerBaseNew::EndlessTreasureSequenceControllerBaseNew(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<EndlessTreasureSystemController> systemController, std::shared_ptr<EndlessTreasureDataModel> model)
    : _popupManager(std::move(popupManager)),
      _systemController(std::move(systemController)),
      _model(std::move(model)) {}

bool EndlessTreasureSequenceControllerBaseNew::HasAction() {
    return _systemController && _systemController->CanTutorialPopupShown();
}

platform::Task<> EndlessTreasureSequenceControllerBaseNew::StartTaskAsync(platform::CancellationToken) {
    if (!HasAction() || !_popupManager) co_return;
    const auto popup = _systemController->GetCurrentEndlessPopup(*_popupManager);
    if (!popup) co_return;
    // A fresh source for each run, so that a completion left by an earlier run or an early
    // KillElement does not end this wait at once.
    CompletionSource = platform::TaskCompletionSource<>();
    // Subscribed before Show, so a close raised while the popup is still opening is not missed.
    closed_ = _popupManager->PopupClosed.connect(
        [this](const ui::popups::PopupManager::PopupPtr& shut) { OnPopupClosed(shut); });
    if (!map::sequence::PopupOpening::Show(*_popupManager, popup, true, Name())) {
        closed_.disconnect();
        co_return;
    }
    _model->SetIsEndlessTreasureTutorialPopupShown(true);
    // Must come before SendPopupOpenEvent, whose payload reads popup_source from this flag.
    _systemController->IsPopupSourceMap = false;
    SendPopupOpenEvent();
    co_await CompletionSource.task();
}

void EndlessTreasureSequenceControllerBaseNew::OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (!popup || popup != _systemController->GetCurrentEndlessPopup(*_popupManager)) return;
    SequenceElementCompleted();
}

void EndlessTreasureSequenceControllerBaseNew::SequenceElementCompleted() {
    // KillElement can arrive after the popup has already closed, hence the try form for the
    // result.
    closed_.disconnect();
    CompletionSource.trySetResult();
}

void EndlessTreasureSequenceControllerBaseNew::SendPopupOpenEvent() { _systemController->SendPopupOpenEvent(); }

void EndlessTreasureSequenceControllerBaseNew::KillElement() { SequenceElementCompleted(); }

}  // namespace ombrix::features::liveevents
