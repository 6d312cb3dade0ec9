#include "platform/sdl/CanvasDrawer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/FrameDigest.h"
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

void CanvasDrawer::Digest(const CanvasDrawList& items, FrameDigest& digest) {
    digest.Add(items.size());
    for (const CanvasDrawItem& item : items) {
        digest.Add(item.kind);
        digest.Add(item.graphic);
        digest.Add(item.corners);
        digest.Add(item.color);
        digest.Text(item.sprite.name);
        digest.Add(item.fontSize);
        digest.Add(item.lines.size());
        for (const CanvasTextLine& line : item.lines) {
            digest.Text(line.text);
            digest.Add(line.rect);
            digest.Add(line.runs.size());
            for (const RichTextRun& run : line.runs) {
                digest.Text(run.text);
                digest.Add(run.color.has_value());
                if (run.color) digest.Add(*run.color);
            }
        }
        digest.Add(item.textClip);
        digest.Add(item.triangles.size());
        for (const UIVertex& vertex : item.triangles) {
            digest.Add(vertex.position.x);
            digest.Add(vertex.position.y);
            digest.Add(vertex.color);
            digest.Add(vertex.uv0);
        }
        digest.Add(item.clipped);
        if (item.clipped) digest.Add(item.clip);
    }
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
    ClipTo(item.clip);
}

void CanvasDrawer::ClipTo(const Rect& clip) {
    // The clip's top edge in the canvas is its top row in the renderer.
    const int left = static_cast<int>(std::lround(clip.xMin()));
    const int top = static_cast<int>(std::lround(static_cast<float>(height_) - clip.yMax()));
    const int right = static_cast<int>(std::lround(clip.xMax()));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(height_) - clip.yMin()));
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
    if (item.text.empty() || item.lines.empty()) return;
    // A label's glyphs stay inside its rectangle (and inside any mask above it). A rectangle of
    // no size clips nothing: such a label is drawn where it stands, as it always was.
    const Rect& own = item.textClip;
    if (own.width > 0.0f && own.height > 0.0f) {
        Rect clip = own;
        if (item.clipped) {
            clip = Rect::MinMaxRect(std::max(own.xMin(), item.clip.xMin()), std::max(own.yMin(), item.clip.yMin()),
                                    std::min(own.xMax(), item.clip.xMax()), std::min(own.yMax(), item.clip.yMax()));
            if (clip.width <= 0.0f || clip.height <= 0.0f) return;
        }
        ClipTo(clip);
    }
    TextPainter& font = FontOf(item.fontSize);
    for (const CanvasTextLine& line : item.lines) {
        if (line.text.empty()) continue;
        // The line's box is the layout's; the font's own line is centred in it.
        const float middle = static_cast<float>(height_) - (line.rect.yMin() + line.rect.yMax()) * 0.5f;
        const int top = static_cast<int>(std::lround(middle - static_cast<float>(font.lineHeight()) * 0.5f));
        const int start = static_cast<int>(std::lround(line.rect.x));
        if (line.runs.size() <= 1 && (line.runs.empty() || !line.runs.front().color)) {
            font.Draw(line.text, start, top, SceneDrawer::Tint(item.color));
            continue;
        }
        std::string before;
        for (const RichTextRun& run : line.runs) {
            Color tint = item.color;
            // A tag's colour replaces the label's; the label's alpha still carries its canvas groups.
            if (run.color) tint = Color{run.color->r, run.color->g, run.color->b, run.color->a * item.color.a};
            // Measured with what comes before it, so the run starts where it stands in the whole line.
            if (tint.a > 0.0f) font.Draw(run.text, start + font.Width(before), top, SceneDrawer::Tint(tint));
            before += run.text;
        }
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
