// The fuzz targets of the decoration's outside data: the room catalogue and a room asset, both
// read from content the game may have downloaded, a room photo file, and the rating record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/rateus/RateUs.h"
#include "foundation/data/CoreDataModel.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/render/ImageDecode.h"

namespace velmora::fuzz {

namespace {

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

// A catalogue keeps only rooms with a key that stand at their place; an accepted room has its
// items in order, each with a price of 0 or more and 1 to 8 variations.
int RoomAssetsInput(const uint8_t* data, size_t size) {
    Quiet();
    const auto parsed = platform::parseJsonText(TextOf(data, size));
    if (!parsed.ok()) return 0;
    const auto holder = ombrix::decoration::ConceptReferenceHolder::FromJson(parsed.json);
    const auto& rooms = holder->Entries();
    if (rooms.size() > ombrix::decoration::ConceptReferenceHolder::MaxRooms) Broken("too many rooms kept");
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].ConceptIndex != static_cast<int>(i) + 1) Broken("a room kept out of its place");
        if (rooms[i].Concept.RuntimeKey.empty()) Broken("a room kept without a key");
    }
    std::string error;
    const auto room = ombrix::decoration::Concept::FromJson(parsed.json, &error);
    if (!room) {
        if (error.empty()) Broken("a room refused without a reason");
        return 0;
    }
    if (room->Quests.empty() || room->Quests.size() > ombrix::decoration::Concept::MaxQuests)
        Broken("a room kept with a wrong number of items");
    for (size_t i = 0; i < room->Quests.size(); ++i) {
        const auto& quest = room->Quests[i];
        if (quest.QuestIndex != static_cast<int>(i) + 1) Broken("an item kept out of order");
        if (quest.RequiredStar < 0) Broken("an item kept with a negative price");
        if (quest.VariationsTexture.empty() ||
            quest.VariationsTexture.size() > ombrix::decoration::Concept::MaxVariations)
            Broken("an item kept with a wrong number of variations");
    }
    return 0;
}

int ImageFileInput(const uint8_t* data, size_t size) {
    Quiet();
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    const auto texture = platform::ImageDecode::Decode(bytes, &error);
    if (!texture) {
        if (error.empty()) Broken("an image refused without a reason");
        return 0;
    }
    if (texture->width < 1 || texture->height < 1 || texture->width > platform::ImageDecode::MaxSide ||
        texture->height > platform::ImageDecode::MaxSide)
        Broken("a picture out of bounds");
    if (texture->rgba.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4u)
        Broken("a picture whose pixels do not fill it");
    return 0;
}

int RateUsRecordInput(const uint8_t* data, size_t size) {
    Quiet();
    platform::LogCapture quiet;
    ombrix::decoration::RateUs record;
    if (!platform::fromJsonText(TextOf(data, size), record)) return 0;
    ombrix::data::CoreDataModel player;
    for (const int32_t level : {INT32_MIN, -1, 0, 1, 5, 20, 1000, INT32_MAX}) (void)record.CanShowRateUs(level, player);
    player.SetRatingByUser(3);
    for (const int32_t level : {INT32_MIN, 0, 5, INT32_MAX})
        if (record.CanShowRateUs(level, player)) Broken("a player who rated was offered the rating");
    return 0;
}

}  // namespace velmora::fuzz
