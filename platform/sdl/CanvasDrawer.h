#pragma once
// Draws the UI canvas's draw list over whatever the window drew before it, bottom item first:
// images through the sprite atlas (a plain coloured quad without a sprite), texts line by line
// as the canvas laid them out, in a font of their own pixel size and clipped to their own
// rectangle, and any other element's mesh as its triangles. The list is in screen pixels with
// the origin at the lower left; SDL's pixels run from the top left, so every point is flipped.
// A clipped item is drawn only inside its clip rectangle.
#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/CanvasDrawList.h"
#include "platform/sdl/SceneDrawer.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace platform::sdl {

class FrameDigest;
class TextPainter;

class CanvasDrawer {
public:
    // `height` is the renderer's height in pixels, the line the points are flipped about.
    CanvasDrawer(SDL_Renderer* renderer, SceneDrawer& quads, int height);
    ~CanvasDrawer();
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    void Draw(const CanvasDrawList& items);
    // Adds to the digest what the list draws (its items' kinds, places, colours, sprites, texts,
    // clips and meshes), drawing nothing.
    static void Digest(const CanvasDrawList& items, FrameDigest& digest);
    // Ends a frame: the fonts' texts not drawn for a while are let go.
    void EndFrame();

private:
    Vector2 ToPixel(Vector2 screen) const { return {screen.x, static_cast<float>(height_) - screen.y}; }
    // The item's corners clockwise from the top left, in renderer pixels.
    SceneDrawer::Quad QuadOf(const CanvasDrawItem& item) const;
    void SetClip(const CanvasDrawItem& item);
    void ClipTo(const Rect& clip);
    void DrawImage(const CanvasDrawItem& item);
    void DrawText(const CanvasDrawItem& item);
    void DrawMesh(const CanvasDrawItem& item);
    TextPainter& FontOf(float pixelSize);

    SDL_Renderer* renderer_;
    SceneDrawer& quads_;
    int height_;
    // One painter a pixel size; a screen uses a handful of sizes.
    std::map<int, std::unique_ptr<TextPainter>> fonts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> triangleIndices_;
    bool clipping_ = false;
};

}  // namespace platform::sdl
