// The tutorial containers read from a content folder: tutorials and steps as shared assets, the
// first occurrence of a tutorial in the game container, the ids "Game" and "Meta", a container
// that does not load, the bounded wait for one only remote content holds, and the daily reward
// tutorial's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/files/TextFile.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {
namespace {

namespace tut = ombrix::map::tutorials;

// The delay field shows that a record became an object: 3 in Step_Tap.json goes through the
// creator registered in the fixture and is read back from the loaded tutorial, while an ignored
// record would leave 0. These tests load steps and never run them, so both overrides do nothing.
class ContainerTestStep final : public tut::TutorialStepAbstract {
public:
    int delay = 0;
    platform::Routine ShowTutorialStep(std::shared_ptr<tut::TutorialReferences>) override { co_return; }
    void CloseTutorialStep() override {}
};

// A container file has to be written before Install for the installer to find it in root. The
// constructor writes one step and three tutorials but no container, so a test that adds none ends
// up in the remote wait. loop stands before timers, which is built on it and destroyed first.
struct TutorialContainers : ::testing::Test {
    std::filesystem::path root;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    platform::LogCapture log;
    std::shared_ptr<tut::TutorialStepKinds> kinds = std::make_shared<tut::TutorialStepKinds>();
    // The installers get a lambda that reads this member, not a copy of its value, so a change
    // between two loop steps reaches a wait already running.
    bool remotePath = false;
    platform::DiContainer container;

    TutorialContainers() {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string
        // that ends with them.
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-tutorials-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) root = pattern;
        // The name registered here is the one a step record gives as its $type. A delay that is
        // absent or not an integer, such as 3.5, is passed over and leaves 0.
        kinds->Register("ContainerTestStep", [](const platform::Json& record, platform::JsonReadIssues*) {
            auto step = std::make_shared<ContainerTestStep>();
            if (record.contains("delay") && record["delay"].is_number_integer()) step->delay = record["delay"];
            return step;
        });
        Write("Step_Tap", R"({"$type": "ContainerTestStep", "delay": 3})");
        Write("Tutorial_Hard",
              R"({"$type": "TutorialMultiStepsHard", "tutorialName": "Hard", "tutorialSteps": ["Step_Tap"]})");
        Write("Tutorial_Soft", R"({"$type": "TutorialMultiStepsSoft", "tutorialName": "Soft", "titleKey": "t",
                                   "shouldOnlyBeShownOnItsLevel": false, "tutorialSteps": ["Step_Tap", "Step_Tap"]})");
        Write("Tutorial_DailyReward", R"({"$type": "TutorialMultiSteps", "tutorialName": "DailyReward"})");
    }
    ~TutorialContainers() override { std::filesystem::remove_all(root); }
    // ASSERT_EQ needs a void function and returns only from Write itself, so after a failed write
    // the test counts as failed but its body carries on.
    void Write(const std::string& key, const std::string& text) const {
        ASSERT_EQ(platform::files::writeTextFileAtomically(root / (key + ".json"), text), "");
    }
    void Install() {
        tut::TutorialsContainerLoaderInstaller installer(std::make_shared<platform::ContentStore>(std::vector{root}),
                                                         kinds, timers, [this] { return remotePath; });
        container.install(installer);
    }
    std::shared_ptr<tut::TutorialsContainerBase> Game() {
        return container.tryResolve<tut::TutorialsContainerBase>("Game");
    }
};

TEST_F(TutorialContainers, TheContainersBindUnderTheirIdsAndShareOneObjectPerAsset) {
    // The two arrays are read in parallel: 3 gets Hard, 5 gets Soft and Hard, 3 again gets Soft,
    // and 7 gets null. After the repeat key 3 holds Soft alone, so Hard remains only under 5.
    Write("GameTutorialsContainer", R"({"$type": "GameTutorialsContainer", "tutorials": {
        "keyData": [3, 5, 3, 7], "valueData": [{"Tutorials": ["Tutorial_Hard"]}, {"Tutorials": ["Tutorial_Soft", "Tutorial_Hard"]},
                                               {"Tutorials": ["Tutorial_Soft"]}, null]}})");
    Write("MetaTutorialsContainer", R"({"$type": "MetaTutorialsContainer", "tutorials": {
        "keyData": ["Soft"], "valueData": ["Tutorial_Soft"]}})");
    Install();
    const auto game = std::dynamic_pointer_cast<tut::GameTutorialsContainer>(Game());
    ASSERT_TRUE(game);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);

    const std::vector<std::shared_ptr<tut::TutorialAbstract>>* list = nullptr;
    ASSERT_TRUE(game->TryGetTutorials(3, list));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front()->tutorialName, "Soft") << "a repeated key takes the later list";
    const auto softAtThree = list->front();
    // True with a null list means the key is known but has no list, while false means the key is
    // not there. A caller has to test both the result and the pointer.
    EXPECT_TRUE(game->TryGetTutorials(7, list));
    EXPECT_EQ(list, nullptr) << "an entry without a list";
    EXPECT_FALSE(game->TryGetTutorials(4, list));

    std::shared_ptr<tut::TutorialAbstract> hard;
    ASSERT_TRUE(game->TryGetTutorial("Hard", hard));
    int level = 0;
    EXPECT_TRUE(game->TryGetTutorialLevel(hard.get(), level));
    EXPECT_EQ(level, 5) << "level 3 kept its first place but lost its list";
    EXPECT_TRUE(hard->isHard());
    ASSERT_EQ(static_cast<tut::TutorialMultiSteps&>(*hard).tutorialSteps.size(), 1u);
    EXPECT_EQ(static_cast<ContainerTestStep&>(*static_cast<tut::TutorialMultiSteps&>(*hard).tutorialSteps[0]).delay, 3);

    std::shared_ptr<tut::TutorialAbstract> soft;
    const auto meta = container.resolve<tut::TutorialsContainerBase>("Meta");
    ASSERT_TRUE(meta->TryGetTutorial("Soft", soft));
    EXPECT_EQ(soft, softAtThree) << "one asset, one object, whichever container holds it";
    EXPECT_FALSE(soft->shouldOnlyBeShownOnItsLevel);
    const auto& steps = static_cast<tut::TutorialMultiSteps&>(*soft).tutorialSteps;
    // Naming Step_Tap twice keeps two entries that point at one object, so state set through one
    // is seen through the other.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], steps[1]);

    tut::DailyRewardTutorialNameInstaller daily("Tutorial_DailyReward");
    container.install(daily);
    EXPECT_EQ(*container.resolve<std::string>("DailyRewardTutorialName"), "DailyReward");
}

TEST_F(TutorialContainers, AContainerOrTutorialThatDoesNotLoadIsNoneWithItsLine) {
    Write("GameTutorialsContainer", R"({"$type": "GameTutorialsContainer", "tutorials": {
        "keyData": [1], "valueData": [{"Tutorials": ["Tutorial_Unknown", "Tutorial_Hard", "Tutorial_BadStep"]}]}})");
    Write("Tutorial_BadStep",
          R"({"$type": "TutorialMultiSteps", "tutorialName": "Bad", "tutorialSteps": ["Step_None"]})");
    Write("MetaTutorialsContainer", R"({"$type": "SomethingElse"})");
    Install();
    const auto game = std::dynamic_pointer_cast<tut::GameTutorialsContainer>(Game());
    ASSERT_TRUE(game);
    const std::vector<std::shared_ptr<tut::TutorialAbstract>>* list = nullptr;
    ASSERT_TRUE(game->TryGetTutorials(1, list));
    // A tutorial that fails to load keeps its place as null, so positions still match the names in
    // the file and code walking the list has to expect null.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], nullptr);
    EXPECT_TRUE((*list)[1]);
    EXPECT_EQ((*list)[2], nullptr) << "a tutorial missing a step is refused whole";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to load Tutorial_Unknown. "), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to load Tutorial_BadStep. "), 1u);
    // This line is counted before the test first asks for Meta, so the failure is reported without
    // anyone resolving that id.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to load MetaTutorialsContainer. "), 1u);
    EXPECT_EQ(container.tryResolve<tut::TutorialsContainerBase>("Meta"), nullptr);
}

TEST_F(TutorialContainers, AContainerOnlyRemoteContentHoldsIsWaitedForABoundedTime) {
    Install();
    EXPECT_EQ(Game(), nullptr);
    for (int frame = 0; frame < 20; ++frame) loop.step(0.5f);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to load GameTutorialsContainer. The remote content path"),
              1u);
    // The 20 steps above add up to 10 in loop time, enough for the game container's wait to end.
    // Five more would expose a wait that starts over or logs again.
    for (int frame = 0; frame < 5; ++frame) loop.step(0.5f);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 2u) << "one line for each container, once";

    // A later run whose remote path comes in time, with a downloaded folder holding the container.
    const auto store = std::make_shared<platform::ContentStore>(std::vector{root});
    platform::DiContainer later;
    tut::TutorialsContainerLoaderInstaller installer(store, kinds, timers, [this] { return remotePath; });
    later.install(installer);
    // One step passes with the path still false, so the container is found during a wait and not
    // at install.
    loop.step(0.5f);
    const auto downloaded = root / "downloaded";
    std::filesystem::create_directories(downloaded);
    ASSERT_EQ(
        platform::files::writeTextFileAtomically(
            downloaded / "GameTutorialsContainer.json",
            R"({"$type": "GameTutorialsContainer", "tutorials": {"keyData": [2], "valueData": [{"Tutorials": []}]}})"),
        "");
    // The folder joins the store before the flag turns true, so the wait finds the file in the
    // step in which it sees the flag. The installer was given this same store object, which is why
    // a root added now counts.
    store->addRoot(downloaded);
    remotePath = true;
    loop.step(0.5f);
    const auto game =
        std::dynamic_pointer_cast<tut::GameTutorialsContainer>(later.tryResolve<tut::TutorialsContainerBase>("Game"));
    ASSERT_TRUE(game);
    // Key 2 has an empty list, which still makes an entry.
    EXPECT_EQ(game->tutorials.size(), 1u);
}

}  // namespace
}  // namespace velmora_test
