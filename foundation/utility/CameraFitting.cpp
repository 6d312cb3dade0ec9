/*
 * Fits cameras and the map canvas to the screen. CameraAdjuster finds its camera in awake and, in
 * start, gives it the orthographic size that CameraSizeSettings derives from the screen width.
 * CameraSizeValidator copies the main camera's size to the UI camera when called, so it has to run
 * after that adjustment. MapCanvasInitScaler works independently of them.
 */
#include "foundation/utility/CameraFitting.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

namespace ombrix::utility {

float CameraSizeSettings::SizeForWidth(float width) const {
    float t = 0.0f;
    // Equal widths would divide by zero; t then stays 0 and the result is minCameraSize.
    if (maxResolutionWidth != minResolutionWidth)
        t = std::clamp((width - maxResolutionWidth) / (minResolutionWidth - maxResolutionWidth), 0.0f, 1.0f);
    // Narrower screens move towards maxCameraSize: with widths 1000 to 2000 and sizes 5 to 8, a
    // width of 1500 gives t 0.5 and size 6.5, and 800 is held at 8.
    const float size = minCameraSize + t * (maxCameraSize - minCameraSize);
    // std::clamp needs its lower bound first, so the bounds are sorted in case the settings hold
    // the sizes in reverse.
    return std::clamp(size, std::min(minCameraSize, maxCameraSize), std::max(minCameraSize, maxCameraSize));
}

void CameraAdjuster::awake() {
    mainCamera = gameObject().getComponent<platform::Camera>();
    if (mainCamera) return;
    platform::Log::error("Camera component is missing.");
    setEnabled(false);
}

void CameraAdjuster::start() {
    if (!mainCamera || !cameraSettings) {
        platform::Log::error("CameraAdjuster is missing required references.");
        return;
    }
    AdjustCameraSize(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
}

void CameraAdjuster::TestAdjustCameraSize() {
    if (!mainCamera || !cameraSettings) {
        platform::Log::error("CameraAdjuster is missing required references.");
        return;
    }
    AdjustCameraSize(testScreenWidth, testScreenHeight);
}

// Only the width counts; the height is ignored.
void CameraAdjuster::AdjustCameraSize(float width, float) {
    if (mainCamera && cameraSettings) mainCamera->setOrthographicSize(cameraSettings->SizeForWidth(width));
}

void CameraSizeValidator::Validate() {
    if (_mainCamera && _uiCamera) _uiCamera->setOrthographicSize(_mainCamera->orthographicSize());
}

void MapCanvasInitScaler::awake() {
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    if (!rect || platform::Screen::height() <= 0) return;
    // Every camera of the game fills the screen, so the main camera's aspect is the screen's.
    const float aspect = static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    const float width = aspect * rect->rect().height;
    // Keeping the anchors: the anchored span of the parent stays in the size, the rest changes.
    const platform::RectTransform* parent = rect->parentRect();
    const float anchoredSpan = parent ? parent->rect().width * (rect->anchorMax.x - rect->anchorMin.x) : 0.0f;
    // sizeDelta is the size beyond the anchored span: for a wanted width of 1800 under a parent
    // 1600 wide, anchors 0 to 1 give 200, while anchors at one point give 1800.
    rect->sizeDelta.x = width - anchoredSpan;
}

}  // namespace ombrix::utility
