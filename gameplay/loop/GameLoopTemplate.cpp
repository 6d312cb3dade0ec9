/*
 * Turns template JSON into a checked GameLoopTemplate, and that into a builder with new ticks.
 * Load fetches the JSON from the store and passes it to Parse, which checks the shape and keeps
 * the whole document in root. Instantiate reads root again, relying on those checks, so it can be
 * called repeatedly on one template.
 */
#include "gameplay/loop/GameLoopTemplate.h"

#include <stdexcept>
#include <utility>

#include "gameplay/loop/TickRegistry.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::gameplay::loop {

namespace {

constexpr const char* builderKey = "GameLoopBuilder";

using ParentMember = GameLoopBuilder::Parent GameLoopBuilder::*;
struct ParentName {
    const char* key;
    ParentMember member;
};
// Both Parse and Instantiate walk this table, so a parent without a row here is neither checked
// nor filled.
constexpr ParentName parents[] = {
    {"internalLoopsParent", &GameLoopBuilder::internalLoopsParent},
    {"internalFTAsParent", &GameLoopBuilder::internalFTAsParent},
    {"internalFieldCreationActionsParent", &GameLoopBuilder::internalFieldCreationActionsParent},
    {"internalWinActionsParent", &GameLoopBuilder::internalWinActionsParent},
    {"internalLoseActionsParent", &GameLoopBuilder::internalLoseActionsParent},
    {"internalPlayOnToGameActionsParent", &GameLoopBuilder::internalPlayOnToGameActionsParent},
    {"internalNoPossibleMovesActionsParent", &GameLoopBuilder::internalNoPossibleMovesActionsParent},
};

}  // namespace

std::optional<GameLoopTemplate> GameLoopTemplate::Parse(const platform::Json& json) {
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
        platform::Log::error("A game loop template needs an object with a \"name\"");
        return std::nullopt;
    }
    GameLoopTemplate made;
    made.name = json["name"].get<std::string>();
    // A missing, non-text or unknown type does not refuse the template; its type is then None.
    if (const auto type = json.find("type"); type != json.end() && type->is_string())
        made.type = GameLoopTypeFromName(type->get<std::string>()).value_or(GameLoopType::None);
    // A template without a builder still parses; Instantiate is what throws for it.
    if (const auto builder = json.find(builderKey); builder != json.end()) {
        if (!builder->is_object()) {
            platform::Log::error("Game loop template " + made.name + ": \"GameLoopBuilder\" is no object");
            return std::nullopt;
        }
        for (const auto& parent : parents) {
            const auto list = builder->find(parent.key);
            if (list == builder->end()) continue;
            // A list of 256 entries passes and one of 257 refuses the whole template. The entries
            // themselves are not examined until Instantiate.
            if (!list->is_array() || list->size() > MaxTicksPerList) {
                platform::Log::error("Game loop template " + made.name + ": " + parent.key +
                                     " must be a list of at most " + std::to_string(MaxTicksPerList) + " ticks");
                return std::nullopt;
            }
        }
    }
    made.root = json;
    return made;
}

std::optional<GameLoopTemplate> GameLoopTemplate::Load(const platform::ContentStore& store, const std::string& key) {
    const auto loaded = store.loadJson(key);
    if (!loaded.ok()) {
        platform::Log::error("Game loop template " + key + " could not be read: " + loaded.error);
        return std::nullopt;
    }
    return Parse(loaded.json);
}

std::unique_ptr<GameLoopBuilder> GameLoopTemplate::Instantiate(const TickRegistry& registry,
                                                               platform::Instantiator& instantiator) const {
    const auto builder = root.find(builderKey);
    if (builder == root.end()) throw std::runtime_error("the template carries no GameLoopBuilder");
    auto made = std::make_unique<GameLoopBuilder>();
    made->name = name;
    for (const auto& parent : parents) {
        const auto list = builder->find(parent.key);
        // The parent stays unset, which the builder's own validation later refuses. An empty JSON
        // list instead gives a set parent with no children, which passes.
        if (list == builder->end()) continue;
        GameLoopBuilder::TickList children;
        for (const auto& entry : *list) {
            auto tick = registry.Make(entry, instantiator);
            if (!tick)
                platform::Log::warning("Game loop template " + name + ": " + parent.key + " holds " + entry.dump() +
                                       ", which is no tick");
            // The empty tick is kept in its place, so the index that Populate reports matches the
            // entry's position in the JSON list.
            children.push_back(std::move(tick));
        }
        (*made).*(parent.member) = std::move(children);
    }
    return made;
}

}  // namespace ombrix::gameplay::loop
