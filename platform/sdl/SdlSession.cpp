/*
 * Starts SDL, then SDL_image, then SDL_ttf, and stops at the first failure with its reason kept.
 * The destructor goes in reverse order and shuts down just the parts whose flag was set.
 */
#include "platform/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform::sdl {

SdlSession::SdlSession(bool video) {
    const Uint32 parts = video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
    if (SDL_Init(parts) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    // IMG_Init returns the set of loaders that are ready, so the PNG bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image could not start: ") + IMG_GetError();
        return;
    }
    image_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    fonts_ = true;
}

SdlSession::~SdlSession() {
    if (fonts_) TTF_Quit();
    if (image_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace platform::sdl
