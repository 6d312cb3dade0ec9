// The container: bindings by type and id, single and per-request, eager and lazy, scene
// containers under the application's, bind-if-absent, resolve-all over ancestors, disposal in
// reverse order, ticks; and the signal bus with its scene-scoped subscriptions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"

namespace velmora_test {

namespace {

using platform::BindLifetime;
using platform::BindOptions;
using platform::DiContainer;
using platform::SignalBus;

// The virtual destructor and the interface-only view let tests bind by IService and tell the
// objects apart by name alone.
struct IService {
    virtual ~IService() = default;
    virtual std::string name() const = 0;
};

// Notes its making, ticks and disposal in a shared journal.
struct Journal {
    // Held by shared_ptr in the fixture and in each Service, so a Dispose run by a dying container
    // still has somewhere to write.
    std::vector<std::string> lines;
};

// Construction writes a line as well, so a test sees when a factory ran, not just what it
// returned. The label tells which binding the object came from.
struct Service : IService, platform::ITickable, platform::IDisposable {
    Service(std::shared_ptr<Journal> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {
        journal_->lines.push_back("made " + label_);
    }
    std::string name() const override { return label_; }
    void Tick() override { journal_->lines.push_back("tick " + label_); }
    void Dispose() override { journal_->lines.push_back("dispose " + label_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

// Keeps what it was given, so a test can see which container's IService went into it. Null is
// accepted, and one test passes it.
struct Dependent {
    explicit Dependent(std::shared_ptr<IService> service) : service(std::move(service)) {}
    std::shared_ptr<IService> service;
};

struct Containers : ::testing::Test {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // The lambda captures copies of the journal pointer and the label, so it holds nothing of the
    // fixture itself and can run long after this call returns.
    std::function<std::shared_ptr<Service>(DiContainer&)> maker(std::string label) {
        return [journal = journal, label](DiContainer&) { return std::make_shared<Service>(journal, label); };
    }
    // Binds under the interface, not under Service, so resolve<Service>() does not find it. The
    // default options give a lazy single without an id.
    void bindService(DiContainer& container, std::string label, BindOptions options = {}) {
        container.bindFactory<IService>(
            [journal = journal, label](DiContainer&) -> std::shared_ptr<IService> {
                return std::make_shared<Service>(journal, label);
            },
            std::move(options));
    }
};

TEST_F(Containers, ASingleIsMadeOnceAndAPerRequestBindingEachTime) {
    DiContainer container;
    container.bindFactory<Service>(maker("single"));
    container.bindFactory<Service>(maker("each"), {"each", BindLifetime::Transient});
    EXPECT_EQ(container.resolve<Service>(), container.resolve<Service>());
    // Both temporaries live until the comparison ends, so the second object cannot land at the
    // first one's address and pass for it.
    EXPECT_NE(container.resolve<Service>("each"), container.resolve<Service>("each"));
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"made single", "made each", "made each"}));
    EXPECT_EQ(container.tryResolve<Service>("unknown"), nullptr);
    // An unknown key is a runtime_error, while a key bound twice is a logic_error; callers can
    // tell a missing binding from an ambiguous one.
    EXPECT_THROW(container.resolve<Service>("unknown"), std::runtime_error);
}

TEST_F(Containers, TheSameIdResolvesTheSameObjectInEverySceneContainer) {
    DiContainer project;
    project.bindFactory<Service>(maker("shared"), {"SharedId"});
    auto firstScene = project.createSubContainer();
    auto shared = firstScene->resolve<Service>("SharedId");
    // The single belongs to the project container, where its binding sits, although a scene asked
    // for it first. Ending that scene must neither dispose it nor have it made again.
    firstScene.reset();
    auto secondScene = project.createSubContainer();
    EXPECT_EQ(secondScene->resolve<Service>("SharedId"), shared);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"made shared"}));
}

TEST_F(Containers, ASceneContainerResolvesFromItsParentAndItsOwnBindingsComeFirst) {
    DiContainer project;
    bindService(project, "project");
    // The first argument is the key, the second the class to build, the third what its constructor
    // is given from the container.
    project.bind<Dependent, Dependent, IService>();
    auto scene = project.createSubContainer();
    EXPECT_EQ(scene->resolve<IService>()->name(), "project");
    // Bound after the scene has already answered with the project's service: the earlier answer
    // must not stick.
    bindService(*scene, "scene");
    EXPECT_EQ(scene->resolve<IService>()->name(), "scene");
    // The parent's single is made from the parent's bindings, whoever asks first.
    EXPECT_EQ(scene->resolve<Dependent>()->service->name(), "project");
}

TEST_F(Containers, EagerSinglesExistOnceTheContainerStartsAndLazyOnesWhenFirstAsked) {
    DiContainer container;
    container.bindFactory<Service>(maker("lazy"), {"lazy"});
    container.bindFactory<Service>(maker("eager"), {"eager", BindLifetime::Single, true});
    // Binding alone runs no factory, not even for the eager one.
    EXPECT_TRUE(journal->lines.empty());
    container.start();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"made eager"}));
    // The container has already started, so the eager object is made inside this bind call, with
    // no second start().
    container.bindFactory<Service>(maker("late eager"), {"late", BindLifetime::Single, true});
    EXPECT_EQ(journal->lines.back(), "made late eager");
}

TEST_F(Containers, BindIfAbsentKeepsAnEarlierBindingOfTheSameContainer) {
    DiContainer project;
    auto scene = project.createSubContainer();
    auto first = std::make_shared<Service>(journal, "first");
    EXPECT_TRUE(scene->bindInstanceIfAbsent<Service>(first));
    EXPECT_FALSE(scene->bindInstanceIfAbsent<Service>(std::make_shared<Service>(journal, "second")));
    // An instance blocks a factory too: what counts is that the key is taken, not how it was
    // bound.
    EXPECT_FALSE(scene->bindFactoryIfAbsent<Service>(maker("third")));
    EXPECT_EQ(scene->resolve<Service>(), first);
    // A parent's binding does not count as present.
    project.bindFactory<Service>(maker("project"), {"p"});
    // The scene already has a Service without an id, yet this succeeds, because the id is part of
    // the key.
    EXPECT_TRUE(scene->bindFactoryIfAbsent<Service>(maker("scene"), {"p"}));
}

TEST_F(Containers, AnUnbindLetsTheParentAnswerAgain) {
    DiContainer app;
    const auto shared = std::make_shared<Service>(journal, "app");
    app.bindInstance(shared);
    const auto scene = app.createSubContainer();
    scene->bindInstance(std::make_shared<Service>(journal, "scene"));
    EXPECT_EQ(scene->resolve<Service>()->name(), "scene");
    // Removes the scene's own binding and leaves the parent's, which the next two lines reach
    // through the container and through its instantiator.
    scene->unbind<Service>();
    EXPECT_EQ(scene->resolve<Service>(), shared);
    EXPECT_EQ(scene->instantiator().tryResolve<Service>(), shared);
}

TEST_F(Containers, ARebindServesLaterResolutionsOnlyAndTheOldObjectIsStillDisposed) {
    auto container = std::make_unique<DiContainer>();
    container->bindFactory<Service>(maker("old"), {{}, BindLifetime::Single, true});
    container->start();
    auto held = container->resolve<Service>();
    container->rebindFactory<Service>(maker("new"), {{}, BindLifetime::Single, true});
    // Eager after the start: made at once, and the one binding left resolves without error.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"made old", "made new"}));
    EXPECT_EQ(container->resolve<Service>()->name(), "new");
    // A holder of the old object keeps it working; the rebind changes what is handed out next, not
    // pointers already given.
    EXPECT_EQ(held->name(), "old");
    container->rebindInstance<Service>(std::make_shared<Service>(journal, "handed in"));
    EXPECT_EQ(container->resolve<Service>()->name(), "handed in");
    container.reset();
    // Three "made" lines come before the disposals, so just the last two are compared. The newer
    // object goes first, and the replaced one is still on the container's list.
    const std::vector<std::string> disposals(journal->lines.end() - 2, journal->lines.end());
    EXPECT_EQ(disposals, (std::vector<std::string>{"dispose new", "dispose old"}));
}

TEST_F(Containers, ARebindBeforeTheStartKeepsTheReplacedEagerBindingUnmadeAndHidesTheParents) {
    DiContainer project;
    bindService(project, "project");
    auto scene = project.createSubContainer();
    // Two bindings without an id under one type would make a plain resolve ambiguous. The rebind
    // below has to replace both, not just the latest.
    bindService(*scene, "first", {{}, BindLifetime::Single, true});
    bindService(*scene, "second", {{}, BindLifetime::Single, true});
    scene->rebindFactory<IService>([journal = journal](DiContainer&) -> std::shared_ptr<IService> {
        return std::make_shared<Service>(journal, "scene");
    });
    scene->start();
    // Neither replaced eager factory ran at the start, and the replacement is lazy by default, so
    // nothing has been made yet.
    EXPECT_TRUE(journal->lines.empty());
    EXPECT_EQ(scene->resolve<IService>()->name(), "scene");
    EXPECT_EQ(project.resolve<IService>()->name(), "project");
}

TEST_F(Containers, ResolveAllCollectsTheContainerThenEveryAncestorWithoutTheIdBoundOnes) {
    DiContainer project;
    bindService(project, "p1");
    bindService(project, "firebase", {"FirebaseInitializer"});  // bound with an id: not asked for
    bindService(project, "p2");
    auto scene = project.createSubContainer();
    bindService(*scene, "s1");
    std::vector<std::string> names;
    // The scene's own services come first, then the parent's in the order they were bound.
    for (const auto& service : scene->resolveAll<IService>()) names.push_back(service->name());
    EXPECT_EQ(names, (std::vector<std::string>{"s1", "p1", "p2"}));
    // p1 and p2 share the key without an id, so asking for one is an error and not a silent pick
    // of the first.
    EXPECT_THROW(project.resolve<IService>(), std::logic_error);
}

TEST_F(Containers, DisposalRunsInReverseOrderOfCreationAndLeavesHandedInInstancesAlone) {
    auto container = std::make_unique<DiContainer>();
    container->bindFactory<Service>(maker("a"), {"a"});
    container->bindFactory<Service>(maker("b"), {"b"});
    container->bindInstance(std::make_shared<Service>(journal, "instance"), "i");
    // Made in the opposite order to the binding: b, then a. Disposal therefore gives a, then b;
    // going by binding order would give b, then a.
    container->resolve<Service>("b");
    container->resolve<Service>("a");
    // Resolving a handed-in instance does not make the container its owner, so no "dispose
    // instance" line may follow.
    container->resolve<Service>("i");
    journal->lines.clear();
    container.reset();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose a", "dispose b"}));
}

TEST_F(Containers, WhatTheContainerMadeIsTickedOncePerFrameWhileAttached) {
    // Declared before the container, so it is destroyed after it and outlives what is attached to
    // it.
    platform::FrameLoop loop;
    DiContainer container;
    container.bindFactory<Service>(maker("ticking"));
    container.attach(loop);
    // The object is made after the attach and must still join the frames that follow.
    container.resolve<Service>();
    journal->lines.clear();
    loop.step(0.016f);
    loop.step(0.016f);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"tick ticking", "tick ticking"}));
    container.dispose();
    // A step after dispose() must add no tick, so the dispose line stays the last one.
    loop.step(0.016f);
    EXPECT_EQ(journal->lines.back(), "dispose ticking");
}

// Ticks by asking the container for the service of `next`, as a tick that makes what it needs
// on first use does.
struct MakerOnTick final : platform::ITickable {
    MakerOnTick(DiContainer& container, std::shared_ptr<Journal> journal, std::string next)
        : container_(container), journal_(std::move(journal)), next_(std::move(next)) {}
    // The resolve happens while the container is going through its tickables. On the first frame
    // it adds a new object to them; later it finds the single already made.
    void Tick() override {
        journal_->lines.push_back("tick maker");
        container_.resolve<Service>(next_);
    }

private:
    // A plain reference: the container owns this object, so it must outlive it.
    DiContainer& container_;
    std::shared_ptr<Journal> journal_;
    std::string next_;
};

TEST_F(Containers, OnlyTheTickingObjectsTickInOrderOfCreationAndOneMadeByATickWaitsAFrame) {
    platform::FrameLoop loop;
    DiContainer container;
    container.bindFactory<Service>(maker("first"), {"first"});
    // Made between two tickables but not one itself, so it must leave no gap or shift in the tick
    // order.
    container.bindFactory<Dependent>([](DiContainer&) { return std::make_shared<Dependent>(nullptr); });
    container.bindFactory<MakerOnTick>(
        [journal = journal](DiContainer& c) { return std::make_shared<MakerOnTick>(c, journal, "late"); });
    container.bindFactory<Service>(maker("late"), {"late"});
    container.attach(loop);
    container.resolve<Service>("first");
    container.resolve<Dependent>();
    container.resolve<MakerOnTick>();
    journal->lines.clear();
    loop.step(0.016f);
    // "late" is made during this frame but has no tick line in it; its first tick comes in the
    // next frame, after the two older objects.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"tick first", "tick maker", "made late"}));
    journal->lines.clear();
    loop.step(0.016f);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"tick first", "tick maker", "tick late"}));
    container.dispose();
    journal->lines.clear();
    // Called directly, not through the loop, to show that the disposed container itself has
    // nothing left to tick.
    container.tick();
    EXPECT_TRUE(journal->lines.empty());
}

// Binds one service under its interface and an id, as a feature's installer does.
struct FeatureInstaller final : platform::Installer {
    explicit FeatureInstaller(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void InstallBindings(DiContainer& container) override {
        // The factory captures its own copy of the journal pointer, not the installer, so it can
        // still run once the installer is gone.
        container.bindFactory<IService>(
            [j = journal](DiContainer&) -> std::shared_ptr<IService> {
                return std::make_shared<Service>(j, "feature");
            },
            {"FeatureId"});
    }
    std::shared_ptr<Journal> journal;
};

TEST_F(Containers, AnInstallerBindsItsServicesIntoTheContainer) {
    DiContainer container;
    FeatureInstaller installer(journal);
    container.install(installer);
    EXPECT_EQ(container.resolve<IService>("FeatureId")->name(), "feature");
}

TEST_F(Containers, AnAliasHandsOutTheSameSingleAndACycleIsRefused) {
    DiContainer container;
    container.bindFactory<Service>(maker("one"));
    container.bindAlias<IService, Service>();
    // Both sides are compared as IService pointers, since an object's base part need not share the
    // address of the whole.
    EXPECT_EQ(container.resolve<IService>().get(), static_cast<IService*>(container.resolve<Service>().get()));
    // The factory asks for the very binding it is making. The container must notice that "loop" is
    // still under construction and throw, or the calls would recurse without end.
    container.bindFactory<Dependent>(
        [](DiContainer& c) { return std::make_shared<Dependent>(c.resolve<Dependent>("loop")->service); }, {"loop"});
    EXPECT_THROW(container.resolve<Dependent>("loop"), std::logic_error);
}

// A class built by the instantiator with services found in the container.
struct Injected {
    // The parameter type is the request: the instantiator looks up IService in the container and
    // passes what it finds.
    void Construct(std::shared_ptr<IService> service) { this->service = std::move(service); }
    std::shared_ptr<IService> service;
};

TEST_F(Containers, TheInstantiatorInjectsFromTheContainerAndItsAncestors) {
    DiContainer project;
    bindService(project, "project");
    auto scene = project.createSubContainer();
    // The class is registered with the scene while its service is bound in the project, so the
    // lookup has to climb to the parent.
    scene->instantiator().registerClass<Injected>();
    auto made = scene->instantiator().instantiate<Injected>();
    ASSERT_NE(made->service, nullptr);
    EXPECT_EQ(made->service->name(), "project");
}

// The instantiator asks the same types again and again; whatever was bound, replaced or dropped
// since its last answer, in the container or an ancestor, decides the next one.
TEST_F(Containers, TheInstantiatorsNextAnswerSeesEveryBindingChangeSinceItsLast) {
    DiContainer project;
    auto scene = project.createSubContainer();
    auto& instantiator = scene->instantiator();
    // Goes through one instantiator each time, so an answer remembered from an earlier call would
    // show up as a wrong name.
    const auto ask = [&] {
        const auto service = instantiator.tryResolve<IService>();
        return service ? service->name() : std::string("none");
    };
    EXPECT_EQ(ask(), "none");
    bindService(project, "project");
    EXPECT_EQ(ask(), "project");
    // Nothing changed since the last ask, so this repeat may come from a remembered answer; the
    // scene binding that follows must override it.
    EXPECT_EQ(ask(), "project");
    bindService(*scene, "scene");
    EXPECT_EQ(ask(), "scene");
    scene->rebindFactory<IService>(maker("rebound"));
    EXPECT_EQ(ask(), "rebound");
    scene->unbind<IService>();
    EXPECT_EQ(ask(), "project");
    // The change is in the parent, not in the scene that is asked. It makes the parent's key
    // ambiguous, so the next ask must throw and not repeat "project".
    bindService(project, "second");
    EXPECT_THROW(ask(), std::logic_error);

    // A container made after an ended one (the allocator often hands out the same place) does
    // not hear the ended one's answers.
    auto first = std::make_unique<DiContainer>();
    first->bindFactory<IService>(maker("first"));
    EXPECT_EQ(first->instantiator().tryResolve<IService>()->name(), "first");
    first.reset();
    auto next = std::make_unique<DiContainer>();
    EXPECT_EQ(next->instantiator().tryResolve<IService>(), nullptr);
}

// A service whose interface is its second base, so the interface's part does not sit at the
// object's address: an answer pointing at the whole object reads the other base's padding where
// the interface keeps its tag.
struct Padding {
    virtual ~Padding() = default;
    int padding = 0;
};
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};
// The default constructor serves the binding that passes no arguments; the other takes the tag its
// row expects.
struct Offset final : Padding, Tagged {
    Offset() { tag = MadeTag; }
    explicit Offset(int value) { tag = value; }
    static constexpr int MadeTag = 1;
};

// The instantiator's answer is the object the container hands out, whichever way it was bound.
TEST_F(Containers, TheInstantiatorAnswersTheBoundInterfaceOfEveryKindOfBinding) {
    // Each row has its own tag, so a wrong object or a wrongly adjusted pointer shows as a wrong
    // number. `single` says whether a second request gives the same object.
    struct Case {
        std::string kind;
        int tag;
        std::function<void(DiContainer&)> bind;
        bool single;
    };
    const std::vector<Case> cases{
        {"made", Offset::MadeTag, [](DiContainer& c) { c.bind<Tagged, Offset>(); }, true},
        {"instance", 2, [](DiContainer& c) { c.bindInstance<Tagged>(std::make_shared<Offset>(2)); }, true},
        {"factory", 3,
         [](DiContainer& c) { c.bindFactory<Tagged>([](DiContainer&) { return std::make_shared<Offset>(3); }); }, true},
        {"per request", 4,
         [](DiContainer& c) {
             c.bindFactory<Tagged>([](DiContainer&) { return std::make_shared<Offset>(4); },
                                   {"", BindLifetime::Transient});
         },
         false},
        {"alias", 5,
         [](DiContainer& c) {
             // The instance is stored under Offset and asked for as Tagged, so the alias has to
             // shift the pointer to the second base.
             c.bindInstance(std::make_shared<Offset>(5));
             c.bindAlias<Tagged, Offset>();
         },
         true},
    };
    for (const Case& row : cases) {
        DiContainer container;
        row.bind(container);
        const auto answered = container.instantiator().tryResolve<Tagged>();
        ASSERT_TRUE(answered) << row.kind;
        EXPECT_EQ(answered->tag, row.tag) << row.kind;
        // For the per-request row the two pointers must differ, so the comparison is false and
        // matches `single`; in the other rows they must be equal.
        EXPECT_EQ(answered == container.resolve<Tagged>(), row.single) << row.kind;
    }
}

struct LevelStarted {
    int level;
};
struct NeverDeclared {};

TEST(SignalBus, SubscribersHearFiredSignalsAndAnUndeclaredSignalIsAnError) {
    SignalBus bus;
    bus.DeclareSignal<LevelStarted>();
    std::vector<int> heard;
    auto subscription = bus.Subscribe<LevelStarted>([&](const LevelStarted& s) { heard.push_back(s.level); });
    bus.Fire(LevelStarted{3});
    // Ends this one handler; the signal stays declared, so firing 4 is no error and simply reaches
    // nobody.
    subscription.unsubscribe();
    bus.Fire(LevelStarted{4});
    EXPECT_EQ(heard, (std::vector<int>{3}));
    EXPECT_THROW(bus.Fire(NeverDeclared{}), std::logic_error);
    // This handler takes no argument, a form the bus also accepts, so the throw comes from the
    // missing declaration.
    EXPECT_THROW((void)bus.Subscribe<NeverDeclared>([] {}), std::logic_error);
    // The variant for signals that may be undeclared: it reports false where Fire throws.
    EXPECT_FALSE(bus.TryFire(NeverDeclared{}));
}

TEST(SignalBus, ASceneBusSubscriptionIsDeadAfterItsSceneUnloads) {
    SignalBus project;
    project.DeclareSignal<LevelStarted>();
    int projectHeard = 0;
    int sceneHeard = 0;
    // release() detaches the handler from the returned temporary, so it stays subscribed past this
    // statement.
    project.Subscribe<LevelStarted>([&] { ++projectHeard; }).release();
    auto scene = std::make_unique<SignalBus>(&project);
    // The signal is declared on the project bus alone, and the scene bus finds it there. Released
    // as well, so the end of the bus is what must drop this handler.
    scene->Subscribe<LevelStarted>([&] { ++sceneHeard; }).release();
    // Fired on the scene bus, it reaches the project's handler too: both counters are now 1.
    scene->Fire(LevelStarted{1});
    scene.reset();
    // The project's handler goes to 2 while the scene's stays at 1, since its subscription ended
    // with the scene bus.
    project.Fire(LevelStarted{2});
    EXPECT_EQ(projectHeard, 2);
    EXPECT_EQ(sceneHeard, 1);
}

}  // namespace

}  // namespace velmora_test
