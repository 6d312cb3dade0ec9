/*
 * Turns the designers' JSON into the typed room list and room assets, and checks it so that
 * readers can find things by place without testing again. The two readers treat bad input
 * differently. The room list keeps the rooms before its first bad entry and returns a holder in
 * every case, if need be an empty one, with the reason logged. A room asset is taken whole or
 * refused with null and a reason, after its shape, its items and then its scene have been checked.
 * The field tables tie JSON member names to struct members for the generic reader that the room
 * asset uses.
 */
#include "decoration/catalogue/ConceptAssets.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::decoration {

namespace {

constexpr const char* HolderLog = "ConceptReferenceHolder | ";

// A member's text, or empty when it is missing or not a text.
std::string textOf(const platform::Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Leaves `out` untouched when it answers false, so the caller's default survives a missing or
// unusable number. The range is tested on the 64-bit value before the cast: 3000000000 is refused
// instead of being narrowed to some other number.
bool intOf(const platform::Json& object, const char* name, int& out) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) return false;
    const auto value = found->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

const platform::JsonFields<ConceptItemTemplate>& ConceptItemTemplate::jsonFields() {
    // Built on the first call and shared by all later ones. The quoted names are the asset's
    // format: a member can be renamed in C++ freely, but changing a quoted name stops existing
    // assets from filling it.
    static const auto table = platform::JsonFields<ConceptItemTemplate>()
                                  .field("QuestIndex", &ConceptItemTemplate::QuestIndex)
                                  .field("Position", &ConceptItemTemplate::Position)
                                  .field("Size", &ConceptItemTemplate::Size)
                                  .field("SortingOrder", &ConceptItemTemplate::SortingOrder)
                                  .field("Collider", &ConceptItemTemplate::Collider);
    return table;
}

const platform::JsonFields<ConceptTemplate>& ConceptTemplate::jsonFields() {
    static const auto table = platform::JsonFields<ConceptTemplate>()
                                  .field("Background", &ConceptTemplate::Background)
                                  .field("BackgroundSize", &ConceptTemplate::BackgroundSize)
                                  .field("CompleteConceptDelayTime", &ConceptTemplate::CompleteConceptDelayTime)
                                  .field("Items", &ConceptTemplate::Items);
    return table;
}

// The first match wins when a number stands twice. The pointer goes into Items, so it holds only
// while that list lives unchanged.
const ConceptItemTemplate* ConceptTemplate::ItemOf(int questIndex) const {
    for (const auto& item : Items)
        if (item.QuestIndex == questIndex) return &item;
    return nullptr;
}

const platform::JsonFields<Quest>& Quest::jsonFields() {
    static const auto table = platform::JsonFields<Quest>()
                                  .field("QuestIndex", &Quest::QuestIndex)
                                  .field("RequiredStar", &Quest::RequiredStar)
                                  .field("Description", &Quest::Description)
                                  .field("VariationsTexture", &Quest::VariationsTexture);
    return table;
}

// `error` may be null and is written only on refusal, so a caller has to judge success by the
// returned pointer. The room is filled step by step, but a half-filled one never leaves: each
// refusal returns null and drops it.
std::shared_ptr<const Concept> Concept::FromJson(const platform::Json& json, std::string* error) {
    const auto refuse = [&](std::string why) -> std::shared_ptr<const Concept> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!json.is_object()) return refuse("the room asset is not an object");
    auto room = std::make_shared<Concept>();
    const auto sceneJson = json.find("ConceptController");
    if (sceneJson == json.end() || !sceneJson->is_object())
        return refuse("the room asset has no scene template ConceptController");
    {
        // Both the answer and the collected issues count: a read that succeeds but reports an
        // issue still refuses the room. Only the first issue goes into the reason.
        platform::JsonReadIssues issues;
        if (!platform::readJsonValue(*sceneJson, room->ConceptController, &issues) || !issues.empty())
            return refuse("the room's scene template is unreadable" +
                          (issues.empty() ? std::string() : ": " + issues.lines().front()));
    }
    // Rewards may be missing, and the room then keeps the default object it was made with. If the
    // member is there, it has to read without an issue.
    if (const auto rewards = json.find("Rewards"); rewards != json.end()) {
        platform::JsonReadIssues issues;
        if (!platform::readJsonValue(*rewards, *room->Rewards, &issues) || !issues.empty())
            return refuse("the room's Rewards are unreadable" +
                          (issues.empty() ? std::string() : ": " + issues.lines().front()));
    }
    const auto quests = json.find("Quests");
    if (quests == json.end() || !quests->is_array() || quests->empty())
        return refuse("the room asset has no list Quests");
    // Tested on the raw JSON, before the items are converted, so an oversized list costs no
    // conversion.
    if (quests->size() > MaxQuests) return refuse(fmt::format("the room has more than {} items", MaxQuests));
    platform::JsonReadIssues issues;
    if (!platform::readJsonValue(*quests, room->Quests, &issues) || !issues.empty())
        return refuse("the room's Quests are unreadable" +
                      (issues.empty() ? std::string() : ": " + issues.lines().front()));
    for (size_t i = 0; i < room->Quests.size(); ++i) {
        const Quest& quest = room->Quests[i];
        // Readers walk the list by place and the progress list by the same place.
        if (quest.QuestIndex != static_cast<int>(i) + 1)
            return refuse(fmt::format("item {} at place {} is out of order", quest.QuestIndex, i + 1));
        if (quest.RequiredStar < 0) return refuse(fmt::format("item {} has a negative price", quest.QuestIndex));
        if (quest.VariationsTexture.empty() || quest.VariationsTexture.size() > MaxVariations)
            return refuse(fmt::format("item {} has {} variations (1 to {})", quest.QuestIndex,
                                      quest.VariationsTexture.size(), MaxVariations));
    }
    const auto& scene = room->ConceptController;
    // Both ends are inclusive. `low` is 0 for sizes and -MaxExtent for positions, which may lie on
    // either side of the origin; a size of 0 passes.
    const auto inside = [](platform::Vector2 v, float low) {
        return std::isfinite(v.x) && std::isfinite(v.y) && v.x >= low && v.y >= low && v.x <= MaxExtent &&
               v.y <= MaxExtent;
    };
    if (!inside(scene.BackgroundSize, 0.0f)) return refuse("the room's background size is out of range");
    if (!std::isfinite(scene.CompleteConceptDelayTime) || scene.CompleteConceptDelayTime < 0.0f ||
        scene.CompleteConceptDelayTime > 10.0f)
        return refuse("the room's fade-in pause is out of range");
    // One place for every item: with as many places as items, each item number found once.
    if (scene.Items.size() != room->Quests.size())
        return refuse(
            fmt::format("the scene places {} items for {} in the room", scene.Items.size(), room->Quests.size()));
    // Works together with the equal counts above: for three items, a scene placing 1, 1, 3 has the
    // right count, but the search for 2 finds nothing and the room is refused. The scene's own
    // list may be in a different order, since it is searched by number.
    for (size_t i = 0; i < room->Quests.size(); ++i) {
        const ConceptItemTemplate* placed = scene.ItemOf(static_cast<int>(i) + 1);
        if (!placed) return refuse(fmt::format("item {} has no place in the scene", i + 1));
        if (!inside(placed->Position, -MaxExtent) || !inside(placed->Size, 0.0f) || !inside(placed->Collider, 0.0f))
            return refuse(fmt::format("item {} stands out of the scene", i + 1));
    }
    return room;
}

std::shared_ptr<ConceptReferenceHolder> ConceptReferenceHolder::Read(const platform::ContentStore& store) {
    // Asked first so that the log tells a room list that is absent from one that is there but
    // cannot be read.
    if (!store.locate(AssetKey)) {
        platform::Log::error(std::string(HolderLog) + "the room list " + AssetKey + " is not in the content");
        return std::make_shared<ConceptReferenceHolder>();
    }
    const auto loaded = store.loadJson(AssetKey);
    if (!loaded.ok()) {
        platform::Log::error(std::string(HolderLog) + "the room list " + AssetKey + " cannot be read: " + loaded.error);
        return std::make_shared<ConceptReferenceHolder>();
    }
    return FromJson(loaded.json);
}

std::shared_ptr<ConceptReferenceHolder> ConceptReferenceHolder::FromJson(const platform::Json& json) {
    auto holder = std::make_shared<ConceptReferenceHolder>();
    // For anything but an object this is the end iterator, and the test below stops before it
    // would be dereferenced.
    const auto concepts = json.is_object() ? json.find("Concepts") : json.end();
    if (!json.is_object() || concepts == json.end() || !concepts->is_array()) {
        platform::Log::error(std::string(HolderLog) + "the room list holds no list Concepts");
        return holder;
    }
    // Each unusable entry ends the loop instead of being skipped. Entries numbered 1, 2, 4, 3 give
    // two rooms: at the third place 3 is expected, 4 is found, and the last entry is not looked
    // at.
    for (const auto& entry : *concepts) {
        // Tested before the next entry is read, so a list of exactly MaxRooms rooms passes without
        // the error line.
        if (holder->Concepts_.size() == MaxRooms) {
            platform::Log::error(
                fmt::format("{}the room list holds more than {} rooms; the rest are left out", HolderLog, MaxRooms));
            break;
        }
        AddressableConcept room;
        // Counted from the rooms accepted so far. As no entry is ever skipped, this is also the
        // entry's own place + 1.
        const int expected = static_cast<int>(holder->Concepts_.size()) + 1;
        if (!entry.is_object()) {
            platform::Log::error(
                fmt::format("{}room {} is not an object; the list ends before it", HolderLog, expected));
            break;
        }
        // A missing text becomes empty. Of these texts only the asset key is required below; a
        // room without a name, motto or picture stays in the list.
        room.Concept.RuntimeKey = textOf(entry, "Concept");
        room.ConceptName = textOf(entry, "ConceptName");
        room.ConceptMotto = textOf(entry, "ConceptMotto");
        room.EmptyImage = textOf(entry, "EmptyImage");
        room.FullImage = textOf(entry, "FullImage");
        room.InProgressImage = textOf(entry, "InProgressImage");
        // ConceptIndex is read first, and when that fails EndLevel is not read at all. The number
        // then stays 0, which is what the error line prints.
        const bool numbers = intOf(entry, "ConceptIndex", room.ConceptIndex) && intOf(entry, "EndLevel", room.EndLevel);
        // Room n must stand at place n - 1: every reader counts rooms by place. A room out of
        // place ends the list rather than shifting every room after it.
        if (room.Concept.RuntimeKey.empty() || !numbers || room.ConceptIndex != expected) {
            platform::Log::error(
                fmt::format("{}room {} has no asset key, no numbers or the number {}; the list ends before it",
                            HolderLog, expected, room.ConceptIndex));
            break;
        }
        holder->Concepts_.push_back(std::move(room));
    }
    return holder;
}

// Builds a new list of copies on each call, so the result does not depend on the holder's
// lifetime. The values are given by position: key, number, end level, motto, in the order
// ConceptRoom takes them.
std::vector<systems::bundles::ConceptRoom> ConceptReferenceHolder::Concepts() const {
    std::vector<systems::bundles::ConceptRoom> rooms;
    rooms.reserve(Concepts_.size());
    for (const auto& room : Concepts_)
        rooms.push_back({room.Concept.RuntimeKey, room.ConceptIndex, room.EndLevel, room.ConceptMotto});
    return rooms;
}

}  // namespace ombrix::decoration
