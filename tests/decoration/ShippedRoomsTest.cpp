// The rooms the game ships: the catalogue lists at least three rooms, each room asset reads, and
// every picture a room names (its background, its three room-list pictures, every variation of
// every item) is drawn art of its own in assets/sprites.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "decoration/catalogue/ConceptAssets.h"
#include "platform/content/ContentStore.h"

namespace velmora_test {
namespace {

TEST(ShippedRooms, EveryCatalogueRoomReadsAndEveryPictureItNamesIsDrawn) {
    const auto store = platform::ContentStore::shipped();
    const auto catalogue = ombrix::decoration::ConceptReferenceHolder::Read(*store);
    ASSERT_GE(catalogue->Entries().size(), 3u);
    const std::filesystem::path sprites = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sprites";
    std::set<std::string> pictures;
    const auto drawn = [&](const std::string& name) {
        EXPECT_TRUE(std::filesystem::exists(sprites / (name + ".png"))) << name << " has no art";
        EXPECT_TRUE(pictures.insert(name).second) << name << " is named twice";
    };
    for (const auto& entry : catalogue->Entries()) {
        SCOPED_TRACE(entry.Concept.RuntimeKey);
        const auto json = store->loadJson(entry.Concept.RuntimeKey);
        ASSERT_TRUE(json.ok()) << json.error;
        std::string error;
        const auto room = ombrix::decoration::Concept::FromJson(json.json, &error);
        ASSERT_TRUE(room) << error;
        EXPECT_GE(room->Quests.size(), 4u);
        EXPECT_LE(room->Quests.size(), 6u);
        EXPECT_FALSE(entry.ConceptName.empty());
        EXPECT_FALSE(entry.ConceptMotto.empty());
        EXPECT_GT(entry.EndLevel, 0);
        for (const auto& name : {entry.EmptyImage, entry.FullImage, entry.InProgressImage}) drawn(name);
        drawn(room->ConceptController.Background);
        for (const auto& quest : room->Quests) {
            EXPECT_GE(quest.VariationsTexture.size(), 2u);
            EXPECT_LE(quest.VariationsTexture.size(), 3u);
            for (const auto& variation : quest.VariationsTexture) drawn(variation);
        }
    }
}

}  // namespace
}  // namespace velmora_test
