#pragma once
// The engine's off-screen render of one camera: what the camera shows of its scene drawn into a
// target of the given pixel size and read back. The backend that draws the game installs its
// capture for the process (CameraCapture::Scoped); a run without a renderer has none, and the
// callers then write no picture.
#include <memory>

#include "platform/render/ImageDecode.h"
#include "platform/scene/ProcessRecord.h"

namespace platform {

class Camera;

class ICameraCapture {
public:
    virtual ~ICameraCapture() = default;
    // Rows from the top; none when the camera's view cannot be drawn.
    virtual std::shared_ptr<Texture2D> Render(const Camera& camera, int width, int height) = 0;
};

struct CameraCaptureRecord {
    ICameraCapture* capture = nullptr;
};

class CameraCapture {
public:
    static ICameraCapture* current() { return ProcessRecord<CameraCaptureRecord>::value().capture; }
    using Scoped = ScopedRecord<CameraCaptureRecord>;
};

}  // namespace platform
