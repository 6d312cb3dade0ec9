#pragma once
// The room photo: the main camera rendered at the screen's size through the engine's capture, a
// centred square kept (the screen's width on a tall screen, rows from (H div 2) - (W div 2); a
// wide screen keeps the centred square of its height), encoded as JPEG at quality 75 and written
// to the persistent data folder + "/" + name + ".jpg" through a temporary file, so a failed
// write keeps the earlier photo. Without a renderer or a camera no photo is written, with one
// line that says so.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/ImageDecode.h"

namespace platform {
class Camera;
class ICameraCapture;
}  // namespace platform

namespace ombrix::decoration {

class RoomPhoto {
public:
    static constexpr int Quality = 75;

    struct Square {
        int x = 0;
        // Rows from the top of the render.
        int top = 0;
        int side = 0;
    };
    static Square CaptureSquare(int screenWidth, int screenHeight);

    // The square of the camera's render; none, logged, when nothing could render it.
    static std::shared_ptr<platform::Texture2D> Capture(platform::ICameraCapture* capture,
                                                        const platform::Camera* camera, int screenWidth,
                                                        int screenHeight);
    // Encoded and written in place of the file; false, logged, when the file keeps what it had.
    static bool WriteJpeg(const platform::Texture2D& photo, const std::filesystem::path& file);
    static bool WriteBytes(const std::string& bytes, const std::filesystem::path& file, const char* what);

    // The photo of the main camera as `fileName` + ".jpg" in the persistent data folder.
    static bool Take(const platform::Camera* camera, const std::string& fileName);
    static std::filesystem::path PhotoPath(const std::string& fileName);
};

}  // namespace ombrix::decoration
