// The decoration progress record: a new player in room 1 with no file until the first change, the
// enciphered "cpt" file with its four keys, the room advance that always appends a list, the two
// variation setters that log a bad position and keep the record, the errors the other edits let
// through unchanged, taking another record, a damaged file's record mended on load, and the ports
// the installer answers from the live record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "decoration/progress/ConceptDataModel.h"
#include "decoration/progress/ConceptDataModelInstaller.h"
#include "decoration/progress/ConceptProgressPorts.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "foundation/qa/QAReadPorts.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::decoration::ConceptDataModel;
using ombrix::decoration::ConceptDataProvider;
using Entries = std::vector<int>;

// Rooms count from 1 and the stored lists from 0. A room without a list throws std::out_of_range,
// and so does room 0, whose position -1 becomes a huge size_t. The result is a copy, so later
// edits of the model do not change it.
Entries roomEntries(const ConceptDataModel& model, int room) {
    return model.Concepts().at(static_cast<size_t>(room - 1)).List;
}

// Gives each test its own data folder and empty preferences; gtest makes a new fixture object per
// test, so no record file passes from one test to the next.
class ConceptRecordTest : public ::testing::Test {
protected:
    // Preferences are reached through static calls and so outlive the fixture. They are cleared on
    // both sides, so a key left by another test is not read here and none is left behind.
    void SetUp() override { platform::PlayerPrefs::DeleteAll(); }
    void TearDown() override { platform::PlayerPrefs::DeleteAll(); }

    // The place where the provider writes the record; the test of the first change checks that the
    // file appears here.
    std::filesystem::path file() const { return folder.path() / "PD" / "cpt.json"; }
    platform::Json fileJson() const { return ReadModelFileJson(file()); }
    void writeFile(const platform::Json& json) { WriteModelFileJson(file(), json); }

    TempDataFolder folder;
};

TEST_F(ConceptRecordTest, ANewPlayerStartsInRoomOneAndTheFileIsWrittenAtTheFirstChange) {
    ConceptDataProvider provider;
    auto& model = *provider.Model;
    EXPECT_EQ(model.CurrentConcept(), 1);
    ASSERT_EQ(model.Concepts().size(), 1u);
    EXPECT_TRUE(model.CurrentCompletedQuests().List.empty());
    EXPECT_FALSE(model.RewardClaimed());
    EXPECT_EQ(model.Version(), 0);
    // Making the provider and reading the record write nothing. The file below can therefore come
    // only from the edits.
    EXPECT_FALSE(std::filesystem::exists(file()));

    model.FillQuestList(3, 0);
    // Item 2 of the current room gets variation 3. Items count from 1, so {0,0,0} becomes {0,3,0}.
    model.ChangeCurrentConceptVariationQuest(2, 3);
    ASSERT_TRUE(std::filesystem::exists(file()));
    {
        // Read in binary, because the enciphered bytes must not pass through newline translation.
        std::ifstream in(file(), std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(raw.find("_concepts"), std::string::npos) << "the file is enciphered";
    }
    const auto json = fileJson();
    ASSERT_TRUE(json.is_object());
    // The exact count also catches a fifth key, which the checks by name below would miss.
    EXPECT_EQ(json.size(), 4u);
    EXPECT_EQ(json.at("_concepts"), platform::Json::parse(R"([{"List":[0,3,0]}])"));
    EXPECT_EQ(json.at("_currentConcept"), 1);
    EXPECT_EQ(json.at("_rewardClaimed"), false);
    EXPECT_EQ(json.at("_version"), 0);

    // A second provider over the same folder has only the file to read from, so this proves that
    // the last edit was saved.
    ConceptDataProvider reloaded;
    EXPECT_EQ(roomEntries(*reloaded.Model, 1), (Entries{0, 3, 0}));
}

TEST_F(ConceptRecordTest, EveryEditRaisesTheChangeWithTheRecordAsItWasBefore) {
    ConceptDataModel model(1);
    int changes = 0;
    // The three start values differ from what the handler should report first (room 1, one list,
    // not claimed), so a handler that never ran cannot pass the checks.
    int oldRoom = -1;
    size_t oldRooms = 0;
    bool oldClaimed = true;
    // The second argument is the record before the edit, while the model already holds the new
    // state when the test looks at it: one list in the old record against two in the model.
    auto probe = model.OnChanged().connect([&](ConceptDataModel&, const ConceptDataModel& old) {
        ++changes;
        oldRoom = old.CurrentConcept();
        oldRooms = old.Concepts().size();
        oldClaimed = old.RewardClaimed();
    });

    // The present value still appends a list and writes the preference.
    model.SetCurrentConcept(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(oldRooms, 1u);
    EXPECT_EQ(model.Concepts().size(), 2u);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(ConceptDataModel::LastOpenedRoomIndexKey, -1), 1);
    model.SetCurrentConcept(2);
    EXPECT_EQ(oldRoom, 1);
    // Two calls appended two lists to the first, so there are three lists while the current room
    // is 2. The number of lists is not the room number.
    EXPECT_EQ(model.Concepts().size(), 3u);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(ConceptDataModel::LastOpenedRoomIndexKey, -1), 2);

    model.SetRewardClaimed(false);
    EXPECT_EQ(changes, 3) << "raised also when the flag stays";
    model.SetRewardClaimed(true);
    // The flag was set to true just above, and the old record still says false.
    EXPECT_FALSE(oldClaimed);

    // Room 2 is now the current room and its list is position 1 (room 2).
    model.FillQuestList(2, 3, 0);
    EXPECT_EQ(roomEntries(model, 2), (Entries{0, 0, 0}));
    // The arguments are room, length and fill value. A fill only lengthens a list: asking for 2
    // items where 3 stand leaves {0,0,0}, and the value 1 is used nowhere.
    model.FillQuestList(2, 2, 1);
    EXPECT_EQ(roomEntries(model, 2), (Entries{0, 0, 0})) << "a longer list is not shortened";
    // Two room changes, two flag changes and two fills. The second fill changed no entry and was
    // raised all the same.
    EXPECT_EQ(changes, 6);
    // Names a room that is not the current one, so this form of the fill reaches any room that has
    // a list.
    model.FillQuestList(1, 2, 1);
    EXPECT_EQ(roomEntries(model, 1), (Entries{1, 1})) << "the preview fills with 1";
}

TEST_F(ConceptRecordTest, PlacingClearingAndTheVariationSetters) {
    ConceptDataModel model(1);
    model.FillQuestList(3, 0);
    // Item 3 gets variation 1, giving {0,0,1}. The next line makes it {2,0,1}, and the one after,
    // which names room 1 and item 2, makes it {2,1,1}.
    model.CompleteQuest(3, 1);
    model.ChangeCurrentConceptVariationQuest(1, 2);
    model.ChangeQuestVariation(1, 2, 1);
    EXPECT_EQ(roomEntries(model, 1), (Entries{2, 1, 1}));
    // Clearing sets the entries to 0 but keeps the length, so the room still has three items and
    // needs no new fill.
    model.CompletedQuestsClear();
    EXPECT_EQ(roomEntries(model, 1), (Entries{0, 0, 0}));

    // Room 2 of 5 items, item 9: logged, raised, unchanged.
    model.SetCurrentConcept(2);
    model.FillQuestList(5, 0);
    int changes = 0;
    // Connected after the room has been prepared, so the counter covers only the bad edits that
    // follow.
    auto probe = model.OnChanged().connect([&](ConceptDataModel&, const ConceptDataModel&) { ++changes; });
    platform::LogCapture log;
    model.ChangeCurrentConceptVariationQuest(9, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(roomEntries(model, 2), (Entries{0, 0, 0, 0, 0}));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Current Concept Index: 2, Quest Index: 9. "), 1u);
    // Here the room is the bad part: 7, where only two lists exist. It is logged with its own text
    // and raised like the bad item.
    model.ChangeQuestVariation(7, 1, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Concept Index: 7, Quest Index: 1. "), 1u);
    // Items count from 1, so 0 would be position -1. It has to be refused before it is used as an
    // index.
    model.ChangeQuestVariation(1, 0, 2);
    EXPECT_EQ(roomEntries(model, 1), (Entries{0, 0, 0})) << "item 0 is no item";

    // The other edits let the error through and raise nothing.
    EXPECT_THROW(model.CompleteQuest(6, 1), std::out_of_range);
    EXPECT_THROW(model.FillQuestList(9, 3, 0), std::out_of_range);
    // The three bad variation edits raised one change each; the two calls that threw added none.
    EXPECT_EQ(changes, 3);
    // A record made without a room number has no lists at all, so anything that needs the current
    // list throws.
    ConceptDataModel empty;
    EXPECT_THROW((void)empty.CurrentCompletedQuests(), std::out_of_range);
    EXPECT_THROW(empty.CompletedQuestsClear(), std::out_of_range);
}

TEST_F(ConceptRecordTest, SetTakesTheOtherRecordWithoutThePreferenceAndCopyIsASnapshot) {
    ConceptDataModel source(1);
    source.FillQuestList(2, 2);
    source.SetCurrentConcept(2);
    source.SetRewardClaimed(true);
    // The source wrote the preference when it changed rooms. Without this clearing, the HasKey
    // check below would find that key and say nothing about Set.
    platform::PlayerPrefs::DeleteAll();

    ConceptDataModel target(1);
    int changes = 0;
    auto probe = target.OnChanged().connect([&](ConceptDataModel&, const ConceptDataModel&) { ++changes; });
    target.Set(source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.CurrentConcept(), 2);
    EXPECT_TRUE(target.RewardClaimed());
    EXPECT_EQ(roomEntries(target, 1), (Entries{2, 2}));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(ConceptDataModel::LastOpenedRoomIndexKey));
    // Clearing the own lists before copying from the argument would lose them when both are the
    // same object. The two rooms must survive.
    target.Set(target);
    EXPECT_EQ(target.Concepts().size(), 2u) << "setting a record to itself keeps its rooms";

    const auto copy = target.Copy();
    // Appends a third list to the target only. The copy still has room 2 and two lists, so it
    // shares no state with the record.
    target.SetCurrentConcept(3);
    EXPECT_EQ(copy->CurrentConcept(), 2);
    EXPECT_EQ(copy->Concepts().size(), 2u);
}

TEST_F(ConceptRecordTest, ASavedRecordWithoutItsCurrentRoomIsMendedOnLoad) {
    // Beside the saved text stand the current room and the number of lists expected after the
    // load.
    struct Case {
        const char* json;
        int room;
        size_t rooms;
    };
    // Room 3 with one list keeps its number and gets two more lists. Room 0 without lists becomes
    // room 1 with one list. The third record is sound and must come through unchanged, without an
    // error.
    const Case cases[] = {
        {R"({"_concepts":[{"List":[1,2]}],"_currentConcept":3,"_rewardClaimed":false,"_version":4})", 3, 3},
        {R"({"_concepts":[],"_currentConcept":0,"_rewardClaimed":false,"_version":0})", 1, 1},
        {R"({"_concepts":[{"List":[1]},{"List":[]}],"_currentConcept":2,"_rewardClaimed":true,"_version":1})", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case starts without the file of the case before, so the provider can read only the
        // text written next.
        std::filesystem::remove_all(folder.path() / "PD");
        writeFile(platform::Json::parse(c.json));
        // Made anew in each pass, so the error count below belongs to one case only.
        platform::LogCapture log;
        ConceptDataProvider provider;
        EXPECT_EQ(provider.Model->CurrentConcept(), c.room);
        EXPECT_EQ(provider.Model->Concepts().size(), c.rooms);
        EXPECT_NO_THROW((void)provider.Model->CurrentCompletedQuests());
        // Room 1's list is empty only in the second case, where mending had to create it. In the
        // other two the saved entries must still be there.
        EXPECT_EQ(roomEntries(*provider.Model, 1).empty(), c.room == 1 && c.rooms == 1);
        // Only the sound record expects room 2, so the room number is enough to tell the two
        // damaged cases from it.
        const bool damaged = c.room != 2;
        EXPECT_EQ(log.count(platform::LogLevel::Error, "ConceptDataHandler | The saved record names room"),
                  damaged ? 1u : 0u);
    }
}

// A catalogue whose current room is fixed at 1, so an answer of 2 through the bound port can come
// only from the player's record.
struct TwoRoomCatalogue final : ombrix::systems::bundles::IConceptRooms {
    std::vector<ombrix::systems::bundles::ConceptRoom> Concepts() const override {
        return {{"Room_1", 1, 20, "m1"}, {"Room_2", 2, 40, "m2"}};
    }
    int CurrentConcept() const override { return 1; }
};

TEST_F(ConceptRecordTest, TheInstallerAnswersTheQaDumpAndTheRoomListFromTheLiveRecord) {
    platform::DiContainer container;
    ombrix::decoration::ConceptDataModelInstaller().InstallBindings(container);
    ombrix::decoration::ConceptDataModelInstaller::BindRooms(container, std::make_shared<TwoRoomCatalogue>());
    const auto model = container.resolve<ConceptDataModel>();
    // The container and the provider must share one model; with two, edits on one would not show
    // in the ports that read the other.
    ASSERT_EQ(model, container.resolve<ConceptDataProvider>()->Model);
    const auto qa = container.resolve<ombrix::qa::IConceptProgressReader>();
    const auto rooms = container.resolve<ombrix::systems::bundles::IConceptRooms>();

    model->FillQuestList(2, 0);
    model->ChangeCurrentConceptVariationQuest(2, 3);
    // The reader was resolved before the edits and still sees them, so it reads the model at each
    // call and keeps no copy.
    EXPECT_EQ(qa->CurrentCompletedQuests(), (Entries{0, 3}));
    model->SetCurrentConcept(2);
    model->SetRewardClaimed(true);
    EXPECT_EQ(qa->CurrentConcept(), 2);
    EXPECT_TRUE(qa->RewardClaimed());
    // The new room has only its appended, still empty list. The entries {0,3} belong to room 1.
    EXPECT_TRUE(qa->CurrentCompletedQuests().empty());
    EXPECT_EQ(rooms->CurrentConcept(), 2) << "the downloads follow the player, not the catalogue's first room";
    ASSERT_EQ(rooms->Concepts().size(), 2u);
    EXPECT_EQ(rooms->Concepts()[1].RuntimeKey, "Room_2");
}

// The dialogues' key from the saved progress: the current room and its items with a variation,
// none while the room's list is not there yet.
TEST(ConceptProgressDialogueRoom, CountsThePlacedItemsOfTheCurrentRoomOnly) {
    platform::LogCapture quiet;
    const auto model = std::make_shared<ConceptDataModel>(1);
    const ombrix::decoration::ConceptProgressDialogueRoom room(model);
    EXPECT_EQ(room.ConceptIndex(), 1);
    // The room's list exists but has no entries yet, so the count is 0 and nothing throws.
    EXPECT_EQ(room.LastCompletedQuestIndex(), 0);
    model->FillQuestList(4, 0);
    model->ChangeCurrentConceptVariationQuest(1, 2);
    model->ChangeCurrentConceptVariationQuest(3, 1);
    // The list is {2,0,1,0}. The answer is the number of entries with a variation, 2, and not the
    // number of the last such item, which is 3.
    EXPECT_EQ(room.LastCompletedQuestIndex(), 2);
    model->SetCurrentConcept(2);
    EXPECT_EQ(room.ConceptIndex(), 2);
    EXPECT_EQ(room.LastCompletedQuestIndex(), 0);
    // This test has no fixture to clear the preferences, so it removes the key that
    // SetCurrentConcept wrote.
    platform::PlayerPrefs::DeleteKey(ConceptDataModel::LastOpenedRoomIndexKey);
}

}  // namespace
}  // namespace velmora_test
