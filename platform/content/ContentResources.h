#pragma once
// The content store as the engine's resource store: Resources::load takes its path as an asset
// key. An asset whose JSON names a registered class in "$type" comes back as an object of that
// class read from its fields; any other asset as a TextAsset with the file's text. The game's
// start-up installs it once over the store it later adds downloaded roots to.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/content/ContentStore.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"

namespace platform {

class ContentResources {
public:
    using Reader = std::function<std::shared_ptr<Object>(const Json&)>;

    // Makes T (an Object with a JSON field table) the class of assets that name typeName.
    // Registering a name again replaces its reader.
    template <class T>
    static void registerAsset(std::string typeName) {
        static_assert(std::is_base_of_v<Object, T> && JsonRecordType<T>);
        addReader(std::move(typeName), [](const Json& json) -> std::shared_ptr<Object> {
            auto asset = std::make_shared<T>();
            if (!readJsonValue(json, *asset)) return nullptr;
            return asset;
        });
    }

    // The resource loader over the store.
    static ResourcesInfo loaderFor(std::shared_ptr<const ContentStore> store);
    // Binds the store, the shipped one unless told, as the process's resource store.
    static void install(std::shared_ptr<const ContentStore> store = ContentStore::shipped());

private:
    static void addReader(std::string typeName, Reader reader);
    static Reader findReader(std::string_view typeName);
};

}  // namespace platform
