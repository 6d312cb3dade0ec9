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
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"

namespace platform::sdl {

namespace {

SDL_Color ToSdl(Rgba c) { return {c.r, c.g, c.b, c.a}; }

uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

Rgba Times(Rgba a, Rgba b) {
    const auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

// The placeholder tile: a mid grey that no chip colour uses, so a missing image stands out.
constexpr Rgba placeholderGrey{128, 128, 128, 255};

// Corners clockwise from the top left that span an unturned rectangle, not mirrored.
bool Upright(const SceneDrawer::Quad& corners) {
    constexpr float slack = 0.01f;
    return std::abs(corners[0].y - corners[1].y) < slack && std::abs(corners[2].y - corners[3].y) < slack &&
           std::abs(corners[0].x - corners[3].x) < slack && std::abs(corners[1].x - corners[2].x) < slack &&
           corners[2].x > corners[0].x && corners[2].y > corners[0].y;
}

}  // namespace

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
    : renderer_(renderer), atlas_(atlas), labels_(labels) {}

SceneDrawer::~SceneDrawer() = default;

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
    items_.clear();
    drawn_ = 0;
    if (view.camera == nullptr) return;
    for (size_t i = 0; i < scene.rootCount(); ++i) Collect(scene.root(i));
    std::erase_if(items_, [&](const Item& item) { return item.layer < fromLayer || item.layer >= toLayer; });
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Item& item : items_) {
        if (item.sprite != nullptr) DrawSpriteRenderer(*item.sprite, view);
        if (item.mesh != nullptr) DrawMeshRenderer(*item.mesh, *item.filter, view);
    }
    drawn_ = items_.size();
}

void SceneDrawer::DrawSpriteRenderer(const SpriteRenderer& renderer, const View& view) {
    const Material* layered = renderer.sharedMaterial && !renderer.sharedMaterial->layerTextures.empty()
                                  ? renderer.sharedMaterial.get()
                                  : nullptr;
    if ((renderer.sprite.name.empty() && !layered) || renderer.color.a <= 0.0f) return;
    const Transform& at = renderer.gameObject().transform();
    const Vector2 half = renderer.sprite.size * 0.5f;
    const Vector2 size = renderer.sprite.size;
    // The pivot is the point of the sprite that sits on the object's position.
    const Vector2 shift{(0.5f - renderer.sprite.pivot.x) * size.x, (0.5f - renderer.sprite.pivot.y) * size.y};
    // The corners through the whole transform, so that rotation and scale up the tree apply.
    const Vector2 local[4] = {{shift.x - half.x, shift.y + half.y},
                              {shift.x + half.x, shift.y + half.y},
                              {shift.x + half.x, shift.y - half.y},
                              {shift.x - half.x, shift.y - half.y}};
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
    for (size_t layer = 1; layer <= layered->layerTextures.size(); ++layer)
        anyShown = anyShown || layered->LayerAlpha(layer) > 0.0f;
    for (size_t layer = 1; layer <= layered->layerTextures.size(); ++layer) {
        const float alpha = anyShown     ? layered->LayerAlpha(layer)
                            : layer == 1 ? layered->GetFloat("_SubTexAlpha")
                                         : 0.0f;
        if (alpha <= 0.0f) continue;
        Color tint = renderer.color;
        tint.a *= alpha > 1.0f ? 1.0f : alpha;
        DrawQuad(layered->layerTextures[layer - 1], corners, SceneDrawer::Tint(tint));
    }
}

void SceneDrawer::DrawSprite(const std::string& name, Vector3 centre, Vector2 size, float degrees, Rgba tint,
                             const View& view) {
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
    SDL_Texture* texture = atlas_.Find(name);
    if (texture == nullptr) {
        DrawPlaceholder(name, corners, tint);
        return;
    }
    // An upright quad is a plain scaled copy, which every renderer does far faster than geometry
    // (the software renderer most of all); only a turned or sheared one needs triangles.
    if (Upright(corners)) {
        const int left = static_cast<int>(std::lround(corners[0].x));
        const int top = static_cast<int>(std::lround(corners[0].y));
        const SDL_Rect where{left, top, static_cast<int>(std::lround(corners[2].x)) - left,
                             static_cast<int>(std::lround(corners[2].y)) - top};
        SDL_Texture* sized = atlas_.Find(name, where.w, where.h);
        SDL_SetTextureColorMod(sized, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sized, tint.a);
        stats_.Copy(sized, where.w, where.h);
        SDL_RenderCopy(renderer_, sized, nullptr, &where);
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Color colour = ToSdl(tint);
    const SDL_Vertex vertices[4] = {{{corners[0].x, corners[0].y}, colour, {0.0f, 0.0f}},
                                    {{corners[1].x, corners[1].y}, colour, {1.0f, 0.0f}},
                                    {{corners[2].x, corners[2].y}, colour, {1.0f, 1.0f}},
                                    {{corners[3].x, corners[3].y}, colour, {0.0f, 1.0f}}};
    stats_.Geometry(texture, 2, QuadArea(corners));
    SDL_RenderGeometry(renderer_, texture, vertices, 4, quadIndices, 6);
}

void SceneDrawer::DrawPlaceholder(const std::string& name, const Quad& corners, Rgba tint) {
    const SDL_Color colour = ToSdl(Times(placeholderGrey, {255, 255, 255, tint.a}));
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{corners[static_cast<size_t>(i)].x, corners[static_cast<size_t>(i)].y}, colour, {0.0f, 0.0f}};
    stats_.Geometry(nullptr, 2, QuadArea(corners));
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, quadIndices, 6);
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
    SDL_Texture* texture =
        material != nullptr && !material->mainTexture.empty() ? atlas_.Find(material->mainTexture) : nullptr;
    const auto& colours = mesh.colors();
    const auto& uvs = mesh.uv(0);
    const Transform& at = renderer.gameObject().transform();

    std::vector<SDL_Vertex>& vertices = vertices_;
    vertices.clear();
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
    stats_.Geometry(texture, static_cast<int64_t>(indices_.size() / 3), TrianglesArea(vertices, indices_));
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace platform::sdl
