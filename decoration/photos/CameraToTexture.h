#pragma once
// The room photo components (see RoomPhoto for the capture):
//   CameraToTexture          asks for the main camera at every photo; answers the map's photo port
//   CameraToTextureBackRoom  the same photo with the main camera taken once, when it starts
//   CameraToTextureTester    a developer aid beside a CameraToTexture: the key "k" (or the flag)
//                            writes "test.jpg" at the end of that frame
#include <functional>
#include <string>

#include "map/ports/ICameraToTexture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
}

namespace ombrix::decoration {

// The engine's main camera of the moment.
using MainCameraLookup = std::function<const platform::Camera*()>;

class CameraToTexture final : public platform::Cloneable<CameraToTexture>, public map::ICameraToTexture {
public:
    void Construct(MainCameraLookup mainCamera) { _mainCamera = std::move(mainCamera); }
    void GetScreenshotFromCamera(const std::string& fileName) override;

private:
    MainCameraLookup _mainCamera;
};

class CameraToTextureBackRoom final : public platform::Cloneable<CameraToTextureBackRoom>,
                                      public map::ICameraToTexture {
public:
    void Construct(MainCameraLookup mainCamera) { _mainCamera = std::move(mainCamera); }
    void GetScreenshotFromCamera(const std::string& fileName) override;

protected:
    void start() override;

private:
    MainCameraLookup _mainCamera;
    const platform::Camera* _camera = nullptr;
    bool _started = false;
};

class CameraToTextureTester final : public platform::Cloneable<CameraToTextureTester> {
public:
    static constexpr const char* TestFileName = "test";

    // Scene data (the editor's switch).
    bool _captureScreenshot = false;

protected:
    void start() override;
    void update() override;

private:
    static platform::Routine CaptureAtEndOfFrame(platform::Ref<CameraToTextureTester> self);

    platform::Ref<CameraToTexture> _cameraToTexture;
    bool _keyHeld = false;
};

}  // namespace ombrix::decoration
