#pragma once
// Where the level loader gets a level record by its asset key: the content system's asset load,
// which fetches the record's bundle first when it is not on the device. The answer is the
// record as stored, or the reason there is none.
#include <memory>
#include <string>

#include "match3/model/level/ScriptableLevel.h"
#include "platform/task/Task.h"

namespace ombrix::systems::levels {

struct LevelRecordLoad {
    std::shared_ptr<const gameplay::match3::ScriptableLevel> level;  // none on failure
    std::string error;                                               // why there is none
};

class ILevelRecordSource {
public:
    virtual ~ILevelRecordSource() = default;
    virtual platform::Task<LevelRecordLoad> LoadAsync(std::string key) = 0;
};

}  // namespace ombrix::systems::levels
