#pragma once
// The SDL backend's answer to the engine's camera capture: the camera's scene drawn by the
// scene drawer into a target texture of the asked size, read back, and the renderer's own
// target put back, so the frame being drawn for the screen is not touched.
#include <memory>

#include "platform/render/CameraCapture.h"

struct SDL_Renderer;

namespace platform::sdl {

class SceneDrawer;

class SdlCameraCapture final : public ICameraCapture {
public:
    SdlCameraCapture(SDL_Renderer* renderer, SceneDrawer& drawer) : renderer_(renderer), drawer_(drawer) {}

    std::shared_ptr<Texture2D> Render(const Camera& camera, int width, int height) override;

private:
    SDL_Renderer* renderer_;
    SceneDrawer& drawer_;
};

}  // namespace platform::sdl
