#pragma once
// What the game reads of the camera that draws a board: its projection and the pixel height of
// the screen it draws to.
namespace platform {

struct Camera {
    bool orthographic = true;
    float orthographicSize = 5.0f;
    int pixelHeight = 0;
};

}  // namespace platform
