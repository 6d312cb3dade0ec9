#pragma once
// Loads the one gameplay templates container of the game from the asset store, once: while the
// loaded container is alive, Load gives it again.
#include <memory>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "platform/content/ContentStore.h"

namespace ombrix::gameplay::match3 {

class GameplayPrefabsContainerLoader {
public:
    static constexpr std::string_view AssetKey = "GameplayPrefabsContainer";

    explicit GameplayPrefabsContainerLoader(std::shared_ptr<const platform::ContentStore> store);
    ~GameplayPrefabsContainerLoader() { Dispose(); }
    GameplayPrefabsContainerLoader(const GameplayPrefabsContainerLoader&) = delete;
    GameplayPrefabsContainerLoader& operator=(const GameplayPrefabsContainerLoader&) = delete;

    // None, with the error "Failed to load GameplayPrefabsContainer. <why>", when it cannot load.
    std::shared_ptr<GameplayPrefabsContainer> Load();
    void Dispose() { handle_.release(); }

private:
    std::shared_ptr<const platform::ContentStore> store_;
    platform::AssetHandle<GameplayPrefabsContainer> handle_;
};

}  // namespace ombrix::gameplay::match3
