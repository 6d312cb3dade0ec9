#include "platform/sdl/CanvasDrawer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/RichTextRuns.h"
#include "platform/sdl/TextPainter.h"

namespace platform::sdl {

namespace {

// Texts smaller than this cannot be read and are drawn at this size; larger than the largest,
// a font would be built for a size no screen shows.
constexpr int smallestFont = 6;
constexpr int largestFont = 512;

// Corner indices of a canvas rectangle (lower-left, upper-left, upper-right, lower-right) in
// the order SDL quads take them: clockwise from the top left.
constexpr size_t clockwiseFromTopLeft[4] = {1, 2, 3, 0};

}  // namespace

CanvasDrawer::CanvasDrawer(SDL_Renderer* renderer, SceneDrawer& quads, int height)
    : renderer_(renderer), quads_(quads), height_(height) {}

CanvasDrawer::~CanvasDrawer() = default;

void CanvasDrawer::Draw(const CanvasDrawList& items) {
    for (const CanvasDrawItem& item : items) {
        if (item.color.a <= 0.0f && item.kind != CanvasDrawKind::Mesh) continue;
        // SDL reads an empty clip rectangle as no clip at all: an item clipped to nothing is
        // not drawn.
        if (item.clipped && (item.clip.width <= 0.0f || item.clip.height <= 0.0f)) continue;
        SetClip(item);
        switch (item.kind) {
            case CanvasDrawKind::Image: DrawImage(item); break;
            case CanvasDrawKind::Text: DrawText(item); break;
            case CanvasDrawKind::Mesh: DrawMesh(item); break;
        }
    }
    if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
}

void CanvasDrawer::EndFrame() {
    for (auto& [size, font] : fonts_) font->EndFrame();
}

SceneDrawer::Quad CanvasDrawer::QuadOf(const CanvasDrawItem& item) const {
    SceneDrawer::Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = ToPixel(item.corners[clockwiseFromTopLeft[i]]);
    return quad;
}

void CanvasDrawer::SetClip(const CanvasDrawItem& item) {
    if (!item.clipped) {
        if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
        return;
    }
    // The clip's top edge in the canvas is its top row in the renderer.
    const int left = static_cast<int>(std::lround(item.clip.xMin()));
    const int top = static_cast<int>(std::lround(static_cast<float>(height_) - item.clip.yMax()));
    const int right = static_cast<int>(std::lround(item.clip.xMax()));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(height_) - item.clip.yMin()));
    const SDL_Rect rect{left, top, std::max(1, right - left), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
    clipping_ = true;
}

void CanvasDrawer::DrawImage(const CanvasDrawItem& item) {
    const SceneDrawer::Quad quad = QuadOf(item);
    const Rgba tint = SceneDrawer::Tint(item.color);
    if (!item.sprite.name.empty()) {
        quads_.DrawQuad(item.sprite.name, quad, tint);
        return;
    }
    quads_.DrawPlain(quad, tint);
}

TextPainter& CanvasDrawer::FontOf(float pixelSize) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), smallestFont, largestFont);
    auto& font = fonts_[size];
    if (!font) {
        font = std::make_unique<TextPainter>(renderer_, size);
        font->CountInto(&quads_.stats());
    }
    return *font;
}

void CanvasDrawer::DrawText(const CanvasDrawItem& item) {
    if (item.text.empty()) return;
    TextPainter& font = FontOf(item.fontSize);
    const Rgba colour = SceneDrawer::Tint(item.color);
    const bool tagged = RichTextRuns::HasTags(item.text);
    const std::vector<RichTextRun> runs =
        tagged ? RichTextRuns::Split(item.text) : std::vector<RichTextRun>{{item.text, std::nullopt}};
    std::string whole;
    for (const RichTextRun& run : runs) whole += run.text;
    if (whole.empty()) return;
    // The line is laid out whole, every run in its place, whatever colour each is drawn in.
    const TextPainter::Size size = font.Measure(whole, colour);
    const SceneDrawer::Quad quad = QuadOf(item);
    const float left = std::min(quad[0].x, quad[3].x);
    const float right = std::max(quad[1].x, quad[2].x);
    const float middle = (quad[0].y + quad[3].y) * 0.5f;
    float x = (left + right - static_cast<float>(size.width)) * 0.5f;
    if (item.alignment == TextAlignment::Left) x = left;
    if (item.alignment == TextAlignment::Right) x = right - static_cast<float>(size.width);
    const int top = static_cast<int>(std::lround(middle - static_cast<float>(size.height) * 0.5f));
    const int start = static_cast<int>(std::lround(x));
    if (!tagged) {
        font.Draw(whole, start, top, colour);
        return;
    }
    std::string before;
    for (const RichTextRun& run : runs) {
        Color tint = item.color;
        // A tag's colour replaces the label's; the label's alpha still carries its canvas groups.
        if (run.color) tint = Color{run.color->r, run.color->g, run.color->b, run.color->a * item.color.a};
        // Measured with what comes before it, so the run starts where it stands in the whole line.
        if (tint.a > 0.0f) font.Draw(run.text, start + font.Width(before), top, SceneDrawer::Tint(tint));
        before += run.text;
    }
}

void CanvasDrawer::DrawMesh(const CanvasDrawItem& item) {
    if (item.triangles.size() < 3) return;
    vertices_.clear();
    // Whole triangles only: a stray vertex or two at the end is no triangle.
    const size_t count = item.triangles.size() - item.triangles.size() % 3;
    for (size_t i = 0; i < count; ++i) {
        const UIVertex& vertex = item.triangles[i];
        const Vector2 p = ToPixel({vertex.position.x, vertex.position.y});
        const SDL_Color colour{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
        vertices_.push_back({{p.x, p.y}, colour, {vertex.uv0.x, 1.0f - vertex.uv0.y}});
    }
    triangleIndices_.resize(vertices_.size());
    for (size_t i = 0; i < triangleIndices_.size(); ++i) triangleIndices_[i] = static_cast<int>(i);
    quads_.DrawTriangles(item.graphic, vertices_, triangleIndices_);
}

}  // namespace platform::sdl
