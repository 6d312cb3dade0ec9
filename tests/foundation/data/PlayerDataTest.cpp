/*
 * Follows the player's inventory from the consumable catalogue into its enciphered file, through
 * catalogue upgrades, damage and odd documents, and across to a copy without a file. A catalogue
 * fixture has to be alive before a provider is built, because a new or upgraded inventory takes
 * its items from it. Changes then go through transactions, and a second provider on the same name
 * reads the file again to show what was really saved. One case works on bare models and checks
 * only how values are matched between two lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/Transaction.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Log.h"
#include "platform/files/TextFile.h"
#include "tests/foundation/data/DataTestSupport.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace fs = std::filesystem;
using namespace ombrix::data;
using velmora_test::data::CatalogueFixture;
using velmora_test::data::catalogueText;

namespace {

class PlayerFiles : public ::testing::Test {
protected:
    // Providers built with the name "pyr" read and write this file, so a test can plant a document
    // here before building one.
    fs::path pyr() const { return data_.path() / "PD" / "pyr.json"; }

    // Lives as long as the fixture, so providers opened one after another in a test meet the same
    // files.
    velmora_test::TempDataFolder data_;
};

}  // namespace

TEST_F(PlayerFiles, ANewPlayerStartsFromTheCatalogueAndTheUpgradeWritesTheFirstFile) {
    // Declared before the provider, which reads the catalogue while it is being built.
    CatalogueFixture catalogue(catalogueText(3));
    platform::LogCapture log;
    PlayerDataProvider provider("pyr");
    const auto& list = *provider.Model->consumableData();
    ASSERT_EQ(list.ConsumableItems.size(), 3u);
    EXPECT_EQ(list["Energy"]->amount(), 5);
    EXPECT_EQ(list["Energy"]->maxCount(), 5);
    EXPECT_TRUE(list["UnlimitedEnergy"]->isUnlimited());
    EXPECT_EQ(provider.Model->itemVersion(), 3);
    EXPECT_EQ(log.countAny("PlayerDataHandler | User consumable data version changed."), 1u);
    const auto document = velmora_test::data::decipheredFile(pyr());
    // rfind with position 0 can match only at the very start, so this checks a prefix without
    // searching the rest of the document.
    EXPECT_EQ(document.rfind(R"({"_consumableData":{"ConsumableItems":[{"_name":"Energy","_amount":5,)", 0), 0u);
    EXPECT_TRUE(document.ends_with(R"("_maxCount":-1}]},"_itemVersion":3,"_version":0,"_storeTransactions":[]})"))
        << document;
    EXPECT_EQ(PlayerDataProvider("pyr").Model->consumableData()->ConsumableItems.size(), 3u);
}

// The inner block leaves a version 3 save with 5 - 2 = 3 lives and 100 + 7 = 107 coins. Its
// catalogue ends with the block, before the version 4 one takes its place.
TEST_F(PlayerFiles, ACatalogueUpgradeAppendsNewItemsAndTakesNewCapsButKeepsAmounts) {
    {
        CatalogueFixture catalogue(catalogueText(3));
        PlayerDataProvider provider("pyr");
        Transaction<ConsumableData>(*provider.Model->consumableData())
            .RemoveThenCommit(velmora_test::Inventory({{"Energy", 2}}));
        Transaction<ConsumableData>(*provider.Model->consumableData())
            .AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", 7}}));
    }
    // Against version 3 this raises the cap on lives from 5 to 8, drops UnlimitedEnergy and adds
    // GPBooster1, one example of each kind of difference.
    const std::string v4 = R"({"Version":4,"ConsumableItems":[)"
                           R"({"Name":"Energy","StartAmount":5,"IsUnlimited":false,"MaxCount":8},)"
                           R"({"Name":"VirtualCurrency","StartAmount":100,"IsUnlimited":false,"MaxCount":-1},)"
                           R"({"Name":"GPBooster1","StartAmount":2,"IsUnlimited":false,"MaxCount":-1}]})";
    CatalogueFixture catalogue(v4);
    PlayerDataProvider provider("pyr");
    const auto& list = *provider.Model->consumableData();
    ASSERT_EQ(list.ConsumableItems.size(), 4u);
    // Neither the start amount of 5 nor the new cap of 8 touches the stock: the player keeps the 3
    // lives that were left.
    EXPECT_EQ(list["Energy"]->amount(), 3);
    EXPECT_EQ(list["Energy"]->maxCount(), 8);
    EXPECT_EQ(list["VirtualCurrency"]->amount(), 107);
    EXPECT_EQ(list.ConsumableItems[2]->name(), "UnlimitedEnergy");  // left the catalogue, stays
    // A new item goes to the end, behind the one the catalogue dropped, so the places of the
    // existing items do not shift.
    EXPECT_EQ(list.ConsumableItems[3]->name(), "GPBooster1");
    EXPECT_EQ(list["GPBooster1"]->amount(), 2);

    // No setter was called after the upgrade, so finding version 4 and the cap of 8 here shows
    // that the upgrade saved itself.
    PlayerDataProvider reread("pyr");
    EXPECT_EQ(reread.Model->itemVersion(), 4);
    EXPECT_EQ((*reread.Model->consumableData())["Energy"]->maxCount(), 8);
}

TEST_F(PlayerFiles, AfterCopyIntoReplacesTheListTransactionsStillSaveTheInventory) {
    CatalogueFixture catalogue(catalogueText(1));
    PlayerDataProvider provider("pyr");
    PlayerData longer;
    longer.SetConsumableData(PlayerDataHandler::CreateEmptyData()->consumableData()->Copy());
    // The fourth item makes this list longer than the provider's, which holds the catalogue's
    // three.
    velmora_test::AddItems(*longer.consumableData(), {{"MetaCurrency", 40}});
    longer.CopyInto(*provider.Model);
    ASSERT_EQ(provider.Model->consumableData()->ConsumableItems.size(), 4u);

    // The list is fetched from the model again, since the one from before CopyInto may no longer
    // be the model's. The 42 read back below is 40 + 2, so a change to the present list still
    // leads to a save.
    ASSERT_TRUE(Transaction<ConsumableData>(*provider.Model->consumableData())
                    .AddThenCommit(velmora_test::Inventory({{"MetaCurrency", 2}})));
    PlayerDataProvider reread("pyr");
    EXPECT_EQ((*reread.Model->consumableData())["MetaCurrency"]->amount(), 42);
}

TEST_F(PlayerFiles, ADamagedInventoryIsSetAsideAndRebuiltFromTheCatalogue) {
    CatalogueFixture catalogue(catalogueText(1));
    fs::create_directories(pyr().parent_path());
    ASSERT_EQ(platform::files::writeTextFileAtomically(pyr(), "dGhpcyBpcyBub3QgYSBzYXZl"), "");
    // Started after the damaged file is planted, so the single error comes from the load.
    platform::LogCapture log;
    PlayerDataProvider provider("pyr");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "PlayerDataHandler | pyr.json is damaged"), 1u);
    EXPECT_EQ((*provider.Model->consumableData())["VirtualCurrency"]->amount(), 100);
    EXPECT_TRUE(fs::exists(pyr().string() + ".damaged"));
}

TEST_F(PlayerFiles, TheInterfaceCopyHasNoFileAndFollowsTheSynchronizer) {
    CatalogueFixture catalogue(catalogueText(1));
    PlayerDataProvider persistent("pyr");
    // Without a name the provider has no file, and its list starts empty even though a catalogue
    // is present.
    PlayerDataProvider ui;
    EXPECT_TRUE(ui.Model->consumableData()->ConsumableItems.empty());
    const PlayerDataSynchronizer synchronizer;
    synchronizer.Synchronize(*ui.Model, *persistent.Model);
    ASSERT_EQ(ui.Model->consumableData()->ConsumableItems.size(), 3u);

    Transaction<ConsumableData>(*persistent.Model->consumableData())
        .RemoveThenCommit(velmora_test::Inventory({{"VirtualCurrency", 60}}));
    (*ui.Model->consumableData())["Energy"]->SetMaxCount(9);
    int events = 0;
    // Connected after the cap was set to 9, so that change is not among the events counted.
    auto connection = ui.Model->OnChanged().connect([&](PlayerData&, const PlayerData&) { ++events; });
    synchronizer.Synchronize(*ui.Model, *persistent.Model);
    // The whole synchronisation arrives as a single event on the model. The coins come to 100 - 60
    // = 40, while the cap of 9 set on the copy survives.
    EXPECT_EQ(events, 1);
    EXPECT_EQ((*ui.Model->consumableData())["VirtualCurrency"]->amount(), 40);
    EXPECT_EQ((*ui.Model->consumableData())["Energy"]->maxCount(), 9);  // amounts only

    Transaction<ConsumableData>(*persistent.Model->consumableData())
        .RemoveThenCommit(velmora_test::Inventory({{"Energy", 1}}));
    int lifeEvents = 0;
    // Listens on the item and not on the model, to show that the lives task raises exactly one
    // change there for both the amount and the time stamp.
    auto lives = (*ui.Model->consumableData())["Energy"]->OnChanged().connect(
        [&](ConsumableItem&, const ConsumableItem&) { ++lifeEvents; });
    EXPECT_TRUE(synchronizer.SynchronizeLifeAsTask(*ui.Model, *persistent.Model).isCompletedSuccessfully());
    EXPECT_EQ((*ui.Model->consumableData())["Energy"]->amount(), 4);
    EXPECT_EQ((*ui.Model->consumableData())["Energy"]->lastConsumeTime(),
              (*persistent.Model->consumableData())["Energy"]->lastConsumeTime());
    EXPECT_EQ(lifeEvents, 1);
    // An empty name joined to the extension would give this path, so its absence shows that the
    // copy was not saved.
    EXPECT_FALSE(fs::exists(data_.path() / "PD" / ".json"));
}

TEST(PlayerData, CopyValuesIntoMatchesByIndexThenByNameThenAppends) {
    PlayerData source;
    // VirtualCurrency stands at index 0 in both lists and matches by place. Energy is at index 1
    // here but meets RemoveAds there, so it is found by name at index 2. MetaCurrency has no
    // counterpart and is appended at index 3.
    velmora_test::AddItems(*source.consumableData(), {{"VirtualCurrency", 10}, {"Energy", 2}, {"MetaCurrency", 3}});
    PlayerData target;
    velmora_test::AddItems(*target.consumableData(), {{"VirtualCurrency", 0, 50}, {"RemoveAds", 0}, {"Energy", 0, 5}});
    // The reference is taken before the copy and read after it, which works because the copy fills
    // the target's existing list.
    auto& to = target.consumableData()->ConsumableItems;
    source.CopyValuesInto(target);
    ASSERT_EQ(to.size(), 4u);
    EXPECT_EQ(to[0]->amount(), 10);
    // The cap of 50 is the target's own; the copy carries the amount over it without replacing it.
    EXPECT_EQ(to[0]->maxCount(), 50);
    EXPECT_EQ(to[2]->amount(), 2);
    EXPECT_EQ(to[3]->name(), "MetaCurrency");
    EXPECT_EQ(to[3]->amount(), 3);
}

TEST_F(PlayerFiles, AHostileInventoryDocumentLoadsWithoutCrashingAndStillTakesTransactions) {
    CatalogueFixture catalogue(catalogueText(1));
    // The documents are enciphered with the handler's own key, so they decipher properly and it is
    // their content that gets tested.
    const OmbEncryptor cipher(DataCipherSettings::key());
    // In turn: a list that is null, a list whose entries are null, a number and an item with text
    // for its amount, and a version far above 2147483647 with no list at all.
    const std::string documents[] = {
        R"({"_consumableData":null,"_itemVersion":0})",
        R"({"_consumableData":{"ConsumableItems":[null,5,{"_name":"VirtualCurrency","_amount":"lots"}]},"_itemVersion":1})",
        R"({"_itemVersion":99999999999})",
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document);
        fs::create_directories(pyr().parent_path());
        ASSERT_EQ(platform::files::writeTextFileAtomically(pyr(), cipher.EncryptString(document)), "");
        PlayerDataProvider provider("pyr");
        auto& list = *provider.Model->consumableData();
        // Gems is in neither the documents nor the catalogue, so the grant must be refused
        // whatever was loaded.
        EXPECT_FALSE(Transaction<ConsumableData>(list).AddThenCommit(velmora_test::Inventory({{"Gems", 1}})));
        // The upgrade filled in what the document lacked; a grant then saves as usual.
        ASSERT_NE(list["VirtualCurrency"], nullptr);
        EXPECT_TRUE(Transaction<ConsumableData>(list).AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", 1}})));
        // Compares the disk with memory instead of a fixed number, because the amount before the
        // grant depends on which document was loaded.
        EXPECT_EQ((*PlayerDataProvider("pyr").Model->consumableData())["VirtualCurrency"]->amount(),
                  list["VirtualCurrency"]->amount());
        fs::remove(pyr());
    }
}
