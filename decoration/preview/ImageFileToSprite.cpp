/*
 * Turns a picture file on the device into a texture and, on request, into a sprite centred on its
 * pivot. LoadNewSprite goes through LoadTexture, and the file path serves as the name that links
 * the sprite to the registered texture. A failure gives null: a missing file silently, an
 * oversized or undecodable one with a warning.
 */
#include "decoration/preview/ImageFileToSprite.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/RuntimeTextures.h"

namespace ombrix::decoration {

std::shared_ptr<platform::Texture2D> ImageFileToSprite::LoadTexture(const std::string& FilePath) {
    std::error_code error;
    if (FilePath.empty() || !std::filesystem::is_regular_file(FilePath, error)) return nullptr;
    // The size is checked before reading, so an oversized file is not pulled into memory. The
    // error_code form reports a failure through error instead of throwing.
    const auto size = std::filesystem::file_size(FilePath, error);
    if (error || size > platform::ImageDecode::MaxFileBytes) {
        platform::Log::warning("ImageFileToSprite | " + FilePath + " is too large to be a picture.");
        return nullptr;
    }
    std::ifstream file(FilePath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string reason;
    auto texture = platform::ImageDecode::Decode(bytes, &reason);
    if (!texture) {
        platform::Log::warning("ImageFileToSprite | " + FilePath + " cannot be shown: " + reason);
        return nullptr;
    }
    texture->name = FilePath;
    // The window draws a sprite on this picture by its name.
    platform::RuntimeTextures::Register(texture);
    return texture;
}

std::shared_ptr<FileSprite> ImageFileToSprite::LoadNewSprite(const std::string& FilePath, float PixelsPerUnit,
                                                             SpriteMeshType spriteType) {
    auto texture = LoadTexture(FilePath);
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!texture || !(PixelsPerUnit > 0.0f)) return nullptr;
    auto result = std::make_shared<FileSprite>();
    const platform::Vector2 pixels{static_cast<float>(texture->width), static_cast<float>(texture->height)};
    result->sprite.name = FilePath;
    // Pixels become world units: 200 by 100 pixels at 100 pixels per unit give 2 by 1.
    result->sprite.size = {pixels.x / PixelsPerUnit, pixels.y / PixelsPerUnit};
    result->sprite.pivot = {0.5f, 0.5f};
    result->sprite.texture = texture->name;
    result->sprite.textureSize = pixels;
    result->sprite.textureRectPosition = platform::Vector2::zero();
    // Moved last, because the lines above still read the texture's name; the result then shares
    // ownership of it.
    result->texture = std::move(texture);
    result->pixelsPerUnit = PixelsPerUnit;
    result->meshType = spriteType;
    return result;
}

}  // namespace ombrix::decoration
