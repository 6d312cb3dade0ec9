/*
 * Turns a camera's view into a picture file in a chain: render, cut, encode, write. Take runs the
 * chain with the current renderer and screen size and ends at the first stage that fails. The
 * class keeps no state between calls. A failed stage logs its cause and gives a null picture or
 * false, except that a screen without area ends it silently.
 */
#include "decoration/photos/RoomPhoto.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/ImageEncode.h"
#include "platform/scene/Screen.h"

namespace ombrix::decoration {

// The side is the shorter screen edge, so the square stays inside the render. 1080 x 1920 gives
// side 1080, x 0 and top 1920 - 420 - 1080 = 420; 1920 x 1080 gives side 1080, x 420 and top 0.
RoomPhoto::Square RoomPhoto::CaptureSquare(int screenWidth, int screenHeight) {
    Square square;
    square.side = std::min(screenWidth, screenHeight);
    square.x = (screenWidth - square.side) / 2;
    // Measured from the bottom as the render is read; a centred square lies as far from the top.
    const int bottom = screenHeight / 2 - square.side / 2;
    // An odd height can make the two gaps differ by one row: 100 x 201 leaves 100 - 50 = 50 rows
    // below and 201 - 50 - 100 = 51 above.
    square.top = screenHeight - bottom - square.side;
    return square;
}

std::shared_ptr<platform::Texture2D> RoomPhoto::Capture(platform::ICameraCapture* capture,
                                                        const platform::Camera* camera, int screenWidth,
                                                        int screenHeight) {
    if (capture == nullptr) {
        platform::Log::warning("CameraToTexture | No renderer to take the photo with: no photo written.");
        return nullptr;
    }
    if (camera == nullptr) {
        platform::Log::warning("CameraToTexture | No main camera to take the photo with: no photo written.");
        return nullptr;
    }
    if (screenWidth <= 0 || screenHeight <= 0) return nullptr;
    const auto render = capture->Render(*camera, screenWidth, screenHeight);
    // The row copies below take their offsets from the screen size, so a render of another size or
    // a short buffer would be read past its end.
    if (!render || render->width != screenWidth || render->height != screenHeight ||
        render->rgba.size() != static_cast<size_t>(screenWidth) * static_cast<size_t>(screenHeight) * 4u) {
        platform::Log::error("CameraToTexture | The camera's render could not be read: no photo written.");
        return nullptr;
    }
    const Square square = CaptureSquare(screenWidth, screenHeight);
    auto photo = std::make_shared<platform::Texture2D>();
    photo->width = square.side;
    photo->height = square.side;
    photo->rgba.resize(static_cast<size_t>(square.side) * static_cast<size_t>(square.side) * 4u);
    const size_t rowBytes = static_cast<size_t>(square.side) * 4u;
    for (int row = 0; row < square.side; ++row) {
        // Byte offset of the row's first kept pixel, at four bytes a pixel: for 1080 x 1920, row 0
        // starts at (420 * 1080 + 0) * 4 = 1814400.
        const size_t from =
            (static_cast<size_t>(square.top + row) * static_cast<size_t>(screenWidth) + static_cast<size_t>(square.x)) *
            4u;
        std::memcpy(photo->rgba.data() + static_cast<size_t>(row) * rowBytes, render->rgba.data() + from, rowBytes);
    }
    return photo;
}

bool RoomPhoto::WriteBytes(const std::string& bytes, const std::filesystem::path& file, const char* what) {
    // The writer returns the reason for a failure, so an empty text means success.
    const std::string failed = platform::files::writeTextFileAtomically(file, bytes);
    if (failed.empty()) return true;
    platform::Log::error(std::string(what) + " | " + file.string() + " not written, the earlier file kept: " + failed);
    return false;
}

bool RoomPhoto::WriteJpeg(const platform::Texture2D& photo, const std::filesystem::path& file) {
    std::string error;
    const auto bytes = platform::ImageEncode::Jpeg(photo, Quality, &error);
    // Stopping on an empty result keeps an empty file from replacing the earlier photo.
    if (bytes.empty()) {
        platform::Log::error("CameraToTexture | The photo could not be encoded: " + error);
        return false;
    }
    return WriteBytes(std::string(bytes.begin(), bytes.end()), file, "CameraToTexture");
}

std::filesystem::path RoomPhoto::PhotoPath(const std::string& fileName) {
    return platform::files::persistentDataPath() / (fileName + ".jpg");
}

bool RoomPhoto::Take(const platform::Camera* camera, const std::string& fileName) {
    const auto photo =
        Capture(platform::CameraCapture::current(), camera, platform::Screen::width(), platform::Screen::height());
    return photo && WriteJpeg(*photo, PhotoPath(fileName));
}

}  // namespace ombrix::decoration
