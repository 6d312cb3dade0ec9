#pragma once
// Draws what a scene holds as render data, through the camera: sprite renderers as textured
// quads and mesh renderers (with the mesh of their filter) through SDL_RenderGeometry, in the
// order of their sorting layer and sorting order, objects earlier in the tree first within one
// order. Only active objects and enabled renderers are drawn.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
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

class FrameDigest;
class SpriteAtlas;
class TextPainter;
struct KeptTriangles;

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
    // Clears the target to the backdrop and draws the scene over it. With kept pictures, the
    // frame's bottom (its first drawings, as long as they stay as they were the frame before)
    // is kept as a picture of the whole target once it has stayed so for a frame, and drawn as
    // one copy while it stays so: a settled board is drawn once, not every frame.
    void DrawOnClear(const Scene& scene, const View& view, Rgba backdrop);
    // Adds to the digest every drawing the scene would ask for through the view, drawing
    // nothing: what a frame would draw, for telling whether it changed.
    void Digest(const Scene& scene, const View& view, FrameDigest& digest);
    // One sprite by name, centred on a world point, `size` world units wide and high; a name
    // without an image becomes a labelled tile.
    void DrawSprite(const std::string& name, Vector3 centre, Vector2 size, float degrees, Rgba tint, const View& view);

    // A sprite by name over four corners in renderer pixels, clockwise from the top left; a
    // name without an image becomes a labelled tile.
    void DrawQuad(const std::string& name, const Quad& corners, Rgba tint);
    // A plain coloured quad over four corners in renderer pixels, clockwise from the top left.
    void DrawPlain(const Quad& corners, Rgba colour);
    // Untextured triangles in renderer pixels, blended over what is drawn. `owner` names what
    // draws them (a renderer, a canvas element): triangles an owner draws unchanged from one
    // frame to the next are drawn from a picture of them kept since, one copy in place of the
    // renderer's triangle filling. Null: always drawn afresh.
    void DrawTriangles(const void* owner, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    // Whether meshes and plain quads are drawn from kept pictures: on by default for the
    // software renderer, whose triangle filling is its slowest way to cover a pixel and whose
    // copies give the same pixels; off, everything is drawn afresh each frame.
    void KeepPictures(bool keep);
    bool keepsPictures() const { return keepPictures_; }
    // Ends a frame: kept pictures not drawn for a while are let go.
    void EndFrame();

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
    // One drawing a frame asks for, kept so that the next frame can tell what stayed the same.
    struct Call {
        enum class Kind : uint8_t { Sprite, Plain, Triangles, TexturedTriangles };
        Kind kind = Kind::Sprite;
        // The sprite's or the mesh texture's name.
        std::string name;
        Quad corners{};
        Rgba tint{};
        const void* owner = nullptr;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    struct Calls {
        std::vector<Call> list;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void Clear();
        Call& Add(Call::Kind kind, const std::vector<SDL_Vertex>* vertices, const std::vector<int>* indices);
    };
    // The bottom of a frame as a picture of the whole target, with the calls that made it.
    struct KeptBottom {
        Calls calls;
        size_t length = 0;
        SDL_Texture* picture = nullptr;
        int width = 0;
        int height = 0;
        Rgba backdrop{};
        uint64_t atlasGeneration = 0;
    };
    static bool SameCall(const Calls& a, size_t i, const Calls& b, size_t j);
    // How many first calls the two lists share.
    static size_t SharedBottom(const Calls& a, const Calls& b, size_t limit);
    void Replay(const Calls& calls, size_t from, size_t to);
    void DrawTexturedTriangles(const std::string& name, const std::vector<SDL_Vertex>& vertices,
                               const std::vector<int>& indices);
    void CollectItems(const Scene& scene, int fromLayer, int toLayer);
    void DrawItems(const View& view);
    bool KeepBottom(size_t length, Rgba backdrop);
    void ForgetBottom();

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
    // A picture the size of the triangles' bounds on the current target; false when there is
    // none to make (nothing inside the target, or too large).
    bool MakePicture(KeptTriangles& kept);
    void DrawPlainAfresh(const Quad& corners, Rgba colour);
    void ForgetPictures();

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    TextPainter& labels_;
    // Kept between frames so that a frame allocates nothing once the board has settled.
    std::vector<Item> items_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> vertices_;
    size_t drawn_ = 0;
    DrawStats stats_;
    bool keepPictures_ = false;
    std::unordered_map<const void*, std::unique_ptr<KeptTriangles>> keptTriangles_;
    // Plain quads by size and colour.
    std::map<std::tuple<int, int, uint32_t>, std::pair<SDL_Texture*, int>> plain_;
    // While a frame's calls are being listed, the drawing functions list them in place of
    // drawing them.
    bool listing_ = false;
    Calls listed_;
    Calls previous_;
    // How many first calls the last frame shared with the one before it.
    size_t lastShared_ = 0;
    KeptBottom bottom_;
};

}  // namespace platform::sdl
