#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/utilities/TypeRegistry.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/ProceduralAnimators.h"
#include "match3/runtime/context/RuntimeModule.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceLinkerJob.h"
#include "match3/runtime/space/SpacePhysicalItem.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using namespace platform;

namespace {

class PuzzleSpace : public SpaceOf<PuzzleSpace> {
public:
    static constexpr const char* TypeName = "PuzzleSpace";
    int completions = 0;
    std::vector<std::string> added;
    // Run as an item joins, before the item hears it: where the board's space emits a body.
    std::function<void(GameEntity&)> onItemAdded;

protected:
    Routine Complete() override {
        ++completions;
        co_yield nullptr;
    }
    void OnAddItemToSpace(GameEntity& entity) override {
        added.push_back(entity.ClassName());
        if (onItemAdded) onItemAdded(entity);
    }
};

class Chip : public GameEntity {
public:
    std::string ClassName() const override { return "Chip"; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

// A main loop with the global scheduler hooked into it, a scene for space roots, and an
// instantiator that knows the puzzle space.
struct SpaceFixture {
    SpaceFixture() : mainLoop(loop) {
        instantiator.registerClass<PuzzleSpace, Space>();
        sceneContainer.rebindInstance(scene);
        GlobalCoroutine::Instance();
    }
    ~SpaceFixture() {
        Space::ResetAll();
        GlobalCoroutine::GetCore().Clear();
    }
    std::shared_ptr<PuzzleSpace> Shown() {
        return std::dynamic_pointer_cast<PuzzleSpace>(Space::all().empty() ? nullptr : Space::all().front());
    }

    FrameLoop loop;
    ScopedMainLoop mainLoop;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    platform::DiContainer sceneContainer;
    Instantiator& instantiator = sceneContainer.instantiator();
};

}  // namespace

TEST(Space, ShowTwiceGivesOneSpaceAndTheNextOneCountsOn) {
    SpaceFixture f;
    int callbacks = 0;
    Space::Show<PuzzleSpace>(f.instantiator, [&](const std::shared_ptr<Space>&) { ++callbacks; });
    Space::Show<PuzzleSpace>(f.instantiator, [&](const std::shared_ptr<Space>&) { ++callbacks; });
    f.loop.step(0.02f);
    f.loop.step(0.02f);
    ASSERT_EQ(Space::all().size(), 1u);
    auto space = f.Shown();
    EXPECT_TRUE(space->enabled());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(space->completions, 1);
    EXPECT_FALSE(Space::AnyBusy());
    EXPECT_EQ(space->context()->Name(), "PuzzleSpace (1)");
    EXPECT_EQ(space->context()->GetArgument<Space>(), space);
    EXPECT_EQ(space->context()->GetArgument<PuzzleSpace>(), space);
    EXPECT_EQ(space->root->gameObject().name(), "ROOT: PuzzleSpace (1)");
    EXPECT_TRUE(space->root->gameObject().activeSelf());

    space->Destroy();
    space->Destroy();
    EXPECT_TRUE(Space::all().empty());
    Space::Show<PuzzleSpace>(f.instantiator);
    f.loop.step(0.02f);
    ASSERT_EQ(Space::all().size(), 1u);
    EXPECT_EQ(f.Shown()->context()->Name(), "PuzzleSpace (2)");
}

TEST(Space, CreateRefusesWhatIsNoSpace) {
    SpaceFixture f;
    struct NotASpace {};
    f.instantiator.registerClass<NotASpace>();
    EXPECT_THROW(Space::Create(std::type_index(typeid(NotASpace)), f.instantiator), std::invalid_argument);
    EXPECT_THROW(Space::Create(std::type_index(typeid(int)), f.instantiator), std::invalid_argument);
}

TEST(SpaceTime, LongFrameIsCappedThenScaled) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    space->SetEnabled(true);
    space->SetTimeScale(0.5f);
    f.loop.step(0.2f);
    EXPECT_FLOAT_EQ(space->time->RealDelta, 0.05f);
    EXPECT_FLOAT_EQ(space->time->Delta, 0.025f);
    space->SetTimeScale(-1.0f);
    EXPECT_EQ(space->time->Scale(), 0.0f);
}

TEST(SpaceTime, WaitStopsWhileThePausedSpaceHasNoTime) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    space->SetEnabled(true);
    bool done = false;
    auto waiter = [](std::shared_ptr<SpaceTime> time, bool* flag) -> Routine {
        Routine waiting = time->Wait(1.0f);
        co_yield waiting;
        *flag = true;
    };
    space->core->Run(waiter(space->time, &done));
    space->Pause();
    // From scale 1 the pause reaches 0 after a third of a second of unscaled time.
    EXPECT_TRUE(f.loop.runUntil([&] { return space->time->Scale() == 0.0f; }, 40, 0.02f));
    EXPECT_GE(f.loop.time().unscaledTime(), 1.0 / 3.0 - 1e-6);
    for (int i = 0; i < 100; ++i) f.loop.step(0.05f);
    EXPECT_FALSE(done);
    space->Unpause();
    EXPECT_TRUE(f.loop.runUntil([&] { return done; }, 200, 0.05f));
}

TEST(Space, EntitiesJoinLeaveAndKeepTheirFlagsOverAHide) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    space->SetEnabled(true);
    auto a = GameEntity::New<Chip>();
    auto b = GameEntity::New<Chip>();
    space->AddItem(a);
    space->AddItem(a);
    space->AddItem(b);
    EXPECT_EQ(space->added, (std::vector<std::string>{"Chip", "Chip"}));
    EXPECT_EQ(a->space, space.get());
    EXPECT_EQ(a->time(), space->time.get());
    b->SetEnabled(false);

    Space::Hide(std::type_index(typeid(PuzzleSpace)));
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(space->root->gameObject().activeSelf());
    space->SetEnabled(true);
    EXPECT_TRUE(a->enabled());
    EXPECT_FALSE(b->enabled());

    auto other = Space::Create<PuzzleSpace>(f.instantiator);
    other->RemoveItem(a);
    EXPECT_EQ(a->space, space.get());

    space->Destroy();
    EXPECT_FALSE(a->isKilled());
    EXPECT_EQ(a->space, nullptr);
    EXPECT_EQ(space->core->Count(), 0u);
}

namespace {

class Mover : public SpacePhysicalItem {};

}  // namespace

TEST(SpaceLinkerJob, MovesItemsAndDropsThoseWhoseBodyDied) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    auto job = space->GetJob<SpaceLinkerJob>();
    ASSERT_TRUE(job);
    EXPECT_EQ(space->jobs.size(), 1u);

    auto moving = SpacePhysicalItemBase::New<Mover>("chip");
    auto doomed = SpacePhysicalItemBase::New<Mover>("chip");
    space->AddItem(moving);
    space->AddItem(doomed);
    EXPECT_EQ(job->Subscribers().size(), 2u);
    for (const auto& item : {moving, doomed}) {
        GameObject& object = f.scene->createGameObject(item->bodyName);
        item->OnEmitBody(object.addComponent<SpaceObject>());
        ASSERT_NE(item->body(), nullptr);
        EXPECT_EQ(item->body()->transform().parent(), space->root.get());
    }
    moving->SetVelocity({1.0f, 0.0f});
    moving->SetDirection(450.0f);
    moving->SetSize(2.0f);
    EXPECT_EQ(moving->body()->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));

    doomed->body()->gameObject().destroy();
    f.scene->endFrame();
    space->time->Delta = 0.02f;
    job->Do();
    EXPECT_FLOAT_EQ(moving->position().x, 0.02f);
    EXPECT_EQ(moving->body()->transform().localPosition(), Vector3(0.02f, 0.0f, 0.0f));
    // The scene reads the rotation back normalised to 0..360.
    EXPECT_NEAR(moving->direction(), 90.0f, 1e-3f);
    ASSERT_EQ(job->Subscribers().size(), 1u);
    EXPECT_EQ(job->Subscribers().front(), moving);

    // Leaving the space ends the subscription and kills the body.
    Ref<SpaceObject> body(moving->body());
    space->RemoveItem(moving);
    EXPECT_TRUE(job->Subscribers().empty());
    f.scene->endFrame();
    EXPECT_FALSE(body);
}

// Once nothing moves the linker leaves its work out, yet every change it would have copied is
// still copied at the next work: a body moved or turned by someone else, an item given a place, a
// body that died.
TEST(SpaceLinkerJob, AStillBoardIsLeftOutUntilSomethingChanges) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    auto job = space->GetJob<SpaceLinkerJob>();
    ASSERT_TRUE(job);
    auto item = SpacePhysicalItemBase::New<Mover>("chip");
    auto other = SpacePhysicalItemBase::New<Mover>("chip");
    space->AddItem(item);
    space->AddItem(other);
    for (const auto& each : {item, other})
        each->OnEmitBody(f.scene->createGameObject(each->bodyName).addComponent<SpaceObject>());
    item->SetPosition({1.0f, 2.0f});
    space->time->Delta = 0.02f;
    job->Do();
    Transform& body = item->body()->transform();
    ASSERT_EQ(body.localPosition(), Vector3(1.0f, 2.0f, 0.0f));
    job->Do();

    body.setLocalPosition({5.0f, 5.0f, 0.0f});
    job->Do();
    EXPECT_EQ(body.localPosition(), Vector3(1.0f, 2.0f, 0.0f));

    body.setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    job->Do();
    EXPECT_NEAR(body.localRotation().zAngle(), 0.0f, 1e-4f);

    item->SetPosition({3.0f, 4.0f});
    job->Do();
    EXPECT_EQ(body.localPosition(), Vector3(3.0f, 4.0f, 0.0f));

    other->body()->gameObject().destroy();
    f.scene->endFrame();
    job->Do();
    ASSERT_EQ(job->Subscribers().size(), 1u);
    EXPECT_EQ(job->Subscribers().front(), item);
}

namespace {

// An item of the space with a body of its own, at a place of its own.
std::shared_ptr<Mover> PlacedMover(SpaceFixture& f, Space& space, Vector2 place) {
    auto item = SpacePhysicalItemBase::New<Mover>("chip");
    space.AddItem(item);
    item->OnEmitBody(f.scene->createGameObject(item->bodyName).addComponent<SpaceObject>());
    item->SetPosition(place);
    return item;
}

// Two items at (1, 2) and (5, 6) that two works of their linker left still.
struct StillPair {
    SpaceFixture f;
    std::shared_ptr<PuzzleSpace> space = Space::Create<PuzzleSpace>(f.instantiator);
    std::shared_ptr<SpaceLinkerJob> job = space->GetJob<SpaceLinkerJob>();
    std::shared_ptr<Mover> item = PlacedMover(f, *space, {1.0f, 2.0f});
    std::shared_ptr<Mover> other = PlacedMover(f, *space, {5.0f, 6.0f});
    StillPair() {
        job->Do();
        job->Do();
    }
};

// Four items in a row at (1, 0), (0, 5), (2, 0) and (3, 0), the second of them the one to move,
// that two works of their linker left still, its space's frames 0.02 s long.
struct MoverRow {
    SpaceFixture f;
    std::shared_ptr<PuzzleSpace> space = Space::Create<PuzzleSpace>(f.instantiator);
    std::shared_ptr<SpaceLinkerJob> job = space->GetJob<SpaceLinkerJob>();
    std::shared_ptr<Mover> early = PlacedMover(f, *space, {1.0f, 0.0f});
    std::shared_ptr<Mover> mover = PlacedMover(f, *space, {0.0f, 5.0f});
    std::shared_ptr<Mover> late = PlacedMover(f, *space, {2.0f, 0.0f});
    std::shared_ptr<Mover> last = PlacedMover(f, *space, {3.0f, 0.0f});
    MoverRow() {
        space->time->Delta = 0.02f;
        job->Do();
        job->Do();
    }
};

}  // namespace

// Every way of setting a still body's local place or rotation, however it is reached, makes the
// next work link the item again, and a body set to what it already held stays as it is.
TEST(SpaceLinkerJob, EveryWriteToAStillBodyIsMendedByTheNextWork) {
    const std::vector<std::pair<const char*, std::function<void(SpaceFixture&, Transform&)>>> writes = {
        {"local place",
         [](SpaceFixture&, Transform& body) {
             body.setLocalPosition({5.0f, 5.0f, 0.0f});
         }},
        {"local rotation",
         [](SpaceFixture&, Transform& body) { body.setLocalRotation(Quaternion::Euler(0.0f, 0.0f, 40.0f)); }},
        {"local angles",
         [](SpaceFixture&, Transform& body) {
             body.setLocalEulerAngles({0.0f, 0.0f, 50.0f});
         }},
        {"world place",
         [](SpaceFixture&, Transform& body) {
             body.setPosition({-3.0f, 8.0f, 0.0f});
         }},
        {"world rotation",
         [](SpaceFixture&, Transform& body) { body.setRotation(Quaternion::Euler(0.0f, 0.0f, 60.0f)); }},
        {"new parent keeping the world place",
         [](SpaceFixture& f, Transform& body) {
             GameObject& holder = f.scene->createGameObject("holder");
             holder.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
             holder.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
             body.setParent(&holder.transform(), true);
         }},
        {"the place it holds", [](SpaceFixture&, Transform& body) { body.setLocalPosition(body.localPosition()); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        StillPair still;
        auto& [f, space, job, item, other] = still;
        ASSERT_TRUE(item->linkHeld());

        Transform& body = item->body()->transform();
        write(f, body);
        job->Do();
        EXPECT_EQ(body.localPosition(), Vector3(1.0f, 2.0f, 0.0f));
        EXPECT_NEAR(body.localRotation().zAngle(), 0.0f, 1e-4f);
        EXPECT_TRUE(item->linkHeld());
        EXPECT_EQ(other->body()->transform().localPosition(), Vector3(5.0f, 6.0f, 0.0f));
    }
}

// A still item is not linked again while it and its body stay as the last link left them; every
// change of its own, whatever else stands still, is copied at the next work.
TEST(SpaceLinkerJob, AStillItemIsLinkedAgainOnEveryChangeOfItsOwn) {
    struct Case {
        const char* change;
        std::function<void(SpaceFixture&, Mover&)> make;
        Vector3 place;
        float angle;
    };
    const std::vector<Case> cases = {
        {"a new body",
         [](SpaceFixture& f, Mover& item) {
             item.SetBody(&f.scene->createGameObject("new").addComponent<SpaceObject>());
         },
         {1.0f, 2.0f, 0.0f},
         0.0f},
        {"a new place",
         [](SpaceFixture&, Mover& item) {
             item.SetPosition({3.0f, 4.0f});
         },
         {3.0f, 4.0f, 0.0f},
         0.0f},
        {"a new direction", [](SpaceFixture&, Mover& item) { item.SetDirection(90.0f); }, {1.0f, 2.0f, 0.0f}, 90.0f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        StillPair still;
        auto& [f, space, job, item, other] = still;
        ASSERT_TRUE(item->linkHeld());

        each.make(f, *item);
        EXPECT_FALSE(item->linkHeld());
        job->Do();
        const Transform& body = item->body()->transform();
        EXPECT_EQ(body.localPosition(), each.place);
        EXPECT_NEAR(body.localRotation().zAngle(), each.angle, 1e-4f);
        EXPECT_TRUE(item->linkHeld());
        EXPECT_EQ(other->body()->transform().localPosition(), Vector3(5.0f, 6.0f, 0.0f));
    }
}

// What the body of an item that another linker left holds is not known to the one that takes it
// on: its first link there is made in full, even when nothing was written since that linker's
// last work.
TEST(SpaceLinkerJob, AnItemTakenOnFromAnotherLinkerIsLinkedInFull) {
    SpaceFixture f;
    auto first = Space::Create<PuzzleSpace>(f.instantiator);
    auto second = Space::Create<PuzzleSpace>(f.instantiator);
    auto item = PlacedMover(f, *first, {1.0f, 2.0f});
    PlacedMover(f, *second, {5.0f, 6.0f});
    auto taking = second->GetJob<SpaceLinkerJob>();
    first->GetJob<SpaceLinkerJob>()->Do();
    ASSERT_TRUE(item->linkHeld());

    item->body()->transform().setLocalPosition({7.0f, 7.0f, 0.0f});
    taking->Do();
    taking->Do();
    taking->Subscribe(item);
    taking->Do();
    EXPECT_EQ(item->body()->transform().localPosition(), Vector3(1.0f, 2.0f, 0.0f));
}

// A moving item's link calls out to code that may move or kill any body. A body after it in the
// list is mended by the same work, one before it (already linked) by the next, and a killed body's
// item is dropped.
TEST(SpaceLinkerJob, BodiesChangedWhileAnItemMovesAreMendedByTheNextWorkAtTheLatest) {
    MoverRow row;
    // Plain references: a lambda below uses them, and clang 14 cannot capture structured bindings.
    auto& f = row.f;
    auto& job = row.job;
    auto& early = row.early;
    auto& mover = row.mover;
    auto& late = row.late;
    auto& doomed = row.last;

    bool called = false;
    mover->onChangePosition = [&](SpacePhysicalItem&) {
        if (called) return;
        called = true;
        early->body()->transform().setLocalPosition({9.0f, 9.0f, 0.0f});
        late->body()->transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
        f.scene->destroyImmediate(doomed->body()->gameObject());
    };
    mover->SetVelocity({1.0f, 0.0f});
    job->Do();
    ASSERT_TRUE(called);
    EXPECT_NEAR(late->body()->transform().localRotation().zAngle(), 0.0f, 1e-4f);
    EXPECT_EQ(early->body()->transform().localPosition(), Vector3(9.0f, 9.0f, 0.0f));
    EXPECT_EQ(job->Subscribers(), (std::vector<std::shared_ptr<SpacePhysicalItem>>{early, mover, late}));

    mover->SetVelocity({0.0f, 0.0f});
    job->Do();
    EXPECT_EQ(early->body()->transform().localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(mover->body()->transform().localPosition(), Vector3(0.02f, 5.0f, 0.0f));
}

// A work links the items that asked for it in the order they subscribed in, whatever order they
// asked in: a link may call out, and what that code finds depends on which links ran before.
TEST(SpaceLinkerJob, LinksRunInTheOrderOfSubscriptionNotOfTheirAsking) {
    StillPair still;
    auto& [f, space, job, first, second] = still;
    auto third = PlacedMover(f, *space, {9.0f, 9.0f});
    job->Do();
    job->Do();
    std::vector<std::string> linked;
    for (const auto& [item, name] : {std::pair{first, "first"}, {second, "second"}, {third, "third"}})
        item->onChangePosition = [&linked, name = std::string(name)](SpacePhysicalItem&) { linked.push_back(name); };

    space->time->Delta = 0.02f;
    third->SetVelocity({1.0f, 0.0f});
    first->SetVelocity({1.0f, 0.0f});
    second->SetVelocity({0.0f, 1.0f});
    job->Do();
    EXPECT_EQ(linked, (std::vector<std::string>{"first", "second", "third"}));
}

// Changes that a moving item's link makes to other items while the rest stand still are linked as
// a walk over every item would link them: those after it in the same work, those before it in
// the next one.
TEST(SpaceLinkerJob, ChangesALinkMakesReachTheItemsAfterItInTheSameWork) {
    MoverRow row;
    auto& job = row.job;
    auto& early = row.early;
    auto& mover = row.mover;
    auto& moved = row.late;
    auto& written = row.last;

    bool called = false;
    mover->onChangePosition = [&](SpacePhysicalItem&) {
        if (called) return;
        called = true;
        early->SetPosition({9.0f, 9.0f});
        moved->SetPosition({7.0f, 7.0f});
        written->body()->transform().setLocalPosition({8.0f, 8.0f, 0.0f});
    };
    mover->SetVelocity({1.0f, 0.0f});
    job->Do();
    ASSERT_TRUE(called);
    EXPECT_EQ(moved->body()->transform().localPosition(), Vector3(7.0f, 7.0f, 0.0f));
    EXPECT_EQ(written->body()->transform().localPosition(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(early->body()->transform().localPosition(), Vector3(1.0f, 0.0f, 0.0f));

    job->Do();
    EXPECT_EQ(early->body()->transform().localPosition(), Vector3(9.0f, 9.0f, 0.0f));
}

// An item that outlives its space and the space's linker notes its changes to no one.
TEST(SpaceLinkerJob, AnItemThatOutlivesItsLinkerNotesItsChangesToNoOne) {
    SpaceFixture f;
    std::shared_ptr<Mover> item;
    std::weak_ptr<SpaceLinkerJob> linker;
    {
        auto space = Space::Create<PuzzleSpace>(f.instantiator);
        item = PlacedMover(f, *space, {1.0f, 2.0f});
        auto job = space->GetJob<SpaceLinkerJob>();
        job->Do();
        linker = job;
        Space::ResetAll();
    }
    ASSERT_TRUE(linker.expired());
    item->SetPosition({3.0f, 4.0f});
    item->SetVelocity({1.0f, 0.0f});
    EXPECT_EQ(item->position(), Vector2(3.0f, 4.0f));
}

// An item whose body another item watched when it was handed over hears of no write to it, yet a
// write from elsewhere is mended by the next work like any other.
TEST(SpaceLinkerJob, ABodyHandedOnUnwatchedIsStillMended) {
    StillPair still;
    auto& [f, space, job, giver, other] = still;
    auto heir = SpacePhysicalItemBase::New<Mover>("chip");
    space->AddItem(heir);
    heir->SetPosition({3.0f, 3.0f});
    Transform& body = giver->body()->transform();
    heir->SetBody(giver->body());
    giver->SetBody(nullptr);
    job->Do();
    ASSERT_EQ(body.localPosition(), Vector3(3.0f, 3.0f, 0.0f));
    ASSERT_EQ(job->Subscribers().size(), 2u);
    // A work that finds the heir's body as its link left it passes over it.
    other->SetPosition({6.0f, 6.0f});
    job->Do();

    body.setLocalPosition({5.0f, 5.0f, 0.0f});
    job->Do();
    EXPECT_EQ(body.localPosition(), Vector3(3.0f, 3.0f, 0.0f));
}

// A link that fails half-way stops its work; the items the work had still to link are linked by
// the next one, and their later changes by the works after it.
TEST(SpaceLinkerJob, ItemsAWorkThatFailedLeftAreLinkedByTheNext) {
    StillPair still;
    auto& [f, space, job, failing, waiting] = still;
    failing->onChangePosition = [](SpacePhysicalItem&) { throw std::runtime_error("no place"); };
    space->time->Delta = 0.02f;
    waiting->SetPosition({4.0f, 4.0f});
    failing->SetVelocity({1.0f, 0.0f});
    LogCapture capture;
    job->Do();
    ASSERT_EQ(capture.count(LogLevel::Error, "Job failed: no place"), 1u);
    ASSERT_EQ(waiting->body()->transform().localPosition(), Vector3(5.0f, 6.0f, 0.0f));

    failing->onChangePosition = nullptr;
    job->Do();
    EXPECT_EQ(waiting->body()->transform().localPosition(), Vector3(4.0f, 4.0f, 0.0f));
    waiting->SetPosition({2.0f, 2.0f});
    job->Do();
    EXPECT_EQ(waiting->body()->transform().localPosition(), Vector3(2.0f, 2.0f, 0.0f));
}

// The item lets its body's transform go when it takes another body, is killed or is destroyed, so
// the transform tells no one that is gone and another item can watch it.
TEST(SpacePhysicalItem, AnItemLetsItsBodysTransformGo) {
    SpaceFixture f;
    Transform& first = f.scene->createGameObject("first").transform();
    Transform& second = f.scene->createGameObject("second").transform();
    Transform& third = f.scene->createGameObject("third").transform();
    {
        auto item = SpacePhysicalItemBase::New<Mover>("chip");
        item->SetBody(&first.gameObject().addComponent<SpaceObject>());
        EXPECT_NE(first.placeWatcher(), nullptr);
        item->SetBody(&second.gameObject().addComponent<SpaceObject>());
        EXPECT_EQ(first.placeWatcher(), nullptr);
        EXPECT_NE(second.placeWatcher(), nullptr);
    }
    EXPECT_EQ(second.placeWatcher(), nullptr);

    auto killed = SpacePhysicalItemBase::New<Mover>("chip");
    killed->SetBody(&third.gameObject().addComponent<SpaceObject>());
    killed->Kill();
    EXPECT_EQ(third.placeWatcher(), nullptr);
}

// A body placed for its item is turned to the item's direction only when its rotation reads as
// another angle: a rotation that reads as the same angle is kept bit for bit, whatever zero,
// turn or sign it holds.
TEST(SpacePhysicalItem, APlacedBodyIsTurnedOnlyWhenItsAngleDiffers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quaternion quarter = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    struct Case {
        const char* name;
        Quaternion start;
        float wanted;
        bool turned;
    };
    const Case cases[] = {
        {"unturned, no turn wanted", Quaternion::identity(), 0.0f, false},
        {"unturned, a turn of minus zero wanted", Quaternion::identity(), -0.0f, false},
        {"unturned by a minus zero, no turn wanted", {0.0f, 0.0f, -0.0f, 1.0f}, 0.0f, false},
        {"unturned, a quarter wanted", Quaternion::identity(), 90.0f, true},
        {"unturned by a minus zero, a quarter wanted", {0.0f, 0.0f, -0.0f, 1.0f}, 90.0f, true},
        {"unturned, no number wanted", Quaternion::identity(), nan, false},
        // No z either, but w below zero: it reads as a full turn, 360, and is turned to 0.
        {"a full turn, no turn wanted", {0.0f, 0.0f, 0.0f, -1.0f}, 0.0f, true},
        {"a quarter, the angle it reads as wanted", quarter, quarter.zAngle(), false},
        {"a quarter, no turn wanted", quarter, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceFixture f;
        Transform& body = f.scene->createGameObject("body").transform();
        body.setLocalRotation(c.start);
        auto item = SpacePhysicalItemBase::New<Mover>("chip");
        item->SetDirection(c.wanted);
        item->ApplyTransform(body);
        const Quaternion expected = c.turned ? Quaternion::Euler(0.0f, 0.0f, c.wanted) : c.start;
        const Quaternion got = body.localRotation();
        EXPECT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(expected.z));
        EXPECT_EQ(std::bit_cast<uint32_t>(got.w), std::bit_cast<uint32_t>(expected.w));
    }
}

TEST(SpacePhysicalItem, BodyComponentsTakeTheSpaceTimeOnJoiningAndOnANewBody) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    auto item = SpacePhysicalItemBase::New<Mover>("chip");

    // A body emitted before the item has a space has no space clock to take.
    GameObject& first = f.scene->createGameObject("first");
    GameObject& shape = first.createChild("shape");
    auto& nested = shape.addComponent<ContentAnimator>();
    auto& spinning = first.addComponent<RandomRotation>();
    shape.setActive(false);
    item->OnEmitBody(first.addComponent<SpaceObject>());
    EXPECT_EQ(nested.time, nullptr);

    space->AddItem(item);
    EXPECT_EQ(nested.time, space->time);
    EXPECT_EQ(spinning.time, space->time);

    GameObject& second = f.scene->createGameObject("second");
    auto& replacement = second.addComponent<ContentAnimator>();
    item->SetBody(&second.addComponent<SpaceObject>());
    EXPECT_EQ(replacement.time, space->time);
}

namespace {

// A part of a body that notes every clock it is handed.
class ClockProbe : public Cloneable<ClockProbe>, public ITimeSensitiveComponent {
public:
    void OnChangeTime(std::shared_ptr<SpaceTime> value) override {
        time = std::move(value);
        ++hands;
    }
    std::shared_ptr<SpaceTime> time;
    int hands = 0;
};

}  // namespace

namespace {

// A body of an item that the space emits as the item joins, as the board's space does, with a
// probe below it; `between` runs after the emission, before the item hears of its join.
struct EmittedOnJoin {
    explicit EmittedOnJoin(std::function<void(EmittedOnJoin&)> between) {
        shape.addComponent<ContentAnimator>();
        space->onItemAdded = [this, between](GameEntity&) {
            item->OnEmitBody(body.addComponent<SpaceObject>());
            if (between) between(*this);
        };
        space->AddItem(item);
    }
    SpaceFixture f;
    std::shared_ptr<PuzzleSpace> space = Space::Create<PuzzleSpace>(f.instantiator);
    std::shared_ptr<Mover> item = SpacePhysicalItemBase::New<Mover>("chip");
    GameObject& body = f.scene->createGameObject("body");
    GameObject& shape = body.createChild("shape");
    ClockProbe& emitted = shape.addComponent<ClockProbe>();
    ClockProbe* added = nullptr;
};

}  // namespace

// Such a body is handed the clock as it is set and again as its item joins: the second hand is
// left out only while it would bring nothing new. A part that came to the body's tree in
// between, or a clock the space took in between, still reaches every part.
TEST(SpacePhysicalItem, ABodyEmittedOnJoiningHoldsTheClockOfItsJoin) {
    const std::pair<const char*, std::function<void(EmittedOnJoin&)>> cases[] = {
        {"a part added to the body", [](EmittedOnJoin& b) { b.added = &b.body.addComponent<ClockProbe>(); }},
        {"a part added below the body",
         [](EmittedOnJoin& b) { b.added = &b.shape.createChild("late").addComponent<ClockProbe>(); }},
        {"a part added to a new child",
         [](EmittedOnJoin& b) {
             b.added = &b.f.scene->createGameObject("late").addComponent<ClockProbe>();
             b.added->gameObject().setParent(&b.shape);
         }},
        {"a new clock", [](EmittedOnJoin& b) { b.space->time = std::make_shared<SpaceTime>(); }},
    };
    for (const auto& [name, between] : cases) {
        SCOPED_TRACE(name);
        EmittedOnJoin joined(between);
        ASSERT_NE(joined.item->body(), nullptr);
        EXPECT_EQ(joined.emitted.time, joined.space->time);
        if (joined.added) {
            EXPECT_EQ(joined.added->time, joined.space->time);
        }
    }
}

TEST(SpacePhysicalItem, ABodyEmittedOnJoiningIsHandedItsClockOnceWhenNothingChanged) {
    EmittedOnJoin joined(nullptr);
    EXPECT_EQ(joined.emitted.time, joined.space->time);
    EXPECT_EQ(joined.emitted.hands, 1);
}

TEST(SpaceLinkerJob, SubscriptionsDuringWorkWaitForItsEnd) {
    SpaceFixture f;
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    auto job = space->GetJob<SpaceLinkerJob>();
    auto first = SpacePhysicalItemBase::New<Mover>("a");
    auto late = SpacePhysicalItemBase::New<Mover>("b");
    space->AddItem(first);
    GameObject& object = f.scene->createGameObject("a");
    first->OnEmitBody(object.addComponent<SpaceObject>());
    // A position change made by the work itself subscribes another item.
    first->onChangePosition = [&](SpacePhysicalItem&) {
        job->Subscribe(late);
        EXPECT_EQ(job->Subscribers().size(), 1u);
    };
    first->SetVelocity({1.0f, 0.0f});
    space->time->Delta = 0.02f;
    job->Do();
    EXPECT_EQ(job->Subscribers().size(), 2u);
}

namespace {

// Job kinds a library above the runtime would add: one a space takes, one that is abstract and
// one that is not a space job.
class CountingJob final : public Job<GameEntity>, public ISpaceJob {
public:
    Space* space() const override { return space_; }
    void SetSpace(Space* value) override { space_ = value; }
    int GetPriority() const override { return 5; }

protected:
    void ToWork() override {}

private:
    Space* space_ = nullptr;
};

class AbstractSpaceJob : public Job<GameEntity>, public ISpaceJob {};

class PlainJob final : public Job<GameEntity> {
protected:
    void ToWork() override {}
};

void RegisterTestJobs() {
    static const bool registered = [] {
        RuntimeModule();
        auto& module = brintel::utilities::TypeRegistry::Instance().AddModule("Tests.Jobs", {kRuntimeModuleName});
        module.Add<AbstractSpaceJob>("Tests.AbstractSpaceJob").Implements<IJob>().Implements<ISpaceJob>();
        module.Add<CountingJob>("Tests.CountingJob").Implements<IJob>().Implements<ISpaceJob>();
        module.Add<PlainJob>("Tests.PlainJob").Implements<IJob>();
        return true;
    }();
    (void)registered;
}

}  // namespace

TEST(JobUtility, SpacesTakeOneOfEveryRegisteredSpaceJobHighestPriorityFirst) {
    SpaceFixture f;
    auto before = Space::Create<PuzzleSpace>(f.instantiator);
    EXPECT_EQ(before->jobs.size(), 1u);
    RegisterTestJobs();

    std::vector<std::string> names;
    for (const auto* type : JobUtility::AllJobs()) names.push_back(type->FullName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ombrix.Gameplay.Match3.ICatchJob", "Ombrix.Gameplay.Match3.SpaceLinkerJob",
                                        "Tests.AbstractSpaceJob", "Tests.CountingJob", "Tests.PlainJob"}));

    Space::ResetAll();
    auto space = Space::Create<PuzzleSpace>(f.instantiator);
    ASSERT_EQ(space->jobs.size(), 2u);
    auto counting = std::dynamic_pointer_cast<CountingJob>(space->jobs[0]);
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(counting->space(), space.get());
    EXPECT_EQ(counting->context(), space->GetContext());
    EXPECT_NE(std::dynamic_pointer_cast<SpaceLinkerJob>(space->jobs[1]), nullptr);
}

}  // namespace velmora_test
