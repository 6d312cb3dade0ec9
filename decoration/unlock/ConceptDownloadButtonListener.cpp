/*
 * Runs a room download behind the processing popup and ends it in one of two virtual hooks that
 * the concrete button supplies. DownloadAndOpenProcessingPopup opens the popup, starts the
 * download and then polls it once a frame until it is done. A dismissal reaches HandleDismissed
 * through the screen's event, a normal end reaches HandleCompleted after the wait, and a shared
 * flag keeps the second from acting after the first. ConstructDownloads has to come first, since
 * without its three services a download only logs an error.
 */
#include "decoration/unlock/ConceptDownloadButtonListener.h"

#include <fmt/format.h>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/catalogue/DownloadDismissedException.h"
#include "level_entry/bundles/DownloadProgressViews.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/task/FrameTasks.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

void ConceptDownloadButtonListener::ConstructDownloads(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                       std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                                                       platform::FrameTasks* tasks) {
    _popupManager = std::move(popupManager);
    _conceptAssetLoader = std::move(conceptAssetLoader);
    _tasks = tasks;
}

std::string ConceptDownloadButtonListener::GetDownloadProgress(const platform::ContentDownloadStatus& downloadStatus) {
    return fmt::format("{0}/{1}", downloadStatus.DownloadedBytes, downloadStatus.TotalBytes);
}

// Unscaled time, so slowed or paused game time does not shorten the measured download; a reading
// without a main loop is 0.
double ConceptDownloadButtonListener::RealtimeSinceStartup() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledTime() : 0.0;
}

// The flag is cleared so that a wait resumed later stops before it touches a member of the
// destroyed button.
void ConceptDownloadButtonListener::onDestroy() {
    *alive_ = false;
    DetachDismissal();
    ui::AbstractButtonListener::onDestroy();
}

void ConceptDownloadButtonListener::DetachDismissal() { onHandleDismissed.disconnect(); }

platform::Task<> ConceptDownloadButtonListener::DownloadAndOpenProcessingPopup(int conceptIndex) {
    if (!_popupManager || !_conceptAssetLoader || !_tasks) {
        platform::Log::error("ConceptDownloadButtonListener | the room download has no services.");
        co_return;
    }
    // The coroutine holds its own share of the flag, because the member goes away with the button.
    const auto alive = alive_;
    _popupManager->OpenPopup(LoadProcessingScreen, true);
    const Handle handle = _conceptAssetLoader->DownloadAddressable(conceptIndex, false);
    // Works only after the popup was opened above. Without a window or its screen component the
    // download still runs, but untracked and with no dismissal to hear.
    auto* window = _popupManager->ActivePopupObjectInScene();
    platform::Ref<ProcessingScreen> screen(window ? window->getComponentInChildren<ProcessingScreen>(true) : nullptr);
    if (screen) screen->TrackOperation(handle);
    _downloadTime = RealtimeSinceStartup();
    // The screen is gone by the time a dismissed download ends (its close ran): the dismissal is
    // remembered here as well as on the screen.
    const auto dismissed = std::make_shared<bool>(false);
    // Drops the subscription of an earlier download, so that its screen cannot call in during this
    // one.
    DetachDismissal();
    if (screen)
        onHandleDismissed = screen->OnHandleDismissed().connect([this, screen, handle, dismissed](const Handle&) {
            *dismissed = true;
            HandleDismissed(screen.get(), handle);
        });
    while (!handle->isDone()) {
        auto frame = _tasks->nextFrame();
        co_await frame;
        // Checked right after each resume, before the next pass reads _tasks again.
        if (!*alive) co_return;
    }
    onHandleCompleted = [this, screen, dismissed](const Handle& ended) {
        // HandleDismissed has already run the failure path and released the handle.
        if (*dismissed) return;
        HandleCompleted(screen.get(), ended);
    };
    onHandleCompleted(handle);
}

void ConceptDownloadButtonListener::HandleCompleted(ProcessingScreen* screen, const Handle& handle) {
    if (screen && screen->IsOperationDismissed()) return;
    if (screen) screen->StopTracking();
    if (handle->status() == platform::DownloadStatus::Succeeded) {
        OnDownloadSucceeded();
    } else {
        // A failure without a reason is not logged.
        if (!handle->error().empty())
            platform::Log::exception(
                DownloadDismissedException("Concept download Dismissed.", handle->error()).ToString());
        OnDownloadFailed();
    }
    if (handle->isValid()) handle->release();
    DetachDismissal();
}

void ConceptDownloadButtonListener::HandleDismissed(ProcessingScreen* screen, const Handle& handle) {
    if (screen) screen->StopTracking();
    const double seconds = RealtimeSinceStartup() - _downloadTime;
    // The width of 6 counts the point and the three decimals: 10 of 40 bytes after 3.5 seconds
    // gives "10/40 in 03.500s".
    platform::Log::exception(
        DownloadDismissedException(fmt::format("Concept download Dismissed. {0} in {1:06.3f}s",
                                               GetDownloadProgress(handle->GetDownloadStatus()), seconds))
            .ToString());
    OnDownloadFailed();
    if (handle->isValid()) handle->release();
    DetachDismissal();
}

}  // namespace ombrix::decoration
