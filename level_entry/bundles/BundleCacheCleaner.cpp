/*
 * Clears cached content when the app version has changed, either from a plain object as an
 * awaitable task or from a scene component in one synchronous pass. Both ask VersionHelper first
 * and log what they did.
 */
#include "level_entry/bundles/BundleCacheCleaner.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/utility/AppStateListeners.h"
#include "platform/base/Log.h"
#include "platform/content/ContentSystem.h"

namespace ombrix::systems::bundles {

void ClearCatalogAndBundleCache(platform::ContentSystem& content) {
    if (content.ClearCachedCatalog()) platform::Log::info("Cached catalog cleared.");
    const bool cleared = content.ClearBundleCache();
    platform::Log::info(std::string("Cleared cache successfully? ") + (cleared ? "True" : "False"));
}

// The content system and the model are stored before the body runs, because ClearCache uses both.
// The task is kept as well as fired, so that others can wait for it through Cleared().
BundleCacheCleaner::BundleCacheCleaner(platform::ContentSystem& content,
                                       std::shared_ptr<const data::CoreDataModel> coreDataModel)
    : content_(content), _coreDataModel(std::move(coreDataModel)) {
    cleared_ = ClearCache();
    utilities::common::extensions::async::TaskExtensions::FireAndForget(cleared_);
}

platform::Task<> BundleCacheCleaner::ClearCache() {
    if (!utility::VersionHelper::IsVersionChanged()) {
        platform::Log::info("Version not changed.");
        co_return;
    }
    ClearCatalogAndBundleCache(content_);
    // The current level is not yet played: at level 8 this gives 7, so Level_1 to Level_7 are
    // cleared. Without a model it gives 0 and the key list is empty.
    const int played = _coreDataModel ? _coreDataModel->currentLevel() - 1 : 0;
    co_await content_.ClearDependencyCacheAsync(GetAssetKeysForLevels(1, played));
    platform::Log::info("Dependency cache cleared.");
}

// A count of zero or less gives no keys.
std::vector<std::string> BundleCacheCleaner::GetAssetKeysForLevels(int startLevel, int levelCount) {
    std::vector<std::string> keys;
    for (int i = 0; i < levelCount; ++i) keys.push_back("Level_" + std::to_string(startLevel + i));
    return keys;
}

void BundleCacheClearMono::awake() {
    if (!utility::VersionHelper::IsVersionChanged()) {
        platform::Log::info("Version not changed.");
        return;
    }
    // The pointer comes from Construct, which has to run before awake; otherwise an error is
    // logged and the caches stay.
    if (!content_) {
        platform::Log::error("BundleCacheClearMono | no content system was given; nothing is cleared");
        return;
    }
    const bool cleared = content_->ClearBundleCache();
    platform::Log::info(std::string("Cleared cache successfully? ") + (cleared ? "True" : "False"));
    if (content_->ClearCachedCatalog()) platform::Log::info("Cached catalog cleared.");
}

}  // namespace ombrix::systems::bundles
