#pragma once
// The level loader as the level-record service asks it: load the record of a level, pass it
// through the bound difficulty strategy and put the result into the "ScriptableLevel" carrier.
// The level-entry feature implements it.
#include <cstdint>

#include "platform/task/Task.h"

namespace ombrix::gameplay::loop {

class LevelLoader {
public:
    virtual ~LevelLoader() = default;
    // False when the content bundles are not ready or no record was loaded.
    virtual platform::Task<bool> LoadAsync(int32_t levelNumber) = 0;
};

}  // namespace ombrix::gameplay::loop
