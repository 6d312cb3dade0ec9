#include "foundation/config/PathData.h"

#include "platform/files/DataFolder.h"

namespace ombrix::config {

std::filesystem::path PathData::PersistentFilePath() const {
    return platform::files::persistentDataPath() / PersistentFileName;
}

}  // namespace ombrix::config
