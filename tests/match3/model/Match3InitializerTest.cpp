/*
 * Checks who owns the process-wide content storage and when it changes hands. Setting up an
 * initializer puts a newly loaded storage in force, and disposing of it, directly or through its
 * container, brings the earlier one back. Because that storage is shared by the whole process,
 * each test holds a guard that resets it at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CellFixture.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/level/Match3Initializer.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// Leaves the process with a fresh storage whatever the test did to it.
struct StorageGuard {
    // Tests declare the guard ahead of their storages and initializers. Locals are destroyed in
    // reverse order, so the reset comes last, after any initializer has ended.
    ~StorageGuard() { LevelContent::ResetStorage(); }
};

TEST(Match3Initializer, MakesANewProcessWideStorageAndLoadsIt) {
    RegisterCellFakes();
    StorageGuard guard;
    // Its source yields null, so this storage holds no items and is easily told from a loaded one.
    auto stale = std::make_shared<LevelContentStorage>(nullptr, [] { return nullptr; });
    LevelContent::SetStorage(stale);
    ASSERT_EQ(&LevelContent::storage(), stale.get());

    const auto sceneScope = std::make_shared<platform::DiContainer>();
    // Shares ownership of the container but points at the instantiator inside it, so holding the
    // instantiator keeps its container alive.
    auto instantiator = std::shared_ptr<platform::Instantiator>(sceneScope, &sceneScope->instantiator());
    const Match3Initializer initializer(instantiator);
    EXPECT_TRUE(initializer.IsInitialized());
    EXPECT_NE(&LevelContent::storage(), stale.get());
    EXPECT_TRUE(LevelContent::storage().IsLoaded());
    EXPECT_NE(LevelContent::storage().GetItemByID("Chip"), nullptr);

    // A second set-up replaces the storage again.
    LevelContentStorage* first = &LevelContent::storage();
    const Match3Initializer again(instantiator);
    EXPECT_NE(&LevelContent::storage(), first);
}

TEST(Match3Initializer, BuildsTheStorageThroughTheContainerWhenTaughtHow) {
    RegisterCellFakes();
    StorageGuard guard;
    const auto sceneScope = std::make_shared<platform::DiContainer>();
    auto instantiator = std::shared_ptr<platform::Instantiator>(sceneScope, &sceneScope->instantiator());
    instantiator->registerClass<LevelContentStorage, Storage>();
    // Names the constructor's argument types, so the container can build the storage itself
    // instead of leaving that to the initializer.
    instantiator->constructor<LevelContentStorage, std::shared_ptr<platform::Instantiator>>();
    const Match3Initializer initializer(instantiator);
    EXPECT_NE(LevelContent::storage().GetItemByID("Chip"), nullptr);
}

// A scene's set-up lives with the scene's container: when the container ends, the storage in force
// before it is back and the scene's storage is gone; a set-up that ends after a later one has
// replaced its storage leaves the later one in force.
TEST(Match3Initializer, TheContainersEndPutsTheEarlierStorageBack) {
    RegisterCellFakes();
    StorageGuard guard;
    auto before = std::make_shared<LevelContentStorage>(nullptr, [] { return nullptr; });
    LevelContent::SetStorage(before);
    platform::DiContainer app;
    // A weak pointer, so the test itself does not keep the scene's storage alive and can see it
    // go.
    std::weak_ptr<LevelContentStorage> sceneStorage;
    {
        // `scene` is the owner that ends with this block, while `app` lives on. The binding is
        // made in the scene alone, which the check on `app` confirms.
        auto scene = app.createSubContainer();
        Match3InitializerInstaller().InstallBindings(*scene);
        EXPECT_FALSE(app.hasBinding<Match3Initializer>());
        scene->start();
        ASSERT_TRUE(scene->resolve<Match3Initializer>()->IsInitialized());
        sceneStorage = LevelContent::CurrentStorage();
        EXPECT_NE(sceneStorage.lock(), before);
        EXPECT_NE(LevelContent::storage().GetItemByID("Chip"), nullptr);
    }
    // Expired means that no owner is left, so putting the earlier storage back also let go of the
    // scene's.
    EXPECT_TRUE(sceneStorage.expired());
    EXPECT_EQ(LevelContent::CurrentStorage(), before);

    const auto instantiator = std::make_shared<platform::Instantiator>();
    Match3Initializer first(instantiator);
    Match3Initializer second(instantiator);
    const auto secondStorage = LevelContent::CurrentStorage();
    // The first set-up's storage is no longer in force, so its end must not touch the second
    // one's.
    first.Dispose();
    EXPECT_EQ(LevelContent::CurrentStorage(), secondStorage);
    second.Dispose();
    // The second replaced the first one's storage, but the first has ended, so the way back leads
    // past it to `before`.
    EXPECT_EQ(LevelContent::CurrentStorage(), before) << "the storage in force before the second set-up";
}

TEST(LevelContentStorage, TheSharedStorageCanBeReplacedAndReset) {
    RegisterCellFakes();
    StorageGuard guard;
    // Null is refused with an exception, so storage() has an object to refer to.
    EXPECT_THROW(LevelContent::SetStorage(nullptr), std::invalid_argument);
    auto empty = std::make_shared<LevelContentStorage>(nullptr, [] { return nullptr; });
    LevelContent::SetStorage(empty);
    EXPECT_EQ(LevelContent::storage().items().size(), 0u);
    LevelContent::ResetStorage();
    EXPECT_NE(&LevelContent::storage(), empty.get());
    EXPECT_NE(LevelContent::storage().items().tryGet("Chip"), nullptr)
        << "a reset storage loads the shipped records again";
}

}  // namespace
}  // namespace velmora_test
