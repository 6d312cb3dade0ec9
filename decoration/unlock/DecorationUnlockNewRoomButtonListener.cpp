/*
 * Chooses the next room on a click and announces it, downloading it first when it is not on the
 * device. UnlockAsync stores the chosen number and either calls InvokeCompletedEvent itself or
 * leaves that to the inherited download, whose success hook reads the stored number. A failed
 * download fires no ConceptFinished and goes through a coroutine that clears the popups before it
 * reports the missing connection.
 */
#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/IConceptSlideListedItems.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

void DecorationUnlockNewRoomButtonListener::Construct(NewRoomButtonServices services) {
    _services = std::move(services);
    // Passed as copies, because UnlockAsync and the popup steps go on using _services.
    ConstructDownloads(_services.popupManager, _services.conceptAssetLoader, _services.tasks);
}

void DecorationUnlockNewRoomButtonListener::OnClickListener() {
    utilities::common::extensions::async::TaskExtensions::FireAndForget(UnlockAsync());
}

// The number of the room controller wins; the loader's own number serves only while there is no
// controller.
int DecorationUnlockNewRoomButtonListener::LoadedConceptIndex() const {
    const auto* loader = _services.conceptLoader;
    if (!loader) return 0;
    const auto* room = loader->GetConceptController();
    return room ? room->ConceptIndex() : loader->CurrentConceptIndex();
}

platform::Task<> DecorationUnlockNewRoomButtonListener::UnlockAsync() {
    // Hidden before the first wait, so a second click cannot start another unlock meanwhile. No
    // path through this method shows it again.
    gameObject().setActive(false);
    if (!_services.conceptLoader || !_services.conceptDataModel || !_services.conceptAssetLoader) {
        platform::Log::error("DecorationUnlockNewRoomButtonListener | the new-room button has no services.");
        co_return;
    }
    if (_services.conceptLoader->IsLastConcept()) {
        if (_services.popupManager) _services.popupManager->OpenPopup(NewStoriesPopup, true);
        co_return;
    }
    const int current = _services.conceptDataModel->CurrentConcept();
    // With current room 4, a loaded room 4 gives 5, while a loaded room 3 gives 4.
    const int n = LoadedConceptIndex() >= current ? current + 1 : current;
    // Stored before the download, because OnDownloadSucceeded gets no argument and takes the room
    // from here.
    _conceptToUnlock = n;
    const auto alive = platform::Ref<DecorationUnlockNewRoomButtonListener>(this);
    auto availability = _services.conceptAssetLoader->IsConceptLocallyAvailableAsync(n);
    const bool local = co_await availability;
    if (!alive) co_return;
    if (local) {
        InvokeCompletedEvent(n);
        co_return;
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(DownloadAndOpenProcessingPopup(n));
}

// Each service is optional here: a missing one skips its own step and the others still run.
void DecorationUnlockNewRoomButtonListener::InvokeCompletedEvent(int conceptIndex) {
    if (_services.signalBus) _services.signalBus->Fire(signals::IConceptEvents::ConceptFinished{conceptIndex});
    if (_services.conceptSlideListedItems) _services.conceptSlideListedItems->ToNewPosition(false);
    if (_services.popupManager)
        _services.popupManager->CloseThenOpenPopup(LoadProcessingScreen, NewRoomUnlockedScreen, false);
}

void DecorationUnlockNewRoomButtonListener::OnDownloadFailed() {
    // Closing the popups can take time, so the work goes to a separate runner and not to this
    // button, which the click has set inactive.
    if (_services.coroutineRunner) _services.coroutineRunner->TryStartCoroutine(DownloadFailedPopupCor());
}

platform::Routine DecorationUnlockNewRoomButtonListener::DownloadFailedPopupCor() {
    // The local copy keeps the popup manager alive through the wait, and no member of the button
    // is read after the yield.
    const auto popups = _services.popupManager;
    if (!popups) co_return;
    const auto closing = popups->CloseAllPopups();
    // Waits only when there is a closing to wait for; otherwise the popup opens straight away.
    if (closing) co_yield closing;
    popups->OpenPopup(NoConnectionPopup, true);
}

}  // namespace ombrix::decoration
