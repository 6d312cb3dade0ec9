#pragma once
// Keeps the "ScriptableLevel" carrier on the player's current level: when the progress model's
// current level changes (a win raises it), the new level's record is loaded in the background
// through the level loader, as long as that level is unlocked. Other changes of the progress
// load nothing.
//
// Loads run one at a time. A change during a load is remembered and loaded after it, the latest
// level only, so the carrier always ends on the current level's record rather than on whichever
// load finished last.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace platform {
class FrameTasks;
}
namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::gameplay::match3 {
template <class T>
class DataCarrier;
class ScriptableLevel;
class Match3Initializer;
}  // namespace ombrix::gameplay::match3
namespace ombrix::gameplay::integration {
class LevelUnlockManager;
}

namespace ombrix::gameplay::loop {

class BundleDownloaderCollection;
class LevelLoader;

class OnCurrentLevelChangedLoadScriptableLevel {
public:
    OnCurrentLevelChangedLoadScriptableLevel(
        std::shared_ptr<data::CoreDataModel> coreDataModel,
        std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> scriptableLevelCarrier,
        std::shared_ptr<match3::Match3Initializer> match3Initializer, std::shared_ptr<LevelLoader> levelLoader,
        std::shared_ptr<integration::LevelUnlockManager> levelUnlockManager,
        std::shared_ptr<BundleDownloaderCollection> bundleDownloaders, platform::FrameTasks& frameTasks);

    bool IsInitialized() const;
    // Ends once the first load has finished or was not needed, checking once a frame.
    platform::Task<> InitializeAsync();

private:
    struct State;
    static platform::Task<> LoadQueued(std::shared_ptr<State> state);
    void Load(int32_t level);

    std::shared_ptr<State> state_;
    platform::Connection progressChanged_;
};

}  // namespace ombrix::gameplay::loop
