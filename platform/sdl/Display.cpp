/*
 * Owns an SDL renderer that draws either to a window or to a surface in memory. Both factories
 * return null and fill the error text on failure; drawing, sizes and read-back then work alike for
 * either kind, while window-only steps test window_.
 */
#include "platform/sdl/Display.h"

#include <SDL.h>

namespace platform::sdl {

// The renderer goes before the surface or window it draws to. The null checks also let a
// half-built display clean up when a factory returns early.
Display::~Display() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, int width, int height, std::string& error) {
    std::unique_ptr<Display> display(new Display());
    display->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE);
    if (display->window_ == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // Any renderer the display offers; vsync paces the drawing, the game's own step is fixed.
    display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // A second try without the vsync flag, for when no driver offers a renderer with it.
    if (display->renderer_ == nullptr) display->renderer_ = SDL_CreateRenderer(display->window_, -1, 0);
    if (display->renderer_ == nullptr) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // Covers SDL's plain fills and lines, whose alpha would otherwise be ignored; textures carry
    // their own blend mode.
    SDL_SetRenderDrawBlendMode(display->renderer_, SDL_BLENDMODE_BLEND);
    return display;
}

std::unique_ptr<Display> Display::OffScreen(int width, int height, std::string& error) {
    std::unique_ptr<Display> display(new Display());
    // The layout the sprites are kept in, so that drawing them needs no conversion.
    display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (display->surface_ == nullptr) {
        error = std::string("no off-screen surface: ") + SDL_GetError();
        return nullptr;
    }
    display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    if (display->renderer_ == nullptr) {
        error = std::string("no off-screen renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(display->renderer_, SDL_BLENDMODE_BLEND);
    return display;
}

int Display::width() const {
    int w = 0;
    int h = 0;
    // Asked anew on each call, since the window can be resized; this is the output in pixels,
    // which may differ from the window's size in screen units.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Display::height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Display::ApplyMode(int width, int height, int vSyncCount) {
    // A width or height that is not positive leaves the window's size alone, but vsync is still
    // applied.
    if (window_ != nullptr && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
    // Counts above one collapse to 1, so a count of 2 does not halve the frame rate here.
    swapInterval_ = vSyncCount > 0 ? 1 : 0;
    SDL_RenderSetVSync(renderer_, swapInterval_);
}

void Display::Present() {
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
}

Frame Display::ReadBack() const {
    Frame frame;
    frame.width = width();
    frame.height = height();
    frame.pixels.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    // Rows are packed at four bytes a pixel. On failure the frame keeps its size but has no
    // pixels, so check for emptiness before indexing. For a window, read before Present(), after
    // which the back buffer's content is undefined.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * 4) != 0)
        frame.pixels.clear();
    return frame;
}

}  // namespace platform::sdl
