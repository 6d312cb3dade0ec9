#include "platform/sdl/View.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace platform::sdl {

float View::pixelsPerUnit() const {
    const float size = camera != nullptr ? camera->orthographicSize() : 0.0f;
    return size > 0.0f ? static_cast<float>(height) / (2.0f * size) : 0.0f;
}

// The camera maps onto the Screen record; the renderer may be a different size (a high-density
// window), so the point is taken as a fraction of the view and scaled to the renderer.
Vector2 View::ToPixel(Vector3 world) const {
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    return Vector2(viewport.x * static_cast<float>(width), (1.0f - viewport.y) * static_cast<float>(height)) - origin;
}

void CameraFit::Apply(Camera& camera, Rect world) const {
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    const float roomWidth = safeArea.width - 2.0f * margin;
    const float roomHeight = safeArea.height - topBand - bottomBand - 2.0f * margin;
    if (world.width <= 0.0f || world.height <= 0.0f || roomWidth <= 0.0f || roomHeight <= 0.0f || screenHeight <= 0.0f)
        return;
    const float scale = std::min(roomWidth / world.width, roomHeight / world.height);
    camera.setOrthographicSize(screenHeight / (2.0f * scale));
    // The room's centre, in pixels from the screen's centre, becomes the world rectangle's centre.
    const float roomCentreX = safeArea.x + margin + roomWidth * 0.5f;
    const float roomCentreY = safeArea.y + bottomBand + margin + roomHeight * 0.5f;
    const float offsetX = (roomCentreX - screenWidth * 0.5f) / scale;
    const float offsetY = (roomCentreY - screenHeight * 0.5f) / scale;
    const Vector3 eye = camera.transform().position();
    camera.transform().setPosition(
        Vector3(world.x + world.width * 0.5f - offsetX, world.y + world.height * 0.5f - offsetY, eye.z));
}

}  // namespace platform::sdl
