#pragma once
// The canvas graphics of one scene, kept in drawing order between frames. The list of what is
// drawn (which graphics, in which canvas layer, below which masks, each with its kind) is
// collected from the tree once and again only when the scene's hierarchy version moves (an
// object or component joins or leaves, is enabled or disabled, changes parent or sibling
// place) or a canvas changes its sorting; every frame only reads the registered graphics'
// current rectangles, colours and texts into the kept draw list.
//
// A registry reads the scene it was made for and must not outlive it.
#include <cstdint>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/canvas/CanvasDrawList.h"

namespace platform {

class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class ILayoutGroup;
class Image;
class RectMask;
class RectTransform;
class Scene;
class UICanvas;
class UIText;

class CanvasRegistry {
public:
    explicit CanvasRegistry(const Scene& scene) : scene_(&scene) {}
    CanvasRegistry(const CanvasRegistry&) = delete;
    CanvasRegistry& operator=(const CanvasRegistry&) = delete;

    // Fits the root canvases to the screen and brings every rectangle below a canvas in line
    // with its anchors, parents before children.
    void Layout();
    // Lays out, then what every active canvas draws this frame, bottom first. The list stays
    // valid until the next call.
    const CanvasDrawList& BuildDrawList();
    // The topmost element under the screen point that takes hits (see CanvasSystem::Raycast).
    GameObject* Raycast(Vector2 screenPoint);

    // How often the graphics were collected from the tree (a frame without changes adds none).
    uint64_t collections() const { return collections_; }

private:
    // One step of the layout, in tree order: a root canvas fits the screen, a rectangle below a
    // canvas follows its anchors.
    struct LayoutStep {
        UICanvas* fit = nullptr;
        RectTransform* rect = nullptr;
        // Sizes the rectangle before it is placed; places the children once it is.
        ContentSizeFitter* fitter = nullptr;
        ILayoutGroup* group = nullptr;
    };
    struct Group {
        const CanvasGroup* group = nullptr;
        // The group above this one, or -1.
        int parent = -1;
    };
    struct Mask {
        const RectTransform* rect = nullptr;
        const RectMask* mask = nullptr;
        // The mask above this one, or -1.
        int parent = -1;
    };
    struct Entry {
        const GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        const RectTransform* rect = nullptr;
        CanvasDrawKind kind = CanvasDrawKind::Mesh;
        const UIText* text = nullptr;
        const Image* image = nullptr;
        // The innermost mask above the graphic, or -1.
        int mask = -1;
        // The innermost canvas group at or above the graphic, or -1.
        int group = -1;
    };
    struct Layer {
        UICanvas* canvas = nullptr;
        int sortingOrder = 0;
        std::vector<Entry> entries;
    };
    // A nested canvas whose overrideSorting, when switched, makes or removes a layer.
    struct NestedCanvas {
        const UICanvas* canvas = nullptr;
        bool overrideSorting = false;
    };

    // The layer index below an inactive object: nothing there is drawn.
    static constexpr int unreached = -2;

    bool Stale() const;
    void Collect();
    void CollectTree(GameObject& object, bool underCanvas, int layer, int mask, int group = -1);
    // Puts the layers in order of their sorting (equal orders in the order they began) and sizes
    // the draw list to match.
    void Order();
    void ClipRects();
    void GroupAlphas();
    void Describe(const Entry& entry, int sortingOrder, CanvasDrawItem& item);
    void DescribeText(UIText& label, const GameObject& object, CanvasDrawItem& item);

    const Scene* scene_;
    bool collected_ = false;
    uint64_t version_ = 0;
    uint64_t collections_ = 0;
    std::vector<LayoutStep> layout_;
    std::vector<Mask> masks_;
    std::vector<Rect> clips_;
    std::vector<Group> groups_;
    std::vector<float> alphas_;
    // Whether each group and every group above it block raycasts.
    std::vector<char> blocks_;
    std::vector<Layer> layers_;
    std::vector<NestedCanvas> nested_;
    std::vector<size_t> order_;
    CanvasDrawList drawList_;
    // The rectangle of each item of the draw list, for the pointer's hit test.
    std::vector<const RectTransform*> drawnRects_;
};

}  // namespace platform
