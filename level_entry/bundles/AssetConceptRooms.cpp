/*
 * Reads the room list once, in the constructor, into a vector that is handed out as copies
 * afterwards. Each entry is checked in full before any of its values is taken, so a bad entry
 * costs only itself, and the kept rooms stay in the order of the asset.
 */
#include "level_entry/bundles/AssetConceptRooms.h"

#include <cstdint>

#include "platform/base/Log.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentStore.h"

namespace ombrix::systems::bundles {

namespace {

bool isInt(const platform::Json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    const auto number = value.get<int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

}  // namespace

AssetConceptRooms::AssetConceptRooms(const platform::ContentStore& store) {
    // An asset that cannot be located leaves the list empty without a log line; the error below is
    // for one that was found but cannot be used.
    if (!store.locate(AssetKey)) return;
    const auto loaded = store.loadJson(AssetKey);
    const auto concepts = loaded.ok() && loaded.json.is_object() ? loaded.json.find("Concepts") : loaded.json.end();
    if (!loaded.ok() || !loaded.json.is_object() || concepts == loaded.json.end() || !concepts->is_array()) {
        platform::Log::error(std::string("AssetConceptRooms | the room list ") + AssetKey +
                             " holds no list Concepts: " + loaded.error);
        return;
    }
    for (const auto& room : *concepts) {
        // Counts the rooms kept, not the entries read, so entries left out do not use up the
        // limit.
        if (rooms_.size() == MaxRooms) {
            platform::Log::error("AssetConceptRooms | the room list holds more than " + std::to_string(MaxRooms) +
                                 " rooms; the rest are left out");
            break;
        }
        // Only objects are searched; anything else gets the end iterator, which the checks below
        // test before reading through it.
        const auto key = room.is_object() ? room.find("Concept") : room.end();
        const auto index = room.is_object() ? room.find("ConceptIndex") : room.end();
        const auto end = room.is_object() ? room.find("EndLevel") : room.end();
        if (!room.is_object() || key == room.end() || !key->is_string() ||
            !platform::ContentCatalog::IsValidKey(key->get_ref<const std::string&>()) || index == room.end() ||
            !isInt(*index) || end == room.end() || !isInt(*end)) {
            platform::Log::error("AssetConceptRooms | room " + std::to_string(rooms_.size()) +
                                 " has no usable Concept, ConceptIndex or EndLevel; it is left out");
            continue;
        }
        ConceptRoom read;
        read.RuntimeKey = key->get<std::string>();
        read.ConceptIndex = index->get<int>();
        read.EndLevel = end->get<int>();
        // The motto is optional: a missing one or one that is not text keeps the default and the
        // room still counts.
        if (const auto motto = room.find("ConceptMotto"); motto != room.end() && motto->is_string())
            read.ConceptMotto = motto->get<std::string>();
        rooms_.push_back(std::move(read));
    }
}

}  // namespace ombrix::systems::bundles
