/*
 * Steps two progress displays from their slow late updates. The loading screen takes a download
 * through TrackOperation, and each step then compares the waited time with showAfter, copies the
 * progress to the bar, and hides everything once the download is done. The other controller polls
 * the downloader collection for its slider value.
 */
#include "level_entry/bundles/DownloadProgressViews.h"

#include <limits>

#include <fmt/format.h>

#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/IBundleDownloader.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::systems::bundles {

void AssetLoadProcessingScreenUI::awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { OnDismiss(); });
}

void AssetLoadProcessingScreenUI::onCloned(const platform::CloneMap& map) {
    closeButton = map.map(closeButton);
    loaderObject = map.map(loaderObject);
    progressBarObject = map.map(progressBarObject);
    progressBar = map.map(progressBar);
}

void AssetLoadProcessingScreenUI::onDestroy() {
    // Drops the listener from awake, which captures this object, and with it any others added to
    // the button.
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void AssetLoadProcessingScreenUI::OnDismiss() {
    // Set before the event, so listeners already see the dismissal. The handle they receive is
    // null when nothing is tracked.
    _isOperationDismissed = true;
    onHandleDismissed_.raise(_operationHandle);
}

void AssetLoadProcessingScreenUI::TrackOperation(std::shared_ptr<platform::ContentDownload> handle) {
    // Passing the tracked handle again changes nothing, so repeated calls do not restart the wait.
    if (!handle || handle == _operationHandle || !handle->isValid() || handle->isDone()) return;
    _isOperationDone = false;
    _operationHandle = std::move(handle);
    _duration = 0.0f;
    // Below the smallest positive float means zero or negative: such a delay shows the screen now
    // and not at the next step.
    if (showAfter < std::numeric_limits<float>::denorm_min()) ShowAll();
}

void AssetLoadProcessingScreenUI::StopTracking() {
    _isOperationDone = false;
    // Zeroed so that the next download does not open with the old value.
    if (progressBar) progressBar->setValue(0.0f);
    _operationHandle.reset();
    HideAll();
}

void AssetLoadProcessingScreenUI::ShowAll() {
    Show();
    ShowProgressBar();
}

void AssetLoadProcessingScreenUI::HideAll() {
    Hide();
    HideProgressBar();
}

void AssetLoadProcessingScreenUI::Show() {
    if (loaderObject) loaderObject->setActive(true);
}

void AssetLoadProcessingScreenUI::Hide() {
    if (loaderObject) loaderObject->setActive(false);
}

void AssetLoadProcessingScreenUI::ShowProgressBar() {
    if (progressBarObject) progressBarObject->setActive(true);
}

void AssetLoadProcessingScreenUI::HideProgressBar() {
    if (progressBarObject) progressBarObject->setActive(false);
}

void AssetLoadProcessingScreenUI::ShowAllIfOperationTookLongEnough() {
    // With showAfter 0.05 and frames of 0.02 s, the steps compare 0, 0.02, 0.04 and 0.06, so the
    // fourth one shows the screen. Later steps show it again, which undoes a Hide made during
    // tracking.
    if (showAfter < _duration) ShowAll();
}

// Needs a tracked operation, as the handle is read without a null test; SlowLateUpdate tests it
// first.
void AssetLoadProcessingScreenUI::HideAllIfOperationIsComplete() {
    if (!_operationHandle->isDone()) return;
    _isOperationDone = true;
    HideAll();
}

void AssetLoadProcessingScreenUI::SlowLateUpdate() {
    if (_isOperationDone || !_operationHandle || !_operationHandle->isValid()) return;
    ShowAllIfOperationTookLongEnough();
    const float percent = _operationHandle->GetDownloadStatus().Percent();
    if (progressBar) progressBar->setValue(percent);
    platform::Log::info(fmt::format(fmt::runtime("Progress={0:.2f}% status={1} name={2} exception={3}"),
                                    percent * 100.0f, OutcomeName(_operationHandle->status()),
                                    _operationHandle->debugName(), _operationHandle->error()));
    // Comes after the bar and the log, so a finished download still gets its last value and log
    // entry.
    HideAllIfOperationIsComplete();
    // Added last, so the first step compares a wait of zero. Without a main loop the time does not
    // grow.
    if (const auto* loop = platform::FrameLoop::main()) _duration += loop->time().unscaledDeltaTime();
}

void BundleProgressBarController::start() {
    if (_slider) _slider->gameObject().setActive(true);
}

void BundleProgressBarController::SlowLateUpdate() {
    // No collection reads 0, whereas a collection with an empty list reads 1.
    if (_slider) _slider->setValue(_bundleDownloader ? _bundleDownloader->DownloadProgress() : 0.0f);
}

}  // namespace ombrix::systems::bundles
