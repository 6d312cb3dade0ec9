#include "apps/window/FlightPreviewCanvas.h"

#include "economy/flights/InOutAssets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace platform::sdl {

FlightPreviewCanvas MakeFlightPreviewCanvas(Scene& scene, const std::string& canvasName, const std::string& holderName,
                                            int sortingOrder) {
    GameObject& root = scene.createGameObject(canvasName);
    root.addComponent<RectTransform>();
    root.addComponent<UICanvas>().sortingOrder = sortingOrder;
    FlightPreviewCanvas made;
    made.runner = &root.addComponent<ombrix::utilities::common::CoroutineRunner>();
    GameObject& holderObject = scene.createGameObject(holderName, &root);
    auto& holderRect = holderObject.addComponent<RectTransform>();
    holderRect.anchorMin = {0, 0};
    holderRect.anchorMax = {1, 1};
    holderRect.sizeDelta = {0, 0};
    made.holder = &holderObject.addComponent<ombrix::economy::flights::InOutMapTargetReferenceHolder>();
    return made;
}

std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> MakeFlightPreviewReferences(
    Scene& scene, const FlightPreviewCanvas& canvas, std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy,
    const std::shared_ptr<ombrix::audio::AudioController>& sounds,
    Ref<ombrix::economy::flights::BossterInOutTarget> boosterTarget) {
    auto references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    references->UIPlayerData = std::move(uiCopy);
    references->InOutReferenceHolder = canvas.holder;
    references->CoroutineRunner = canvas.runner;
    references->Instantiator =
        ombrix::economy::flights::MakeInOutInstantiator(scene, {sounds, canvas.holder, boosterTarget, nullptr});
    return references;
}

}  // namespace platform::sdl
