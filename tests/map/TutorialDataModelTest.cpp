// The shown-tutorial record: no file before the first change, the enciphered "tol" file with its
// two keys, a repeated name held twice only while the change is told and kept once after the
// save, exact names, and clearing and setting from another record saving like any change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/TutorialDataModelInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::map::tutorials::TutorialDataModel;
using ombrix::map::tutorials::TutorialDataProvider;
using Names = std::vector<std::string>;

// Copies the list into a vector of its own, so a result taken inside a change handler still shows
// that moment after the record has moved on. ShownTutorials() is called twice, and the two
// iterators pair up only because both calls refer to the same list.
Names names(const TutorialDataModel& model) { return {model.ShownTutorials().begin(), model.ShownTutorials().end()}; }

class TutorialRecordTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "PD" / "tol.json"; }
    // The file as the game would read it: deciphered and parsed.
    platform::Json fileJson() const {
        // Opened afresh on each call, so a test can ask again after every change and see what is
        // on disk at that time.
        std::ifstream in(file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
        const auto json = platform::parseJson(cipher.DecryptString(text.str()));
        // Text that does not parse comes back as a default Json instead of dereferencing an empty
        // result; the first test's is_object() check then fails on it.
        return json ? *json : platform::Json();
    }

    // GoogleTest builds a new fixture object for each test, so every test begins with its own
    // folder and none sees a file that another one saved.
    TempDataFolder folder;
};

TEST_F(TutorialRecordTest, AFreshInstallIsEmptyAndWritesTheEncipheredFileAtTheFirstAdd) {
    TutorialDataProvider provider;
    ASSERT_TRUE(provider.Model);
    EXPECT_TRUE(names(*provider.Model).empty());
    EXPECT_EQ(provider.Model->Version(), 0);
    // Building the provider and reading the model must leave the disk alone; only a change creates
    // the file.
    EXPECT_FALSE(std::filesystem::exists(file()));

    provider.Model->ShownTutorialsAdd("Decoration");
    ASSERT_TRUE(std::filesystem::exists(file()));
    {
        // Reads the raw bytes, without the deciphering that fileJson() does. The name would be
        // found here if the record were saved as plain JSON.
        std::ifstream in(file(), std::ios::binary);
        std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(raw.find("Decoration"), std::string::npos) << "the file is enciphered";
    }
    const auto json = fileJson();
    ASSERT_TRUE(json.is_object());
    // Pins the whole layout: the list and the version, so a further key in the saved object fails
    // here.
    EXPECT_EQ(json.size(), 2u);
    EXPECT_EQ(json.at("_shownTutorials"), platform::Json::array({"Decoration"}));
    // Adding a name does not raise the version; it stays at the 0 of a new record.
    EXPECT_EQ(json.at("_version"), 0);

    // A second provider over the same folder plays the part of the next run and must bring the
    // name back.
    TutorialDataProvider reloaded;
    EXPECT_EQ(names(*reloaded.Model), Names{"Decoration"});
}

TEST_F(TutorialRecordTest, ARepeatedNameIsHeldTwiceDuringTheChangeAndKeptOnceAfterTheSave) {
    TutorialDataProvider provider;
    auto& model = *provider.Model;
    model.ShownTutorialsAdd("A");
    model.ShownTutorialsAdd("B");
    // Declared before the connection that captures them by reference, so they are destroyed after
    // it.
    Names seenNew, seenOld;
    // Connected after the handler's save, so it sees the list as it stands once the save is done;
    // the old state is the copy taken before the add.
    auto probe = model.OnChanged().connect([&](TutorialDataModel& now, const TutorialDataModel& old) {
        seenNew = names(now);
        seenOld = names(old);
    });
    Names duringChange;
    {
        // A record without a handler shows the change event's own view of the repeat.
        auto bare = TutorialDataModel();
        // Added before the handler is connected, so the handler is told only of the second add and
        // records that state alone.
        bare.ShownTutorialsAdd("A");
        auto peek = bare.OnChanged().connect(
            [&](TutorialDataModel& now, const TutorialDataModel&) { duringChange = names(now); });
        bare.ShownTutorialsAdd("A");
    }
    EXPECT_EQ(duringChange, (Names{"A", "A"}));

    // The model holds A, B. The add makes it A, B, A, the provider's save reduces it to A, B
    // again, and only then does the probe look. Old and new therefore compare equal here although
    // a change was told.
    model.ShownTutorialsAdd("A");
    EXPECT_EQ(seenOld, (Names{"A", "B"}));
    EXPECT_EQ(seenNew, (Names{"A", "B"})) << "the save dropped the repeat from the model itself";
    EXPECT_EQ(names(model), (Names{"A", "B"}));
    EXPECT_EQ(fileJson().at("_shownTutorials"), platform::Json::array({"A", "B"}));
}

TEST_F(TutorialRecordTest, NamesAreComparedExactly) {
    // A record on its own, with no provider behind it: the lookups work on the list in memory.
    TutorialDataModel model;
    model.ShownTutorialsAdd("Decoration");
    EXPECT_TRUE(model.HasShownGivenTutorial("Decoration"));
    // Neither letter case nor a trailing space is forgiven, so callers must pass the name exactly
    // as it was added.
    EXPECT_FALSE(model.HasShownGivenTutorial("decoration"));
    EXPECT_FALSE(model.HasShownGivenTutorial("Decoration "));
    EXPECT_FALSE(model.HasShownGivenTutorial(""));
}

TEST_F(TutorialRecordTest, ClearAndSetSaveAndTellTheOldState) {
    TutorialDataProvider provider;
    auto& model = *provider.Model;
    // Done before the probe is connected, so the count below starts with the clear.
    model.ShownTutorialsAdd("A");
    Names oldNames;
    // No record in this test has version -1, so reading 0 later proves that the handler really
    // stored the old version.
    int oldVersion = -1, changes = 0;
    auto probe = model.OnChanged().connect([&](TutorialDataModel&, const TutorialDataModel& old) {
        oldNames = names(old);
        oldVersion = old.Version();
        ++changes;
    });

    model.ShownTutorialsClear();
    // Exactly one: the save made in answer to a change must not itself be told as another change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(oldNames, Names{"A"});
    EXPECT_TRUE(names(model).empty());
    // A cleared record is saved as an empty array; the key stays in the file.
    EXPECT_EQ(fileJson().at("_shownTutorials"), platform::Json::array());

    TutorialDataModel restored;
    restored.ShownTutorialsAdd("X");
    restored.ShownTutorialsAdd("Y");
    restored.ShownTutorialsAdd("X");
    // A restored record's version, as the cloud save hands it over.
    platform::Json withVersion = platform::Json::object({{"_shownTutorials", {"X", "Y", "X"}}, {"_version", 7}});
    // Version 7 can only come from reading JSON here, since adding names leaves the version as it
    // was. The list read also repeats X, to show below that Set gets the same clean-up as an add.
    ASSERT_TRUE(platform::readJsonValue(withVersion, restored));
    // Replaces list and version together as one change: the count goes from 1 to 2, and the old
    // state told is the cleared record with version 0. X, Y, X ends as X, Y in both the model and
    // the file.
    model.Set(restored);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(oldNames.empty());
    EXPECT_EQ(oldVersion, 0);
    EXPECT_EQ(model.Version(), 7);
    EXPECT_EQ(names(model), (Names{"X", "Y"}));
    const auto json = fileJson();
    EXPECT_EQ(json.at("_shownTutorials"), platform::Json::array({"X", "Y"}));
    EXPECT_EQ(json.at("_version"), 7);

    // Changes the source after Set has taken it over; a shared list would make Z show up in the
    // model too.
    restored.ShownTutorialsAdd("Z");
    EXPECT_FALSE(model.HasShownGivenTutorial("Z")) << "the two records do not share their list";

    // The version must survive the file as well as the names, so a reload starts at 7 and not at
    // 0.
    TutorialDataProvider reloaded;
    EXPECT_EQ(reloaded.Model->Version(), 7);
    EXPECT_EQ(names(*reloaded.Model), (Names{"X", "Y"}));
}

TEST_F(TutorialRecordTest, CopyHoldsItsOwnListAndTheVersion) {
    TutorialDataModel model;
    ASSERT_TRUE(platform::readJsonValue(platform::Json::object({{"_shownTutorials", {"A"}}, {"_version", 3}}), model));
    // Taken before B is added. If the copy shared the list instead of holding its own, it would
    // show A and B below.
    const auto copy = model.Copy();
    model.ShownTutorialsAdd("B");
    EXPECT_EQ(names(*copy), Names{"A"});
    EXPECT_EQ(copy->Version(), 3);
}

TEST_F(TutorialRecordTest, TheInstallerReadsTheFileAtOnceAndAnswersEveryPortWithTheOneRecord) {
    {
        // The inner scope ends this provider before the installer runs, so DailyReward has to
        // reach the new record through the saved file.
        TutorialDataProvider earlier;
        earlier.Model->ShownTutorialsAdd("DailyReward");
    }
    platform::DiContainer container;
    ombrix::map::tutorials::TutorialDataModelInstaller().InstallBindings(container);
    const auto model = container.resolve<TutorialDataModel>();
    // Compares pointers, not contents: two equal but separate records would fail, because a change
    // to one would then be missing from the other.
    EXPECT_EQ(model, container.resolve<TutorialDataProvider>()->Model);
    EXPECT_TRUE(model->HasShownGivenTutorial("DailyReward"));

    // This is a different type from the map's TutorialDataModel despite the shared name, so it is
    // a binding of its own that has to lead to the same record.
    const auto session = container.resolve<ombrix::gameplay::integration::TutorialDataModel>();
    const auto ui = container.resolve<ombrix::utilities::common::ui::statemodifiers::ITutorialShownCheck>();
    // Written through one port and read through the other two. The file then lists it after the
    // name from the earlier run, so an add made through a port is saved like a direct one.
    session->ShownTutorialsAdd("RemovedGiftedPowerUps");
    EXPECT_TRUE(ui->HasShownGivenTutorial("RemovedGiftedPowerUps"));
    EXPECT_TRUE(model->HasShownGivenTutorial("RemovedGiftedPowerUps"));
    EXPECT_EQ(fileJson().at("_shownTutorials"), platform::Json::array({"DailyReward", "RemovedGiftedPowerUps"}));
}

}  // namespace
}  // namespace velmora_test
