/*
 * Shows a room preview over the map as if it were a scene of its own. Loading builds a root object
 * inside the map scene with the preview controller, a child container and a close button, and
 * hides the map's room; unloading destroys the root and shows that room again. The close button
 * receives this object through shared_from_this, so the instance must already be held by a shared
 * pointer. preview_ marks the one preview that can be up at a time.
 */
#include "app/map/ConceptPreviewScene.h"

#include "app/screens/ScreenParts.h"
#include "decoration/loader/MetaInstaller.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/room/ConceptController.h"
#include "decoration/rooms/ConceptAssetLoader.h"
#include "decoration/unlock/RoomButtons.h"
#include "foundation/audio/AudioController.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/ports/ICameraToTexture.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

namespace velmora::app {

namespace {

namespace deco = ombrix::decoration;

constexpr platform::Color PreviewCloseColor{0.85f, 0.3f, 0.3f, 1.0f};

}  // namespace

void MapConceptScenes::LoadSceneAdditive(const std::string& sceneName) {
    if (sceneName != PreviewSceneName || preview_) {
        platform::Log::warning("MapConceptScenes | " + sceneName + " cannot be loaded over the map now.");
        return;
    }
    auto& root = map_.createGameObject(PreviewSceneName);
    // Inactive until the last step, so the controller and the close button start with their
    // services set.
    root.setActive(false);
    auto& controller = root.addComponent<deco::ConceptPreviewController>();
    const auto exchanger = sceneContainer_.tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    // A child of the map's container: what the preview installs stays out of the map's bindings,
    // while the map's own can still be found through the parent.
    container_ = std::make_unique<platform::DiContainer>(&sceneContainer_);
    deco::ConceptPreviewInstaller(controller, exchanger ? exchanger->GetMainCamera() : nullptr)
        .InstallBindings(*container_);
    const auto assets = project_.tryResolve<deco::ConceptAssetLoader>();
    auto* bus = project_.resolve<platform::SignalBus>().get();
    deco::ConceptObjectServices room;
    room.audioController = project_.tryResolve<ombrix::audio::AudioController>();
    room.cameraPosExchanger = exchanger;
    controller.Construct(project_.tryResolve<deco::ConceptPreviewController::IndexCarrier>(
                             ombrix::signals::DataCarrierIds::ConceptPreviewIndexId),
                         room, bus, assets, project_.tryResolve<deco::ConceptDataModel>(),
                         project_.tryResolve<deco::ConceptReferenceHolder>());

    // The close button on a canvas of its own, above the map's interface.
    auto& canvas = map_.createGameObject("ConceptPreviewCanvas", &root);
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = CanvasSortingOrder;
    auto& button = map_.createGameObject(CloseButtonName, &canvas);
    AnchorScreenPart(button, {0.78f, 0.8f}, {0.96f, 0.88f});
    button.addComponent<platform::Image>().setColor(PreviewCloseColor);
    button.addComponent<platform::Button>();
    auto& label = button.createChild("Label");
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(label, "Close", 28.0f, platform::Color::white());
    auto& close = button.addComponent<deco::ConceptPreviewCloseButtonListener>();
    // Kept as a plain pointer, or null when not bound, so the scene container has to hold the
    // camera port while the preview is up.
    close._cameraToTexture = sceneContainer_.tryResolve<ombrix::map::ICameraToTexture>().get();
    close._willCloseSceneName = PreviewSceneName;
    close._willOpenSceneName = map_.name();
    close.Construct(bus, assets, &controller, shared_from_this());

    // The preview's room stands where the map's does.
    if (auto* loader = mapRoom_.get())
        if (auto* shown = loader->GetConceptController()) {
            // Remembered for the unload; with no room shown on the map it stays unset and there is
            // nothing to bring back.
            hiddenRoom_ = &shown->gameObject();
            shown->gameObject().setActive(false);
        }
    preview_ = &root;
    root.setActive(true);
}

void MapConceptScenes::SetActiveScene(const std::string& sceneName) {
    // The map stays the active scene under its preview.
    if (sceneName != map_.name()) platform::Log::warning("MapConceptScenes | " + sceneName + " is not the map.");
}

void MapConceptScenes::UnloadSceneAsync(const std::string& sceneName) {
    if (sceneName != PreviewSceneName || !preview_) return;
    // Takes the canvas and the close button along, as they hang under the root; clearing preview_
    // next lets a new preview be loaded.
    map_.destroy(*preview_);
    preview_ = nullptr;
    if (auto* room = hiddenRoom_.get()) room->setActive(true);
    hiddenRoom_ = nullptr;
}

}  // namespace velmora::app
