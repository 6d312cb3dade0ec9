// The tutorials in the running game: the shipped schedule, containers and daily reward tutorial
// load with the application, without an error line, and the board's placement asks the game
// scene's tutorial controller, which a hard tutorial of the player's level makes it wait for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/composition/GameComposition.h"
#include "foundation/data/CoreDataModel.h"
#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "match3/pieces/ports/TutorialControllerAbstract.h"
#include "platform/base/Log.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace tut = ombrix::map::tutorials;

TEST(GameTutorials, TheShippedTutorialDataLoadsAtStartAndTheBoardAsksTheGameController) {
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    auto& project = game.root->Project();
    const auto schedule = project.resolve<tut::TutorialsContainerRemoteInitializer>();
    ASSERT_TRUE(schedule->CurrentData()) << "the shipped schedule";
    EXPECT_GT(schedule->GetTutorialLevel("DailyReward"), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<tut::GameTutorialsContainer>(
        project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::GameId)));
    EXPECT_TRUE(std::dynamic_pointer_cast<tut::MetaTutorialsContainer>(
        project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::MetaId)));
    EXPECT_EQ(*project.resolve<std::string>(tut::DailyRewardTutorialNameInstaller::Id), "DailyReward");
    ASSERT_TRUE(game.Boot());
    // The decoration tutorial's sofa plays its sounds, which have no bank until the banks ship.
    EXPECT_EQ(log.count(platform::LogLevel::Error), log.countAny("Audio Manager || Audio dictionary cannot found"));
    EXPECT_EQ(log.count(platform::LogLevel::Exception), 0u);

    const auto port = game.instantiator->tryResolve<ombrix::gameplay::match3::TutorialControllerAbstract>();
    ASSERT_EQ(port.get(), static_cast<ombrix::gameplay::match3::TutorialControllerAbstract*>(game.tutorials));
    EXPECT_TRUE(port->IsCurrentTutorialHard()) << "level 1's swap tutorial is due until its swipe is made";

    // A container whose entry at the player's level holds an unshown hard tutorial.
    auto hard = std::make_shared<tut::TutorialMultiStepsHard>();
    hard->tutorialName = "LevelOneHard";
    auto list = std::make_shared<tut::TutorialList>();
    list->Tutorials.push_back(hard);
    auto container = std::make_shared<tut::GameTutorialsContainer>();
    const auto core = project.resolve<ombrix::data::CoreDataModel>();
    container->tutorials.emplace_back(core->currentLevel(), list);
    game.tutorials->Construct(core, project.resolve<tut::TutorialDataModel>(), game.tutorials->GetTutorialReferences(),
                              container);
    EXPECT_TRUE(port->IsCurrentTutorialHard());
    EXPECT_TRUE(port->WillShowTutorial());
    EXPECT_TRUE(game.tutorials->TryShowCurrentLevelTutorial());
    EXPECT_FALSE(port->IsCurrentTutorialHard()) << "a tutorial without steps is recorded at once";
}

}  // namespace
}  // namespace velmora_test
