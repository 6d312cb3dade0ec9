#include "platform/sdl/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cctype>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"

namespace platform::sdl {

namespace {

// A sprite file is a small tile; anything far larger is not one of ours and is not loaded.
constexpr std::uintmax_t largestSpriteFile = 1 << 20;

// Names come from designer records: only plain names map to files, never paths.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteAtlas::~SpriteAtlas() {
    for (auto& [name, texture] : textures_)
        if (texture != nullptr) SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteAtlas::Find(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    const std::filesystem::path file = folder_ / (name + ".png");
    std::error_code failed;
    const auto size = PlainName(name) ? std::filesystem::file_size(file, failed) : 0;
    if (PlainName(name) && !failed && size <= largestSpriteFile) {
        texture = IMG_LoadTexture(renderer_, file.string().c_str());
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    textures_.emplace(name, texture);
    if (texture == nullptr && missing_.insert(name).second)
        Log::warning("sprite \"" + name + "\" has no image in " + folder_.string() + ": drawn as a placeholder");
    return texture;
}

}  // namespace platform::sdl
