/*
 * Loads level records by number, keeps the latest one as a cache of a single entry, and publishes
 * a level for play. LoadAsync goes through LoadSilentAsync, which answers from the cache, joins a
 * load already running or starts a new one; only LoadAsync then fills the carrier and fires the
 * signal. The middle-of-level read goes round the cache and has its own handle. Since the loader
 * can be destroyed during a wait, the coroutines hold a copy of a shared alive flag and test it
 * before touching members again.
 */
#include "level_entry/loading/LevelLoader.h"

#include <fmt/format.h>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"

namespace ombrix::systems::levels {

LevelLoader::LevelLoader(std::shared_ptr<Carrier> scriptableLevelCarrier,
                         std::shared_ptr<data::CoreDataModel> coreDataModel,
                         std::shared_ptr<platform::SignalBus> signalBus,
                         std::shared_ptr<const utilities::common::IInitializeAsync> bundleDownloaderCollection,
                         std::shared_ptr<DifficultyStrategy> levelDifficultyStrategy,
                         std::shared_ptr<ILevelRecordSource> records)
    : _scriptableLevelCarrier(std::move(scriptableLevelCarrier)),
      _coreDataModel(std::move(coreDataModel)),
      _signalBus(std::move(signalBus)),
      _bundleDownloaderCollection(std::move(bundleDownloaderCollection)),
      _levelDifficultyStrategy(std::move(levelDifficultyStrategy)),
      records_(std::move(records)) {}

LevelLoader::~LevelLoader() {
    *alive_ = false;
    Dispose();
}

// A missing collection counts as not started, so every load is refused without one.
bool LevelLoader::ContentStarted() const {
    return _bundleDownloaderCollection && _bundleDownloaderCollection->IsInitialized();
}

// A failing load, whether answered or thrown, is the reason of an empty answer.
platform::Task<LevelRecordLoad> LevelLoader::ReadRecordAsync(std::shared_ptr<ILevelRecordSource> records,
                                                             int levelNumber) {
    if (!records) co_return LevelRecordLoad{nullptr, "no level records are bound"};
    try {
        // Awaited inside the try block on purpose: an exception thrown while the load is running
        // is caught here as well and becomes the error text.
        co_return co_await records->LoadAsync(GetAssetKeyFor(levelNumber));
    } catch (const std::exception& error) {
        co_return LevelRecordLoad{nullptr, error.what()};
    }
}

void LevelLoader::LogLoadFailure(int levelNumber, const std::string& reason) {
    platform::Log::exception(fmt::format(fmt::runtime("Failed to load level {0}. {1}"), levelNumber, reason));
}

platform::Task<bool> LevelLoader::LoadAsync(int levelNumber) {
    if (!ContentStarted()) {
        platform::Log::error(LoadNotInitialized);
        co_return false;
    }
    // Copied before the wait, because reading the member afterwards would touch a loader that may
    // be gone.
    const auto alive = alive_;
    const LevelPtr level = co_await LoadSilentAsync(levelNumber);
    if (!*alive || !level) co_return false;

    // The adjusted level goes into a new object, so the cached record stays as stored and a later
    // load applies the difficulty to the original values, not on top of an earlier adjustment.
    _scriptableLevelCarrier->Data =
        std::make_shared<ScriptableLevel>(_levelDifficultyStrategy->ApplyDifficulty(*level));
    _coreDataModel->SetCurrentLevelRevision(level->VersionNumber);
    _coreDataModel->SetCurrentLevelSubLevels(level->FieldCount());
    // Fired last, so that listeners find the carrier, the revision and the sub-level count already
    // set.
    _signalBus->Fire(signals::ILevelLoadedEvents::OnLevelLoaded{level->VersionNumber});
    co_return true;
}

bool LevelLoader::IsLevelCached(int levelNumber) const {
    // Compares the number written in the record itself, not the one it was requested by.
    return _loadedScriptableLevel && _loadedScriptableLevel->LevelNumber == levelNumber;
}

platform::Task<LevelLoader::LevelPtr> LevelLoader::LoadSilentAsync(int levelNumber) {
    if (!ContentStarted()) {
        platform::Log::error(LoadSilentNotInitialized);
        return platform::fromResult(LevelPtr{});
    }
    if (IsLevelCached(levelNumber)) return platform::fromResult(_loadedScriptableLevel);
    // The level-change step and the opener both ask for the current level: one asset load serves.
    if (running_ && running_->level == levelNumber && !running_->task.isCompleted()) return running_->task;

    // Only the handle is let go here; the cached level stays until the new load ends and can still
    // be answered meanwhile.
    if (_loadLevelHandle.isValid()) _loadLevelHandle.release();
    // The number marks the newest load. If level 5 starts as 1 and level 6 as 2, a late answer for
    // 5 still reaches its caller but no longer replaces 6 in the cache.
    auto task = LoadIntoCacheAsync(levelNumber, ++generation_);
    // A load that finished without waiting has already cleared running_, so only an unfinished one
    // is remembered for others to join.
    if (!task.isCompleted()) running_ = Running{levelNumber, task};
    return task;
}

platform::Task<LevelLoader::LevelPtr> LevelLoader::LoadIntoCacheAsync(int levelNumber, int generation) {
    const auto alive = alive_;
    const auto records = records_;
    const LevelRecordLoad loaded = co_await ReadRecordAsync(records, levelNumber);
    // The loader is gone, so the record is passed on without touching any member.
    if (!*alive) co_return loaded.level;
    const bool latest = generation == generation_;
    if (latest) running_.reset();
    if (!loaded.level) {
        LogLoadFailure(levelNumber, loaded.error);
        // An outdated load that fails must not clear what a newer one has cached or is about to
        // cache.
        if (latest) {
            _loadedScriptableLevel.reset();
            _loadLevelHandle.release();
        }
        co_return nullptr;
    }
    if (latest) {
        _loadLevelHandle = platform::AssetHandle<const ScriptableLevel>(loaded.level);
        _loadedScriptableLevel = loaded.level;
    }
    co_return loaded.level;
}

platform::Task<LevelLoader::LevelPtr> LevelLoader::LoadSilentForMiddleOfLevelAsync(int levelNumber) {
    if (!ContentStarted()) {
        platform::Log::error(MiddleOfLevelNotInitialized);
        co_return nullptr;
    }
    const auto alive = alive_;
    const auto records = records_;
    // This read replaces only its own handle, so the cached level and a running load are left
    // alone.
    if (loadLevelHandleForMiddleOfLevelEvent.isValid()) loadLevelHandleForMiddleOfLevelEvent.release();
    const LevelRecordLoad loaded = co_await ReadRecordAsync(records, levelNumber);
    if (!loaded.level) {
        LogLoadFailure(levelNumber, loaded.error);
        co_return nullptr;
    }
    // The handle is stored only while the loader exists; the caller gets the record either way.
    if (*alive) loadLevelHandleForMiddleOfLevelEvent = platform::AssetHandle<const ScriptableLevel>(loaded.level);
    co_return loaded.level;
}

void LevelLoader::Dispose() {
    if (_loadLevelHandle.isValid()) _loadLevelHandle.release();
    if (loadLevelHandleForMiddleOfLevelEvent.isValid()) loadLevelHandleForMiddleOfLevelEvent.release();
}

}  // namespace ombrix::systems::levels
