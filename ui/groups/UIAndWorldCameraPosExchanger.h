#pragma once
// Converts positions between the world camera (the board, the map) and the UI camera, through
// the viewport both share, so effects can fly from a board piece to a UI counter and back. The
// viewport depth found by the first camera is carried into the second; every result has z = 0.
#include "platform/base/Vector.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ref.h"

namespace ombrix::ui {

class UIAndWorldCameraPosExchanger {
public:
    UIAndWorldCameraPosExchanger(platform::Camera* mainCamera, platform::Camera* uiCamera)
        : _mainCamera(mainCamera), _uiCamera(uiCamera) {}

    // A world-camera point as a point of the UI camera's world.
    platform::Vector3 ConvertWorldToUIWorldCameraPos(platform::Vector3 WorldPos) const;
    platform::Vector3 ConvertUIWorldToWorldCameraPos(platform::Vector3 UIPos) const;
    // A world-camera point as screen pixels of the UI camera.
    platform::Vector3 ConvertWorldToUICameraPos(platform::Vector3 WorldPos) const;
    // Screen pixels of the UI camera as a world-camera point.
    platform::Vector3 ConvertUIToWorldCameraPos(platform::Vector3 UIPos) const;
    // The camera's viewport centre at depth 0, as a world point.
    static platform::Vector3 FindCenterOfScreen(const platform::Camera& camera);

    void SetMainCamera(platform::Camera* mainCamera) { _mainCamera = mainCamera; }
    platform::Camera* GetMainCamera() const { return _mainCamera.get(); }
    platform::Camera* GetUICamera() const { return _uiCamera.get(); }

    // The viewport conversions the engine's cameras offer, over the whole screen.
    static platform::Vector3 ViewportToWorldPoint(const platform::Camera& camera, platform::Vector3 viewport);
    static platform::Vector3 ViewportToScreenPoint(platform::Vector3 viewport);
    static platform::Vector3 ScreenToViewportPoint(platform::Vector3 screen);

private:
    platform::Ref<platform::Camera> _mainCamera;
    platform::Ref<platform::Camera> _uiCamera;
};

}  // namespace ombrix::ui
