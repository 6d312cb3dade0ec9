/*
 * Handles the clicks of two buttons: one announces a finished room and closes its popup, the other
 * leaves the room preview. Leaving runs in a fixed order: the close signal, the photo, the unload
 * of the room's asset, then the return to the other scene. Two inspection signals, subscribed in
 * Construct, lock the close button when an inspection starts and free it a short while after it
 * completes.
 */
#include "decoration/unlock/RoomButtons.h"

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/unlock/IConceptScenes.h"
#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/ICameraToTexture.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

void DecorationLoadNewRoomButtonListener::OnClickListener() {
    // Fired without a room number, unlike the new-room button, so the signal keeps its default
    // content.
    if (_signalBus) _signalBus->Fire(signals::IConceptEvents::ConceptFinished{});
    if (_popupManager) _popupManager->ClosePopup(NewRoomButtonScreen);
}

void ConceptPreviewCloseButtonListener::Construct(platform::SignalBus* signalBus,
                                                  std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                                                  ConceptPreviewController* conceptPreviewController,
                                                  std::shared_ptr<IConceptScenes> scenes) {
    _signalBus = signalBus;
    _conceptAssetLoader = std::move(conceptAssetLoader);
    _conceptPreviewController = conceptPreviewController;
    _scenes = std::move(scenes);
    // Looked up before the check of the bus, as both lock steps work on this reference. Without a
    // bus nothing locks the button, but its click still works.
    _buttonComponent = gameObject().getComponent<platform::Button>();
    if (!_signalBus) return;
    _inspectStarted = _signalBus->Subscribe<signals::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted>(
        [this](const auto&) { LockButton(); });
    _inspectCompleted = _signalBus->Subscribe<signals::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted>(
        [this](const auto&) { UnlockButtonWithDelay(); });
}

void ConceptPreviewCloseButtonListener::OnClickListener() {
    const auto* preview = _conceptPreviewController.get();
    const auto* room = preview ? preview->GetConceptController() : nullptr;
    // The room controller's number comes first, then the preview's own, and 0 when there is no
    // preview. The photo's name and the close signal share the result.
    const int n = room ? room->ConceptIndex() : (preview ? preview->GetCurrentConceptIndex() : 0);
    const std::string fileName = ScreenshotName(n);
    if (_signalBus) _signalBus->Fire(signals::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed{n});
    // Requested before the unload and the scene change below, while the room is still there to be
    // photographed. A missing camera costs only the photo, and the close goes on.
    if (_cameraToTexture)
        _cameraToTexture->GetScreenshotFromCamera(fileName);
    else
        platform::Log::warning("ConceptPreviewCloseButtonListener | no camera takes the photo " + fileName + ".");
    if (_conceptAssetLoader) _conceptAssetLoader->UnloadLastAsset();
    // Without scenes the signal, the photo and the unload have already been handled; only the
    // scene change is left out.
    if (!_scenes) return;
    // The remaining scene becomes active before the unload starts, so the scene being torn down is
    // no longer the active one.
    _scenes->SetActiveScene(_willOpenSceneName);
    _scenes->UnloadSceneAsync(_willCloseSceneName);
}

void ConceptPreviewCloseButtonListener::LockButton() {
    if (auto* button = _buttonComponent.get()) button->interactable = false;
}

void ConceptPreviewCloseButtonListener::UnlockButtonWithDelay() {
    platform::ComponentRoutines::StartCoroutine(*this, UnlockButtonWithDelayCor());
}

platform::Routine ConceptPreviewCloseButtonListener::UnlockButtonWithDelayCor() {
    const auto wait = utilities::common::WaitFor::Seconds(UnlockDelaySeconds);
    co_yield wait;
    // The reference is read only after the wait, since the button can be gone by then.
    if (auto* button = _buttonComponent.get()) button->interactable = true;
}

}  // namespace ombrix::decoration
