/*
 * Turns a scene's tree into the flat list of what its canvases draw, and finds the element under a
 * point from that same list. Collect walks the tree into arrays of layout steps, masks, groups and
 * layers that refer to one another by index, and later frames walk only those arrays until Stale
 * reports a change. A frame runs in a fixed order: layout, layer order, clip rectangles and group
 * alphas, then one Describe for each graphic. Parents stand before children in the arrays, so a
 * single forward pass can build on the parent's result.
 */
#include "platform/canvas/CanvasRegistry.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/TextMeasure.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// The upright box around the four world corners, whose x and y are taken as screen pixels. A
// turned rectangle gets the larger box that encloses it.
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

// A mask's window: its rectangle less its padding, through the object's transform.
Rect PaddedBounds(const RectTransform& rect, const RectMask* mask) {
    if (!mask ||
        (mask->padding.x == 0.0f && mask->padding.y == 0.0f && mask->padding.z == 0.0f && mask->padding.w == 0.0f))
        return ScreenBounds(rect);
    // Padding is in the rectangle's own units (x left, y bottom, z right, w top), so it scales
    // with the canvas. Too much padding collapses the window to zero size instead of turning it
    // inside out: an x range of 0 to 100 with 70 on both sides gives left 70 and right max(70, 30)
    // = 70.
    const Rect local = rect.rect();
    const float left = local.xMin() + mask->padding.x;
    const float right = std::max(left, local.xMax() - mask->padding.z);
    const float bottom = local.yMin() + mask->padding.y;
    const float top = std::max(bottom, local.yMax() - mask->padding.w);
    const Transform& placed = rect.transform();
    const Vector3 a = placed.TransformPoint({left, bottom, 0.0f});
    const Vector3 b = placed.TransformPoint({right, top, 0.0f});
    // A negative scale swaps the two points, hence the smaller coordinate for the corner and the
    // absolute difference for the size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Boxes that do not meet give a size of zero, not a negative one: x ranges 0 to 10 and 20 to 30
// give xMin 20 and width max(0, 10 - 20) = 0.
Rect Overlap(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    return {xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
}

// The clip is tested in screen pixels, then the point is taken into the element's own space, so a
// turned element is hit by its real shape. The whole rectangle counts, not the item's corners: a
// partly filled image takes hits over its unfilled share too.
bool Holds(const CanvasDrawItem& item, const RectTransform& rect, Vector2 point) {
    if (item.clipped && !item.clip.Contains(point)) return false;
    const Vector3 local = item.object->transform().InverseTransformPoint({point.x, point.y, 0.0f});
    return rect.rect().Contains({local.x, local.y});
}

}  // namespace

// The hierarchy version does not cover a nested canvas's overrideSorting, so that is compared with
// the value seen when collecting. A changed sortingOrder is not looked for here, because
// BuildDrawList handles it without a new walk.
bool CanvasRegistry::Stale() const {
    if (!collected_ || scene_->hierarchyVersion() != version_) return true;
    return std::any_of(nested_.begin(), nested_.end(), [](const NestedCanvas& nested) {
        return nested.canvas->overrideSorting != nested.overrideSorting;
    });
}

// The arrays hold bare pointers into the tree and indices into one another, so they are rebuilt
// together and never patched in part.
void CanvasRegistry::Collect() {
    layout_.clear();
    masks_.clear();
    groups_.clear();
    layers_.clear();
    nested_.clear();
    for (size_t i = 0; i < scene_->rootCount(); ++i) CollectTree(scene_->root(i), false, -1, -1);
    collected_ = true;
    version_ = scene_->hierarchyVersion();
    ++collections_;
    // Order comes last because it sizes the draw list from the layers just collected.
    Order();
}

// Layout covers the whole tree, inactive parts too; drawing stops at an inactive object.
void CanvasRegistry::CollectTree(GameObject& object, bool underCanvas, int layer, int mask, int group) {
    auto* canvas = object.getComponent<UICanvas>();
    auto* rect = object.getComponent<RectTransform>();
    // Only the topmost canvas of a branch fits the screen; a canvas below another is laid out like
    // any other rectangle.
    if (!underCanvas && canvas) layout_.push_back({canvas, nullptr});
    if (underCanvas && rect) {
        auto* fitter = object.getComponent<ContentSizeFitter>();
        auto* layoutGroup = object.getComponent<ILayoutGroup>();
        if (fitter && !fitter->enabled()) fitter = nullptr;
        // The layout group is an interface, so its enabled state is reached by a cast across to
        // Component. Casting null gives null, so an object without a group passes through.
        if (auto* asComponent = dynamic_cast<const Component*>(layoutGroup); asComponent && !asComponent->enabled())
            layoutGroup = nullptr;
        layout_.push_back({nullptr, rect, fitter, layoutGroup});
    }
    // The layer is an index into layers_, -1 while no enabled canvas has been met, or unreached
    // below an inactive object. Unreached is handed on to the children, so an active child of an
    // inactive parent stays undrawn.
    const bool reached = layer != unreached && object.activeSelf();
    if (reached) {
        // Recorded before the graphic below, so a group also fades the graphic on its own object.
        if (auto* canvasGroup = object.getComponent<CanvasGroup>(); canvasGroup && canvasGroup->enabled()) {
            groups_.push_back({canvasGroup, group});
            group = static_cast<int>(groups_.size()) - 1;
        }
        if (canvas && canvas->enabled()) {
            // Noted whether or not it overrides, so Stale sees the switch flip either way. Without
            // the override its elements join the layer around it; with it they get their own
            // layer, still under the masks and groups above.
            if (layer >= 0) nested_.push_back({canvas, canvas->overrideSorting});
            if (layer < 0 || canvas->overrideSorting) {
                layers_.push_back({canvas, canvas->sortingOrder, {}});
                layer = static_cast<int>(layers_.size()) - 1;
            }
        }
        if (layer >= 0 && rect) {
            if (auto* graphic = object.getComponent<Graphic>(); graphic && graphic->enabled()) {
                // A graphic that is neither a text nor an image keeps the entry's default kind,
                // Mesh.
                Entry entry{&object, graphic, rect};
                entry.mask = mask;
                entry.group = group;
                // The kind is fixed with the component's type, so it is read once here.
                if ((entry.text = dynamic_cast<const UIText*>(graphic)))
                    entry.kind = CanvasDrawKind::Text;
                else if ((entry.image = dynamic_cast<const Image*>(graphic)))
                    entry.kind = CanvasDrawKind::Image;
                // Stored before the children are walked, so a parent is drawn beneath its children
                // and an earlier sibling beneath a later one.
                layers_[static_cast<size_t>(layer)].entries.push_back(entry);
            }
            // Set only after the graphic's entry is stored, so a mask clips what is below it but
            // not the graphic on its own object.
            if (auto* rectMask = object.getComponent<RectMask>(); rectMask && rectMask->enabled()) {
                masks_.push_back({rect, rectMask, mask});
                mask = static_cast<int>(masks_.size()) - 1;
            }
        }
    }
    const bool below = underCanvas || canvas != nullptr;
    for (size_t i = 0; i < object.childCount(); ++i)
        CollectTree(object.child(i), below, reached ? layer : unreached, reached ? mask : -1, reached ? group : -1);
}

void CanvasRegistry::Order() {
    // Sorts indices and leaves the layers in tree order, so ties resolve the same way on each
    // later sort: sorting orders 5, 0, 5 give 1, 0, 2.
    order_.resize(layers_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Equal orders keep the order their layers began in.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return layers_[a].sortingOrder < layers_[b].sortingOrder; });
    size_t total = 0;
    for (const Layer& layer : layers_) total += layer.entries.size();
    // Fresh items: a place may now hold an element of another kind.
    drawList_.assign(total, CanvasDrawItem{});
    // Runs parallel to the draw list: the same index names an item and its rectangle.
    drawnRects_.assign(total, nullptr);
}

void CanvasRegistry::Layout() {
    if (Stale()) Collect();
    for (const LayoutStep& step : layout_) {
        if (step.fit) {
            step.fit->FitToScreen();
            continue;
        }
        if (step.fitter) {
            step.fitter->SetLayoutHorizontal();
            step.fitter->SetLayoutVertical();
        }
        // Placed in tree order, so a child's anchors are measured against a parent that already
        // has this frame's place.
        step.rect->syncPlacement();
        if (step.group) step.group->SetLayout();
    }
}

// Each window is cut by its parent's finished one, which stands earlier in the array. The result
// covers the whole chain, so an item looks up only its innermost mask.
void CanvasRegistry::ClipRects() {
    clips_.resize(masks_.size());
    for (size_t i = 0; i < masks_.size(); ++i) {
        const Rect bounds = PaddedBounds(*masks_[i].rect, masks_[i].mask);
        const int parent = masks_[i].parent;
        clips_[i] = parent >= 0 ? Overlap(clips_[static_cast<size_t>(parent)], bounds) : bounds;
    }
}

void CanvasRegistry::GroupAlphas() {
    alphas_.resize(groups_.size());
    blocks_.resize(groups_.size());
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Read every frame, so switching it needs no new collection. An alpha of 0.5 below one of
        // 0.8 gives 0.4, or stays 0.5 when the inner group ignores those above.
        const int parent = groups_[i].group->ignoreParentGroups ? -1 : groups_[i].parent;
        const float above = parent >= 0 ? alphas_[static_cast<size_t>(parent)] : 1.0f;
        alphas_[i] = above * groups_[i].group->alpha();
        const bool blocksAbove = parent < 0 || blocks_[static_cast<size_t>(parent)] != 0;
        blocks_[i] = blocksAbove && groups_[i].group->blocksRaycasts ? 1 : 0;
    }
}

const CanvasDrawList& CanvasRegistry::BuildDrawList() {
    Layout();
    // Fitting a root canvas may give it its rectangle, which the list must then hold.
    if (Stale()) Layout();
    bool reordered = false;
    for (Layer& layer : layers_) {
        if (layer.sortingOrder == layer.canvas->sortingOrder) continue;
        layer.sortingOrder = layer.canvas->sortingOrder;
        reordered = true;
    }
    // Order also replaces every item, so texts lose their kept lines and are laid out again in
    // this frame.
    if (reordered) Order();
    // Describe looks up both results by index, so they must be ready first, and the windows need
    // the rectangles that Layout has just placed.
    ClipRects();
    GroupAlphas();
    // Runs on across the layers. Until the next Order a place belongs to the same graphic, which
    // is what lets a text item keep its lines between frames.
    size_t at = 0;
    for (const size_t index : order_) {
        const Layer& layer = layers_[index];
        for (const Entry& entry : layer.entries) {
            Describe(entry, layer.sortingOrder, drawList_[at]);
            drawnRects_[at] = entry.rect;
            ++at;
        }
    }
    return drawList_;
}

namespace {

// Moves the corners (lower left, upper left, upper right, lower right) in to the largest
// rectangle of the sprite's shape centred in theirs.
void KeepAspect(Vector2 size, std::array<Vector2, 4>& corners) {
    // Without a positive sprite size there is no shape to keep, and the divisions below would
    // fail.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const Vector2 across = corners[3] - corners[0];
    const Vector2 up = corners[1] - corners[0];
    const float width = across.magnitude();
    const float height = up.magnitude();
    if (width <= 0.0f || height <= 0.0f) return;
    const float aspect = size.x / size.y;
    const bool wide = width > height * aspect;
    // Half the excess comes off each side. A 100 by 100 sprite in a 200 by 100 rectangle has
    // aspect 1 and is wide, so the inset is 200 * (1 - 100 / 200) * 0.5 = 50, which leaves the
    // middle 100.
    const Vector2 inset =
        wide ? across * ((1.0f - height * aspect / width) * 0.5f) : up * ((1.0f - width / aspect / height) * 0.5f);
    // A wide rectangle loses its sides (the right ones are 2 and 3), a tall one its top and
    // bottom (the top ones are 1 and 2).
    for (size_t i = 0; i < corners.size(); ++i) {
        const bool far = wide ? (i == 2 || i == 3) : (i == 1 || i == 2);
        corners[i] = far ? corners[i] - inset : corners[i] + inset;
    }
}

}  // namespace

// Fitting and line breaking run only when their key changes; placing the lines at the end runs on
// each call.
void CanvasRegistry::DescribeText(UIText& label, const GameObject& object, CanvasDrawItem& item) {
    item.text = label.maxVisibleCharacters < 0 ? label.text : label.VisibleText();
    const float scale = object.transform().lossyScale().y;
    const Vector2 box{Vector2::Distance(item.corners[0], item.corners[3]),
                      Vector2::Distance(item.corners[0], item.corners[1])};
    // The font size stays 0 for now, because fitting may still change it. The measurer's address
    // is part of the key, so exchanging the measurer lays the text out again.
    CanvasTextLayoutKey key{item.text,
                            0.0f,
                            box,
                            label.enableWordWrapping,
                            label.overflowMode,
                            &TextMeasure::measurer(),
                            label.fontSizeMin,
                            label.fontSizeMax};
    // An auto-sized label fits itself again when what it fits changes, as a text mesh does.
    if (label.enableAutoSizing) {
        // The kept key holds the size of the last layout. It is cleared in a copy so that only
        // what leads to a fit is compared, not its outcome.
        CanvasTextLayoutKey before = item.textKey;
        before.fontSize = 0.0f;
        // Fitted to the box as drawn, in the label's own units: a scale above it that squeezes
        // the width more than the height leaves less room across than its rectangle gives.
        if (!(before == key)) {
            if (scale > 0.0f)
                label.FitToRoom(box / scale);
            else
                label.ForceMeshUpdate(true);
        }
    }
    // In screen pixels, like the corners: the canvas's scale factor and any scaling above.
    item.fontSize = label.fontSize * scale;
    item.alignment = label.alignment;
    key.fontSize = item.fontSize;
    if (!(key == item.textKey)) {
        // Broken in the label's own units, where the size was fitted, and scaled to the screen:
        // laid out afresh in screen pixels, a tight fit's rounding would differ by the scale and
        // break the very word the size was shrunk to keep whole.
        const float unit = scale > 0.0f ? scale : 1.0f;
        // At scale 2, a box 200 pixels wide is broken at 100 units, and the line widths and height
        // are doubled back to pixels.
        TextLayoutResult laid = TextLayout::Lay(item.text, label.fontSize, box / unit, key.wrap, key.overflow);
        item.textKey = std::move(key);
        item.lines.clear();
        for (TextLine& line : laid.lines)
            item.lines.push_back(
                {std::move(line.text), std::move(line.runs), {0.0f, 0.0f, line.width * unit, laid.lineHeight * unit}});
    }
    // Placed afresh each time: a label that moves keeps its lines.
    const float left = std::min(item.corners[0].x, item.corners[1].x);
    const float right = std::max(item.corners[2].x, item.corners[3].x);
    const float bottom = std::min(item.corners[0].y, item.corners[3].y);
    const float top = std::max(item.corners[1].y, item.corners[2].y);
    item.textClip = Rect{left, bottom, right - left, top - bottom};
    // The block of lines is centred: the top starts at the middle and rises by half of each line's
    // height. In a box from 0 to 100, two lines of 20 start at 50 + 10 + 10 = 70 and get y 50 and
    // 30. Lines too tall for the box spill over both ends equally.
    float lineTop = (top + bottom) * 0.5f;
    for (const CanvasTextLine& line : item.lines) lineTop += line.rect.height * 0.5f;
    for (CanvasTextLine& line : item.lines) {
        float x = (left + right - line.rect.width) * 0.5f;
        if (item.alignment == TextAlignment::Left) x = left;
        if (item.alignment == TextAlignment::Right) x = right - line.rect.width;
        line.rect.x = x;
        line.rect.y = lineTop - line.rect.height;
        lineTop -= line.rect.height;
    }
}

void CanvasRegistry::Describe(const Entry& entry, int sortingOrder, CanvasDrawItem& item) {
    Graphic& graphic = *entry.graphic;
    item.kind = entry.kind;
    item.object = entry.object;
    item.graphic = &graphic;
    const auto corners = entry.rect->GetWorldCorners();
    // Read afresh for each description, because the image case below moves these corners in place.
    for (size_t i = 0; i < corners.size(); ++i) item.corners[i] = {corners[i].x, corners[i].y};
    item.color = graphic.color();
    const float groupAlpha = entry.group >= 0 ? alphas_[static_cast<size_t>(entry.group)] : 1.0f;
    item.color.a *= groupAlpha;
    item.clipped = entry.mask >= 0;
    item.clip = item.clipped ? clips_[static_cast<size_t>(entry.mask)] : Rect{};
    item.sortingOrder = sortingOrder;
    item.raycastTarget = graphic.raycastTarget && (entry.group < 0 || blocks_[static_cast<size_t>(entry.group)] != 0);
    switch (entry.kind) {
        case CanvasDrawKind::Text: DescribeText(static_cast<UIText&>(graphic), *entry.object, item); break;
        case CanvasDrawKind::Image:
            item.sprite = entry.image->sprite;
            if (entry.image->preserveAspect) KeepAspect(item.sprite.size, item.corners);
            if (entry.image->type == Image::Type::Filled) {
                // A horizontal fill from the left: the right edge moves in to the filled share.
                const float fill = entry.image->fillAmount();
                // Follows KeepAspect, so the share is of the sprite as drawn: with edges at 50 and
                // 150, a fill of 0.25 puts the right edge at 50 + 100 * 0.25 = 75.
                item.corners[2] = item.corners[1] + (item.corners[2] - item.corners[1]) * fill;
                item.corners[3] = item.corners[0] + (item.corners[3] - item.corners[0]) * fill;
            }
            break;
        case CanvasDrawKind::Mesh: {
            // A graphic with pending changes is rebuilt first, or the item would show its former
            // shape.
            if (graphic.verticesDirty()) graphic.rebuild();
            graphic.mesh().getUIVertexStream(item.triangles);
            const Transform& placed = entry.object->transform();
            for (UIVertex& vertex : item.triangles) {
                vertex.position = placed.TransformPoint(vertex.position);
                // Adding a half before the cut to a byte rounds to the nearest value: 255 at 0.5
                // gives 127.5 + 0.5 = 128.
                if (groupAlpha < 1.0f)
                    vertex.color.a = static_cast<uint8_t>(static_cast<float>(vertex.color.a) * groupAlpha + 0.5f);
            }
            break;
        }
    }
}

// Builds the list first, so the test sees the present layout and the draw order. That also makes a
// list obtained earlier no longer valid to hold.
GameObject* CanvasRegistry::Raycast(Vector2 screenPoint) {
    const CanvasDrawList& items = BuildDrawList();
    // Walks from the top item down. The unsigned index is tested before it is lowered, so item 0
    // is still visited and an empty list skips the loop.
    for (size_t i = items.size(); i-- > 0;) {
        const CanvasDrawItem& item = items[i];
        if (!item.raycastTarget || !item.graphic->isActiveAndEnabled()) continue;
        if (Holds(item, *drawnRects_[i], screenPoint)) return const_cast<GameObject*>(item.object);
    }
    return nullptr;
}

}  // namespace platform
