/*
 * Sizes root canvases to the screen and places the rectangles below them by their anchors. Layout,
 * drawing and hit tests each build a fresh CanvasRegistry from the scene, while RefreshPlacement
 * handles just one object's chain of parents.
 */
#include "platform/canvas/UICanvas.h"

#include <vector>

#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace platform {

namespace {

bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* up = object.parent(); up; up = up->parent())
        if (up->getComponent<UICanvas>()) return true;
    return false;
}

// A root canvas covers the screen; every rectangle below one follows its anchors.
void SyncOne(GameObject& object, bool underCanvas) {
    if (!underCanvas) {
        if (auto* canvas = object.getComponent<UICanvas>()) canvas->FitToScreen();
        return;
    }
    if (auto* rect = object.getComponent<RectTransform>()) rect->syncPlacement();
}

}  // namespace

void UICanvas::FitToScreen() {
    // This holds for a canvas that overrides the sorting too: that changes its layer, while its
    // rectangle still follows its anchors.
    if (HasCanvasAbove(gameObject())) return;
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) rect = &gameObject().addComponent<RectTransform>();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    if (const auto* scaler = gameObject().getComponent<CanvasScaler>(); scaler && scaler->enabled())
        canvas.scaleFactor = scaler->ScaleFor(width, height);
    // A factor of zero or less counts as 1, which keeps the division below valid. On a 1920 by
    // 1080 screen, a scale of 2 gives a 960 by 540 rectangle centred at (960, 540), drawn over the
    // full screen.
    const float scale = canvas.scaleFactor > 0.0f ? canvas.scaleFactor : 1.0f;
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {width / scale, height / scale};
    rect->anchoredPosition = {width * 0.5f, height * 0.5f};
    transform().setLocalPosition({width * 0.5f, height * 0.5f, 0.0f});
    transform().setLocalScale({scale, scale, 1.0f});
}

bool UICanvas::IsNested() const { return !overrideSorting && HasCanvasAbove(gameObject()); }

void CanvasSystem::Layout(const Scene& scene) { CanvasRegistry(scene).Layout(); }

CanvasDrawList CanvasSystem::BuildDrawList(const Scene& scene) { return CanvasRegistry(scene).BuildDrawList(); }

GameObject* CanvasSystem::Raycast(const Scene& scene, Vector2 screenPoint) {
    return CanvasRegistry(scene).Raycast(screenPoint);
}

void CanvasSystem::RefreshPlacement(GameObject& object) {
    // Collected upwards and walked in reverse, because a rectangle's anchors refer to its parent,
    // which must be placed first.
    std::vector<GameObject*> chain;
    for (GameObject* up = &object; up; up = up->parent()) chain.push_back(up);
    bool underCanvas = false;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SyncOne(**it, underCanvas);
        // Updated after the sync, so the topmost canvas is itself fitted to the screen and only
        // objects below it follow anchors.
        underCanvas = underCanvas || (*it)->getComponent<UICanvas>() != nullptr;
    }
}

}  // namespace platform
