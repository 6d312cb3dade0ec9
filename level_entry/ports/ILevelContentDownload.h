#pragma once
// The two content steps the level-play opener takes when a level is not on the device: bring the
// content catalog up to date (a failure is thrown), then download one level's content (false
// when the download failed).
#include "platform/task/Task.h"

namespace ombrix::systems::levels {

class ILevelContentDownload {
public:
    virtual ~ILevelContentDownload() = default;
    virtual platform::Task<> UpdateCatalogAsync() = 0;
    virtual platform::Task<bool> DownloadLevelAsync(int level) = 0;
};

}  // namespace ombrix::systems::levels
