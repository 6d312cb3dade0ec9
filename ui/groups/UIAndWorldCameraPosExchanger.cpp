/*
 * Maps points between two cameras by way of normalised viewport coordinates. The Convert methods
 * project with one camera, or scale pixels by the screen size, and then unproject with the other
 * or scale back to pixels. The depth in z passes through the scaling unchanged and is dropped only
 * at the end.
 */
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

#include "platform/scene/Screen.h"

namespace ombrix::ui {

namespace {

using platform::Vector3;

Vector3 Flat(Vector3 point) { return {point.x, point.y, 0.0f}; }

}  // namespace

Vector3 UIAndWorldCameraPosExchanger::ViewportToScreenPoint(Vector3 viewport) {
    // On a 1920 by 1080 screen, (0.5, 0.5, 7) becomes (960, 540, 7).
    return {viewport.x * static_cast<float>(platform::Screen::width()),
            viewport.y * static_cast<float>(platform::Screen::height()), viewport.z};
}

Vector3 UIAndWorldCameraPosExchanger::ScreenToViewportPoint(Vector3 screen) {
    return {screen.x / static_cast<float>(platform::Screen::width()),
            screen.y / static_cast<float>(platform::Screen::height()), screen.z};
}

Vector3 UIAndWorldCameraPosExchanger::ViewportToWorldPoint(const platform::Camera& camera, Vector3 viewport) {
    return camera.ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 UIAndWorldCameraPosExchanger::ConvertWorldToUIWorldCameraPos(Vector3 WorldPos) const {
    const auto* world = _mainCamera.get();
    const auto* ui = _uiCamera.get();
    // A missing camera gives the zero vector, which a caller cannot tell from a real result at the
    // origin.
    if (!world || !ui) return {};
    return Flat(ViewportToWorldPoint(*ui, world->WorldToViewportPoint(WorldPos)));
}

Vector3 UIAndWorldCameraPosExchanger::ConvertUIWorldToWorldCameraPos(Vector3 UIPos) const {
    const auto* world = _mainCamera.get();
    const auto* ui = _uiCamera.get();
    if (!world || !ui) return {};
    return Flat(ViewportToWorldPoint(*world, ui->WorldToViewportPoint(UIPos)));
}

Vector3 UIAndWorldCameraPosExchanger::ConvertWorldToUICameraPos(Vector3 WorldPos) const {
    const auto* world = _mainCamera.get();
    // The UI camera only has to exist here; the pixels depend on the world camera and the screen
    // size.
    if (!world || !_uiCamera) return {};
    return Flat(ViewportToScreenPoint(world->WorldToViewportPoint(WorldPos)));
}

Vector3 UIAndWorldCameraPosExchanger::ConvertUIToWorldCameraPos(Vector3 UIPos) const {
    const auto* world = _mainCamera.get();
    if (!world || !_uiCamera) return {};
    // The z of the input serves as the depth for the world camera, so it affects where a
    // perspective camera places the point.
    return Flat(ViewportToWorldPoint(*world, ScreenToViewportPoint(UIPos)));
}

Vector3 UIAndWorldCameraPosExchanger::FindCenterOfScreen(const platform::Camera& camera) {
    // Unlike the Convert methods, this keeps the z the camera returns.
    return ViewportToWorldPoint(camera, {0.5f, 0.5f, 0.0f});
}

}  // namespace ombrix::ui
