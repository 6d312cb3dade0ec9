#pragma once
// Camera fitting: the world camera's orthographic size follows the screen width between two
// designer bounds (wide screens see the least, narrow ones the most), the UI camera keeps the
// world camera's size, and the map canvas takes the screen's aspect ratio.
#include <memory>

#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::utility {

struct CameraSizeSettings {
    float minResolutionWidth = 320.0f;
    float minResolutionHeight = 480.0f;
    float maxResolutionWidth = 1440.0f;
    float maxResolutionHeight = 3200.0f;
    float minCameraSize = 5.0f;
    float maxCameraSize = 20.0f;

    // The camera size for a screen this many pixels wide.
    float SizeForWidth(float width) const;
};

class CameraAdjuster final : public platform::Cloneable<CameraAdjuster> {
public:
    platform::Camera* mainCamera = nullptr;
    std::shared_ptr<const CameraSizeSettings> cameraSettings;
    float testScreenWidth = 1080.0f;
    float testScreenHeight = 1920.0f;

    // The height is not read: only the width decides.
    void AdjustCameraSize(float width, float height);
    void TestAdjustCameraSize();

protected:
    void awake() override;
    void start() override;
};

class CameraSizeValidator final : public platform::Cloneable<CameraSizeValidator> {
public:
    platform::Ref<platform::Camera> _mainCamera;
    platform::Ref<platform::Camera> _uiCamera;

    void Validate();

protected:
    void update() override { Validate(); }
};

class MapCanvasInitScaler final : public platform::Cloneable<MapCanvasInitScaler> {
protected:
    void awake() override;
};

}  // namespace ombrix::utility
