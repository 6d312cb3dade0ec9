#pragma once
// The downloaders of the game's content:
// - LevelBundleDownloader: the current level and the 99 after it; each rise of the current
//   level to one not on the device fetches the next 100 (also while an earlier fetch runs);
//   one level on demand for the level opener.
// - ConceptBundleDownloader: the room being decorated and the next one at start-up, and four
//   room downloads for chosen ranges, each refused while offline; a room is fetched only when
//   it still has bytes to download.
// - ConceptReferenceHolderBundleDownloader: the room list asset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_entry/bundles/BundleDownloaderBase.h"
#include "platform/base/Event.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::systems::bundles {

class IConceptRooms;

class LevelBundleDownloader final : public BundleDownloaderBase {
public:
    static constexpr int AutoDownloadNextLevelsOffset = 100;
    using LevelAssetKey = std::function<std::string(int)>;
    // Whether a level number lies within the levels this version ships; without it every level
    // does. A level past them has no bundle to ask about: the player who won the last one is
    // offered the new-levels popup, not a download.
    using ShippedLevel = std::function<bool(int)>;

    LevelBundleDownloader(platform::ContentSystem& content, platform::FrameTasks& tasks,
                          std::shared_ptr<data::CoreDataModel> coreDataModel, LevelAssetKey getLevelAssetKey,
                          ShippedLevel shipped = {});
    ~LevelBundleDownloader() override { Dispose(); }

    platform::Task<bool> DownloadLevelAsync(int level);
    bool IsLevelLocallyAvailable(int levelNumber);
    void Dispose();

protected:
    std::vector<std::string> GetAssetKeys() override;

private:
    void OnCoreDataChanged(const data::CoreDataModel& newData, const data::CoreDataModel& oldData);

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    LevelAssetKey _getLevelAssetKey;
    ShippedLevel shipped_;
    platform::Connection onChanged_;
};

class ConceptBundleDownloader final : public BundleDownloaderBase {
public:
    static constexpr int DefaultConceptDownloadRange = 2;

    ConceptBundleDownloader(platform::ContentSystem& content, platform::FrameTasks& tasks,
                            std::shared_ptr<IConceptRooms> rooms, std::shared_ptr<data::CoreDataModel> coreDataModel,
                            std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connectionChecker);

    std::vector<std::string> GetAssetKeysForInterval(int interval);
    int CalculateCurrentConceptWithLevel() const;
    void AddToListIfRemotelyAvailable(int index, std::vector<std::string>& keys);

    platform::Task<> DownloadAllAsset();
    platform::Task<> DownloadPassedConceptAssets();
    platform::Task<> DownloadGivenIntervalConceptAssetWithLevel(int interval);
    platform::Task<> DownloadGivenIntervalConceptAssetWithCurrentConcept(int interval);

protected:
    std::vector<std::string> GetAssetKeys() override { return GetAssetKeysForInterval(DefaultConceptDownloadRange); }

private:
    // Positions first .. last-1 of the room list, clamped to it, that still have bytes to fetch.
    std::vector<std::string> RemoteKeys(int first, int last);
    platform::Task<> DownloadRooms(std::string operation, std::function<std::vector<std::string>()> keys);

    std::shared_ptr<IConceptRooms> _conceptReferenceHolder;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connectionChecker;
};

class ConceptReferenceHolderBundleDownloader final : public BundleDownloaderBase {
public:
    static constexpr const char* RoomListKey = "SO_DecorationReferenceHolder";

    ConceptReferenceHolderBundleDownloader(platform::ContentSystem& content, platform::FrameTasks& tasks,
                                           DownloadCallback callback)
        : BundleDownloaderBase(content, tasks, std::move(callback)) {}

protected:
    std::vector<std::string> GetAssetKeys() override { return {RoomListKey}; }
};

}  // namespace ombrix::systems::bundles
