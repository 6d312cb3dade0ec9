/*
 * Turns a container asset into a game or meta container in two stages. The JSON is first read into
 * plain records that hold tutorial keys, then each key is resolved to a tutorial through the
 * shared assets. Failure of the container itself yields none, while failure of a single tutorial
 * leaves an empty place in an otherwise usable container.
 */
#include "map/tutorials/containers/TutorialsContainerLoader.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/json/JsonFields.h"

namespace ombrix::map::tutorials {

namespace {

// One level's list as it stands in the file: keys only, not yet loaded tutorials.
struct TutorialListRecord {
    std::vector<std::string> Tutorials;
    static const platform::JsonFields<TutorialListRecord>& jsonFields() {
        static const auto table =
            platform::JsonFields<TutorialListRecord>().field("Tutorials", &TutorialListRecord::Tutorials);
        return table;
    }
};

// Pairs a level with its list. Level 3 with the keys a and b is read as one pair, 3 and a record
// holding a, b. The list is a pointer so that a level without one can be told from a level with an
// empty one.
struct GameContainerRecord {
    std::vector<std::pair<int, std::shared_ptr<TutorialListRecord>>> tutorials;
    static const platform::JsonFields<GameContainerRecord>& jsonFields() {
        static const auto table =
            platform::JsonFields<GameContainerRecord>().dictionary("tutorials", &GameContainerRecord::tutorials);
        return table;
    }
};

// Here each name maps straight to one tutorial key, with no list in between.
struct MetaContainerRecord {
    std::vector<std::pair<std::string, std::string>> tutorials;
    static const platform::JsonFields<MetaContainerRecord>& jsonFields() {
        static const auto table =
            platform::JsonFields<MetaContainerRecord>().dictionary("tutorials", &MetaContainerRecord::tutorials);
        return table;
    }
};

// The tutorial of the key, or none with its line: one bad tutorial leaves the others playable.
std::shared_ptr<TutorialAbstract> ContainedTutorial(TutorialAssets& assets, const std::string& key) {
    // Filled in by the load and used only when no tutorial comes back.
    std::string error;
    auto tutorial = assets.LoadTutorial(key, error);
    if (!tutorial) platform::Log::error(fmt::format("Failed to load {0}. {1}", key, error));
    return tutorial;
}

}  // namespace

TutorialsContainerLoader::TutorialsContainerLoader(std::string key, std::shared_ptr<TutorialAssets> assets)
    : _key(std::move(key)), assets_(std::move(assets)) {}

std::shared_ptr<TutorialsContainerBase> TutorialsContainerLoader::LoadContainer() {
    // Only a success is remembered. After a failure the pointer is still null, so the next call
    // reads the asset again and logs again if it fails again.
    if (_loadedContainer) return _loadedContainer;
    if (_loadContainerHandle.isValid()) _loadContainerHandle.release();
    std::string error;
    _loadedContainer = Read(error);
    if (!_loadedContainer) {
        platform::Log::error(fmt::format("Failed to load {0}. {1}", _key, error));
        return nullptr;
    }
    _loadContainerHandle = platform::AssetHandle<TutorialsContainerBase>(_loadedContainer);
    return _loadedContainer;
}

// Does all its work through LoadContainer, so both ways of loading share one cached container and
// one error path.
platform::Task<std::shared_ptr<TutorialsContainerBase>> TutorialsContainerLoader::LoadContainerAsync() {
    co_return LoadContainer();
}

// Returns null with the reason in error and logs nothing about the container itself; LoadContainer
// writes that line. Tutorials that fail are logged from here as they are met.
std::shared_ptr<TutorialsContainerBase> TutorialsContainerLoader::Read(std::string& error) {
    if (!assets_) {
        error = "no tutorial assets";
        return nullptr;
    }
    const auto loaded = assets_->store().loadJson(_key);
    if (!loaded.ok()) {
        error = loaded.error;
        return nullptr;
    }
    const auto& json = loaded.json;
    // JSON that is not an object, a missing $type and a $type that is not a string all end as an
    // empty class name, which matches neither branch and falls through to the error at the end.
    const auto type = json.is_object() ? json.find("$type") : json.end();
    const std::string className = type != json.end() && type->is_string() ? type->get<std::string>() : std::string();
    if (className == "GameTutorialsContainer") {
        GameContainerRecord record;
        platform::readJsonValue(json, record);
        auto container = std::make_shared<GameTutorialsContainer>();
        // Entries are appended in the order of the record, with no check for a repeated level.
        for (const auto& [level, list] : record.tutorials) {
            std::shared_ptr<TutorialList> tutorials;
            // A level whose list is null keeps its entry with a null list, so code that walks the
            // container must check the pointer.
            if (list) {
                tutorials = std::make_shared<TutorialList>();
                // A failed tutorial is pushed as null and not skipped: keys a, b, c with b failing
                // give three places, the middle one empty, and one error line for b.
                for (const auto& key : list->Tutorials)
                    tutorials->Tutorials.push_back(ContainedTutorial(*assets_, key));
            }
            container->tutorials.emplace_back(level, std::move(tutorials));
        }
        return container;
    }
    if (className == "MetaTutorialsContainer") {
        MetaContainerRecord record;
        platform::readJsonValue(json, record);
        auto container = std::make_shared<MetaTutorialsContainer>();
        // As with levels, a name whose tutorial fails to load stays in the container with a null
        // tutorial.
        for (const auto& [name, key] : record.tutorials)
            container->tutorials.emplace_back(name, ContainedTutorial(*assets_, key));
        return container;
    }
    // Reached when the JSON loaded but its class name is neither of the two; the names are
    // compared exactly, including case.
    error = "the asset is not a tutorials container";
    return nullptr;
}

}  // namespace ombrix::map::tutorials
