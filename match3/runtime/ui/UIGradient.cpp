/*
 * Recolours a mesh while it is being rebuilt. Both effects read the triangle stream into one
 * shared list, turn each vertex position into a place along the gradient, colour the vertex from
 * it, and write the stream back. UIGradient samples a gradient by direction or distance; the
 * legacy one blends two colours along an axis. Refresh and the colour setters do no colouring
 * themselves: they mark the graphic dirty, and the work happens when its mesh is next rebuilt.
 */
#include "match3/runtime/ui/UIGradient.h"

#include <algorithm>
#include <cmath>

#include "core/color/ColorExtensions.h"
#include "platform/base/Mathf.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

using platform::Color;
using platform::Color32;
using platform::Mathf;
using platform::UIVertex;
using platform::Vector2;

namespace {

// One buffer serves both effects, so its contents mean nothing once ModifyMesh returns, and two
// rebuilds must not overlap or run on different threads.
std::vector<UIVertex>& SharedList() {
    static std::vector<UIVertex> list;
    return list;
}

Vector2 Flat(const UIVertex& v) { return {v.position.x, v.position.y}; }

}  // namespace

void UIGradient::ModifyMesh(platform::VertexHelper& vh) {
    // A disabled effect leaves the mesh alone, but an object that belongs to no scene is still
    // coloured, whatever its enabled state.
    if (!isActiveAndEnabled() && gameObject().scene() != nullptr) return;
    auto& list = SharedList();
    vh.getUIVertexStream(list);
    if (list.empty()) return;
    boundDetector2D.Clear();
    for (const auto& v : list) boundDetector2D.Set(Flat(v));
    const platform::Rect bounds = boundDetector2D.GetBound();
    // The middle of the bounding box, not the average of the vertices, so dense areas of the mesh
    // do not pull the gradient towards them.
    const Vector2 c(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
    // A scale of 0 would divide by zero: the gradient then collapses onto its middle.
    const float s = scale;

    std::vector<float> times(list.size());
    if (GradientType == Type::Linear) {
        const float a = angle * Mathf::Deg2Rad;
        const Vector2 d = angle == 0.0f ? Vector2(1.0f, 0.0f) : Vector2(std::cos(a), std::sin(a));
        boundDetector.Clear();
        // The range is measured without offset and scale; these shift and stretch only the lookup
        // below. With angle 0 and a mesh 100 wide the range is -50 to 50; at scale 2 the left edge
        // is looked up at -25, so the mesh shows just the middle part of the gradient.
        for (const auto& v : list) boundDetector.Set(Vector2::Dot(d, Flat(v) - c));
        const FloatRange range = boundDetector.GetBound();
        for (size_t i = list.size(); i-- > 0;) {
            const Vector2 p = Flat(list[i]);
            const float x = d.x * (p.x - c.x - offset.x), y = d.y * (p.y - c.y - offset.y);
            times[i] = s != 0.0f ? range.GetTime(x / s + y / s) : range.GetTime(0.0f);
        }
    } else {
        float radius = 0.0f;
        // The farthest vertex sets the radius, so with no offset and scale 1 it lands on 1. At
        // scale 2 it lands on 0.5. A mesh shrunk to a point, or a scale of 0, takes the gradient's
        // end colour.
        for (const auto& v : list) radius = std::max(radius, (Flat(v) - c).magnitude());
        for (size_t i = list.size(); i-- > 0;) {
            const Vector2 p = Flat(list[i]);
            times[i] = radius > 0.0f && s != 0.0f ? Mathf::Clamp01(((p - c - offset) / s).magnitude() / radius) : 1.0f;
        }
    }
    for (size_t i = list.size(); i-- > 0;) {
        Color colour = gradient.Evaluate(times[i]);
        // Must read the vertex colour before the next line overwrites it.
        if (multiply) colour = ColorExtensions::Multiply(colour, list[i].color.ToColor());
        list[i].color = Color32::FromColor(colour);
    }
    vh.clear();
    vh.addUIVertexTriangleStream(list);
}

void UIGradientLegacy::ModifyMesh(platform::VertexHelper& vh) {
    if (!isActiveAndEnabled() && gameObject().scene() != nullptr) return;
    auto& list = SharedList();
    vh.getUIVertexStream(list);
    if (!list.empty()) {
        const bool horizontal = GradientType == Type::Horizontal;
        auto coordinate = [&](const UIVertex& v) { return horizontal ? v.position.x : v.position.y; };
        float lo = coordinate(list.front()), hi = lo;
        for (const auto& v : list) {
            lo = std::min(lo, coordinate(v));
            hi = std::max(hi, coordinate(v));
        }
        // Positions grow to the right and upwards, so the low end is the left or the bottom.
        // Swapping the colours for the vertical type puts StartColor at the top.
        const Color32 from = Color32::FromColor(horizontal ? StartColor : EndColor);
        const Color32 to = Color32::FromColor(horizontal ? EndColor : StartColor);
        auto channel = [](uint8_t a, uint8_t b, float t) {
            // Worked in float because b may be less than a, which unsigned bytes could not hold.
            // The fraction is cut off: 0 to 255 at t 0.5 gives 127. t must lie in 0..1 for the
            // result to fit a byte.
            return static_cast<uint8_t>(static_cast<float>(a) + t * (static_cast<float>(b) - static_cast<float>(a)));
        };
        for (size_t i = list.size(); i-- > 0;) {
            // A mesh flat along the axis has no extent to spread over: it takes the start colour.
            const float place = hi > lo ? (coordinate(list[i]) - lo) / (hi - lo) : 0.0f;
            // With Offset 0.25 the lowest quarter keeps the first colour, and the far edge gets t
            // 0.75, short of the second colour.
            const float t = Mathf::Clamp01(place - Offset);
            Color32 colour{channel(from.r, to.r, t), channel(from.g, to.g, t), channel(from.b, to.b, t),
                           channel(from.a, to.a, t)};
            if (multiply) colour = ColorExtensions::Multiply(colour, list[i].color);
            list[i].color = colour;
        }
    }
    vh.clear();
    vh.addUIVertexTriangleStream(list);
}

namespace {

void MarkDirty(const platform::Component& effect) {
    // Without a graphic on the same object there is no mesh to rebuild, and nothing happens.
    if (auto* graphic = effect.gameObject().getComponent<platform::Graphic>()) graphic->setVerticesDirty();
}

bool Differs(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // A single step of an 8-bit channel, 1/255, squares to about 1.5e-5 and so counts as a change;
    // only float noise is filtered out.
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

}  // namespace

void UIGradient::Refresh() { MarkDirty(*this); }

void UIGradientLegacy::Refresh() { MarkDirty(*this); }

void UIGradientLegacy::SetStartColor(const Color& color) {
    // Lets callers set the colour every frame without forcing a rebuild each time. Writing
    // StartColor directly skips the rebuild, so it needs a Refresh afterwards.
    if (!Differs(color, StartColor)) return;
    StartColor = color;
    Refresh();
}

void UIGradientLegacy::SetEndColor(const Color& color) {
    if (!Differs(color, EndColor)) return;
    EndColor = color;
    Refresh();
}

}  // namespace ombrix::gameplay::match3
