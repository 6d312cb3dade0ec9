#pragma once
// The camera as the renderer uses it: world points to renderer pixels (top-left origin, as SDL
// draws), and the fit that keeps a world rectangle (the board) whole and centred inside the
// screen's safe area below a band kept free for the status line.
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

struct SDL_FPoint;

namespace platform {
class Camera;
}

namespace platform::sdl {

// Renderer pixels, top-left origin.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct View {
    const Camera* camera = nullptr;
    int width = 0;
    int height = 0;
    // The pixel that becomes (0, 0): a part of the view drawn into a texture of its own.
    Vector2 origin;

    // Renderer pixels per world unit.
    float pixelsPerUnit() const;
    Vector2 ToPixel(Vector3 world) const;
};

struct CameraFit {
    // Screen pixels, origin lower left, as Screen::safeArea gives them.
    Rect safeArea;
    // Pixels kept free above the fitted rectangle, inside the safe area.
    float topBand = 0.0f;
    // Pixels kept free around the fitted rectangle.
    float margin = 0.0f;
    // Pixels kept free below the fitted rectangle, inside the safe area.
    float bottomBand = 0.0f;

    // Sets the camera's size and position so that `world` fits. A degenerate rectangle or screen
    // leaves the camera as it was.
    void Apply(Camera& camera, Rect world) const;
};

}  // namespace platform::sdl
