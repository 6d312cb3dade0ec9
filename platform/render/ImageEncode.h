#pragma once
// Encodes the game's own pictures (a room photo, the share picture) as file bytes: JPEG at a
// quality of 1 to 100, PNG as 8-bit RGB without alpha. A texture whose pixel buffer does not
// match its size gives no bytes, with the reason.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/ImageDecode.h"

namespace platform {

class ImageEncode {
public:
    // Empty, with the reason in `error`, when the texture cannot be encoded.
    static std::vector<uint8_t> Jpeg(const Texture2D& texture, int quality, std::string* error = nullptr);
    static std::vector<uint8_t> PngRgb(const Texture2D& texture, std::string* error = nullptr);
};

}  // namespace platform
