#pragma once
// Each scene's camera conversion, a row of the scene's build: the scene's world camera bound as
// the `Camera` (the scene's object: the container answers it and does not own it) and one
// `UIAndWorldCameraPosExchanger` over the world camera and the UI camera, made at once. In this
// game the canvas is drawn over the screen in pixels, so the world camera serves as the UI camera
// where a scene has none of its own.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/Camera.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

namespace ombrix::ui {

std::shared_ptr<UIAndWorldCameraPosExchanger> UIAndWorldCameraPosExchangerInstaller(platform::DiContainer& container,
                                                                                    platform::Camera& mainCamera,
                                                                                    platform::Camera* uiCamera);

}  // namespace ombrix::ui
