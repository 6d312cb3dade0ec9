#pragma once
// What one frame asked of the renderer: the calls, the pixels they cover and how often the
// texture changed between calls. The software renderer's time is mostly its pixel loops, so the
// pixels are the figure to watch; a benchmark reads them beside the time.
#include <cstdint>

struct SDL_Texture;

namespace platform::sdl {

struct DrawStats {
    // SDL_RenderCopy calls.
    int64_t copies = 0;
    // SDL_RenderGeometry calls and the triangles they drew.
    int64_t geometries = 0;
    int64_t triangles = 0;
    // Destination pixels covered by the calls (a triangle's area, a copy's rectangle).
    double pixels = 0.0;
    // Calls whose texture differs from the call before (no texture counts as one).
    int64_t textureSwitches = 0;
    // Meshes drawn as one copy of the picture kept from an earlier frame.
    int64_t keptMeshes = 0;
    // Drawings of the frame's unchanged bottom, drawn as one copy of the picture kept of them.
    int64_t keptCalls = 0;

    void Copy(const SDL_Texture* texture, int width, int height) {
        ++copies;
        pixels += static_cast<double>(width) * static_cast<double>(height);
        Switch(texture);
    }
    void Geometry(const SDL_Texture* texture, int64_t drawnTriangles, double area) {
        ++geometries;
        triangles += drawnTriangles;
        pixels += area;
        Switch(texture);
    }
    void Reset() { *this = DrawStats{}; }

private:
    void Switch(const SDL_Texture* texture) {
        if (!anyCall_ || texture != last_) ++textureSwitches;
        anyCall_ = true;
        last_ = texture;
    }
    const SDL_Texture* last_ = nullptr;
    bool anyCall_ = false;
};

}  // namespace platform::sdl
