#pragma once
// Sprite names to textures: each name is one PNG in the sprites folder (assets/sprites/, made by
// tools/sprite_art), loaded on first use. A name with no image is drawn as a labelled grey tile
// so that the board stays readable, and is logged once per run.
#include <filesystem>
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The texture of the name, or null when it has no image (then draw a placeholder).
    SDL_Texture* Find(const std::string& name);
    const std::set<std::string>& missing() const { return missing_; }

private:
    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, SDL_Texture*> textures_;
    std::set<std::string> missing_;
};

}  // namespace platform::sdl
