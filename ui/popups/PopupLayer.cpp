/*
 * Builds the canvas, the layer under it and the background under that, then returns references to
 * them. The result owns nothing, so it must not be used once those objects are destroyed.
 */
#include "ui/popups/PopupLayer.h"

#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::ui::popups {

namespace {

// Anchors on the parent's opposite corners with no size added make the object as large as its
// parent.
void StretchOverParent(platform::GameObject& object) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

}  // namespace

PopupLayer MakePopupLayer(platform::Scene& scene, const std::string& name, int sortingOrder, platform::Color dimming) {
    auto& canvas = scene.createGameObject(name + "Canvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = sortingOrder;
    auto& layer = scene.createGameObject(name, &canvas);
    StretchOverParent(layer);
    auto& background = scene.createGameObject("Background", &layer);
    StretchOverParent(background);
    background.addComponent<platform::Image>().setColor(dimming);
    background.setActive(false);
    // On the canvas, the runner is not on the background object, which is switched off.
    auto& runner = canvas.addComponent<utilities::common::CoroutineRunner>();
    return PopupLayer{canvas, layer.transform(), background.transform(), runner};
}

}  // namespace ombrix::ui::popups
