/*
 * Loads sprite atlases on request and shares each one by key. A request comes from the engine's
 * event or a direct call; LoadSpriteAtlasAsync finds or starts the key's task in _atlasHandles and
 * runs the callback once that task has its atlas. Load chooses between shipped content and a
 * downloaded bundle, and ReadAtlas checks the JSON from either. After Dispose the map is gone and
 * further loads fault.
 */
#include "foundation/downloads/SpriteAtlasLoader.h"

#include <stdexcept>

#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::utilities::assets {

namespace {

std::shared_ptr<const platform::SpriteAtlas> ReadAtlas(const std::string& key, const platform::Json& json) {
    const auto sprites = json.is_object() ? json.find("sprites") : json.end();
    // The tests run in this order so that sprites is dereferenced only once it is known to point
    // at a member. An empty list passes, as do 4096 names; 4097 are refused.
    if (!json.is_object() || sprites == json.end() || !sprites->is_array() ||
        sprites->size() > SpriteAtlasLoader::MaxSprites)
        throw std::runtime_error("the sprite atlas " + key + " holds no list of at most " +
                                 std::to_string(SpriteAtlasLoader::MaxSprites) + " sprites");
    auto atlas = std::make_shared<platform::SpriteAtlas>();
    atlas->name = key;
    for (const auto& sprite : *sprites) {
        if (!sprite.is_string() || !platform::ContentCatalog::IsValidKey(sprite.get_ref<const std::string&>()))
            throw std::runtime_error("the sprite atlas " + key + " names a sprite that is no name");
        atlas->spriteNames.push_back(sprite.get<std::string>());
    }
    return atlas;
}

}  // namespace

SpriteAtlasLoader::SpriteAtlasLoader(platform::ContentSystem& content, const platform::ContentStore& shipped,
                                     platform::FrameTasks& tasks)
    : content_(content), shipped_(shipped), tasks_(tasks), _atlasHandles(std::in_place) {
    // The handler captures this, so the connection must be cut before the loader goes; the
    // destructor does it through Dispose.
    requests_ = platform::SpriteAtlasManager::atlasRequested().connect(
        [this](const std::string& key, const AtlasCallback& callback) {
            platform::Log::info("Sprite atlas (" + key + ") requested.");
            LoadSpriteAtlas(key, callback);
        });
}

void SpriteAtlasLoader::LoadSpriteAtlas(const std::string& key, AtlasCallback callback) {
    common::extensions::async::TaskExtensions::FireAndForget(LoadSpriteAtlasAsync(key, std::move(callback)));
}

platform::Task<> SpriteAtlasLoader::LoadSpriteAtlasAsync(std::string key, AtlasCallback callback) {
    if (!_atlasHandles) throw std::logic_error("the sprite atlas loader was disposed");
    auto stored = _atlasHandles->find(key);
    // Stored while still loading, so a second request for the key joins the first load. A failed
    // load keeps its entry too, and later requests get that same failed task.
    if (stored == _atlasHandles->end()) stored = _atlasHandles->emplace(key, Load(key)).first;
    // Held as a local copy because Dispose may clear the map during the await; no member is
    // touched after it.
    const AtlasHandle handle = stored->second;
    const auto atlas = co_await handle;
    if (callback) callback(atlas);
}

SpriteAtlasLoader::AtlasHandle SpriteAtlasLoader::Load(std::string key) {
    // The content system and the timers outlive the loader; the loader may go while this waits.
    platform::ContentSystem& content = content_;
    platform::FrameTasks& tasks = tasks_;
    const auto* bundles = content.remoteCatalog().bundlesOf(key);
    if (!bundles || bundles->empty()) {
        // No wait comes before this use of the shipped_ member; past the download loop only locals
        // are used.
        const auto shipped = shipped_.loadJson(key);
        if (!shipped.ok()) throw std::runtime_error("the sprite atlas " + key + " cannot be loaded: " + shipped.error);
        co_return ReadAtlas(key, shipped.json);
    }
    // Copied before the wait, so the later read does not depend on the catalog's list staying
    // unchanged.
    const std::string bundle = bundles->front();
    auto download = content.DownloadDependenciesAsync(key);
    while (!download->isDone()) co_await tasks.nextFrame();
    const std::string error = download->error();
    download->release();
    if (!error.empty()) throw std::runtime_error("the sprite atlas " + key + " cannot be downloaded: " + error);
    const auto text = platform::files::readTextFile(content.bundleFolder() / bundle, platform::MaxJsonTextBytes);
    if (!text.text) throw std::runtime_error("the sprite atlas " + key + " cannot be read: " + text.error);
    const auto parsed = platform::parseJsonText(*text.text);
    if (!parsed.ok()) throw std::runtime_error("the sprite atlas " + key + " " + parsed.error);
    co_return ReadAtlas(key, parsed.json);
}

void SpriteAtlasLoader::Dispose() {
    requests_.disconnect();
    // The destructor calls Dispose again after an explicit call, and that second pass ends here.
    if (!_atlasHandles) return;
    _atlasHandles->clear();
    _atlasHandles.reset();
}

}  // namespace ombrix::utilities::assets
