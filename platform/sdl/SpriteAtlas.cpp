#include "platform/sdl/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cctype>
#include <cstring>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/RuntimeTextures.h"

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

SDL_Surface* ReadImage(const std::filesystem::path& file) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    if (failed || size > largestSpriteFile) return nullptr;
    SDL_Surface* read = IMG_Load(file.string().c_str());
    if (read == nullptr) return nullptr;
    // One pixel layout for every image, so that scaling needs no conversion.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    return converted;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteAtlas::~SpriteAtlas() {
    for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
    for (auto& [name, image] : images_) {
        if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
        if (image.surface != nullptr) SDL_FreeSurface(image.surface);
    }
}

void SpriteAtlas::Drop(const std::string& name) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (std::get<0>(it->first) == name) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    const auto found = images_.find(name);
    if (found == images_.end()) return;
    if (found->second.texture != nullptr) SDL_DestroyTexture(found->second.texture);
    if (found->second.surface != nullptr) SDL_FreeSurface(found->second.surface);
    images_.erase(found);
}

const SpriteAtlas::Image* SpriteAtlas::Load(const std::string& name) {
    uint64_t generation = 0;
    const auto picture = PlainName(name) ? nullptr : RuntimeTextures::Find(name, &generation);
    if (auto found = images_.find(name); found != images_.end()) {
        if (found->second.generation == generation) return found->second.texture != nullptr ? &found->second : nullptr;
        Drop(name);
    }
    Image image;
    image.generation = generation;
    if (picture) {
        image.surface = SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32, SDL_PIXELFORMAT_RGBA32);
        if (image.surface != nullptr &&
            picture->rgba.size() == static_cast<size_t>(picture->width) * picture->height * 4)
            for (int row = 0; row < picture->height; ++row)
                std::memcpy(
                    static_cast<uint8_t*>(image.surface->pixels) + static_cast<size_t>(row) * image.surface->pitch,
                    picture->rgba.data() + static_cast<size_t>(row) * picture->width * 4,
                    static_cast<size_t>(picture->width) * 4);
    } else if (PlainName(name)) {
        image.surface = ReadImage(folder_ / (name + ".png"));
    }
    if (image.surface != nullptr) image.texture = Upload(renderer_, image.surface);
    if (image.texture == nullptr && image.surface != nullptr) {
        SDL_FreeSurface(image.surface);
        image.surface = nullptr;
    }
    const Image& kept = images_.emplace(name, image).first->second;
    if (kept.texture != nullptr) return &kept;
    if (missing_.insert(name).second)
        Log::warning("sprite \"" + name + "\" has no image in " + folder_.string() + ": drawn as a placeholder");
    return nullptr;
}

SDL_Texture* SpriteAtlas::Find(const std::string& name) {
    const Image* image = Load(name);
    return image != nullptr ? image->texture : nullptr;
}

SDL_Texture* SpriteAtlas::Find(const std::string& name, int width, int height) {
    const Image* image = Load(name);
    if (image == nullptr) return nullptr;
    if (width <= 0 || height <= 0 || width > largestCopy || height > largestCopy ||
        (width == image->surface->w && height == image->surface->h))
        return image->texture;
    const auto key = std::make_tuple(name, width, height);
    if (auto found = scaled_.find(key); found != scaled_.end()) {
        found->second.unusedFrames = 0;
        return found->second.texture;
    }
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (copy == nullptr) return image->texture;
    SDL_Texture* texture = nullptr;
    if (SDL_SoftStretchLinear(image->surface, nullptr, copy, nullptr) == 0) texture = Upload(renderer_, copy);
    SDL_FreeSurface(copy);
    if (texture == nullptr) return image->texture;
    scaled_.emplace(key, Scaled{texture, 0});
    return texture;
}

void SpriteAtlas::EndFrame() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (++it->second.unusedFrames > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
