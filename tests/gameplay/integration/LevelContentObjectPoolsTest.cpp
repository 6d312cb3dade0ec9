// The level's pool registry and the run-long pools made at start-up, over a template source that
// holds the templates a test names and counts the pools it was asked to make.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gameplay/integration/LevelContentObjectPools.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;
using ombrix::utilities::pooling::PoolPersistence;

namespace {

// A pool with nothing in it. The tests compare pools by pointer and do not take objects from them,
// so identity is all it has to provide.
struct EmptyPool final : m3::GenericObjectPool {
    platform::Ref<m3::SpaceObject> Get() override { return {}; }
    void Release(m3::SpaceObject&) override {}
};

// Stands in for the source of templates. The registry shares it, so a test can add names after the
// registry is built and they are seen at the next request.
struct Templates final : IPoolTemplateSource {
    // With `all` set, every name except an empty one has a template. The refusal of the empty name
    // has to stay, because the test without the Disco record expects no pool under it.
    bool HasTemplate(const std::string& name) const override { return all ? !name.empty() : names.count(name) != 0; }
    std::shared_ptr<m3::GenericObjectPool> MakePool(const std::string& name, int32_t capacity, bool prewarm,
                                                    PoolPersistence) override {
        // Stores the capacity under the name, so a second pool of the same name overwrites the
        // first entry. The map therefore shows the last capacity asked for, not how many times a
        // pool was made.
        made[name] = capacity;
        EXPECT_TRUE(prewarm) << name;
        return std::make_shared<EmptyPool>();
    }
    bool all = false;
    std::set<std::string> names;
    std::map<std::string, int32_t> made;
};

struct Pools : ::testing::Test {
    std::shared_ptr<Templates> templates = std::make_shared<Templates>();
    std::shared_ptr<LevelContentObjectPoolContainers> registry =
        std::make_shared<LevelContentObjectPoolContainers>(templates);
    platform::LogCapture log;
};

TEST_F(Pools, AnUnknownBodyGetsOneTemporaryPoolOfOneAndTheSamePoolNextTime) {
    templates->names = {"Box_Body"};
    const auto first = registry->GetOrCreatePool("Box_Body", "Box_Body");
    const auto second = registry->GetOrCreatePool("Box_Body", "Box_Body");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // The map comparison shows that a pool made on demand has a capacity of one and that no other
    // name was asked for. That the second request made nothing new is shown by the equal pointers
    // above.
    EXPECT_EQ(templates->made, (std::map<std::string, int32_t>{{"Box_Body", 1}}));
    EXPECT_EQ(registry->poolContainers().at("Box_Body").persistence, PoolPersistence::Temp);
}

TEST_F(Pools, AnEmptyOrUnknownIdGetsNoPoolAndIsReported) {
    // No template is named in this test, so both requests fail, each with its own message. Neither
    // may leave an entry behind, or a later request would find a record without a pool.
    EXPECT_FALSE(registry->GetOrCreatePool("", ""));
    EXPECT_FALSE(registry->GetOrCreatePool("Nowhere", "Nowhere"));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "EXCEPTION! poolId is null or empty!"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "EXCEPTION! Could not find prefab with given id: 'Nowhere'"),
              1u);
    EXPECT_TRUE(registry->poolContainers().empty());
}

TEST_F(Pools, CreatingAnExistingPoolKeepsTheFirstAndSaysSo) {
    templates->names = {"Chip_Body"};
    const auto first = registry->CreatePool("Chip_Body", 60, PoolPersistence::Persistent);
    const auto again = registry->CreatePool("Chip_Body", 5, PoolPersistence::Temp);
    EXPECT_EQ(first, again);
    // The second call's capacity of 5 and its temporary persistence are both ignored, so whoever
    // creates a pool first decides how it is set up.
    EXPECT_EQ(registry->poolContainers().at("Chip_Body").initialCapacity, 60);
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "Tried to create pool with id 'Chip_Body' but that pool already exists! Returning the pool..."),
              1u);
}

TEST_F(Pools, ASceneLoadForgetsTheTemporaryPoolsAndKeepsThePersistentOnes) {
    templates->names = {"Kept", "Dropped"};
    const auto kept = registry->CreatePool("Kept", 20, PoolPersistence::Persistent);
    const auto dropped = registry->CreatePool("Dropped", 3, PoolPersistence::Temp);
    // Calls the handler directly. That the scene loader's event reaches it is checked separately
    // further down.
    registry->OnSceneLoaded();
    EXPECT_EQ(registry->poolContainers().count("Kept"), 1u);
    EXPECT_EQ(registry->poolContainers().count("Dropped"), 0u);
    const auto fresh = registry->GetOrCreatePool("Dropped", "Dropped");
    ASSERT_TRUE(fresh);
    // The test still holds the old pool, so its address cannot be reused and unequal pointers
    // really do mean a new pool.
    EXPECT_NE(fresh, dropped) << "the next request makes a new pool";
    EXPECT_EQ(registry->GetOrCreatePool("Kept", "Kept"), kept) << "the persistent pool is still found";
    // Making it on demand would have overwritten the 20 with a capacity of 1.
    EXPECT_EQ(templates->made.at("Kept"), 20) << "and is not made again";
}

// The effects' template names differ in their last letters only; each finds its own pool, and
// one forgotten with its scene is not found in another's place.
TEST_F(Pools, NamesThatShareTheirFirstLettersFindTheirOwnPools) {
    // "Particle" begins all the other names and "Particle_Re" begins "Particle_Red", so a lookup
    // that compared only leading letters would return the wrong pool.
    const std::vector<std::string> names{"Particle_Red", "Particle_Re", "Particle_Pink", "Particle_Blue", "Particle"};
    templates->all = true;
    std::map<std::string, std::shared_ptr<m3::GenericObjectPool>> made;
    for (const auto& name : names)
        made[name] =
            registry->CreatePool(name, 2, name == "Particle_Re" ? PoolPersistence::Temp : PoolPersistence::Persistent);
    for (const auto& name : names) EXPECT_EQ(registry->GetOrCreatePool(name, name), made[name]) << name;
    registry->OnSceneLoaded();
    const auto again = registry->GetOrCreatePool("Particle_Re", "Particle_Re");
    EXPECT_NE(again, made["Particle_Re"]);
    // The pool was first made with a capacity of 2, so finding 1 here shows that it went through
    // the on-demand path again.
    EXPECT_EQ(templates->made.at("Particle_Re"), 1) << "made anew on demand";
    for (const auto& name : names)
        if (name != "Particle_Re") {
            // The others are asked for once more after the new pool was added, which shows that
            // adding it displaced none of them.
            EXPECT_EQ(registry->GetOrCreatePool(name, name), made[name]) << name;
        }
}

TEST_F(Pools, TheGamesSceneLoadsDropTheTemporaryPoolsUntilTheRegistryStopsListening) {
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    ombrix::systems::SceneLoader loader{5.0, scenes, tasks};
    templates->names = {"Level"};
    // Declared after the loader it listens to, so it is destroyed first.
    LevelContentObjectPoolContainers listening(templates, &loader);
    listening.CreatePool("Level", 4, PoolPersistence::Temp);
    // The event is raised by hand, so no scene has to be loaded to reach the registry's handler.
    loader.OnSceneLoaded.raise(ombrix::systems::SceneLoadEventArgs("Game", "Map"));
    EXPECT_TRUE(listening.poolContainers().empty());
    listening.CreatePool("Level", 4, PoolPersistence::Temp);
    // After this the second event must not reach the registry, so the temporary pool made just
    // before is still there.
    listening.Dispose();
    loader.OnSceneLoaded.raise(ombrix::systems::SceneLoadEventArgs("Map", "Game"));
    EXPECT_EQ(listening.poolContainers().size(), 1u);
}

// Runs the creator over the game's real content records, read from the assets folder of the source
// tree. The members depend on each other in order: the store feeds the loader, which gives the
// container. The constructor body runs after all of them and hands the container to the creator.
struct PersistentPools : Pools {
    PersistentPools() {
        templates->all = true;
        creator.Construct(registry, container);
    }
    std::shared_ptr<platform::ContentStore> store = std::make_shared<platform::ContentStore>(
        std::vector<std::filesystem::path>{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"});
    m3::GameplayPrefabsContainerLoader loader{store};
    std::shared_ptr<m3::GameplayPrefabsContainer> container = loader.Load();
    LevelContentObjectPoolsCreator creator;
};

TEST_F(PersistentPools, TheChipAndItsSixDestroyParticlesArePooledForTheRun) {
    // The fixture does not check what the loader returned, so each test does so before it
    // dereferences the container.
    ASSERT_TRUE(container);
    std::shared_ptr<m3::dataholders::LevelContentData> chip;
    ASSERT_TRUE(container->TryGetData("Chip", chip));
    creator.CreatePersistentPools();
    // The template name is read from the record rather than written here, so renaming the chip's
    // body in the assets does not break the test. The capacities, 60 for the chip and 20 for each
    // particle, are fixed expectations.
    EXPECT_EQ(templates->made.at(chip->BodyPrefabName), 60);
    for (const char* colour : {"Red", "Green", "Blue", "Yellow", "Pink", "Orange"})
        EXPECT_EQ(templates->made.at(std::string("MainChips_Destroy_Particle_") + colour), 20) << colour;
    // This covers every pool in the registry. A single temporary one would be forgotten at the
    // next scene load.
    for (const auto& [id, entry] : registry->poolContainers())
        EXPECT_EQ(entry.persistence, PoolPersistence::Persistent) << id;
}

TEST_F(PersistentPools, WithoutADiscoRecordTheOtherContentsStillGetTheirPools) {
    ASSERT_TRUE(container);
    // Both records are fetched before the entry is removed. The shared pointer keeps the Disco
    // record alive, so its template name can still be compared afterwards.
    std::shared_ptr<m3::dataholders::LevelContentData> disco;
    std::shared_ptr<m3::dataholders::LevelContentData> bomb;
    ASSERT_TRUE(container->TryGetData("Disco", disco));
    ASSERT_TRUE(container->TryGetData("Bomb", bomb));
    // The creator was given this same container, so it works without the entry when the pools are
    // created.
    std::erase_if(container->scriptables, [](const auto& entry) { return entry.first == "Disco"; });
    creator.CreatePersistentPools();
    EXPECT_EQ(templates->made.count(disco->BodyPrefabName), 0u);
    EXPECT_EQ(templates->made.at(bomb->BodyPrefabName), 20);
    EXPECT_EQ(templates->made.count(""), 0u) << "an empty template name makes no pool";
}

}  // namespace

}  // namespace velmora_test
