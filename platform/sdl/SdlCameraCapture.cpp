/*
 * Turns a camera's view into a block of RGBA bytes by way of a temporary SDL target texture. The
 * renderer's target and draw colour are saved, the scene is drawn and read back, and both are
 * restored before the temporary texture is destroyed. A null result means bad arguments or a
 * failed SDL step.
 */
#include "platform/sdl/SdlCameraCapture.h"

#include <SDL.h>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SceneDrawer.h"

namespace platform::sdl {

std::shared_ptr<Texture2D> SdlCameraCapture::Render(const Camera& camera, int width, int height) {
    const Scene* scene = camera.gameObject().scene();
    if (renderer_ == nullptr || scene == nullptr || width <= 0 || height <= 0 || width > ImageDecode::MaxSide ||
        height > ImageDecode::MaxSide)
        return nullptr;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        Log::error(std::string("SdlCameraCapture | No render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    auto texture = std::make_shared<Texture2D>();
    if (SDL_SetRenderTarget(renderer_, target) == 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        drawer_.Draw(*scene, {&camera, width, height, Vector2::zero()});
        texture->width = width;
        texture->height = height;
        // Four bytes a pixel with no padding between rows, matching the width * 4 pitch below: 64
        // by 32 gives 8192 bytes, 256 a row. Widening before multiplying keeps the product out of
        // int.
        texture->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, texture->rgba.data(), width * 4) != 0) {
            Log::error(std::string("SdlCameraCapture | The render could not be read: ") + SDL_GetError());
            texture.reset();
        }
    } else {
        Log::error(std::string("SdlCameraCapture | The render target could not be used: ") + SDL_GetError());
        texture.reset();
    }
    // Reached after failures too, so the caller's target and colour come back either way.
    SDL_SetRenderTarget(renderer_, screen);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_DestroyTexture(target);
    return texture;
}

}  // namespace platform::sdl
