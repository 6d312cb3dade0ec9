/*
 * Opens the preview of the room set on the button, at once when its content is on the device and
 * otherwise after the inherited download. OpenPreviewAsync makes that choice, and both ways end in
 * LoadPreviewScene, the second through OnDownloadSucceeded. OnDownloadFailed replaces the
 * processing popup with the no-connection one.
 */
#include "decoration/unlock/ConceptRoomsPreviewListener.h"

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/unlock/IConceptScenes.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

void ConceptRoomsPreviewListener::Construct(std::shared_ptr<IndexCarrier> conceptPreviewIndex,
                                            std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                                            std::shared_ptr<ui::popups::PopupManager> popupManager,
                                            std::shared_ptr<IConceptScenes> scenes, platform::FrameTasks* tasks) {
    _conceptPreviewIndex = std::move(conceptPreviewIndex);
    _scenes = std::move(scenes);
    ConstructDownloads(std::move(popupManager), std::move(conceptAssetLoader), tasks);
}

void ConceptRoomsPreviewListener::OnClickListener() {
    utilities::common::extensions::async::TaskExtensions::FireAndForget(OpenPreviewAsync());
}

platform::Task<> ConceptRoomsPreviewListener::OpenPreviewAsync() {
    if (!_conceptAssetLoader) {
        platform::Log::error("ConceptRoomsPreviewListener | the preview button has no room loader.");
        co_return;
    }
    // Tells after the wait whether this button still exists, since it can be destroyed while the
    // availability check runs.
    const auto alive = platform::Ref<ConceptRoomsPreviewListener>(this);
    auto availability = _conceptAssetLoader->IsConceptLocallyAvailableAsync(_conceptIndex);
    const bool local = co_await availability;
    if (!alive) co_return;
    if (local) {
        LoadPreviewScene();
        co_return;
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(DownloadAndOpenProcessingPopup(_conceptIndex));
}

void ConceptRoomsPreviewListener::LoadPreviewScene() {
    // Set before the scene load is requested, so the number is already in the carrier when the
    // preview's objects come up.
    if (_conceptPreviewIndex) _conceptPreviewIndex->SetData(_conceptIndex);
    if (_scenes) _scenes->LoadSceneAdditive(PreviewSceneName);
}

void ConceptRoomsPreviewListener::OnDownloadSucceeded() {
    // Closed here and not in LoadPreviewScene, because the direct path never opened the processing
    // popup.
    if (_popupManager) _popupManager->ClosePopup(LoadProcessingScreen);
    LoadPreviewScene();
}

void ConceptRoomsPreviewListener::OnDownloadFailed() {
    if (_popupManager) _popupManager->CloseThenOpenPopup(LoadProcessingScreen, NoConnectionPopup, true);
}

}  // namespace ombrix::decoration
