#include "match3/model/contents/GameplayPrefabsContainerLoader.h"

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
    platform::JsonReadIssues issues;
    if (failure.empty() && !platform::readJsonValue(loaded.json, *container, &issues)) {
        failure = "the asset is not a GameplayPrefabsContainer";
    }
    if (!failure.empty()) {
        platform::Log::error(fmt::format("Failed to load {0}. {1}", AssetKey, failure));
        return nullptr;
    }
    // The container holds every content of the game, so one record's bad member does not stop
    // play: the member keeps its default, and the line says which one.
    for (const auto& line : issues.lines()) {
        platform::Log::warning(fmt::format("{0}: {1}; the default is kept", AssetKey, line));
    }
    handle_ = platform::AssetHandle<GameplayPrefabsContainer>(container);
    return container;
}

}  // namespace ombrix::gameplay::match3
