/*
 * Turns a scene into SDL draw calls: sprite and mesh renderers are collected from the active
 * objects, sorted, projected to pixels and drawn as copies or triangles. To save pixel work
 * between frames it can keep pictures of unchanged meshes, of plain rectangles and of the frame's
 * unchanged first calls. DrawOnClear and Digest run the same drawing methods with listing_ set,
 * which makes them record into listed_ instead of drawing; Replay sends recorded calls through
 * those methods again with listing_ off. EndFrame ages the kept pictures, so it belongs once after
 * each frame's drawing.
 */
#include "platform/sdl/SceneDrawer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>

#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/sdl/FrameDigest.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"

namespace platform::sdl {

namespace {

SDL_Color ToSdl(Rgba c) { return {c.r, c.g, c.b, c.a}; }

// Clamped before scaling, since a value out of range would wrap in the cast to a byte. 0.5 gives
// 127.5, which rounds to 128.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Multiplies channel by channel with 255 standing for one; the added 127 rounds to nearest. 128 by
// 255 gives 128, so white changes nothing, and 128 by 128 gives 64.
Rgba Times(Rgba a, Rgba b) {
    const auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

// The placeholder tile: a mid grey that no chip colour uses, so a missing image stands out.
constexpr Rgba placeholderGrey{128, 128, 128, 255};

// Corners clockwise from the top left that span an unturned rectangle, not mirrored.
bool Upright(const SceneDrawer::Quad& corners) {
    // A hundredth of a pixel absorbs rounding from the transforms. The last two tests turn away
    // mirrored and empty quads, which a plain copy into a rectangle would not draw as given.
    constexpr float slack = 0.01f;
    return std::abs(corners[0].y - corners[1].y) < slack && std::abs(corners[2].y - corners[3].y) < slack &&
           std::abs(corners[0].x - corners[3].x) < slack && std::abs(corners[1].x - corners[2].x) < slack &&
           corners[2].x > corners[0].x && corners[2].y > corners[0].y;
}

// Pictures larger than this on a side are not kept: the triangles are drawn afresh.
constexpr int largestPicture = 4096;
// Frames a kept picture may go undrawn before it is let go: a mesh's a while, since a board's
// background comes back after a popup; a plain quad's soon, since a fading quad makes a new
// colour every frame.
constexpr int keepTrianglesFrames = 120;
constexpr int keepPlainFrames = 4;
// A frame's bottom is kept once this many of its first calls stay the same, and kept again
// further up once this many more do.
constexpr size_t shortestBottom = 8;
constexpr size_t bottomGrowth = 16;

// Compared exactly, without Upright's slack: even a small move can round to another pixel, and a
// kept picture would then show the old place.
bool SameCorners(const SceneDrawer::Quad& a, const SceneDrawer::Quad& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

// Exact as well. A NaN never equals itself, so a mesh with one in its vertices counts as changed
// every time and is never taken for the kept one.
bool SameVertex(const SDL_Vertex& x, const SDL_Vertex& y) {
    return x.position.x == y.position.x && x.position.y == y.position.y && x.color.r == y.color.r &&
           x.color.g == y.color.g && x.color.b == y.color.b && x.color.a == y.color.a &&
           x.tex_coord.x == y.tex_coord.x && x.tex_coord.y == y.tex_coord.y;
}

bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    // The sizes are compared first because std::equal, given just the start of b, would otherwise
    // read past its end.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameVertex);
}

// Draws on a texture of the renderer, then puts back the target and the drawing state.
class OnPicture {
public:
    // The caller must look at ok() before drawing: when the switch fails, the old target is still
    // in place and a clear would wipe the frame.
    OnPicture(SDL_Renderer* renderer, SDL_Texture* picture)
        : renderer_(renderer), before_(SDL_GetRenderTarget(renderer)) {
        SDL_GetRenderDrawColor(renderer_, &r_, &g_, &b_, &a_);
        SDL_GetRenderDrawBlendMode(renderer_, &blend_);
        ok_ = SDL_SetRenderTarget(renderer_, picture) == 0;
    }
    ~OnPicture() {
        SDL_SetRenderTarget(renderer_, before_);
        SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    OnPicture(const OnPicture&) = delete;
    OnPicture& operator=(const OnPicture&) = delete;
    bool ok() const { return ok_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* before_;
    Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    bool ok_ = false;
};

}  // namespace

// What an owner drew last, and the picture of it once it has been drawn unchanged.
struct KeptTriangles {
    // Copies, not references: the vectors passed in are scratch space that the next mesh
    // overwrites.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Owned here. Null until the same triangles come a second time, and again after they change.
    SDL_Texture* picture = nullptr;
    // Where the picture lies on the target, in whole pixels, already cut to the target's edges.
    SDL_Rect box{};
    // Set to 0 by DrawTriangles and counted up by EndFrame.
    int unusedFrames = 0;
    ~KeptTriangles() {
        if (picture != nullptr) SDL_DestroyTexture(picture);
    }
};

// Either winding gives the same area, as the sign is dropped at the end. A quad 10 by 4 sums to 80
// and gives 40. The result feeds the statistics, not the drawing.
double SceneDrawer::QuadArea(const Quad& corners) {
    // The shoelace sum over the four corners.
    double twice = 0.0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2& a = corners[i];
        const Vector2& b = corners[(i + 1) % corners.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) * 0.5;
}

// Half the cross product of two sides, summed over the triangles. Overlapping triangles count
// twice, as their pixels are filled twice. One or two indices left at the end are ignored; the
// others must lie within the vertices, which DrawMeshRenderer sees to.
double SceneDrawer::TrianglesArea(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    double area = 0.0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_FPoint& a = vertices[static_cast<size_t>(indices[i])].position;
        const SDL_FPoint& b = vertices[static_cast<size_t>(indices[i + 1])].position;
        const SDL_FPoint& c = vertices[static_cast<size_t>(indices[i + 2])].position;
        area +=
            std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    return area;
}

Rgba SceneDrawer::Tint(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SpriteAtlas& atlas, TextPainter& labels)
    : renderer_(renderer), atlas_(atlas), labels_(labels) {
    // Keeping starts switched on for a software renderer that can draw to textures, which
    // MakePicture and DrawPlain need. A null renderer or a failed query leaves it off.
    // KeepPictures can change the choice later.
    SDL_RendererInfo info{};
    keepPictures_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// The renderer must still be alive here: SDL destroys a renderer's textures along with it, and
// destroying them again afterwards would touch freed memory.
SceneDrawer::~SceneDrawer() { ForgetPictures(); }

void SceneDrawer::ForgetBottom() {
    if (bottom_.picture != nullptr) SDL_DestroyTexture(bottom_.picture);
    // The whole record is reset, not just the texture: the null picture is how DrawOnClear knows
    // that no bottom holds.
    bottom_ = KeptBottom{};
}

void SceneDrawer::ForgetPictures() {
    ForgetBottom();
    // The call history goes too, so the next DrawOnClear shares nothing with the frame before and
    // has to see the bottom unchanged again before keeping it.
    previous_.Clear();
    lastShared_ = 0;
    keptTriangles_.clear();
    for (auto& [key, plain] : plain_) SDL_DestroyTexture(plain.first);
    plain_.clear();
}

// Switching off frees the pictures at once. Switching on creates none; they come as drawings
// repeat.
void SceneDrawer::KeepPictures(bool keep) {
    if (!keep) ForgetPictures();
    keepPictures_ = keep;
}

void SceneDrawer::EndFrame() {
    // The count is raised before the test, so a mesh drawn this frame ends it at 1 and its record
    // goes at the end of the 120th frame in a row without a drawing. Meshes covered by the kept
    // bottom are not replayed, so their own pictures age out in this way.
    std::erase_if(keptTriangles_, [](auto& entry) { return ++entry.second->unusedFrames > keepTrianglesFrames; });
    for (auto it = plain_.begin(); it != plain_.end();) {
        if (++it->second.second > keepPlainFrames) {
            // These textures are bare pointers and are destroyed by hand; a mesh's record destroys
            // its own.
            SDL_DestroyTexture(it->second.first);
            it = plain_.erase(it);
        } else {
            ++it;
        }
    }
}

// The owner's address finds what it drew last. The first drawing stores the triangles and draws
// them, a second identical one makes the picture and copies it, and later ones just copy. A change
// starts this over. With a null owner, or with keeping off, the triangles are drawn afresh each
// time.
void SceneDrawer::DrawTriangles(const void* owner, const std::vector<SDL_Vertex>& vertices,
                                const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (listing_) {
        listed_.Add(Call::Kind::Triangles, &vertices, &indices).owner = owner;
        return;
    }
    KeptTriangles* kept = nullptr;
    if (keepPictures_ && owner != nullptr) {
        // Should a new object come to lie at a gone owner's address, the old picture is used just
        // when the triangles match too, and then it is the right one.
        auto& slot = keptTriangles_[owner];
        if (!slot) slot = std::make_unique<KeptTriangles>();
        kept = slot.get();
        kept->unusedFrames = 0;
    }
    // MakePicture stands last so that it runs for unchanged triangles without a picture. When it
    // fails, the triangles are drawn the usual way and the next unchanged drawing tries again.
    if (kept != nullptr && kept->indices == indices && SameVertices(kept->vertices, vertices) &&
        (kept->picture != nullptr || MakePicture(*kept))) {
        ++stats_.keptMeshes;
        stats_.Copy(kept->picture, kept->box.w, kept->box.h);
        SDL_RenderCopy(renderer_, kept->picture, nullptr, &kept->box);
        return;
    }
    if (kept != nullptr) {
        // Changed since the last frame (or new): drawn afresh, and kept should it stay so.
        kept->vertices = vertices;
        kept->indices = indices;
        if (kept->picture != nullptr) SDL_DestroyTexture(kept->picture);
        kept->picture = nullptr;
    }
    stats_.Geometry(nullptr, static_cast<int64_t>(indices.size() / 3), TrianglesArea(vertices, indices));
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Draws the triangles once into a texture cut to their bounds and records it with its place. On
// false the record is untouched and no texture is left behind. The indices must not be empty, or
// the bounds below would have no meaning.
bool SceneDrawer::MakePicture(KeptTriangles& kept) {
    // The limits start inside out so that the first point sets all four. Going by the indices
    // leaves out vertices that no triangle uses, which would widen the picture for nothing.
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const int index : kept.indices) {
        const SDL_FPoint& p = kept.vertices[static_cast<size_t>(index)].position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    // Drawing coordinates count from the viewport's own corner, so its position is dropped and its
    // size stays.
    target.x = 0;
    target.y = 0;
    // Whole pixels around the triangles, inside the target: the picture's pixels lie where the
    // frame's would, so the triangles fill the same ones.
    const SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                          static_cast<int>(std::ceil(right) - std::floor(left)) + 2,
                          static_cast<int>(std::ceil(bottom) - std::floor(top)) + 2};
    // With left at 10.3 and right at 20.6 the bounds start at 9 and are 13 wide, pixels 9 to 21:
    // one spare on each side. Triangles wholly off the target have no intersection and get no
    // picture.
    SDL_Rect box{};
    if (!SDL_IntersectRect(&bounds, &target, &box) || box.w > largestPicture || box.h > largestPicture) return false;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (picture == nullptr) return false;
    // The shift is by whole pixels, so each position keeps its fraction and the triangles cover
    // the same pixels as they would on the frame.
    std::vector<SDL_Vertex> shifted = kept.vertices;
    for (SDL_Vertex& vertex : shifted) {
        vertex.position.x -= static_cast<float>(box.x);
        vertex.position.y -= static_cast<float>(box.y);
    }
    bool drawn = false;
    {
        // The inner scope puts the old target back before the picture is destroyed or used, so it
        // is no longer the render target by then.
        const OnPicture on(renderer_, picture);
        if (on.ok()) {
            // The triangles' own colours, unblended, on a clear picture; the copy blends them
            // over the frame as the triangles would have been.
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderClear(renderer_);
            drawn = SDL_RenderGeometry(renderer_, nullptr, shifted.data(), static_cast<int>(shifted.size()),
                                       kept.indices.data(), static_cast<int>(kept.indices.size())) == 0;
        }
    }
    if (!drawn) {
        SDL_DestroyTexture(picture);
        return false;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // Stored after the drawing succeeded, so a picture in the record is a finished one.
    kept.picture = picture;
    kept.box = box;
    return true;
}

void SceneDrawer::DrawPlain(const Quad& corners, Rgba colour) {
    // Recorded as given; whether it becomes a copy or triangles is settled when the call is
    // replayed.
    if (listing_) {
        Call& call = listed_.Add(Call::Kind::Plain, nullptr, nullptr);
        call.corners = corners;
        call.tint = colour;
        return;
    }
    // A turned or mirrored quad cannot be a plain copy and goes to the triangles.
    if (!keepPictures_ || !Upright(corners)) {
        DrawPlainAfresh(corners, colour);
        return;
    }
    // The pixels the renderer's two triangles fill: from the corner's whole pixel (rounded
    // towards zero), as many as the quad's size holds whole. A sliver thinner than a pixel is
    // filled by other rules: it is drawn as triangles.
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    if (width < 1.0f || height < 1.0f) {
        DrawPlainAfresh(corners, colour);
        return;
    }
    // A quad from (10.7, 5.2) to (14.9, 8.4) measures 4.2 by 3.2 and becomes 4 by 3 pixels at (10,
    // 5).
    const SDL_Rect where{static_cast<int>(std::trunc(corners[0].x)), static_cast<int>(std::trunc(corners[0].y)),
                         static_cast<int>(std::floor(width)), static_cast<int>(std::floor(height))};
    if (where.w <= 0 || where.h <= 0) return;
    if (where.w > largestPicture || where.h > largestPicture) {
        DrawPlainAfresh(corners, colour);
        return;
    }
    // Size and colour together are the key, so equal rectangles share one texture wherever they
    // lie. The placeholder's opaque grey packs to 0x808080FF.
    const uint32_t packed =
        (uint32_t{colour.r} << 24) | (uint32_t{colour.g} << 16) | (uint32_t{colour.b} << 8) | colour.a;
    auto& plain = plain_[{where.w, where.h, packed}];
    // Drawn in this frame, so its age starts again.
    plain.second = 0;
    if (plain.first == nullptr) {
        plain.first =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, where.w, where.h);
        const OnPicture on(renderer_, plain.first);
        if (plain.first == nullptr || !on.ok()) {
            plain_.erase({where.w, where.h, packed});
            DrawPlainAfresh(corners, colour);
            return;
        }
        // A clear writes the colour with its alpha as it is, without blending. The picture
        // therefore holds the translucent colour itself, and blending happens once, in the copy.
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(plain.first, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    stats_.Copy(plain.first, where.w, where.h);
    SDL_RenderCopy(renderer_, plain.first, nullptr, &where);
}

// Draws the quad as two triangles without a texture, for whatever a rectangular copy cannot show.
// The texture coordinates are fillers.
void SceneDrawer::DrawPlainAfresh(const Quad& corners, Rgba colour) {
    const SDL_Color sdl = ToSdl(colour);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < corners.size(); ++i) vertices[i] = {{corners[i].x, corners[i].y}, sdl, {0.0f, 0.0f}};
    stats_.Geometry(nullptr, 2, QuadArea(corners));
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, quadIndices, 6);
}

// Walks the tree depth first, an object before its children; an inactive object ends its whole
// branch. The filter is looked for ahead of the renderers so that their order among the components
// does not matter, and a mesh renderer without one is left out.
void SceneDrawer::Collect(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // The renderer and filter classes are final: the exact type tells them, with no cast search
    // over every component each frame.
    const MeshFilter* filter = nullptr;
    for (size_t i = 0; i < object.componentCount() && filter == nullptr; ++i)
        if (const Component& component = object.component(i);
            typeid(component) == typeid(MeshFilter) && !component.isDestroying())
            filter = &static_cast<const MeshFilter&>(component);
    for (size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.component(i);
        if (!component.enabled() || component.isDestroying()) continue;
        const std::type_info& type = typeid(component);
        if (type == typeid(SpriteRenderer)) {
            const auto& sprite = static_cast<const SpriteRenderer&>(component);
            // The list's size before the push serves as a running number, 0, 1, 2 and so on, which
            // records the place in the tree for the sort.
            items_.push_back({sprite.sortingLayerID, sprite.sortingOrder, items_.size(), &sprite, nullptr, nullptr});
        } else if (type == typeid(MeshRenderer) && filter != nullptr) {
            const auto& mesh = static_cast<const MeshRenderer&>(component);
            items_.push_back({mesh.sortingLayerID, mesh.sortingOrder, items_.size(), nullptr, &mesh, filter});
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i));
}

void SceneDrawer::Draw(const Scene& scene, const View& view) {
    Draw(scene, view, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void SceneDrawer::Draw(const Scene& scene, const View& view, int fromLayer, int toLayer) {
    CollectItems(scene, fromLayer, toLayer);
    DrawItems(view);
}

void SceneDrawer::CollectItems(const Scene& scene, int fromLayer, int toLayer) {
    // The items hold bare pointers into the scene, so they must be drawn before the scene changes.
    items_.clear();
    for (size_t i = 0; i < scene.rootCount(); ++i) Collect(scene.root(i));
    // The upper layer is excluded: drawing up to layer 5 and then from layer 5 splits the scene
    // with no item drawn twice.
    std::erase_if(items_, [&](const Item& item) { return item.layer < fromLayer || item.layer >= toLayer; });
    // std::sort does not keep equal elements in order. The sequence makes each key different, so
    // an unchanged scene gives the same order every frame, which the comparison of call lists
    // between frames depends on.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

void SceneDrawer::DrawItems(const View& view) {
    // Stays 0 when there is no camera. Otherwise it ends as the number of items gone through,
    // including those a drawing method passed over, such as a fully transparent sprite.
    drawn_ = 0;
    if (view.camera == nullptr) return;
    for (const Item& item : items_) {
        if (item.sprite != nullptr) DrawSpriteRenderer(*item.sprite, view);
        if (item.mesh != nullptr) DrawMeshRenderer(*item.mesh, *item.filter, view);
    }
    drawn_ = items_.size();
}

void SceneDrawer::DrawSpriteRenderer(const SpriteRenderer& renderer, const View& view) {
    // Layer textures in the material take the place of the sprite's own image, while its size and
    // pivot still set the corners. Without layers, a sprite with no name draws nothing.
    const Material* layered = renderer.sharedMaterial && !renderer.sharedMaterial->layerTextures.empty()
                                  ? renderer.sharedMaterial.get()
                                  : nullptr;
    if ((renderer.sprite.name.empty() && !layered) || renderer.color.a <= 0.0f) return;
    const Transform& at = renderer.gameObject().transform();
    // The shift moves the sprite's centre away from the object. For a size of 2 by 4 with the
    // pivot at (0.5, 0) it is (0, 2): the sprite then reaches from y 0 to 4 and stands on the
    // object's position.
    const Vector2 half = renderer.sprite.size * 0.5f;
    const Vector2 size = renderer.sprite.size;
    // The pivot is the point of the sprite that sits on the object's position.
    const Vector2 shift{(0.5f - renderer.sprite.pivot.x) * size.x, (0.5f - renderer.sprite.pivot.y) * size.y};
    // The corners through the whole transform, so that rotation and scale up the tree apply.
    const Vector2 local[4] = {{shift.x - half.x, shift.y + half.y},
                              {shift.x + half.x, shift.y + half.y},
                              {shift.x + half.x, shift.y - half.y},
                              {shift.x - half.x, shift.y - half.y}};
    // The local corners start at the top left with y upwards and go clockwise, the order DrawQuad
    // and Upright expect after the projection.
    Quad corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = view.ToPixel(at.TransformPoint(Vector3(local[i].x, local[i].y, 0.0f)));
    if (!layered) {
        DrawQuad(renderer.sprite.name, corners, SceneDrawer::Tint(renderer.color));
        return;
    }
    // Each shown layer over the ones before it, at its own opacity. With no layer switched on the
    // first layer stands at the layers' opacity alone: the faint hint of an empty slot.
    bool anyShown = false;
    // Layer numbers start at 1 for LayerAlpha and at 0 in layerTextures, hence the layer - 1
    // below. This pass looks at all the layers first because the first one's fallback depends on
    // none being shown.
    for (size_t layer = 1; layer <= layered->layerTextures.size(); ++layer)
        anyShown = anyShown || layered->LayerAlpha(layer) > 0.0f;
    for (size_t layer = 1; layer <= layered->layerTextures.size(); ++layer) {
        const float alpha = anyShown     ? layered->LayerAlpha(layer)
                            : layer == 1 ? layered->GetFloat("_SubTexAlpha")
                                         : 0.0f;
        if (alpha <= 0.0f) continue;
        Color tint = renderer.color;
        // A layer can weaken the renderer's opacity but not raise it: with a colour alpha of 0.5,
        // a layer at 0.4 gives 0.2 and a layer at 2 still gives 0.5.
        tint.a *= alpha > 1.0f ? 1.0f : alpha;
        DrawQuad(layered->layerTextures[layer - 1], corners, SceneDrawer::Tint(tint));
    }
}

void SceneDrawer::DrawSprite(const std::string& name, Vector3 centre, Vector2 size, float degrees, Rgba tint,
                             const View& view) {
    // A positive angle turns counterclockwise with y upwards: at 90 degrees the local corner (1,
    // 2) lands at (-2, 1) from the centre. The turn is made before the projection, in the scene's
    // units.
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector2 half = size * 0.5f;
    const Vector2 local[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    Quad corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = view.ToPixel(
            Vector3(centre.x + local[i].x * c - local[i].y * s, centre.y + local[i].x * s + local[i].y * c, centre.z));
    DrawQuad(name, corners, tint);
}

// The corners run clockwise from the top left, in renderer pixels.
void SceneDrawer::DrawQuad(const std::string& name, const Quad& corners, Rgba tint) {
    // The name is recorded, not a texture, and the atlas is asked when the call is replayed. An
    // exchanged image therefore does not show in the call itself; the atlas generation is compared
    // for that.
    if (listing_) {
        Call& call = listed_.Add(Call::Kind::Sprite, nullptr, nullptr);
        call.name = name;
        call.corners = corners;
        call.tint = tint;
        return;
    }
    SDL_Texture* texture = atlas_.Find(name);
    if (texture == nullptr) {
        DrawPlaceholder(name, corners, tint);
        return;
    }
    // An upright quad is a plain scaled copy, which every renderer does far faster than geometry
    // (the software renderer most of all); only a turned or sheared one needs triangles.
    if (Upright(corners)) {
        // The edges are rounded, not the size, so neighbours that share an edge still meet. Edges
        // at 10.4, 20.6 and 30.8 become 10, 21 and 31: widths of 11 and 10 with no gap or overlap.
        const int left = static_cast<int>(std::lround(corners[0].x));
        const int top = static_cast<int>(std::lround(corners[0].y));
        const SDL_Rect where{left, top, static_cast<int>(std::lround(corners[2].x)) - left,
                             static_cast<int>(std::lround(corners[2].y)) - top};
        SDL_Texture* sized = atlas_.Find(name, where.w, where.h);
        // Tint, opacity and blend mode stay on a texture until changed, so all three are set for
        // every copy.
        SDL_SetTextureColorMod(sized, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sized, tint.a);
        // Blending an opaque image at full opacity changes nothing but the time it takes.
        SDL_SetTextureBlendMode(sized,
                                tint.a == 255 && atlas_.Opaque(sized) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        stats_.Copy(sized, where.w, where.h);
        SDL_RenderCopy(renderer_, sized, nullptr, &where);
        return;
    }
    // An earlier copy may have left its tint on this texture. Here the tint travels in the vertex
    // colours, and without the reset both would apply.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Color colour = ToSdl(tint);
    const SDL_Vertex vertices[4] = {{{corners[0].x, corners[0].y}, colour, {0.0f, 0.0f}},
                                    {{corners[1].x, corners[1].y}, colour, {1.0f, 0.0f}},
                                    {{corners[2].x, corners[2].y}, colour, {1.0f, 1.0f}},
                                    {{corners[3].x, corners[3].y}, colour, {0.0f, 1.0f}}};
    stats_.Geometry(texture, 2, QuadArea(corners));
    SDL_RenderGeometry(renderer_, texture, vertices, 4, quadIndices, 6);
}

// Of the tint just the opacity is used, so the tile stays grey whatever the sprite's colour.
// DrawQuad calls this when it is really drawing, never while listing, so the label can be painted
// at once.
void SceneDrawer::DrawPlaceholder(const std::string& name, const Quad& corners, Rgba tint) {
    DrawPlain(corners, Times(placeholderGrey, {255, 255, 255, tint.a}));
    // The midpoint of two opposite corners is the centre of a turned quad as well.
    const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
    const int y = static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
    labels_.DrawCentred(name, x, y, {255, 255, 255, tint.a});
}

void SceneDrawer::DrawMeshRenderer(const MeshRenderer& renderer, const MeshFilter& filter, const View& view) {
    if (!filter.mesh) return;
    const Mesh& mesh = *filter.mesh;
    const auto& positions = mesh.vertices();
    const auto& triangles = mesh.triangles();
    if (positions.empty() || triangles.size() < 3) return;
    const Material* material = renderer.sharedMaterial.get();
    const Rgba tint = material != nullptr ? SceneDrawer::Tint(material->color) : Rgba{255, 255, 255, 255};
    // This lookup decides the way of drawing. A mesh whose image the atlas does not find is drawn
    // in its vertex colours, with no placeholder.
    SDL_Texture* texture =
        material != nullptr && !material->mainTexture.empty() ? atlas_.Find(material->mainTexture) : nullptr;
    const auto& colours = mesh.colors();
    const auto& uvs = mesh.uv(0);
    const Transform& at = renderer.gameObject().transform();

    // Member buffers keep their memory from mesh to mesh. Whoever needs the contents for longer
    // copies them, as Calls::Add and KeptTriangles do.
    std::vector<SDL_Vertex>& vertices = vertices_;
    vertices.clear();
    // Every vertex is projected, used or not, so the mesh's indices stay valid unchanged. A
    // missing colour counts as white and a missing texture coordinate as zero.
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector2 p = view.ToPixel(at.TransformPoint(positions[i]));
        const Rgba own = i < colours.size() ? Rgba{colours[i].r, colours[i].g, colours[i].b, colours[i].a}
                                            : Rgba{255, 255, 255, 255};
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2::zero();
        // The engine's texture v runs upwards, SDL's downwards.
        vertices.push_back({{p.x, p.y}, ToSdl(Times(own, tint)), {uv.x, 1.0f - uv.y}});
    }
    indices_.clear();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int32_t a = triangles[i];
        const int32_t b = triangles[i + 1];
        const int32_t c = triangles[i + 2];
        const auto inside = [&](int32_t index) { return index >= 0 && static_cast<size_t>(index) < positions.size(); };
        // A triangle naming a vertex the mesh does not have is skipped, not drawn from stray memory.
        if (!inside(a) || !inside(b) || !inside(c)) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (indices_.empty()) return;
    if (texture == nullptr) {
        // The renderer component's address is the owner, the same from frame to frame while the
        // component lives. Textured meshes pass no owner and get no picture of their own.
        DrawTriangles(&renderer, vertices, indices_);
        return;
    }
    DrawTexturedTriangles(material->mainTexture, vertices, indices_);
}

void SceneDrawer::DrawTexturedTriangles(const std::string& name, const std::vector<SDL_Vertex>& vertices,
                                        const std::vector<int>& indices) {
    if (listing_) {
        listed_.Add(Call::Kind::TexturedTriangles, &vertices, &indices).name = name;
        return;
    }
    SDL_Texture* texture = atlas_.Find(name);
    // Nothing is drawn if the atlas no longer has the image.
    if (texture == nullptr) return;
    stats_.Geometry(texture, static_cast<int64_t>(indices.size() / 3), TrianglesArea(vertices, indices));
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Clearing a vector keeps its memory, so listing a similar frame again needs few allocations.
void SceneDrawer::Calls::Clear() {
    list.clear();
    vertices.clear();
    indices.clear();
}

// All calls share one vertex and one index array, and a call stores offsets because pointers would
// go stale when the arrays grow. After a mesh of 3 vertices, the next one starts at firstVertex 3.
// The returned reference holds until the next Add, which may move the list.
SceneDrawer::Call& SceneDrawer::Calls::Add(Call::Kind kind, const std::vector<SDL_Vertex>* from,
                                           const std::vector<int>* by) {
    Call& call = list.emplace_back();
    call.kind = kind;
    if (from != nullptr) {
        call.firstVertex = static_cast<uint32_t>(vertices.size());
        call.vertexCount = static_cast<uint32_t>(from->size());
        vertices.insert(vertices.end(), from->begin(), from->end());
    }
    if (by != nullptr) {
        call.firstIndex = static_cast<uint32_t>(indices.size());
        call.indexCount = static_cast<uint32_t>(by->size());
        indices.insert(indices.end(), by->begin(), by->end());
    }
    return call;
}

// Compares contents, not offsets, since the same call may lie elsewhere in the other list's
// arrays. The counts must match before the ranges are compared, as std::equal trusts the second
// range to be long enough.
bool SceneDrawer::SameCall(const Calls& a, size_t i, const Calls& b, size_t j) {
    const Call& x = a.list[i];
    const Call& y = b.list[j];
    if (x.kind != y.kind || x.owner != y.owner || !(x.tint == y.tint) || x.name != y.name ||
        !SameCorners(x.corners, y.corners) || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount)
        return false;
    if (!std::equal(a.indices.begin() + x.firstIndex, a.indices.begin() + x.firstIndex + x.indexCount,
                    b.indices.begin() + y.firstIndex))
        return false;
    return std::equal(a.vertices.begin() + x.firstVertex, a.vertices.begin() + x.firstVertex + x.vertexCount,
                      b.vertices.begin() + y.firstVertex, SameVertex);
}

// Counts the equal calls from the start and stops at the first difference. A B C D against A B X D
// gives 2: D is the same, but what lies under it is not.
size_t SceneDrawer::SharedBottom(const Calls& a, const Calls& b, size_t limit) {
    const size_t most = std::min({a.list.size(), b.list.size(), limit});
    size_t shared = 0;
    while (shared < most && SameCall(a, shared, b, shared)) ++shared;
    return shared;
}

// Draws the calls from up to but not including to. listing_ must be off, or the drawing methods
// would add to the list being walked. Each mesh is copied out of the shared arrays because those
// methods take whole vectors; meshes and rectangles can still use their own kept pictures here.
void SceneDrawer::Replay(const Calls& calls, size_t from, size_t to) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = from; i < to; ++i) {
        const Call& call = calls.list[i];
        vertices.assign(calls.vertices.begin() + call.firstVertex,
                        calls.vertices.begin() + call.firstVertex + call.vertexCount);
        indices.assign(calls.indices.begin() + call.firstIndex,
                       calls.indices.begin() + call.firstIndex + call.indexCount);
        switch (call.kind) {
            case Call::Kind::Sprite: DrawQuad(call.name, call.corners, call.tint); break;
            case Call::Kind::Plain: DrawPlain(call.corners, call.tint); break;
            case Call::Kind::Triangles: DrawTriangles(call.owner, vertices, indices); break;
            case Call::Kind::TexturedTriangles: DrawTexturedTriangles(call.name, vertices, indices); break;
        }
    }
}

// Reads back what is on the target as the picture of the first calls. It must run when exactly
// those calls have been drawn on the backdrop and before any later one, or the later drawing would
// be frozen into the picture.
bool SceneDrawer::KeepBottom(size_t length, Rgba backdrop) {
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    if (target.w <= 0 || target.h <= 0 || target.w > largestPicture || target.h > largestPicture) return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(target.w) * static_cast<size_t>(target.h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), target.w * 4) != 0)
        return false;
    // The texture is used again while the target keeps its size, and just its pixels are replaced.
    if (bottom_.picture == nullptr || bottom_.width != target.w || bottom_.height != target.h) {
        if (bottom_.picture != nullptr) SDL_DestroyTexture(bottom_.picture);
        bottom_.picture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, target.w, target.h);
        if (bottom_.picture == nullptr) {
            ForgetBottom();
            return false;
        }
        // The picture holds the backdrop too: it replaces the whole target.
        SDL_SetTextureBlendMode(bottom_.picture, SDL_BLENDMODE_NONE);
    }
    // A failed update leaves the contents in doubt, so the picture is dropped and not matched with
    // either the old or the new calls.
    if (SDL_UpdateTexture(bottom_.picture, nullptr, pixels.data(), target.w * 4) != 0) {
        ForgetBottom();
        return false;
    }
    // Written once the pixels are in, so the record and the picture belong together. The calls are
    // copied because DrawOnClear swaps listed_ away at the end of the frame.
    bottom_.calls = listed_;
    bottom_.length = length;
    bottom_.width = target.w;
    bottom_.height = target.h;
    bottom_.backdrop = backdrop;
    bottom_.atlasGeneration = atlas_.generation();
    return true;
}

void SceneDrawer::Digest(const Scene& scene, const View& view, FrameDigest& digest) {
    // Listed as a frame drawn on a clear target lists it; the next drawing lists afresh.
    listed_.Clear();
    listing_ = true;
    CollectItems(scene, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    DrawItems(view);
    listing_ = false;
    // The calls name their images, so a change within the atlas is brought in through its
    // generation.
    digest.Add(atlas_.generation());
    digest.Add(listed_.list.size());
    // The offsets into the shared arrays are left out: they follow from the counts before them.
    // The owner is an address, so equal drawings by different objects give different digests,
    // which costs a redraw but shows nothing wrong.
    for (const Call& call : listed_.list) {
        digest.Add(call.kind);
        digest.Text(call.name);
        digest.Add(call.corners);
        digest.Add(call.tint);
        digest.Add(call.owner);
        digest.Add(call.vertexCount);
        digest.Add(call.indexCount);
    }
    // An SDL_Vertex is four floats and four colour bytes with no padding between them, so hashing
    // the raw memory takes in values alone.
    digest.Bytes(listed_.vertices.data(), listed_.vertices.size() * sizeof(SDL_Vertex));
    digest.Bytes(listed_.indices.data(), listed_.indices.size() * sizeof(int));
}

void SceneDrawer::DrawOnClear(const Scene& scene, const View& view, Rgba backdrop) {
    const auto clear = [&] {
        SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
        SDL_RenderClear(renderer_);
    };
    // Without kept pictures there is nothing to compare, so the scene is drawn directly with no
    // listing.
    if (!keepPictures_) {
        clear();
        Draw(scene, view);
        return;
    }
    // The frame's calls are listed first, so that what stayed the same need not be drawn.
    listed_.Clear();
    listing_ = true;
    CollectItems(scene, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    DrawItems(view);
    listing_ = false;
    const size_t calls = listed_.list.size();
    const size_t shared = SharedBottom(listed_, previous_, calls);
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    // The kept bottom stands for its calls just while all it was made from is the same: the
    // target's size, the backdrop, the atlas's images and each of the calls it covers.
    const bool bottomHolds = bottom_.picture != nullptr && bottom_.width == target.w && bottom_.height == target.h &&
                             bottom_.backdrop == backdrop && bottom_.atlasGeneration == atlas_.generation() &&
                             bottom_.length <= calls &&
                             SharedBottom(listed_, bottom_.calls, bottom_.length) == bottom_.length;
    // A bottom that stayed the same for a frame is kept (again, when it has grown well past the
    // kept one).
    const bool keepAnew =
        shared == lastShared_ && shared >= shortestBottom && (!bottomHolds || shared >= bottom_.length + bottomGrowth);
    // With 40 steady calls under a moving one, the first frame shares 0, the second 40, and the
    // third 40 again, so it keeps them; the fourth is one copy and the moving call. That bottom is
    // kept anew when 56 or more calls are shared for two frames running.
    if (bottomHolds && !keepAnew) {
        stats_.Copy(bottom_.picture, target.w, target.h);
        stats_.keptCalls += static_cast<int64_t>(bottom_.length);
        // No clear is needed: the picture covers the whole target and is copied without blending.
        SDL_RenderCopy(renderer_, bottom_.picture, nullptr, nullptr);
        Replay(listed_, bottom_.length, calls);
    } else if (keepAnew) {
        clear();
        Replay(listed_, 0, shared);
        // Kept between the two replays, while the target holds the shared calls and nothing above
        // them. On failure the frame still comes out whole, and a later one may try again.
        if (!KeepBottom(shared, backdrop)) ForgetBottom();
        Replay(listed_, shared, calls);
    } else {
        clear();
        Replay(listed_, 0, calls);
    }
    lastShared_ = shared;
    // This frame's calls become the ones to compare with next time, without a copy. listed_ is
    // left with the older calls and is cleared before its next use.
    std::swap(previous_, listed_);
}

}  // namespace platform::sdl
