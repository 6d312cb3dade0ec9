#pragma once
// The root of a UI tree, drawn over the scene in screen space: one canvas unit is scaleFactor
// screen pixels, and the root rectangle covers the whole screen, so children anchor to the
// screen's edges. Elements are drawn in hierarchy order, depth first, later ones on top. A
// canvas below another joins its parent's drawing unless it overrides the sorting; canvas
// layers are drawn in order of their sortingOrder (equal orders in hierarchy order).
//
// The whole UI state is data on the scene objects; CanvasSystem reads it for a renderer
// (BuildDrawList) and for the pointer (Raycast). Those read the tree afresh on each call; code
// that asks every frame keeps a CanvasRegistry, which reads it again only after a change.
#include <vector>

#include "platform/canvas/CanvasDrawList.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Component.h"

namespace platform {

class GameObject;
class Scene;

class UICanvas final : public Cloneable<UICanvas> {
public:
    int sortingOrder = 0;
    // A nested canvas with this set starts a layer of its own.
    bool overrideSorting = false;
    Canvas canvas;

    // Sizes and places the root rectangle over the screen (a root canvas does it each layout).
    void FitToScreen();
    // A canvas below another canvas that does not override the sorting.
    bool IsNested() const;
};

class CanvasSystem {
public:
    // Fits the root canvases to the screen and brings every rectangle's placement in line with
    // its anchors, parents before children.
    static void Layout(const Scene& scene);
    // Lays out, then lists what every active canvas of the scene draws, bottom first.
    static CanvasDrawList BuildDrawList(const Scene& scene);
    // The topmost element under the screen point that takes hits: an active, enabled graphic
    // with raycastTarget whose rectangle holds the point inside every mask above it. Null when
    // none does.
    static GameObject* Raycast(const Scene& scene, Vector2 screenPoint);
    // Syncs the placements from the object's root down to the object itself, so its world
    // corners are current (for code that measures an element between layouts).
    static void RefreshPlacement(GameObject& object);
};

}  // namespace platform
