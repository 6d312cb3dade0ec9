#pragma once
// Decodes PNG and JPEG bytes (a cached room photo, a share picture) into an RGBA texture with the
// image's size. Image files are outside input: the bytes and the pixel count are bounded, and
// anything that is not a whole PNG or JPEG within the bounds gives no texture, with the reason.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    // Rows from the top, four bytes a pixel.
    std::vector<uint8_t> rgba;
};

class ImageDecode {
public:
    static constexpr size_t MaxFileBytes = 32u << 20;
    static constexpr int MaxSide = 8192;
    static constexpr size_t MaxPixels = 4096u * 4096u;

    // The texture, or null with the reason in `error`.
    static std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace platform
