/*
 * Keeps each loaded image as a texture to draw and a surface to make scaled copies from. Both Find
 * calls go through Load, which compares the run-time picture's generation and drops an outdated
 * image together with its copies. Textures without transparency are also listed in opaque_, so
 * Drop and EndFrame take a texture out of that set when they destroy it. EndFrame belongs after a
 * frame's Find calls, since it ages the copies they mark as used.
 */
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
    // Letters, digits, '_' and '-' pass, so "chip_2" maps to a file while "../chip" fails at its
    // first dot. Load looks for the names refused here among the run-time pictures instead.
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// One pixel layout for every image, the one SDL blends fastest and windows mostly have, so that
// neither scaling nor drawing needs a conversion.
constexpr Uint32 imageFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* ReadImage(const std::filesystem::path& file) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    // The size is asked through an error code, so a missing file gives null here without an
    // exception; a file of exactly 1,048,576 bytes still passes.
    if (failed || size > largestSpriteFile) return nullptr;
    SDL_Surface* read = IMG_Load(file.string().c_str());
    if (read == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, imageFormat, 0);
    SDL_FreeSurface(read);
    return converted;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Whether every pixel of the image is fully opaque: such an image is copied, not blended.
bool AllOpaque(const SDL_Surface& surface) {
    if (surface.format->Amask == 0) return true;
    for (int row = 0; row < surface.h; ++row) {
        const auto* pixel = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface.pixels) +
                                                            static_cast<size_t>(row) * surface.pitch);
        for (int column = 0; column < surface.w; ++column)
            if ((pixel[column] & surface.format->Amask) != surface.format->Amask) return false;
    }
    return true;
}

// A decoded picture's RGBA bytes in the atlas's layout; null when they do not fill the picture.
SDL_Surface* FromRgba(const Texture2D& picture) {
    // A 2 x 3 picture needs exactly 2 * 3 * 4 = 24 bytes; SDL is given no buffer length and could
    // not notice a shorter one.
    if (picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) return nullptr;
    // This surface borrows the picture's bytes and they are only read, hence the const_cast. The
    // converted surface has pixels of its own, so it may outlive the picture.
    SDL_Surface* bytes =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (bytes == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(bytes, imageFormat, 0);
    SDL_FreeSurface(bytes);
    return converted;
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
            // An address left in opaque_ could be reused by a later texture, and Opaque would then
            // answer true for one with transparent pixels.
            opaque_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    const auto found = images_.find(name);
    if (found == images_.end()) return;
    ++generation_;
    opaque_.erase(found->second.texture);
    if (found->second.texture != nullptr) SDL_DestroyTexture(found->second.texture);
    if (found->second.surface != nullptr) SDL_FreeSurface(found->second.surface);
    images_.erase(found);
}

const SpriteAtlas::Image* SpriteAtlas::Load(const std::string& name) {
    uint64_t generation = 0;
    const auto picture = PlainName(name) ? nullptr : RuntimeTextures::Find(name, &generation);
    if (auto found = images_.find(name); found != images_.end()) {
        // Plain names skip the lookup and stay at generation 0, so their file is read once. A
        // failed load is remembered too, instead of going back to the disk each frame.
        if (found->second.generation == generation) return found->second.texture != nullptr ? &found->second : nullptr;
        Drop(name);
    }
    Image image;
    image.generation = generation;
    if (picture) {
        image.surface = FromRgba(*picture);
    } else if (PlainName(name)) {
        image.surface = ReadImage(folder_ / (name + ".png"));
    }
    if (image.surface != nullptr) {
        image.texture = Upload(renderer_, image.surface);
        image.opaque = AllOpaque(*image.surface);
        if (image.texture != nullptr && image.opaque) opaque_.insert(image.texture);
    }
    // Surface and texture are kept together or not at all: the sized Find reads image->surface
    // whenever Load gives an image.
    if (image.texture == nullptr && image.surface != nullptr) {
        SDL_FreeSurface(image.surface);
        image.surface = nullptr;
    }
    // Map nodes stay in place, so the pointer holds until Drop removes this name, even as other
    // images are added.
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
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, imageFormat);
    if (copy == nullptr) return image->texture;
    SDL_Texture* texture = nullptr;
    // The stretch needs 32-bit surfaces of one format, which imageFormat gives both. A failure
    // here or in the upload falls back to the unscaled texture and caches nothing, so the next
    // call tries again.
    if (SDL_SoftStretchLinear(image->surface, nullptr, copy, nullptr) == 0) texture = Upload(renderer_, copy);
    SDL_FreeSurface(copy);
    if (texture == nullptr) return image->texture;
    // A scaled copy of an opaque image is opaque: each of its pixels mixes opaque ones.
    if (image->opaque) opaque_.insert(texture);
    scaled_.emplace(key, Scaled{texture, 0});
    return texture;
}

void SpriteAtlas::EndFrame() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // A copy last found in frame 0 counts 1 at that frame's end and is freed at the end of
        // frame 120, when the count reaches 121.
        if (++it->second.unusedFrames > keepFrames) {
            opaque_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
