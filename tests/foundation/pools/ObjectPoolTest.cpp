// Pools and their containers on the frame loop: pre-warming over frames, the collection check,
// objects destroyed while pooled, the per-frame creation count, and what a scene change does
// to temporary and persistent containers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/pools/ObjectPoolContainers.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {

// A plain object that is no pooled object.
class PlainThing {};

}  // namespace velmora_test

namespace {

using namespace ombrix::utilities::pooling;
using platform::LogLevel;

// A scene body that follows the pooled-object contract.
class Body final : public platform::Cloneable<Body>, public IPooledObject<Body> {
public:
    std::shared_ptr<GenericObjectPool<Body>> ParentPool() const override { return pool_.lock(); }
    // Only a weak reference is kept, so a pooled object does not keep its pool alive; ParentPool
    // gives null once the pool is gone.
    void SetParentPool(std::shared_ptr<GenericObjectPool<Body>> pool) override { pool_ = pool; }
    bool IsInPool() const override { return inPool_; }
    void SetIsInPool(bool inPool) override { inPool_ = inPool; }
    void OnReleaseToPool() override { inPool_ = true; }
    void OnGetFromPool() override { inPool_ = false; }

private:
    std::weak_ptr<GenericObjectPool<Body>> pool_;
    bool inPool_ = false;
};

// A plain pooled object built by the instantiator.
class Hint final : public IPooledObject<Hint> {
public:
    std::shared_ptr<GenericObjectPool<Hint>> ParentPool() const override { return pool_.lock(); }
    void SetParentPool(std::shared_ptr<GenericObjectPool<Hint>> pool) override { pool_ = pool; }
    bool IsInPool() const override { return inPool_; }
    void SetIsInPool(bool inPool) override { inPool_ = inPool; }
    void OnReleaseToPool() override { inPool_ = true; }
    void OnGetFromPool() override { inPool_ = false; }

private:
    std::weak_ptr<GenericObjectPool<Hint>> pool_;
    bool inPool_ = false;
};

// Members are built in this order because the later ones take references to the earlier ones:
// tasks and scenes use the loop, and the loader uses both. GoogleTest builds a new fixture for
// each test, so no pool, scene or log line carries over.
struct Pools : ::testing::Test {
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    ombrix::systems::SceneLoader loader{5.0, scenes, tasks};
    platform::LogCapture log;
    std::unique_ptr<platform::GameObject> prefab = platform::GameObject::createDetached("BodyPrefab");
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();

    Pools() {
        prefab->addComponent<Body>();
        scenes.registerScene("Main");
        scenes.registerScene("Map");
        scenes.setActiveScene("Main");
        // Hint has no prefab: the instantiator builds it, so its class must be registered before a
        // pool asks for one. Body comes from cloning the prefab instead.
        instantiator.registerClass<Hint>();
    }
    // Each call makes a new object in the scene active at that moment, so the parent belongs to
    // that scene and goes with it.
    platform::GameObject& parent() { return scenes.activeScene()->createGameObject("Pool_Body"); }
    // The pool data holds a plain pointer to the prefab, which the fixture owns and which outlives
    // the containers local to a test.
    PoolData data(int capacity, bool prewarm) { return PoolData{prefab.get(), capacity, prewarm}; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) loop.step(0.016f);
    }
};

// Two pre-warms of one pool at a time each give back what they took, once: no object is
// refused as given back twice, and an object taken meanwhile stays taken.
TEST_F(Pools, OverlappingPreWarmsGiveBackOnlyTheirOwnObjects) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(20, false), parent(), loader, tasks);
    auto pool = container.CreatePool();
    platform::CancellationTokenSource life;
    pool->PreWarm(4, life.token(), tasks);
    frames(2);
    // The second pre-warm starts while the first is still at work, so both have objects out of the
    // same pool at once.
    pool->PreWarm(3, life.token(), tasks);
    frames(6);
    const auto held = pool->Get();
    frames(10);
    EXPECT_EQ(log.countAny("EXCEPTION! ObjectPooling->PreWarm"), 0u);
    // The total is only bounded from below, since how many objects the two pre-warms share depends
    // on their timing.
    EXPECT_GE(pool->CountAll(), 4);
    EXPECT_EQ(pool->CountInactive(), pool->CountAll() - 1) << "the object taken meanwhile was not given back for it";
    EXPECT_TRUE(pool->pooledObjects().empty());
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsInPool());
}

TEST_F(Pools, PreWarmingCreatesOneObjectAFrameThenGivesOneBackAFrame) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(5, true), parent(), loader, tasks);
    auto pool = container.CreatePool();
    // The first object is made inside CreatePool and one more in each frame, so 1 + 4 makes 5, and
    // none has been given back yet.
    frames(4);
    EXPECT_EQ(pool->CountAll(), 5);
    EXPECT_EQ(pool->CountInactive(), 0);
    frames(6);
    EXPECT_EQ(pool->CountInactive(), 5);
    // All five objects are free, yet this list is empty: it is not the free list, and a finished
    // pre-warm must leave nothing in it.
    EXPECT_TRUE(pool->pooledObjects().empty());
    for (size_t i = 0; i < container.PooledObjectsParent->childCount(); ++i)
        EXPECT_FALSE(container.PooledObjectsParent->child(i).activeSelf());
}

TEST_F(Pools, DestroyingTheParentDuringPreWarmingStopsItAndDestroysTheFreeObjects) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(5, true), parent(), loader, tasks);
    auto pool = container.CreatePool();
    frames(6);
    // Four frames complete the five objects, and frames five and six give back one each. So 2 are
    // free and 3 still out when the parent is destroyed, and both counts must then reach 0.
    ASSERT_EQ(pool->CountInactive(), 2);
    container.PooledObjectsParent->destroy();
    frames(2);
    EXPECT_EQ(pool->CountInactive(), 0);
    EXPECT_EQ(pool->CountAll(), 0);
}

TEST_F(Pools, GivingAnObjectBackTwiceIsRefused) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(2, false), parent(), loader, tasks);
    auto pool = container.CreatePool();
    auto body = pool->Get();
    EXPECT_FALSE(body->IsInPool());
    pool->Release(body);
    EXPECT_TRUE(body->IsInPool());
    EXPECT_THROW(pool->Release(body), std::logic_error);
    // The refused release must leave the free list as it was: 1, not 2, or the same object could
    // be handed out to two takers.
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(Pools, TakingAnObjectDestroyedWhilePooledReportsTheNullObject) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(2, false), parent(), loader, tasks);
    auto pool = container.CreatePool();
    auto body = pool->Get();
    pool->Release(body);
    // The object is destroyed behind the pool's back while it sits in the free list; the frame
    // that follows lets the destruction take effect before the next Get.
    body->gameObject().destroy();
    frames(1);
    pool->Get();
    EXPECT_EQ(log.count(LogLevel::Error, "EXCEPTION! PooledObj or PooledObj.gameObject is null!"), 1u);
}

TEST_F(Pools, ObjectsCreatedInOneFrameCountUnderThatFramesKey) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(2, false), parent(), loader, tasks);
    auto pool = container.CreatePool();
    frames(3);
    pool->Get();
    pool->Get();
    // Both objects are made between the same two frames, so they share one key, and after three
    // steps that key is 2.
    EXPECT_EQ(container.ObjectsCreatedByFrameDict().at(2), 2);
}

TEST_F(Pools, ATemporaryPoolDiesWhenTheNextSceneChangeStarts) {
    GenericMonoObjectPoolContainerTemp<Body> container(data(2, false), parent(), loader, tasks);
    auto pool = container.CreatePool();
    auto body = pool->Get();
    pool->Release(body);
    // The start value of -1 cannot be a count, so reading 0 later also proves that the handler
    // ran.
    int freeAtLoading = -1;
    platform::Connection probe =
        loader.OnSceneLoading.connect([&](const auto&) { freeAtLoading = pool->CountInactive(); });
    auto load = loader.LoadSceneAsync("Map");
    // No frame has run since the load was asked for, so the pool was emptied inside the
    // LoadSceneAsync call itself. The game objects are checked one frame later, when both handles
    // must test false.
    EXPECT_EQ(freeAtLoading, 0);
    frames(1);
    EXPECT_FALSE(container.PooledObjectsParent);
    EXPECT_FALSE(body);
}

TEST_F(Pools, APersistentPoolTakesItsObjectsBackAndGivesOutTheSameOnesAgain) {
    GenericNonMonoObjectPoolContainerPersistent<Hint> container(instantiator, data(0, false), loader, nullptr, tasks);
    auto pool = container.CreatePool();
    auto first = pool->Get();
    auto second = pool->Get();
    pool->Release(second);
    // One object is free and one is out at this point. The count is checked with no frame in
    // between, so the pool takes back the one still out within this call, giving 1 + 1 = 2.
    loader.LoadSceneAsync("Map");
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_TRUE(first->IsInPool());
    auto again = pool->Get();
    EXPECT_TRUE(again == first || again == second);
    // The total stays at 2 although the data gives a capacity of 0, so capacity does not limit how
    // many objects may exist.
    EXPECT_EQ(pool->CountAll(), 2);
}

TEST_F(Pools, APersistentScenePoolGivesOutTheSameObjectsAfterASceneChange) {
    platform::GameObject& root = scenes.activeScene()->createGameObject("PoolsRoot");
    // The pool's parent sits under a root of the Main scene, so the container has to bring it
    // across the change for the later checks to hold.
    platform::GameObject& poolParent = root.createChild("Pool_Body");
    platform::GameObject& board = scenes.activeScene()->createGameObject("Board");
    GenericMonoObjectPoolContainerPersistent<Body> container(data(0, false), poolParent, loader, tasks);
    auto pool = container.CreatePool();
    auto first = pool->Get();
    auto second = pool->Get();
    // Moved under the board, this object would be destroyed along with the Main scene unless the
    // pool took it back before the scene goes.
    first->gameObject().setParent(&board);  // out on the board when the change starts
    pool->Release(second);
    auto load = loader.LoadSceneAsync("Map");
    frames(6);
    ASSERT_EQ(scenes.activeSceneName(), "Map");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(container.PooledObjectsParent);
    EXPECT_EQ(pool->CountInactive(), 2);
    auto again = pool->Get();
    auto another = pool->Get();
    // Either order is accepted, because only the identity of the two objects matters, not which
    // one the pool hands out first.
    EXPECT_TRUE((again == first && another == second) || (again == second && another == first));
    EXPECT_EQ(pool->CountAll(), 2) << "nothing new was made";
    // An object taken after the change must belong to the new active scene, not to the one it was
    // made in.
    EXPECT_EQ(again->gameObject().scene(), scenes.activeScene());
}

// The win's coins are still being pre-warmed when the player leaves for the next level: the scene
// change takes back every object out of the pool, the pre-warm's own among them, and the pre-warm
// then gives back only what is still out: nothing is given back twice.
TEST_F(Pools, ASceneChangeDuringAPreWarmTakesItsObjectsBackOnce) {
    platform::GameObject& root = scenes.activeScene()->createGameObject("PoolsRoot");
    platform::GameObject& poolParent = root.createChild("Pool_Body");
    GenericMonoObjectPoolContainerPersistent<Body> container(data(0, false), poolParent, loader, tasks);
    auto pool = container.CreatePool();
    platform::CancellationTokenSource life;
    pool->PreWarm(4, life.token(), tasks);
    // At one object a frame, the first is made in the call and three more by frame three; frames
    // four and five give back two. The change therefore starts with 2 free and 2 still held by the
    // pre-warm.
    frames(5);
    ASSERT_EQ(pool->CountAll(), 4);
    ASSERT_LT(pool->CountInactive(), 4) << "the pre-warm still holds some";
    auto load = loader.LoadSceneAsync("Map");
    // These frames let the scene load finish and the interrupted pre-warm run to its end, where a
    // second release of the same object would show in the log.
    frames(10);
    EXPECT_EQ(log.countAny("already been released"), 0u);
    EXPECT_EQ(pool->CountAll(), 4);
    EXPECT_EQ(pool->CountInactive(), 4);
    EXPECT_TRUE(pool->pooledObjects().empty());
}

// A pool's lines name a type as the game's records spell it, never by the compiler's mangled name.
TEST_F(Pools, LinesNameThePooledTypeReadably) {
    // The fixture registers only Hint, so this class needs its own registration before the pool
    // can build it.
    instantiator.registerClass<velmora_test::PlainThing>();
    GenericNonMonoObjectPoolContainerTemp<velmora_test::PlainThing> container(instantiator, data(0, false), loader,
                                                                              nullptr, tasks);
    container.CreatePool()->Get();  // reported once when made and once when taken
    // The expected text shows the spelling: velmora_test::PlainThing becomes
    // Velmora_test.PlainThing, with a capital first letter and a dot for the two colons.
    EXPECT_EQ(log.count(LogLevel::Error,
                        "EXCEPTION: (Possible cause might be that pooled object "
                        "'Velmora_test.PlainThing' does not implement the IPooledObject interface.)"),
              2u);
}

}  // namespace
