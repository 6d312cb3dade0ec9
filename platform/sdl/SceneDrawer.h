#pragma once
// Draws what a scene holds as render data, through the camera: sprite renderers as textured
// quads and mesh renderers (with the mesh of their filter) through SDL_RenderGeometry, in the
// order of their sorting layer and sorting order, objects earlier in the tree first within one
// order. Only active objects and enabled renderers are drawn.
#include <array>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/sdl/DrawStats.h"
#include "platform/sdl/Frame.h"
#include "platform/sdl/View.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace platform {
class GameObject;
class MeshFilter;
class MeshRenderer;
class Renderer;
class Scene;
class SpriteRenderer;
}  // namespace platform

namespace platform::sdl {

class SpriteAtlas;
class TextPainter;

class SceneDrawer {
public:
    // Renderer pixels, clockwise from the top left.
    using Quad = std::array<Vector2, 4>;

    SceneDrawer(SDL_Renderer* renderer, SpriteAtlas& atlas, TextPainter& labels);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void Draw(const Scene& scene, const View& view);
    // Only the renderers whose sorting layer lies in [fromLayer, toLayer): a game that draws its
    // board between the scene's layers draws the scene in two parts.
    void Draw(const Scene& scene, const View& view, int fromLayer, int toLayer);
    // One sprite by name, centred on a world point, `size` world units wide and high; a name
    // without an image becomes a labelled tile.
    void DrawSprite(const std::string& name, Vector3 centre, Vector2 size, float degrees, Rgba tint, const View& view);

    // A sprite by name over four corners in renderer pixels, clockwise from the top left; a
    // name without an image becomes a labelled tile.
    void DrawQuad(const std::string& name, const Quad& corners, Rgba tint);

    // Renderers drawn by the last Draw.
    size_t drawn() const { return drawn_; }
    // The renderer calls made since the owner last reset them; the canvas and the texts count
    // theirs here too.
    DrawStats& stats() { return stats_; }

    // An engine colour as renderer bytes.
    static Rgba Tint(Color color);
    // The pixels four corners enclose, and those of indexed triangles.
    static double QuadArea(const Quad& corners);
    static double TrianglesArea(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // Two triangles over four corners given clockwise.
    static constexpr int quadIndices[6] = {0, 1, 2, 0, 2, 3};

private:
    struct Item {
        int layer;
        int order;
        size_t sequence;
        const SpriteRenderer* sprite;
        const MeshRenderer* mesh;
        const MeshFilter* filter;
    };
    void Collect(const GameObject& object);
    void DrawSpriteRenderer(const SpriteRenderer& renderer, const View& view);
    void DrawMeshRenderer(const MeshRenderer& renderer, const MeshFilter& filter, const View& view);
    void DrawPlaceholder(const std::string& name, const Quad& corners, Rgba tint);

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    TextPainter& labels_;
    // Kept between frames so that a frame allocates nothing once the board has settled.
    std::vector<Item> items_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> vertices_;
    size_t drawn_ = 0;
    DrawStats stats_;
};

}  // namespace platform::sdl
