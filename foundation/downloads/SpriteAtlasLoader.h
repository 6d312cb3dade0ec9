#pragma once
// Answers the engine's requests for late-bound sprite atlases: each atlas key is loaded once for
// the loader's life (from the shipped content, or from its bundles, downloaded first when they
// are not cached) and every request for it gets the same atlas. An atlas is a JSON asset
// {"sprites": ["name", ...]}; one that is missing or malformed fails its load, which the
// unawaited request reports through the fire-and-forget log line.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Event.h"
#include "platform/content/SpriteAtlas.h"
#include "platform/task/Task.h"

namespace platform {
class ContentStore;
class ContentSystem;
class FrameTasks;
}  // namespace platform

namespace ombrix::utilities::assets {

class SpriteAtlasLoader {
public:
    using AtlasCallback = platform::SpriteAtlasManager::AtlasCallback;
    using AtlasHandle = platform::Task<std::shared_ptr<const platform::SpriteAtlas>>;
    // A UI atlas lists a few hundred sprites; past this the asset is damage.
    static constexpr size_t MaxSprites = 4096;

    SpriteAtlasLoader(platform::ContentSystem& content, const platform::ContentStore& shipped,
                      platform::FrameTasks& tasks);
    ~SpriteAtlasLoader() { Dispose(); }
    SpriteAtlasLoader(const SpriteAtlasLoader&) = delete;
    SpriteAtlasLoader& operator=(const SpriteAtlasLoader&) = delete;

    void LoadSpriteAtlas(const std::string& key, AtlasCallback callback = {});
    platform::Task<> LoadSpriteAtlasAsync(std::string key, AtlasCallback callback = {});
    // Stops answering, and lets go of every atlas it loaded.
    void Dispose();
    // Atlases loaded or loading (tests).
    size_t atlasCount() const { return _atlasHandles ? _atlasHandles->size() : 0; }

private:
    AtlasHandle Load(std::string key);

    platform::ContentSystem& content_;
    const platform::ContentStore& shipped_;
    platform::FrameTasks& tasks_;
    std::optional<std::map<std::string, AtlasHandle>> _atlasHandles;
    platform::Connection requests_;
};

}  // namespace ombrix::utilities::assets
