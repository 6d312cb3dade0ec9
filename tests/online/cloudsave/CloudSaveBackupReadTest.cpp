// Reading one model back out of the full backup object: the progress and the inventory come
// back as they were written, and no object, no member or a member of the wrong kind give none
// with the log line.
#include <gtest/gtest.h>

#include "tests/online/CloudSaveRig.h"

namespace {

using platform::LogCapture;
using velmora_test::CloudSaveRig;

TEST(CloudSaveBackupReadTest, ModelsComeBackOutOfTheFullBackup) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.core->SetCurrentLevel(20);
    rig.core->SetIsBuyer(true);
    ASSERT_TRUE(rig.finish(rig.synchronizer->CreateNakamaBackUpDataAsync()));
    ASSERT_TRUE(rig.object("backup", "backup"));
    rig.core->SetCurrentLevel(3);

    auto core = rig.adapters.core->GetBackupDataFromNakamaAsync();
    ASSERT_TRUE(rig.finish(core));
    ASSERT_TRUE(core.result());
    EXPECT_EQ(core.result()->currentLevel(), 20);
    EXPECT_TRUE(core.result()->isBuyer());
    EXPECT_EQ(rig.core->currentLevel(), 3);  // a read changes nothing

    auto inventory = rig.consumable->GetBackupDataFromNakamaAsync();
    ASSERT_TRUE(rig.finish(inventory));
    ASSERT_TRUE(inventory.result() && inventory.result()->consumableData());
    const auto& items = inventory.result()->consumableData()->ConsumableItems;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->name(), "MetaCurrency");
    EXPECT_EQ(items[0]->amount(), 5);
}

TEST(CloudSaveBackupReadTest, NoObjectNoMemberOrTheWrongKindGiveNone) {
    struct Case {
        const char* name;
        const char* backup;  // none: no object
        const char* line;
    };
    const Case cases[] = {
        {"no object", nullptr, "GetBackupData Hatası: Yedek veri bulunamadı: CoreDataModel"},
        {"no member", R"({"TutorialDataModel": {"Version": 1}})", "GetBackupData Hatası: "},
        {"a member of the wrong kind", R"({"CoreDataModel": {"CurrentLevel": "twenty"}})", "GetBackupData Hatası: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSaveRig rig;
        ASSERT_TRUE(rig.signedIn);
        if (c.backup) {
            ASSERT_TRUE(rig.seed("backup", "backup", c.backup));
        }
        LogCapture log;
        auto read = rig.adapters.core->GetBackupDataFromNakamaAsync();
        ASSERT_TRUE(rig.finish(read));
        EXPECT_TRUE(read.isCompletedSuccessfully());
        EXPECT_FALSE(read.result());
        EXPECT_EQ(log.count(platform::LogLevel::Error, c.line), 1u);
    }
}

}  // namespace
