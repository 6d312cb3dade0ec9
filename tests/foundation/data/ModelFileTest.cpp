/*
 * Exercises how the core and settings models reach their enciphered files and come back, and which
 * changes a bare model announces. The file cases share a fixture with a temporary data folder;
 * they put a model file in place by a save or as raw text, load it through a provider or a bare
 * handler, then compare values, file text and captured log lines. Two handler subclasses and a
 * guard on the process's file limit bring about failures an ordinary save does not meet. Where log
 * lines are counted, the capture starts after the preparation, so the counts cover only the step
 * under test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <sys/resource.h>

#include "foundation/data/CoreDataHandler.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Log.h"
#include "platform/files/TextFile.h"
#include "tests/foundation/data/DataTestSupport.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/TempDataFolder.h"

namespace fs = std::filesystem;
using namespace ombrix::data;
using velmora_test::data::decipheredFile;
using velmora_test::data::fileText;

namespace {

// The tests compare whole strings with this text, so the order of the members and the lack of
// spaces count too. The two literals join into one line; a member added to the model or moved has
// to be added or moved here as well.
constexpr const char* AllDefaults =
    R"({"_currentLevel":1,"_isBuyer":false,"_isTestUser":false,"_unlockedLevel":0,"_ratingByUser":0,)"
    R"("_currentLevelRevision":0,"_currentLevelSubLevels":0,"_levelFailCount":0,"_lastAppQuitDate":0,"_version":0})";

// GoogleTest builds a new fixture for each test, so no test finds files left by another.
class ModelFiles : public ::testing::Test {
protected:
    // A handler named "crd" keeps its file here, and so does a default CoreDataProvider, which
    // lets a test write through one and read through the other.
    fs::path crd() const { return data_.path() / "PD" / "crd.json"; }

    // As a member it exists before the test body runs and outlives the providers and handlers
    // local to that body.
    velmora_test::TempDataFolder data_;
};

// Plays a crash after the new text reached the disk under its temporary name, before the rename.
class CrashingCoreDataHandler final : public CoreDataHandler {
public:
    using CoreDataHandler::CoreDataHandler;

protected:
    // The hook runs once the temporary file is written, so throwing here ends the save with the
    // old file still under its own name.
    platform::files::BeforeRename WriteHook() const override {
        return [](const fs::path&) { throw std::runtime_error("the process died here"); };
    }
};

// Lowers the process's limit of open files to the descriptors already open, so the next open
// fails with EMFILE, until restored.
class NoMoreOpenFiles {
public:
    // Any early return leaves lowered_ false, and then restore() has nothing to undo.
    NoMoreOpenFiles() {
        if (::getrlimit(RLIMIT_NOFILE, &saved_) != 0) return;
        // open() hands out the lowest free descriptor, so the number of this probe is the first
        // one a later open would get.
        const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (probe < 0) return;
        ::close(probe);
        // Starting from the saved values keeps the hard limit as it was; a lowered hard limit
        // could not be raised again without privileges.
        rlimit lowered = saved_;
        // The limit is one more than the highest number allowed. With descriptors 0 to 4 open the
        // probe is 5, and a limit of 5 still admits 0 to 4 but refuses the next open.
        lowered.rlim_cur = static_cast<rlim_t>(probe);
        lowered_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    // Lifts the limit even when a failed ASSERT leaves the scope early; otherwise later tests in
    // the process would run without descriptors.
    ~NoMoreOpenFiles() { restore(); }
    NoMoreOpenFiles(const NoMoreOpenFiles&) = delete;
    NoMoreOpenFiles& operator=(const NoMoreOpenFiles&) = delete;

    // Has to be checked before relying on the guard, because the constructor reports a failure
    // only through this.
    bool lowered() const { return lowered_; }
    // Clearing the flag makes a second call, such as the destructor's after an explicit one, do
    // nothing.
    void restore() {
        if (lowered_) ::setrlimit(RLIMIT_NOFILE, &saved_);
        lowered_ = false;
    }

private:
    rlimit saved_{};
    bool lowered_ = false;
};

// The base constructor runs first, so clearing the path in the body has the last word: the handler
// keeps its name but has no path by the time Load is called.
class PathlessCoreDataHandler final : public CoreDataHandler {
public:
    explicit PathlessCoreDataHandler(std::string_view name) : CoreDataHandler(name) { FilePath.clear(); }
};

}  // namespace

// Building a provider makes the folder but no file; the setter is what causes the first save.
TEST_F(ModelFiles, NoFileUntilTheFirstChangeThenOneLineOfMembersInDeclarationOrder) {
    CoreDataProvider provider;
    EXPECT_EQ(provider.Model->currentLevel(), 1);
    EXPECT_TRUE(fs::is_directory(data_.path() / "PD"));
    EXPECT_FALSE(fs::exists(crd()));

    provider.Model->SetCurrentLevel(7);
    const auto text = fileText(crd());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::string expected = AllDefaults;
    // find returns the first match, which is the value of _currentLevel, so the expected text
    // turns from 1 to 7 in that one place.
    expected.replace(expected.find(":1,"), 3, ":7,");
    EXPECT_EQ(decipheredFile(crd()), expected);

    // A second provider has to take the 7 from the disk, which shows that the file can be read
    // back and not just written.
    CoreDataProvider reread;
    EXPECT_EQ(reread.Model->currentLevel(), 7);
}

// The provider in braces is gone before the handler is made, so the handler finds a finished file
// with level 3.
TEST_F(ModelFiles, AHandlerLoadsOnceAndReportsItsReadsAndWrites) {
    { CoreDataProvider().Model->SetCurrentLevel(3); }
    platform::LogCapture log;
    CoreDataHandler handler("crd");
    const auto first = handler.Load();
    // With the file gone, a second read could not succeed. Getting the same pointer again, with
    // one read line in the log, shows that Load returned the model it already held.
    fs::remove(crd());
    EXPECT_EQ(handler.Load(), first);
    EXPECT_EQ(log.countAny("CoreDataHandler | Read successful."), 1u);
    first->SetRatingByUser(5);
    EXPECT_EQ(log.countAny("CoreDataHandler | Write successful."), 1u);
}

TEST_F(ModelFiles, DamagedFilesAreSetAsideWithOneLineAndTheModelStartsFromDefaults) {
    // Enciphers well-formed content under a key other than the one the handler uses.
    const OmbEncryptor foreignKey(std::string(32, 'f'));
    const OmbEncryptor buildKey(DataCipherSettings::key());
    struct Case {
        const char* what;
        std::string content;
    };
    // The cases fail at different depths: the first three do not yield the model's JSON at all,
    // the fourth deciphers to JSON that stops after a colon, and the fifth to valid JSON that is
    // an array instead of an object.
    const Case cases[] = {
        {"truncated", buildKey.EncryptString(AllDefaults).substr(0, 20)},
        {"garbage", "#!%&*(not a model file)"},
        {"wrongly keyed", foreignKey.EncryptString(AllDefaults)},
        {"not JSON inside", buildKey.EncryptString("{\"_currentLevel\":")},
        {"not an object inside", buildKey.EncryptString("[1,2]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(crd().parent_path());
        ASSERT_EQ(platform::files::writeTextFileAtomically(crd(), c.content), "");
        // A new capture per case, started after the damaged file is written, keeps each expected
        // count at exactly one.
        platform::LogCapture log;
        CoreDataProvider provider;
        EXPECT_EQ(provider.Model->currentLevel(), 1);
        EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
        EXPECT_EQ(log.countAny("CoreDataHandler | crd.json is damaged"), 1u);
        EXPECT_FALSE(fs::exists(crd()));
        const auto kept = fs::path(crd().string() + ".damaged");
        // The copy set aside must hold the same text as the damaged file, so that nothing in it is
        // lost.
        EXPECT_EQ(fileText(kept), c.content);
        // The defaults save as usual from the first change on.
        provider.Model->SetCurrentLevel(2);
        EXPECT_EQ(CoreDataProvider().Model->currentLevel(), 2);
        // Both files go before the next case. A leftover copy would already occupy the .damaged
        // name, and the comparison above would read the previous case's content.
        fs::remove(kept);
        fs::remove(crd());
    }
}

// While the process may open no more files the model file cannot be opened, which says nothing
// about the file: it is neither set aside nor overwritten by the defaults this run.
// The sanitizers' runtime opens a pipe to check memory before it reports a virtual call; with no
// descriptor left it takes every such call for undefined, so this case runs in the plain build.
TEST_F(ModelFiles, AFileTheSystemCannotOpenIsLeftAsItIsAndNotSavedOver) {
    if (velmora_test::UnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizers need file descriptors of their own while the test takes them all";
    { CoreDataProvider().Model->SetCurrentLevel(4); }
    const auto before = fileText(crd());
    platform::LogCapture log;
    CoreDataHandler handler("crd");
    // Declared outside the inner block because the model is used after the limit is lifted.
    std::shared_ptr<CoreDataModel> model;
    {
        // Only the load runs under the limit. The checks below open files themselves, so the guard
        // must end with this block.
        NoMoreOpenFiles limit;
        ASSERT_TRUE(limit.lowered());
        model = handler.Load();
    }
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->currentLevel(), 1) << "the run goes on from the defaults";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "CoreDataHandler | crd.json cannot be read ("), 1u);
    EXPECT_EQ(log.countAny("is damaged"), 0u);
    EXPECT_FALSE(fs::exists(crd().string() + ".damaged"));
    EXPECT_EQ(fileText(crd()), before);
    // Their changes stay in memory, with one line on the first.
    model->SetCurrentLevel(2);
    model->SetCurrentLevel(3);
    EXPECT_EQ(handler.data()->currentLevel(), 3);
    // Two changes were made, yet the line appears once.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Write skipped: crd.json could not be read in this run"), 1u);
    EXPECT_EQ(fileText(crd()), before);
    EXPECT_FALSE(fs::exists(platform::files::temporaryPathFor(crd())));
    // A new provider brings its own handler, which does not share the failed read and so finds the
    // 4 saved at the start.
    EXPECT_EQ(CoreDataProvider().Model->currentLevel(), 4) << "the next run reads it whole";
}

TEST_F(ModelFiles, ATemporaryFileLeftByAnUnfinishedSaveIsRemovedAtTheNextLoad) {
    { CoreDataProvider().Model->SetCurrentLevel(4); }
    // The round with the model file has to come first, since the other one deletes it. The first
    // then loads level 4 and the second the default 1; the leftover is removed in both.
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile);
        if (!withFile) fs::remove(crd());
        ASSERT_EQ(platform::files::writeTextFileAtomically(platform::files::temporaryPathFor(crd()), "half a save"),
                  "");
        platform::LogCapture log;
        CoreDataProvider provider;
        EXPECT_EQ(provider.Model->currentLevel(), withFile ? 4 : 1);
        EXPECT_FALSE(fs::exists(platform::files::temporaryPathFor(crd())));
        EXPECT_EQ(log.count(platform::LogLevel::Info, "CoreDataHandler | Removed crd.json.tmp"), 1u);
    }
}

TEST_F(ModelFiles, ADamagedFileThatCannotBeSetAsideSaysSoInOneLine) {
    fs::create_directories(crd().parent_path());
    ASSERT_EQ(platform::files::writeTextFileAtomically(crd(), "garbage"), "");
    // Every name a damaged copy may take is taken already.
    ASSERT_EQ(platform::files::writeTextFileAtomically(crd().string() + ".damaged", "older"), "");
    // Together with the plain .damaged name, the suffixes 2 to 100 make 100 names taken.
    for (int copy = 2; copy <= 100; ++copy)
        ASSERT_EQ(
            platform::files::writeTextFileAtomically(crd().string() + ".damaged-" + std::to_string(copy), "older"), "");
    platform::LogCapture log;
    CoreDataProvider provider;
    EXPECT_EQ(provider.Model->currentLevel(), 1);
    // Matches the end of the message, because the reason for the damage stands in parentheses
    // before it.
    EXPECT_EQ(
        log.count(platform::LogLevel::Error, "); it could not be moved aside and the model starts from its defaults."),
        1u);
    // Counting all errors shows that the failed move adds no second line of its own.
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
}

TEST_F(ModelFiles, ACrashBetweenWritingAndRenamingLeavesThePreviousFileReadableAndWhole) {
    { CoreDataProvider().Model->SetCurrentLevel(4); }
    const auto before = fileText(crd());
    platform::LogCapture log;
    CrashingCoreDataHandler handler("crd");
    // Load reads level 4, then the setter starts a save that ends in the hook, so 9 never reaches
    // crd.json.
    handler.Load()->SetCurrentLevel(9);
    EXPECT_EQ(log.countAny("CoreDataHandler | Write failed: the process died here"), 1u);
    EXPECT_EQ(fileText(crd()), before);
    EXPECT_EQ(CoreDataProvider().Model->currentLevel(), 4);
}

TEST_F(ModelFiles, AFailedSaveIsLoggedRaisesNothingAndTheGameGoesOn) {
    CoreDataHandler handler("crd");
    const auto model = handler.Load();
    int saved = 0;
    auto connection = handler.OnDataSaved.connect([&](CoreDataModel&) { ++saved; });
    // The model is loaded before the folder is put in the way, so it is the save that fails and
    // not the load.
    fs::remove_all(crd().parent_path());
    fs::create_directories(crd());  // a folder where the file should be: the rename cannot replace it
    platform::LogCapture log;
    model->SetCurrentLevel(2);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "CoreDataHandler | Write failed: "), 1u);
    EXPECT_EQ(saved, 0);
    // The failed save does not cost the handler its model; only the file and the event are
    // missing.
    EXPECT_EQ(handler.data(), model);
    EXPECT_FALSE(fs::exists(platform::files::temporaryPathFor(crd())));
}

// The capture starts after Load, so the empty log speaks for the save alone: neither a success
// line nor an error.
TEST_F(ModelFiles, ASaveWithoutAPathWritesLogsAndRaisesNothing) {
    PathlessCoreDataHandler handler("crd");
    const auto model = handler.Load();
    int saved = 0;
    auto connection = handler.OnDataSaved.connect([&](CoreDataModel&) { ++saved; });
    platform::LogCapture log;
    model->SetCurrentLevel(2);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(fs::exists(crd()));
}

TEST_F(ModelFiles, SettingsStartOnAndFull) {
    SettingsDataProvider provider;
    EXPECT_EQ(provider.Model->music(), 100.0f);
    EXPECT_EQ(provider.Model->sound(), 100.0f);
    EXPECT_TRUE(provider.Model->vibration());
    EXPECT_TRUE(provider.Model->notification());
    EXPECT_FALSE(fs::exists(data_.path() / "PD" / "sts.json"));
    provider.Model->SetMusic(0.5f);
    // Whole numbers held as floats keep their decimal in the file, hence 100.0 beside 0.5.
    EXPECT_EQ(decipheredFile(data_.path() / "PD" / "sts.json"),
              R"({"_music":0.5,"_sound":100.0,"_vibration":true,"_notification":true})");
    EXPECT_EQ(SettingsDataProvider().Model->music(), 0.5f);
}

// Setting the fail count or the unlocked level to the value it already has raises nothing, while
// setting the current level raises even for an equal value: 1 is its default and still counts as a
// change.
TEST(CoreDataModel, SettersRaiseByTheirOwnRules) {
    CoreDataModel model;
    int changes = 0;
    auto connection = model.OnChanged().connect([&](CoreDataModel&, const CoreDataModel&) { ++changes; });
    model.SetLevelFailCount(0);
    model.SetUnlockedLevel(0);
    EXPECT_EQ(changes, 0);
    model.SetCurrentLevel(1);
    EXPECT_EQ(changes, 1);
    model.SetLevelFailCount(2);
    EXPECT_EQ(changes, 2);
}

// The third flag in the first entry is read from the model itself. It is still off while the
// update already says on, which fixes the order. The second call finds the flag on and adds
// nothing to the text.
TEST(CoreDataModel, TurningTestUserOnAnnouncesTheUpdateBeforeStoringIt) {
    CoreDataModel model;
    std::string order;
    auto changing = model.OnChangingTestUser().connect([&](const CoreDataModel& updated, const CoreDataModel& old) {
        order += std::string("changing(") + (updated.isTestUser() ? "on" : "off") + "," +
                 (old.isTestUser() ? "on" : "off") + "," + (model.isTestUser() ? "on" : "off") + ")";
    });
    auto changed = model.OnChanged().connect([&](CoreDataModel& now, const CoreDataModel& old) {
        order += std::string(" changed(") + (now.isTestUser() ? "on" : "off") + "," +
                 (old.isTestUser() ? "on" : "off") + ")";
    });
    model.SetIsTestUser(true);
    model.SetIsTestUser(true);
    EXPECT_EQ(order, "changing(on,off,off) changed(on,off)");
}

TEST(CoreDataModel, SetTakesEveryMemberWithTheVersionInOneChange) {
    CoreDataModel source;
    source.SetCurrentLevel(12);
    source.SetLastAppQuitDate(1'700'000'000);
    CoreDataModel target;
    int changes = 0;
    // The old state passed along is the one before Set, with the default level 1, even though
    // several members change together.
    auto connection = target.OnChanged().connect([&](CoreDataModel&, const CoreDataModel& old) {
        ++changes;
        EXPECT_EQ(old.currentLevel(), 1);
    });
    target.Set(source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.currentLevel(), 12);
    EXPECT_EQ(target.lastAppQuitDate(), 1'700'000'000);
    // Comparing the JSON covers the members that have no check of their own here, the version
    // among them.
    EXPECT_EQ(platform::toJsonText(target), platform::toJsonText(source));
}
