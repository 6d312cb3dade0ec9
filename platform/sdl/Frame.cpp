/*
 * Writes a read-back frame as a PNG through SDL_image, wrapping the pixels in a temporary surface;
 * a failure is logged with the file's name and reported as false.
 */
#include "platform/sdl/Frame.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Log.h"

namespace platform::sdl {

bool Frame::SavePng(const std::filesystem::path& file) const {
    if (empty()) {
        Log::error("screenshot " + file.string() + ": there is no frame to write");
        return false;
    }
    // The surface borrows the pixels; IMG_SavePNG only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::error("screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!written) Log::error("screenshot " + file.string() + ": " + IMG_GetError());
    // Frees the surface alone: SDL does not own pixels handed to it this way, so the frame's
    // vector stays whole.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace platform::sdl
