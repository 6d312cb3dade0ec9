#pragma once
// Turns an image file of the device (a cached room photo) into a sprite over the whole picture,
// its pivot at the centre. A missing, oversized or undecodable file gives none, and the caller
// keeps its fallback picture.
#include <memory>
#include <string>

#include "platform/render/ImageDecode.h"
#include "platform/render/Sprite.h"

namespace ombrix::decoration {

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

// A sprite with the texture it lies on.
struct FileSprite {
    platform::Sprite sprite;
    std::shared_ptr<platform::Texture2D> texture;
    float pixelsPerUnit = 100.0f;
    SpriteMeshType meshType = SpriteMeshType::Tight;
};

class ImageFileToSprite {
public:
    static std::shared_ptr<FileSprite> LoadNewSprite(const std::string& FilePath, float PixelsPerUnit = 100.0f,
                                                     SpriteMeshType spriteType = SpriteMeshType::Tight);
    static std::shared_ptr<platform::Texture2D> LoadTexture(const std::string& FilePath);
};

}  // namespace ombrix::decoration
