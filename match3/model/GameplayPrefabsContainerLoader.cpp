/*
 * Loads the container asset on first use and returns the held one afterwards. A store error or an
 * unreadable record is logged and gives null without filling the handle, so a later call reads the
 * store again.
 */
#include "match3/model/GameplayPrefabsContainerLoader.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

GameplayPrefabsContainerLoader::GameplayPrefabsContainerLoader(std::shared_ptr<const platform::ContentStore> store)
    : store_(std::move(store)) {}

std::shared_ptr<GameplayPrefabsContainer> GameplayPrefabsContainerLoader::Load() {
    if (handle_.isValid()) {
        return handle_.asset();
    }
    handle_.release();
    const auto loaded = store_->loadJson(AssetKey);
    std::string failure = loaded.error;
    auto container = std::make_shared<GameplayPrefabsContainer>();
    // Parsing is tried only when the store reported no error, which keeps the store's own message
    // as the reason.
    if (failure.empty() && !platform::readJsonValue(loaded.json, *container)) {
        failure = "the asset is not a GameplayPrefabsContainer";
    }
    if (!failure.empty()) {
        platform::Log::error(fmt::format(fmt::runtime("Failed to load {0}. {1}"), AssetKey, failure));
        return nullptr;
    }
    handle_ = platform::AssetHandle<GameplayPrefabsContainer>(container);
    return container;
}

}  // namespace ombrix::gameplay::match3
