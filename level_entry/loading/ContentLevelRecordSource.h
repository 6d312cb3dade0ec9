#pragma once
// Level records from the game's asset store (the shipped levels and every downloaded bundle's
// root): the record is read and checked as any level record is, and answered on the next frame,
// as an asset load would be, so two loads asked for in one frame overlap.
//
// A level's record is read again while it is played (to send one event on the first move), and
// parsing and checking it is most of a load: the source keeps the latest record it read, with the
// text it read it from, and answers it again for as long as the store gives that key the same
// text. A record whose check dropped parts of it is not kept, so that every read of it logs what
// was dropped, as it always has; a failed read keeps nothing either. One record is kept at a time
// and let go when another key is read, when a read fails, or with the source.
#include <memory>
#include <optional>
#include <string>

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
    struct Kept {
        std::string key;
        std::string text;
        std::shared_ptr<const gameplay::match3::ScriptableLevel> level;
    };

    std::shared_ptr<const platform::ContentStore> store_;
    std::shared_ptr<const gameplay::match3::GameplayPrefabsContainer> container_;
    platform::FrameTasks& tasks_;
    std::optional<Kept> kept_;
};

}  // namespace ombrix::systems::levels
