#pragma once
// One drawn frame read back from the renderer: RGBA pixels, row by row from the top left, the
// way a screenshot or a test looks at what the player would see.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::sdl {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    bool empty() const { return pixels.empty(); }
    // Top-left origin, as the pixels are stored.
    Rgba at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // False, logged, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace platform::sdl
