#pragma once
// Where the game is drawn: a window on the display with a hardware renderer, or an off-screen
// surface with SDL's software renderer, which needs no display at all (screenshots, benchmarks,
// machines without one). Either way the renderer draws the same calls and the frame can be read
// back.
#include <memory>
#include <string>

#include "platform/sdl/Frame.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform::sdl {

class Display {
public:
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // A resizable window; null, with the reason in error, when there is no display to open it on.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, int width, int height, std::string& error);
    static std::unique_ptr<Display> OffScreen(int width, int height, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool isWindow() const { return window_ != nullptr; }
    // The drawable size in pixels (a window's may differ from its size in screen units).
    int width() const;
    int height() const;

    void Present();
    // Resizes the window (an off-screen display keeps its size) and sets the renderer's vertical
    // sync: any count above 0 waits for the refresh. The desktop window stays a window.
    void ApplyMode(int width, int height, int vSyncCount);
    // The swap interval last asked of the renderer (0 off, 1 on).
    int swapInterval() const { return swapInterval_; }
    // What the renderer drew since the last present.
    Frame ReadBack() const;

private:
    Display() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int swapInterval_ = -1;
};

}  // namespace platform::sdl
