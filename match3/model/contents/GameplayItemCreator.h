#pragma once
// Makes level contents by class and content id anywhere in the game: the content is built
// through the instantiator (so it is injected) and loaded with the settings record of its id.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "match3/model/contents/LevelContent.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class GameplayPrefabsContainer;

class GameplayItemCreator {
public:
    GameplayItemCreator(std::shared_ptr<GameplayPrefabsContainer> prefabsContainer,
                        std::shared_ptr<platform::Instantiator> instantiator);

    // None for a class that is not a level content, before anything is looked up. A failed
    // lookup reports itself and the content comes back unloaded.
    std::shared_ptr<LevelContent> CreateItem(std::type_index type, const std::string& contentId);
    // The same for the runtime class a settings record names (its ReferenceType).
    std::shared_ptr<LevelContent> CreateItem(std::string_view className, const std::string& contentId);

    template <class T>
    std::shared_ptr<T> CreateItem(const std::string& contentId) {
        if constexpr (!std::is_base_of_v<LevelContent, T>) {
            return nullptr;
        } else {
            return std::dynamic_pointer_cast<T>(CreateItem(std::type_index(typeid(T)), contentId));
        }
    }

private:
    std::shared_ptr<GameplayPrefabsContainer> prefabsContainer_;
    std::shared_ptr<platform::Instantiator> instantiator_;
};

}  // namespace ombrix::gameplay::match3
