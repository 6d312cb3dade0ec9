#pragma once
// Level records from the game's asset store (the shipped levels and every downloaded bundle's
// root): the record is read and checked as any level record is, and answered on the next frame,
// as an asset load would be, so two loads asked for in one frame overlap.
#include <memory>

#include "level_entry/loading/ILevelRecordSource.h"

namespace platform {
class ContentStore;
class FrameTasks;
}  // namespace platform

namespace ombrix::gameplay::match3 {
class GameplayPrefabsContainer;
}  // namespace ombrix::gameplay::match3

namespace ombrix::systems::levels {

class ContentLevelRecordSource final : public ILevelRecordSource {
public:
    ContentLevelRecordSource(std::shared_ptr<const platform::ContentStore> store,
                             std::shared_ptr<const gameplay::match3::GameplayPrefabsContainer> container,
                             platform::FrameTasks& tasks);

    platform::Task<LevelRecordLoad> LoadAsync(std::string key) override;

private:
    std::shared_ptr<const platform::ContentStore> store_;
    std::shared_ptr<const gameplay::match3::GameplayPrefabsContainer> container_;
    platform::FrameTasks& tasks_;
};

}  // namespace ombrix::systems::levels
