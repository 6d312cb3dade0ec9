#pragma once
// Loads the record of one level ("Level_<n>") and, for the level about to be played, hands it on:
//   1. LoadSilentAsync fills the one-record cache with the record as stored; a cached level comes
//      back without touching the asset store;
//   2. LoadAsync applies the player's difficulty to a copy, puts the copy into the
//      "ScriptableLevel" carrier, records the revision and board count in the progress and fires
//      OnLevelLoaded, again on every call, cached or not;
//   3. LoadSilentForMiddleOfLevelAsync reads a record through a handle of its own and changes no
//      cache, carrier or counter.
// Every load is refused, with its own error line, until the content system has started. A
// failed load logs "Failed to load level {0}. {1}" and empties the cache; LoadAsync then leaves
// the carrier, the counters and the signal alone. Two cache loads of one level that overlap make
// one asset load: the second joins the first. A load of another level replaces the one running,
// whose record then does not reach the cache.
#include <memory>
#include <optional>
#include <string>

#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "level_entry/loading/ILevelRecordSource.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/content/ContentStore.h"
#include "platform/task/Task.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::utilities::common {
class IInitializeAsync;
}  // namespace ombrix::utilities::common

namespace ombrix::systems::levels {

class LevelLoader {
public:
    using ScriptableLevel = gameplay::match3::ScriptableLevel;
    using LevelPtr = std::shared_ptr<const ScriptableLevel>;
    using Carrier = gameplay::match3::DataCarrier<ScriptableLevel>;
    using DifficultyStrategy = gameplay::integration::ILevelDifficultyStrategy<ScriptableLevel>;

    static constexpr const char* LoadNotInitialized = "Load: Trying to load level before bundle system is initialized.";
    static constexpr const char* LoadSilentNotInitialized =
        "LoadSilent: Trying to load level before bundle system is initialized.";
    static constexpr const char* MiddleOfLevelNotInitialized =
        "LoadSilentAsync: Trying to load level before bundle system is initialized.";

    // `bundleDownloaderCollection` is only asked whether the content system has started;
    // `records` is the asset load the records come through.
    LevelLoader(std::shared_ptr<Carrier> scriptableLevelCarrier, std::shared_ptr<data::CoreDataModel> coreDataModel,
                std::shared_ptr<platform::SignalBus> signalBus,
                std::shared_ptr<const utilities::common::IInitializeAsync> bundleDownloaderCollection,
                std::shared_ptr<DifficultyStrategy> levelDifficultyStrategy,
                std::shared_ptr<ILevelRecordSource> records);
    ~LevelLoader();
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;

    // "Level_" followed by the number in decimal.
    static std::string GetAssetKeyFor(int levelNumber) { return "Level_" + std::to_string(levelNumber); }

    platform::Task<bool> LoadAsync(int levelNumber);
    // None on failure.
    platform::Task<LevelPtr> LoadSilentAsync(int levelNumber);
    bool IsLevelCached(int levelNumber) const;
    platform::Task<LevelPtr> LoadSilentForMiddleOfLevelAsync(int levelNumber);
    void Dispose();

private:
    struct Running {
        int level = 0;
        platform::Task<LevelPtr> task;
    };

    bool ContentStarted() const;
    platform::Task<LevelPtr> LoadIntoCacheAsync(int levelNumber, int generation);
    static void LogLoadFailure(int levelNumber, const std::string& reason);
    static platform::Task<LevelRecordLoad> ReadRecordAsync(std::shared_ptr<ILevelRecordSource> records,
                                                           int levelNumber);

    std::shared_ptr<Carrier> _scriptableLevelCarrier;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<const utilities::common::IInitializeAsync> _bundleDownloaderCollection;
    std::shared_ptr<DifficultyStrategy> _levelDifficultyStrategy;
    std::shared_ptr<ILevelRecordSource> records_;
    platform::AssetHandle<const ScriptableLevel> _loadLevelHandle;
    LevelPtr _loadedScriptableLevel;
    platform::AssetHandle<const ScriptableLevel> loadLevelHandleForMiddleOfLevelEvent;
    std::optional<Running> running_;
    // Counts cache loads, so a load that another replaced leaves the cache to the newer one.
    int generation_ = 0;
    // Lets a load still awaiting its record find that the loader is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::systems::levels
