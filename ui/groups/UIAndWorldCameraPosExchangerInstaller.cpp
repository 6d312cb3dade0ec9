/*
 * Binds the world camera and a converter built over it in the given container, then returns the
 * converter.
 */
#include "ui/groups/UIAndWorldCameraPosExchangerInstaller.h"

namespace ombrix::ui {

std::shared_ptr<UIAndWorldCameraPosExchanger> UIAndWorldCameraPosExchangerInstaller(platform::DiContainer& container,
                                                                                    platform::Camera& mainCamera,
                                                                                    platform::Camera* uiCamera) {
    // Aliasing an empty shared_ptr yields a pointer without ownership, so releasing it never
    // deletes the camera, which must outlive its users.
    container.bindInstance(std::shared_ptr<platform::Camera>(std::shared_ptr<void>{}, &mainCamera));
    auto exchanger = std::make_shared<UIAndWorldCameraPosExchanger>(&mainCamera, uiCamera ? uiCamera : &mainCamera);
    container.bindInstance(exchanger);
    return exchanger;
}

}  // namespace ombrix::ui
