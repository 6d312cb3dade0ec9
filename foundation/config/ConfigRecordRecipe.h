#pragma once
// How an installer binds a configuration record: the record's three names come from its row
// (cache file, remote key, shipped resource, set in that order), the container builds its
// initializer with them first, the row's extra argument next and the frame timers and the remote
// configuration it binds, and the load starts when the container makes it (eagerly, at its start)
// with nobody awaiting it. Every later request gets that one initializer.
#include <memory>
#include <utility>

#include "foundation/async/TaskExtensions.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/config/PathData.h"
#include "foundation/config/UnfetchedRemoteConfig.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::config {

// One record's names as its installer's row gives them.
struct ConfigRecordRow {
    const char* PersistentFileName;
    const char* RemoteConfigKey;
    const char* ResourcesFilePath;
};

// The rows of the application-wide records. Cached file names are unique: they share a folder.
namespace ConfigRecordRows {
inline constexpr ConfigRecordRow InterstitialShowPer{"intscon", "AdsPerTimeData", "AdsPerTimeData"};
inline constexpr ConfigRecordRow RewardedAds{"rwdscon", "RewardedAdsData", "RewardedAdsData"};
// The shipped resource is looked up under a lower-case first letter, unlike its remote key.
inline constexpr ConfigRecordRow LevelUnlockConfig{"lvlck", "LevelUnlockConfig", "levelUnlockConfig"};
inline constexpr ConfigRecordRow LevelDifficulty{"m3ldif", "LevelDifficulty", "LevelDifficulty"};
inline constexpr ConfigRecordRow RateUs{"rateus", "RateUs", "RateUs"};
inline constexpr ConfigRecordRow RemoveAds{"removeads", "RemoveAds", "RemoveAds"};
inline constexpr ConfigRecordRow RewardedAdPrePlay{"rewardedpreplay", "RewardedAdPrePlay", "RewardedAdPrePlay"};
inline constexpr ConfigRecordRow RewardedAdPlayOn{"rewardedplayon", "RewardedAdPlayOn", "RewardedAdPlayOn"};
inline constexpr ConfigRecordRow RewardedAdLifeShop{"rewardedlifeshop", "RewardedAdLifeShop", "RewardedAdLifeShop"};
inline constexpr ConfigRecordRow RewardedCampaignUnlockables{
    "rewardedcampaignunlockables", "RewardedCampaignUnlockables", "RewardedCampaignUnlockables"};
inline constexpr ConfigRecordRow ShopRewards{"sr", "ShopRewards", "ShopRewards"};
inline constexpr ConfigRecordRow Crown{"cr", "Crown", "Crown"};
inline constexpr ConfigRecordRow TutorialsContainerRemote{"tutorialsContainerRemote", "TutorialsContainerRemote",
                                                          "TutorialsContainerRemote"};
}  // namespace ConfigRecordRows

inline PathData MakePathData(const ConfigRecordRow& row) {
    PathData path;
    path.PersistentFileName = row.PersistentFileName;
    path.RemoteConfigKey = row.RemoteConfigKey;
    path.ResourcesFilePath = row.ResourcesFilePath;
    return path;
}

// The run's remote configuration; a run without one (no server set) gets one whose fetch has
// ended without success, so every record keeps its shipped or cached copy. Logged once a run.
inline std::shared_ptr<IRemoteConfig> RemoteConfigOrUnfetched(platform::DiContainer& owner) {
    if (auto remote = owner.tryResolve<IRemoteConfig>()) return remote;
    static const auto unfetched = [] {
        platform::Log::warning("No remote configuration: the records keep their shipped or cached copies.");
        return std::make_shared<UnfetchedRemoteConfig>();
    }();
    return unfetched;
}

// Binds Initializer, built as Initializer(FrameTasks&, PathData, extra..., IRemoteConfig), as one
// eager single of its own class (no id), its load handed to FireAndForget when it is made.
template <class Initializer, class... Extra>
void BindConfigRecord(platform::DiContainer& container, const ConfigRecordRow& row, Extra... extra) {
    container.bindFactory<Initializer>(
        [row, extra...](platform::DiContainer& owner) {
            auto made = std::make_shared<Initializer>(*owner.resolve<platform::FrameTasks>(), MakePathData(row),
                                                      extra..., RemoteConfigOrUnfetched(owner));
            utilities::common::extensions::async::TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
}

}  // namespace ombrix::config
