/*
 * Reads a level's text from the store, then either answers the record kept from the last read or
 * parses and checks the text anew.
 */
#include "level_entry/loading/ContentLevelRecordSource.h"

#include "match3/model/level/LevelValidation.h"
#include "platform/content/ContentStore.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::systems::levels {

ContentLevelRecordSource::ContentLevelRecordSource(
    std::shared_ptr<const platform::ContentStore> store,
    std::shared_ptr<const gameplay::match3::GameplayPrefabsContainer> container, platform::FrameTasks& tasks)
    : store_(std::move(store)), container_(std::move(container)), tasks_(tasks) {}

platform::Task<LevelRecordLoad> ContentLevelRecordSource::LoadAsync(std::string key) {
    co_await tasks_.nextFrame();
    if (!container_) co_return LevelRecordLoad{nullptr, "the gameplay templates are not loaded"};
    auto text = store_->loadText(key);
    if (!text.ok()) {
        kept_.reset();
        co_return LevelRecordLoad{nullptr, std::move(text.error)};
    }
    // The store is read even when the record is kept, since only the text shows whether it still
    // matches; a match saves the parsing and checking.
    if (kept_ && kept_->key == key && kept_->text == text.text) co_return LevelRecordLoad{kept_->level, {}};
    // Cleared before parsing, so that a failure further down leaves nothing kept.
    kept_.reset();
    const auto json = platform::ContentStore::parseAsset(key, text.text);
    if (!json.ok()) co_return LevelRecordLoad{nullptr, json.error};
    auto loaded = gameplay::match3::LoadLevelFromJson(json.json, key, *container_);
    if (!loaded.level) co_return LevelRecordLoad{nullptr, loaded.error};
    auto level = std::make_shared<const gameplay::match3::ScriptableLevel>(std::move(*loaded.level));
    // The kept entry copies the pointer before the answer takes it over, so both share one record.
    if (loaded.validation.dropped.empty()) kept_ = Kept{key, std::move(text.text), level};
    co_return LevelRecordLoad{std::move(level), {}};
}

}  // namespace ombrix::systems::levels
