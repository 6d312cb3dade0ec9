/*
 * Turns the player's progress into lists of asset keys and passes them to the download calls of
 * BundleDownloaderBase. The level side listens to the core data model and starts a fetch when the
 * level rises; the room side works out a range of positions, narrows it to rooms that are remotely
 * available and downloads those. Four room downloads share one routine, which receives the range
 * as a function and calls it only after the connection check has passed.
 */
#include "level_entry/bundles/LevelBundleDownloaders.h"

#include <algorithm>

#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/downloads/AssetDownloadUtil.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/Log.h"

namespace ombrix::systems::bundles {

using utilities::assets::AssetAvailability;
using utilities::assets::AssetDownloadUtil;

LevelBundleDownloader::LevelBundleDownloader(platform::ContentSystem& content, platform::FrameTasks& tasks,
                                             std::shared_ptr<data::CoreDataModel> coreDataModel,
                                             LevelAssetKey getLevelAssetKey, ShippedLevel shipped)
    : BundleDownloaderBase(content, tasks, {}),
      _coreDataModel(std::move(coreDataModel)),
      _getLevelAssetKey(std::move(getLevelAssetKey)),
      shipped_(std::move(shipped)) {
    // The handler captures this, so the connection must not outlive the object; the destructor
    // cuts it through Dispose.
    onChanged_ =
        _coreDataModel->OnChanged().connect([this](data::CoreDataModel& newData, const data::CoreDataModel& oldData) {
            OnCoreDataChanged(newData, oldData);
        });
}

void LevelBundleDownloader::Dispose() { onChanged_.disconnect(); }

std::vector<std::string> LevelBundleDownloader::GetAssetKeys() {
    std::vector<std::string> keys;
    const int first = _coreDataModel->currentLevel();
    // The shipped test is part of the loop condition, so the list ends at the first level that is
    // not shipped. With current level 950 and 1000 shipped levels it holds 950 to 1000, 51 keys;
    // without a shipped_ function it holds 950 to 1049, 100 keys.
    for (int level = first; level < first + AutoDownloadNextLevelsOffset && (!shipped_ || shipped_(level)); ++level)
        keys.push_back(_getLevelAssetKey(level));
    return keys;
}

void LevelBundleDownloader::OnCoreDataChanged(const data::CoreDataModel& newData, const data::CoreDataModel& oldData) {
    // The model reports other changes too, and a level that stays equal or falls starts nothing.
    if (newData.currentLevel() <= oldData.currentLevel()) return;
    // Tested before availability, because the next check would build a key for a level that has no
    // bundle.
    if (shipped_ && !shipped_(newData.currentLevel())) return;
    // Only the new current level is looked at: when it is on the device, nothing is started here,
    // whatever the state of the levels after it.
    if (IsLevelLocallyAvailable(newData.currentLevel())) return;
    utilities::common::extensions::async::TaskExtensions::FireAndForget(DownloadBundleAsync());
}

platform::Task<bool> LevelBundleDownloader::DownloadLevelAsync(int level) {
    // Every status other than Succeeded becomes false, so the caller learns that the level failed
    // but not why.
    const auto outcome = co_await DownloadBundleAsync(_getLevelAssetKey(level));
    co_return outcome == platform::DownloadStatus::Succeeded;
}

bool LevelBundleDownloader::IsLevelLocallyAvailable(int levelNumber) {
    return AssetDownloadUtil::GetAssetAvailability(content_, _getLevelAssetKey(levelNumber)) ==
           AssetAvailability::LocallyAvailable;
}

ConceptBundleDownloader::ConceptBundleDownloader(
    platform::ContentSystem& content, platform::FrameTasks& tasks, std::shared_ptr<IConceptRooms> rooms,
    std::shared_ptr<data::CoreDataModel> coreDataModel,
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connectionChecker)
    : BundleDownloaderBase(content, tasks, {}),
      _conceptReferenceHolder(std::move(rooms)),
      _coreDataModel(std::move(coreDataModel)),
      _connectionChecker(std::move(connectionChecker)) {}

void ConceptBundleDownloader::AddToListIfRemotelyAvailable(int index, std::vector<std::string>& keys) {
    const auto rooms = _conceptReferenceHolder->Concepts();
    if (index < 0 || index >= static_cast<int>(rooms.size())) return;
    // The key is a reference into rooms, which therefore has to stay in scope until push_back has
    // copied the string.
    const std::string& key = rooms[static_cast<size_t>(index)].RuntimeKey;
    if (AssetDownloadUtil::GetAssetAvailability(content_, key) == AssetAvailability::RemotelyAvailable)
        keys.push_back(key);
}

std::vector<std::string> ConceptBundleDownloader::RemoteKeys(int first, int last) {
    const int count = static_cast<int>(_conceptReferenceHolder->Concepts().size());
    // Clamping lets callers pass ranges that stick out at either end: -1 to 1 becomes 0 to 1 and
    // gives the first room at most. A range that is empty or reversed after clamping gives no
    // keys.
    first = std::clamp(first, 0, count);
    last = std::clamp(last, 0, count);
    std::vector<std::string> keys;
    for (int index = first; index < last; ++index) AddToListIfRemotelyAvailable(index, keys);
    return keys;
}

std::vector<std::string> ConceptBundleDownloader::GetAssetKeysForInterval(int interval) {
    // CurrentConcept counts from one and positions from zero: concept 3 with interval 2 covers
    // positions 2 and 3.
    const int start = _conceptReferenceHolder->CurrentConcept() - 1;
    return RemoteKeys(start, start + interval);
}

int ConceptBundleDownloader::CalculateCurrentConceptWithLevel() const {
    const auto rooms = _conceptReferenceHolder->Concepts();
    const int level = _coreDataModel->currentLevel();
    // The first room ending above the level wins, which relies on the list being ordered by
    // EndLevel. A room ending exactly at the level counts as passed: with ends 10, 25 and 40,
    // level 10 selects the second room. If no room ends above the level, the number of rooms is
    // returned.
    for (const auto& room : rooms)
        if (room.EndLevel > level) return room.ConceptIndex;
    return static_cast<int>(rooms.size());
}

platform::Task<> ConceptBundleDownloader::DownloadRooms(std::string operation,
                                                        std::function<std::vector<std::string>()> keys) {
    const std::string prefix = "ConceptBundleDownloader -> " + operation + " | ";
    // A missing checker counts as offline, so nothing is downloaded without one.
    if (!_connectionChecker || !_connectionChecker->CanConnect()) {
        platform::Log::error(prefix + "Check internet connection asset download failed.");
        co_return;
    }
    const auto list = keys();
    platform::Log::info(prefix + std::to_string(list.size()) + " asset downloading...");
    if (list.empty()) {
        platform::Log::info(prefix + "Nothing to download.");
        co_return;
    }
    co_await DownloadBundleAsync(list);
    platform::Log::info(prefix + "Download completed.");
}

platform::Task<> ConceptBundleDownloader::DownloadAllAsset() {
    return DownloadRooms("DownloadAllAsset", [this] { return RemoteKeys(0, INT32_MAX); });
}

platform::Task<> ConceptBundleDownloader::DownloadPassedConceptAssets() {
    // The upper bound is exclusive, which leaves the current room out: a result of 3 gives
    // positions 0 and 1, and a result of 1 gives an empty range.
    return DownloadRooms("DownloadPassedConceptAssets",
                         [this] { return RemoteKeys(0, CalculateCurrentConceptWithLevel() - 1); });
}

platform::Task<> ConceptBundleDownloader::DownloadGivenIntervalConceptAssetWithLevel(int interval) {
    return DownloadRooms("DownloadGivenIntervalConceptAssetWithLevel", [this, interval] {
        // Here the range starts at the current room itself: a result of 3 with interval 2 gives
        // positions 2 and 3.
        const int first = CalculateCurrentConceptWithLevel() - 1;
        return RemoteKeys(first, first + interval);
    });
}

platform::Task<> ConceptBundleDownloader::DownloadGivenIntervalConceptAssetWithCurrentConcept(int interval) {
    return DownloadRooms("DownloadGivenIntervalConceptAssetWithCurrentConcept",
                         [this, interval] { return GetAssetKeysForInterval(interval); });
}

}  // namespace ombrix::systems::bundles
