#pragma once
// The room's photo: the decoration game renders the main camera, crops a centred square of the
// screen's width and writes it as `fileName` + ".jpg" in the persistent data folder, replacing an
// older file of that name.
#include <string>

namespace ombrix::map {

class ICameraToTexture {
public:
    virtual ~ICameraToTexture() = default;
    virtual void GetScreenshotFromCamera(const std::string& fileName) = 0;
};

}  // namespace ombrix::map
