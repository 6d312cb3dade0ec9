#pragma once
// Sprite names to textures: each name is one PNG in the sprites folder (assets/sprites/, made by
// tools/sprite_art), loaded on first use; a name the game registered a run-time picture under (a
// room photo) is that picture, copied again when a newer one replaces it. A name with no image is drawn as a labelled
// grey tile so that the board stays readable, and is logged once per run.
//
// Besides the image at its own size, the atlas keeps copies scaled to the pixel sizes the board
// draws them at: a copy without scaling is many times faster than a scaled one on the software
// renderer, and a board shows each sprite at one or two sizes. Copies not drawn for a while are
// let go, so that a board growing into place or a window being resized does not pile them up.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::sdl {

class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The texture of the name at its own size, or null when it has no image (then draw a
    // placeholder).
    SDL_Texture* Find(const std::string& name);
    // The texture of the name scaled to exactly width x height pixels; null as Find.
    SDL_Texture* Find(const std::string& name, int width, int height);
    const std::set<std::string>& missing() const { return missing_; }
    // Whether a texture the atlas gave has no transparent pixel: drawn at full opacity it may be
    // copied without blending, which gives the same pixels sooner.
    bool Opaque(SDL_Texture* texture) const { return opaque_.contains(texture); }
    // Ends a frame: scaled copies not drawn in the last frames are let go.
    void EndFrame();
    // Counts the images replaced under their name (a newer run-time picture): a picture drawn
    // from the atlas's images under an older count may be stale.
    uint64_t generation() const { return generation_; }

private:
    struct Image {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
        // For a picture decoded at run time: the generation the copy was made from.
        uint64_t generation = 0;
        bool opaque = false;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int unusedFrames = 0;
    };
    const Image* Load(const std::string& name);
    // Drops the image of the name and its scaled copies.
    void Drop(const std::string& name);

    // Frames a scaled copy may go undrawn before it is freed.
    static constexpr int keepFrames = 120;
    // Copies are made only up to this side; larger draws scale the image (rare, and slow anyway).
    static constexpr int largestCopy = 1024;

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, Image> images_;
    std::map<std::tuple<std::string, int, int>, Scaled> scaled_;
    std::set<std::string> missing_;
    std::unordered_set<SDL_Texture*> opaque_;
    uint64_t generation_ = 0;
};

}  // namespace platform::sdl
