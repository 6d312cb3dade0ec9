#include "platform/canvas/UICanvas.h"

#include <algorithm>
#include <memory>

#include "platform/canvas/RectMask.h"
#include "platform/render/Graphic.h"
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

// Parents before children, so a child measures against its parent's current rectangle.
void SyncTree(GameObject& object, bool underCanvas) {
    SyncOne(object, underCanvas);
    underCanvas = underCanvas || object.getComponent<UICanvas>() != nullptr;
    for (size_t i = 0; i < object.childCount(); ++i) SyncTree(object.child(i), underCanvas);
}

Rect ScreenBounds(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    return {xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
}

struct Clip {
    bool active = false;
    Rect rect{};
};

struct Layer {
    int sortingOrder = 0;
    CanvasDrawList items;
};

class DrawListBuilder {
public:
    CanvasDrawList Build(const Scene& scene) {
        for (size_t i = 0; i < scene.rootCount(); ++i) Walk(scene.root(i), nullptr, {});
        // Equal orders keep the order their layers began in.
        std::stable_sort(layers_.begin(), layers_.end(),
                         [](const std::unique_ptr<Layer>& a, const std::unique_ptr<Layer>& b) {
                             return a->sortingOrder < b->sortingOrder;
                         });
        CanvasDrawList all;
        for (auto& layer : layers_)
            for (auto& item : layer->items) all.push_back(std::move(item));
        return all;
    }

private:
    void Walk(GameObject& object, Layer* layer, Clip clip) {
        if (!object.activeSelf()) return;
        if (auto* canvas = object.getComponent<UICanvas>(); canvas && canvas->enabled()) {
            if (!layer || canvas->overrideSorting) {
                layers_.push_back(std::make_unique<Layer>());
                layers_.back()->sortingOrder = canvas->sortingOrder;
                layer = layers_.back().get();
            }
        }
        if (layer) {
            auto* rect = object.getComponent<RectTransform>();
            if (auto* graphic = object.getComponent<Graphic>(); graphic && graphic->enabled() && rect)
                layer->items.push_back(Describe(object, *graphic, *rect, clip, layer->sortingOrder));
            if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled() && rect) {
                const Rect bounds = ScreenBounds(*rect);
                clip.rect = clip.active ? Overlap(clip.rect, bounds) : bounds;
                clip.active = true;
            }
        }
        for (size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), layer, clip);
    }

    static CanvasDrawItem Describe(const GameObject& object, Graphic& graphic, const RectTransform& rect, Clip clip,
                                   int sortingOrder) {
        CanvasDrawItem item;
        item.object = &object;
        item.graphic = &graphic;
        const auto corners = rect.GetWorldCorners();
        for (size_t i = 0; i < corners.size(); ++i) item.corners[i] = {corners[i].x, corners[i].y};
        item.color = graphic.color();
        item.clipped = clip.active;
        item.clip = clip.rect;
        item.sortingOrder = sortingOrder;
        item.raycastTarget = graphic.raycastTarget;
        if (const auto* text = dynamic_cast<const UIText*>(&graphic)) {
            item.kind = CanvasDrawKind::Text;
            item.text = text->text;
            // In screen pixels, like the corners: the canvas's scale factor and any scaling above.
            item.fontSize = text->fontSize * object.transform().lossyScale().y;
            item.alignment = text->alignment;
        } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            item.kind = CanvasDrawKind::Image;
            item.sprite = image->sprite;
        } else {
            item.kind = CanvasDrawKind::Mesh;
            if (graphic.verticesDirty()) graphic.rebuild();
            graphic.mesh().getUIVertexStream(item.triangles);
            const Transform& placed = object.transform();
            for (UIVertex& vertex : item.triangles) vertex.position = placed.TransformPoint(vertex.position);
        }
        return item;
    }

    std::vector<std::unique_ptr<Layer>> layers_;
};

bool Holds(const CanvasDrawItem& item, Vector2 point) {
    if (item.clipped && !item.clip.Contains(point)) return false;
    const auto* rect = item.object->getComponent<RectTransform>();
    if (!rect) return false;
    const Vector3 local = item.object->transform().InverseTransformPoint({point.x, point.y, 0.0f});
    return rect->rect().Contains({local.x, local.y});
}

}  // namespace

void UICanvas::FitToScreen() {
    if (HasCanvasAbove(gameObject())) return;
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) rect = &gameObject().addComponent<RectTransform>();
    const float scale = canvas.scaleFactor > 0.0f ? canvas.scaleFactor : 1.0f;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {width / scale, height / scale};
    rect->anchoredPosition = {width * 0.5f, height * 0.5f};
    transform().setLocalPosition({width * 0.5f, height * 0.5f, 0.0f});
    transform().setLocalScale({scale, scale, 1.0f});
}

bool UICanvas::IsNested() const { return !overrideSorting && HasCanvasAbove(gameObject()); }

void CanvasSystem::Layout(const Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i) SyncTree(scene.root(i), false);
}

CanvasDrawList CanvasSystem::BuildDrawList(const Scene& scene) {
    Layout(scene);
    return DrawListBuilder().Build(scene);
}

GameObject* CanvasSystem::Raycast(const Scene& scene, Vector2 screenPoint) {
    const CanvasDrawList items = BuildDrawList(scene);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->raycastTarget || !item->graphic->isActiveAndEnabled()) continue;
        if (Holds(*item, screenPoint)) return const_cast<GameObject*>(item->object);
    }
    return nullptr;
}

void CanvasSystem::RefreshPlacement(GameObject& object) {
    std::vector<GameObject*> chain;
    for (GameObject* up = &object; up; up = up->parent()) chain.push_back(up);
    bool underCanvas = false;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SyncOne(**it, underCanvas);
        underCanvas = underCanvas || (*it)->getComponent<UICanvas>() != nullptr;
    }
}

}  // namespace platform
