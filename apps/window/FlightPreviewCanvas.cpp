/*
 * Makes a canvas with a coroutine runner and a holder for flight targets, then joins both with the
 * on-screen data copy, the sounds and an instantiator into the references a flight runs with. The
 * caller works between the two functions, setting its targets on the holder, and passes the same
 * struct on.
 */
#include "apps/window/FlightPreviewCanvas.h"

#include "economy/flights/InOutAssets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace velmora::window {

FlightPreviewCanvas MakeFlightPreviewCanvas(platform::Scene& scene, const std::string& canvasName,
                                            const std::string& holderName, int sortingOrder) {
    platform::GameObject& root = scene.createGameObject(canvasName);
    root.addComponent<platform::RectTransform>();
    root.addComponent<platform::UICanvas>().sortingOrder = sortingOrder;
    // The struct holds plain pointers to components owned by the scene's objects, so it is usable
    // only while those objects live.
    FlightPreviewCanvas made;
    made.runner = &root.addComponent<ombrix::utilities::common::CoroutineRunner>();
    platform::GameObject& holderObject = scene.createGameObject(holderName, &root);
    auto& holderRect = holderObject.addComponent<platform::RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta keep the holder as large as the canvas at
    // any window size.
    holderRect.anchorMin = {0, 0};
    holderRect.anchorMax = {1, 1};
    holderRect.sizeDelta = {0, 0};
    made.holder = &holderObject.addComponent<ombrix::economy::flights::InOutMapTargetReferenceHolder>();
    return made;
}

std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> MakeFlightPreviewReferences(
    platform::Scene& scene, const FlightPreviewCanvas& canvas, std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy,
    const std::shared_ptr<ombrix::audio::AudioController>& sounds,
    platform::Ref<ombrix::economy::flights::BossterInOutTarget> boosterTarget) {
    // PlayerData is not filled in here; LivesPreview, for one, sets it on the result.
    auto references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    references->UIPlayerData = std::move(uiCopy);
    references->InOutReferenceHolder = canvas.holder;
    references->CoroutineRunner = canvas.runner;
    references->Instantiator =
        ombrix::economy::flights::MakeInOutInstantiator(scene, {sounds, canvas.holder, boosterTarget, nullptr});
    return references;
}

}  // namespace velmora::window
