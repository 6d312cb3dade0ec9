/*
 * Builds the room preview in code, as one inactive root under the map scene, and switches it on
 * when all is wired. Loading makes the controller and its container, then the canvas with its
 * close button, the share parts and the item bar, and hides the map's room just before the root
 * goes active. The order matters: the item bar takes the share and close buttons by reference, and
 * its touch layer is put beneath them. Unloading destroys the root, which takes all these objects
 * with it, and brings back the room that was hidden.
 */
#include "decoration/preview/ConceptPreviewScene.h"

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/hud/DecorationBarUI.h"
#include "decoration/hud/DecorationHudButtons.h"
#include "decoration/loader/MetaInstaller.h"
#include "decoration/object/ConceptController.h"
#include "decoration/photos/CameraToTexture.h"
#include "decoration/photos/ShareButtons.h"
#include "decoration/photos/ShareViews.h"
#include "decoration/placement/DecorationCompleteSequenceController.h"
#include "decoration/placement/DecorationViewButtons.h"
#include "decoration/placement/ItemBarButtons.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/unlock/RoomButtons.h"
#include "foundation/audio/AudioController.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/ports/ICameraToTexture.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Scene.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::decoration {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;

namespace deco = ombrix::decoration;

constexpr platform::Color PreviewCloseColor{0.85f, 0.3f, 0.3f, 1.0f};
constexpr platform::Color PreviewShareColor{0.22f, 0.58f, 0.36f, 1.0f};
constexpr platform::Color PreviewSharePanelColor{0.97f, 0.93f, 0.86f, 1.0f};
constexpr platform::Color PreviewShareInk{0.2f, 0.16f, 0.12f, 1.0f};
constexpr int PreviewVariationButtons = 3;

// Makes a coloured button between the anchors min and max, which are fractions of the parent, with
// a white label stretched over all of it. The object is returned so that the caller can put its
// listener beside the Button component.
platform::GameObject& PreviewButton(platform::Scene& scene, platform::GameObject& parent, const std::string& name,
                                    platform::Vector2 min, platform::Vector2 max, platform::Color colour,
                                    const std::string& text) {
    auto& button = scene.createGameObject(name, &parent);
    AnchorScreenPart(button, min, max);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& label = button.createChild("Label");
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(label, text, 28.0f, platform::Color::white());
    return button;
}

// The previewed room's share: its button takes the room's photo as it now looks and shows the panel
// with the room's name and that photo, whose share button hands it to the device.
void PreviewShareParts(platform::Scene& scene, platform::GameObject& canvas, const deco::ShareButtonServices& services,
                       std::shared_ptr<const deco::ConceptReferenceHolder> holder,
                       std::shared_ptr<ombrix::audio::AudioController> audio, deco::MainCameraLookup mainCamera) {
    auto& panel = scene.createGameObject(MapConceptScenes::SharePanelName, &canvas);
    AnchorScreenPart(panel, {0.1f, 0.2f}, {0.9f, 0.78f});
    panel.addComponent<platform::Image>().setColor(PreviewSharePanelColor);
    auto& view = panel.addComponent<deco::ShareDecorationBackRoomPopup>();
    auto& title = panel.createChild("Text");
    AnchorScreenPart(title, {0.05f, 0.85f}, {0.95f, 0.97f});
    view._roomTitle = &ScreenLabel(title, "", 32.0f, PreviewShareInk);
    auto& picture = panel.createChild("Picture");
    AnchorScreenPart(picture, {0.15f, 0.2f}, {0.85f, 0.83f});
    view._image = &picture.addComponent<platform::Image>();
    // The holder is moved here, its last use in this function; the data model is copied, because
    // the services are passed on whole to the open button further down.
    view.Construct(services.conceptDataModel, std::move(holder));
    auto& share =
        PreviewButton(scene, panel, "ShareButton", {0.08f, 0.03f}, {0.46f, 0.16f}, PreviewShareColor, "Share");
    auto& action = share.addComponent<deco::ShareBackRoomActionButtonListener>();
    action._button = share.getComponent<platform::Button>();
    action.Construct(services.signalBus);
    auto& back = PreviewButton(scene, panel, "CloseButton", {0.54f, 0.03f}, {0.92f, 0.16f}, PreviewCloseColor, "Close");
    auto& close = back.addComponent<deco::ShareBackRoomCloseButtonListener>();
    close._gameObject = &panel;
    // Audio is copied here because the open button's listener still needs it; that last use moves
    // it.
    close.Construct(audio);
    // The panel starts hidden. The open button's listener and the Close listener both hold it as
    // their target object.
    panel.setActive(false);

    auto& open = PreviewButton(scene, canvas, MapConceptScenes::ShareButtonName, {0.04f, 0.8f}, {0.22f, 0.88f},
                               PreviewShareColor, "Share");
    // Receives the lookup function itself and not a camera, so the camera can be asked for at the
    // time a photo is taken.
    open.addComponent<deco::CameraToTexture>().Construct(std::move(mainCamera));
    auto& listener = open.addComponent<deco::ShareBackRoomOpenButtonListener>();
    listener._gameObject = &panel;
    listener.Construct(services);
    // The listener's own Construct hides the base class's, so the base is named in full. Both
    // calls are needed: the one above brings the share services, this one the audio.
    listener.ombrix::ui::AbstractButtonListener::Construct(std::move(audio));
}

// The previewed room's own choice: a touch layer under the buttons that hands a tap to the room
// (an item of the finished room opens for a new variation), and the item bar with the variation
// pictures and the confirm, which pays nothing.
void PreviewItemBar(platform::Scene& scene, platform::GameObject& canvas, deco::ConceptPreviewController& preview,
                    std::shared_ptr<deco::ConceptPlayerInputListener> input, platform::SignalBus* bus,
                    const std::shared_ptr<ombrix::audio::AudioController>& audio, platform::GameObject& share,
                    platform::GameObject& close) {
    auto& layer = scene.createGameObject(MapConceptScenes::TouchName, &canvas);
    AnchorScreenPart(layer, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Alpha 0 keeps the full-screen layer invisible, so the room shows through while the layer
    // still has an image and a button to take taps.
    layer.addComponent<platform::Image>().setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
    layer.addComponent<platform::Button>();
    auto& touch = layer.addComponent<deco::DecorationPreviewCallRaycastButtonListener>();
    // The base Construct, named in full because the derived one hides it, sets the audio; the next
    // call sets the input listener and the bus. The other listeners of this bar are wired the same
    // way.
    touch.ombrix::ui::AbstractButtonListener::Construct(audio);
    touch.Construct(std::move(input), bus);
    layer.addComponent<deco::DecorationPreviewBlockerRaycastController>().Construct(bus);
    // Drawn and hit under the close and share buttons made before it.
    layer.setSiblingIndex(0);

    auto& bar = scene.createGameObject(MapConceptScenes::ItemBarName, &canvas);
    AnchorScreenPart(bar, {0.05f, 0.02f}, {0.95f, 0.3f});
    bar.addComponent<platform::Image>().setColor(PreviewSharePanelColor);
    // The choice's end runs beside the bar, which it hides.
    auto& holder = scene.createGameObject("ConceptPreviewBarController", &canvas);
    // The sequence gets the bar, the share button and the close button as plain references to
    // objects of the same canvas, so they go away together with the preview's root.
    auto& sequence = holder.addComponent<deco::DecorationPreviewCompleteSequenceController>();
    sequence.Construct(&preview);
    sequence.selectionBar = &bar;
    sequence._shareButton = &share;
    sequence._closeButton = &close;
    auto& strip = bar.createChild("VariationStrip");
    AnchorScreenPart(strip, {0.03f, 0.45f}, {0.97f, 0.95f});
    // One highlight is shared by the strip and all the choice buttons, so a single variation can
    // be marked at a time. It starts hidden.
    auto& highlight = ScreenPart(strip, "SelectBackground", {0.0f, 0.0f}, {130.0f, 130.0f});
    highlight.setActive(false);
    auto& stripUI = strip.addComponent<deco::DecorationPreviewBarUI>();
    stripUI.Construct(&preview);
    stripUI.selectBackgroundObject = &highlight;
    // Variations count from 1, because 0 in a progress list means an item not yet placed. The
    // pictures are appended in the same order, so variation v is at variationImages[v - 1].
    for (int v = 1; v <= PreviewVariationButtons; ++v) {
        // The left edges come out at 0.06, 0.38 and 0.70, and the last picture ends at 0.94. A
        // fourth would start at 1.02, outside the strip, so raising PreviewVariationButtons needs
        // new spacing as well.
        const float left = 0.06f + 0.32f * static_cast<float>(v - 1);
        auto& picture = strip.createChild("Variation" + std::to_string(v));
        AnchorScreenPart(picture, {left, 0.05f}, {left + 0.24f, 0.95f});
        stripUI.variationImages.emplace_back(&picture.addComponent<platform::Image>());
        picture.addComponent<platform::Button>();
        auto& choose = picture.addComponent<deco::ConceptPreviewVariationSelectButtonListener>();
        choose.ombrix::ui::AbstractButtonListener::Construct(audio);
        choose.Construct(&preview);
        choose.index = v;
        choose.selectBackgroundObject = &highlight;
    }
    auto& confirmObject = PreviewButton(scene, bar, MapConceptScenes::ConfirmName, {0.62f, 0.08f}, {0.95f, 0.4f},
                                        PreviewShareColor, "Place");
    auto& confirm = confirmObject.addComponent<deco::ConceptPreviewVariationSelectCompleteButtonListener>();
    confirm.ombrix::ui::AbstractButtonListener::Construct(audio);
    // The confirm button reaches the end of the choice through the sequence on the holder, which
    // is why the sequence is made before it.
    confirm.decorationPreviewCompleteSequenceController = &sequence;
    // Sits on the holder and not on the bar, so hiding the bar does not switch it off along with
    // it. It is given the same bar, share and close objects as the sequence.
    auto& controller = holder.addComponent<deco::DecorationPreviewBarUIController>();
    controller._barGroup = &bar;
    controller._shareButton = &share;
    controller._closeButton = &close;
    controller.Construct(bus);
    bar.setActive(false);
}

}  // namespace

// Builds the preview from the project's and the map scene's services. A second load while a
// preview is up is refused with the same warning as a wrong name, so at most one root exists under
// preview_.
void MapConceptScenes::LoadSceneAdditive(const std::string& sceneName) {
    if (sceneName != PreviewSceneName || preview_) {
        platform::Log::warning("MapConceptScenes | " + sceneName + " cannot be loaded over the map now.");
        return;
    }
    auto& root = map_.createGameObject(PreviewSceneName);
    // Inactive while it is being built: the controller's start opens the room with the services
    // that Construct hands over, so the root must not run before they are set.
    root.setActive(false);
    auto& controller = root.addComponent<deco::ConceptPreviewController>();
    const auto exchanger = sceneContainer_.tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    // A new container for each load, made over the map scene's container. The assignment also
    // drops the one left from an earlier preview, since unloading does not reset it.
    container_ = std::make_unique<platform::DiContainer>(&sceneContainer_);
    deco::ConceptPreviewInstaller(controller, exchanger ? exchanger->GetMainCamera() : nullptr)
        .InstallBindings(*container_);
    const auto assets = project_.tryResolve<deco::ConceptAssetLoader>();
    // Kept as a plain pointer, so the project container has to hold the bus for as long as the
    // preview lives. It is asked for with resolve, as a required service, whereas the tryResolve
    // results may be null.
    auto* bus = project_.resolve<platform::SignalBus>().get();
    // The progress model and the bus are left unset here, because the controller's Construct fills
    // them in from its own arguments.
    deco::ConceptObjectServices room;
    room.audioController = project_.tryResolve<ombrix::audio::AudioController>();
    room.cameraPosExchanger = exchanger;
    // The room number is not passed directly: the controller reads it from this carrier once it
    // starts, so it has to be in the carrier before the root goes active.
    controller.Construct(project_.tryResolve<deco::ConceptPreviewController::IndexCarrier>(
                             ombrix::signals::DataCarrierIds::ConceptPreviewIndexId),
                         room, bus, assets, project_.tryResolve<deco::ConceptDataModel>(),
                         project_.tryResolve<deco::ConceptReferenceHolder>());

    // The close button on a canvas of its own, above the map's interface.
    auto& canvas = map_.createGameObject("ConceptPreviewCanvas", &root);
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = CanvasSortingOrder;
    auto& button =
        PreviewButton(map_, canvas, CloseButtonName, {0.78f, 0.8f}, {0.96f, 0.88f}, PreviewCloseColor, "Close");
    auto& close = button.addComponent<deco::ConceptPreviewCloseButtonListener>();
    close._cameraToTexture = sceneContainer_.tryResolve<ombrix::map::ICameraToTexture>().get();
    // These two names match what the other methods accept: UnloadSceneAsync acts on the preview's
    // name, and SetActiveScene takes the map's name without a warning.
    close._willCloseSceneName = PreviewSceneName;
    close._willOpenSceneName = map_.name();
    // shared_from_this requires this object to be owned by a std::shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    close.Construct(bus, assets, &controller, shared_from_this());

    const deco::ShareButtonServices share{nullptr, bus, project_.tryResolve<deco::ConceptDataModel>()};
    // The camera goes in as a function that asks the exchanger again at each call, unlike the
    // installer above, which gets the camera of this moment. The exchanger is captured by value,
    // which keeps it alive for the lambda, and without one the answer is null.
    PreviewShareParts(map_, canvas, share, project_.tryResolve<deco::ConceptReferenceHolder>(),
                      project_.tryResolve<ombrix::audio::AudioController>(), [exchanger]() -> const platform::Camera* {
                          return exchanger ? exchanger->GetMainCamera() : nullptr;
                      });

    // PreviewShareParts returns nothing, so its button is looked up by name. The item bar takes
    // that button by reference and is therefore built only when it is found.
    if (auto* shareButton = map_.find(ShareButtonName))
        PreviewItemBar(map_, canvas, controller, sceneContainer_.tryResolve<deco::ConceptPlayerInputListener>(), bus,
                       project_.tryResolve<ombrix::audio::AudioController>(), *shareButton, button);

    // The preview's room stands where the map's does.
    if (auto* loader = mapRoom_.get())
        if (auto* shown = loader->GetConceptController()) {
            // Remembered so that unloading shows this same object again. With no map room on
            // screen it stays null and nothing is hidden.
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

// A wrong name, or a call with no preview loaded, returns silently, so closing twice does no harm.
void MapConceptScenes::UnloadSceneAsync(const std::string& sceneName) {
    if (sceneName != PreviewSceneName || !preview_) return;
    map_.destroy(*preview_);
    // Cleared at once, although the root itself goes at the end of the frame, so Preview() answers
    // null straight away and a new load is accepted.
    preview_ = nullptr;
    // Null when the map showed no room at the time of loading; then there is nothing to bring
    // back.
    if (auto* room = hiddenRoom_.get()) room->setActive(true);
    hiddenRoom_ = nullptr;
}

}  // namespace ombrix::decoration
