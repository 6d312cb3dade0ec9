// The analytics facts "als": a fresh install with absent texts and no file until the first
// change, a Set with equal texts that still raises and saves, a version that Set never takes over,
// the enciphered file's four keys, a saved record read back by the next run, and the mirroring
// form that fills a fresh record from the preferences and writes the deep-link facts back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/data/AnalyticsDataModel.h"
#include "foundation/data/AnalyticsDataModelInstaller.h"
#include "foundation/data/UserAnalyticsDataModel.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::data::AnalyticsDataModel;
using ombrix::data::AnalyticsDataProvider;

// GoogleTest builds a new fixture for each test, so each one starts with its own TempDataFolder
// and no record left by another.
class AnalyticsFactsTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "PD" / "als.json"; }
    // Reading and writing go through the model file helpers, so the tests can compare plain JSON
    // although the stored file is enciphered.
    platform::Json fileJson() const { return ReadModelFileJson(file()); }
    void writeFile(const platform::Json& json) { WriteModelFileJson(file(), json); }

    TempDataFolder folder;
};

TEST_F(AnalyticsFactsTest, AFreshInstallHoldsAbsentTextsAndWritesNoFileUntilItsFirstChange) {
    platform::DiContainer container;
    ombrix::data::AnalyticsDataModelInstaller().InstallBindings(container);
    const auto model = container.resolve<AnalyticsDataModel>();
    // The container must hand out the very record that the provider holds, not a copy: the Set
    // further down is made on this pointer and has to reach the file.
    EXPECT_EQ(model, container.resolve<AnalyticsDataProvider>()->Model);
    EXPECT_FALSE(model->CustomFirstOpenTime().has_value());
    EXPECT_FALSE(model->DeepLinkUserSegment().has_value());
    EXPECT_FALSE(model->DeepLinkCampaignSource().has_value());
    EXPECT_EQ(model->Version(), 0);
    // Loading alone must not create the file; the absence is checked before the first change.
    EXPECT_FALSE(std::filesystem::exists(file()));

    // Only two of the three texts are filled, so that the third shows how an absent text is
    // written.
    AnalyticsDataModel stored;
    stored.SetCustomFirstOpenTime("1767000000");
    stored.SetDeepLinkUserSegment("whales");
    // The file is read right after this call, so saving has to be finished when Set returns.
    model->Set(stored);
    const auto json = fileJson();
    ASSERT_TRUE(json.is_object());
    std::string keys;
    // Joining the names checks their set and their order at once. The expected order is not
    // alphabetical, so a key that is added, dropped or moved breaks the comparison.
    for (const auto& [key, value] : json.items()) keys += key + " ";
    EXPECT_EQ(keys, "_customFirstOpenTime _deepLinkUserSegment _deepLinkCampaignSource _version ");
    EXPECT_EQ(json.at("_customFirstOpenTime"), "1767000000");
    EXPECT_EQ(json.at("_deepLinkUserSegment"), "whales");
    EXPECT_TRUE(json.at("_deepLinkCampaignSource").is_null()) << "an absent text stays absent";
    EXPECT_EQ(json.at("_version"), 0);
}

TEST_F(AnalyticsFactsTest, SetWithEqualTextsStillRaisesAndSavesAndKeepsTheVersion) {
    // The file must be there before the provider is created, because the provider loads its record
    // on construction.
    writeFile({{"_customFirstOpenTime", "10"},
               {"_deepLinkUserSegment", "a"},
               {"_deepLinkCampaignSource", "b"},
               {"_version", 7}});
    AnalyticsDataProvider provider;
    auto& model = *provider.Model;
    ASSERT_EQ(model.Version(), 7);
    ASSERT_EQ(model.DeepLinkCampaignSource(), "b");

    int raised = 0;
    std::string oldSegment;
    // The handler runs only while the connection is alive, so it is kept for the whole test.
    const auto connection = model.OnChanged().connect([&](AnalyticsDataModel& changed, const AnalyticsDataModel& old) {
        ++raised;
        EXPECT_EQ(&changed, &model);
        oldSegment = old.DeepLinkUserSegment().value_or("");
    });
    const auto same = model.Copy();
    // Removing the file first makes its later existence proof of a new save, not a leftover from
    // the setup.
    std::filesystem::remove(file());
    model.Set(*same);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(std::filesystem::exists(file())) << "an unchanged record is saved again";

    // A stored copy of another version: the texts come over, the version stays.
    writeFile({{"_customFirstOpenTime", "20"}, {"_version", 40}});
    // A separate handler reads the version 40 record from the same file without touching the
    // provider's record, which still holds version 7 in memory.
    ombrix::data::AnalyticsDataHandler otherHandler("als");
    const auto other = otherHandler.Load();
    ASSERT_EQ(other->Version(), 40);
    // This setter raises the second event and the Set below the third, which explains the count of
    // 3. It also gives the old record a recognisable segment.
    model.SetDeepLinkUserSegment("c");
    model.Set(*other);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(oldSegment, "c") << "listeners get the record as it stood before";
    EXPECT_EQ(model.CustomFirstOpenTime(), "20");
    // The other record has no segment, and Set copies that absence too: "c" is cleared, not kept.
    EXPECT_FALSE(model.DeepLinkUserSegment().has_value());
    EXPECT_EQ(model.Version(), 7);
    // The file held version 40 until the Set; saving the provider's record has put 7 back.
    EXPECT_EQ(fileJson().at("_version"), 7);

    // The next run reads what was saved.
    ombrix::data::AnalyticsDataHandler nextRun("als");
    EXPECT_EQ(nextRun.Load()->CustomFirstOpenTime(), "20");
}

TEST(AnalyticsFactsServerForm, TheServerObjectUsesThePublicNames) {
    AnalyticsDataModel model;
    model.SetDeepLinkCampaignSource("spring");
    platform::Json json = platform::Json::object();
    // Indexing with a new name creates the key before the field is written, so absent texts appear
    // as null instead of going missing. Keys follow the order of the entries, with Version first,
    // whereas the file form puts _version last.
    for (const auto& entry : AnalyticsDataModel::serverJsonFields().entries()) entry.write(model, json[entry.name]);
    EXPECT_EQ(
        json.dump(),
        R"({"Version":0,"CustomFirstOpenTime":null,"DeepLinkUserSegment":null,"DeepLinkCampaignSource":"spring"})");
}

TEST_F(AnalyticsFactsTest, TheMirroringRecordCopiesThePreferencesAndWritesTheDeepLinkFactsBack) {
    // The preferences are reached through static calls, so the test clears them itself, here and
    // at its end, to keep values from leaking between tests.
    platform::PlayerPrefs::DeleteAll();
    platform::PlayerPrefs::SetString("DeepLinkCampaignSource", "spring");
    const auto sdk = std::make_shared<platform::services::RecordedAnalyticsSdk>();
    {
        useranalyticsdata::model::AnalyticsDataProvider provider(sdk);
        const auto& model = *provider.Model;
        // The two missing preferences are treated differently: the first-open time becomes an
        // empty text, while the segment stays absent and is written as null.
        EXPECT_EQ(model.CustomFirstOpenTime(), "") << "a missing first-open time is stored as the empty text";
        EXPECT_FALSE(model.DeepLinkUserSegment().has_value());
        EXPECT_EQ(model.DeepLinkCampaignSource(), "spring");
        // Filling the fresh record also passes the campaign source to the SDK, before any setter
        // has been called.
        EXPECT_EQ(sdk->userProperties().at("DeepLinkCampaignSource"), "spring");
        const auto json = fileJson();
        // This form uses the same als.json but writes three keys and no _version.
        EXPECT_EQ(json.dump(),
                  R"({"_customFirstOpenTime":"","_deepLinkUserSegment":null,"_deepLinkCampaignSource":"spring"})");

        // One setter call reaches three places: the file, the preference named DeepLinkUserSegment
        // and the SDK property, which has the different name DeepLinkLabel.
        provider.Model->SetDeepLinkUserSegment("whales");
        EXPECT_EQ(platform::PlayerPrefs::GetString("DeepLinkUserSegment"), "whales");
        EXPECT_EQ(sdk->userProperties().at("DeepLinkLabel"), "whales");
    }
    // A record on file is read as it is: the preferences are copied only into a fresh one.
    platform::PlayerPrefs::SetString("DeepLinkCampaignSource", "autumn");
    // The preference now says "autumn" while the file says "spring"; the file wins. The segment is
    // read back as well, so the setter had saved it without a separate call.
    useranalyticsdata::model::AnalyticsDataProvider nextRun(sdk);
    EXPECT_EQ(nextRun.Model->DeepLinkCampaignSource(), "spring");
    EXPECT_EQ(nextRun.Model->DeepLinkUserSegment(), "whales");
    platform::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace velmora_test
