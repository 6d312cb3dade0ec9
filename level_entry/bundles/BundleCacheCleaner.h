#pragma once
// After an app update, content fetched for the old version is not trusted: the cached catalog
// and the bundle cache are cleared. BundleCacheCleaner also clears the cached bundles of the
// levels already played (1 to current - 1, by their "Level_<n>" keys); BundleCacheClearMono, a
// scene component, leaves those alone. Both act once, when they are made, and nothing when the
// version did not change ("Version not changed.").
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace platform {
class ContentSystem;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::systems::bundles {

class BundleCacheCleaner {
public:
    BundleCacheCleaner(platform::ContentSystem& content, std::shared_ptr<const data::CoreDataModel> coreDataModel);

    platform::Task<> ClearCache();
    static std::vector<std::string> GetAssetKeysForLevels(int startLevel, int levelCount);
    // The clear started when it was made.
    const platform::Task<>& Cleared() const { return cleared_; }

private:
    platform::ContentSystem& content_;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    platform::Task<> cleared_;
};

// The steps both clears share: the cached catalog and the downloaded bundles.
void ClearCatalogAndBundleCache(platform::ContentSystem& content);

class BundleCacheClearMono final : public platform::Cloneable<BundleCacheClearMono> {
public:
    void Construct(platform::ContentSystem& content) { content_ = &content; }

protected:
    void awake() override;

private:
    platform::ContentSystem* content_ = nullptr;
};

}  // namespace ombrix::systems::bundles
