#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace velmora_test {

using namespace platform;

namespace {

// Writes every hook it hears into a shared journal as "<tag>:<hook>".
class Recorder : public Cloneable<Recorder> {
public:
    Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    int updates = 0;
    int value = 0;
    Ref<Transform> target;
    const std::string& tag() const { return tag_; }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        note("update");
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onCloned(const CloneMap& map) override { target = map.map(target); }

private:
    void note(const char* hook) { journal_->push_back(tag_ + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

class Thrower : public Cloneable<Thrower> {
protected:
    void update() override { throw std::runtime_error("boom"); }
};

// An interface that component classes hold at different places: first, behind other bases, or
// not at all, so a search's remembered cast must follow each class.
class SearchTag {
public:
    virtual ~SearchTag() = default;
    virtual int tag() const = 0;
};
class TagFirst : public Cloneable<TagFirst>, public SearchTag {
public:
    explicit TagFirst(int value) : value_(value) {}
    int tag() const override { return value_; }

private:
    int value_;
};
class SearchPadding {
public:
    virtual ~SearchPadding() = default;
    double padding[3] = {};
};
class TagBehind : public Cloneable<TagBehind>, public SearchPadding, public SearchTag {
public:
    explicit TagBehind(int value) : value_(value) {}
    int tag() const override { return value_; }

private:
    int value_;
};
class Untagged : public Cloneable<Untagged>, public SearchPadding {};

std::vector<int> TagsOf(const std::vector<SearchTag*>& found) {
    std::vector<int> tags;
    for (const SearchTag* each : found) tags.push_back(each->tag());
    return tags;
}

// The tags the visiting walk hands over, in its order.
std::vector<int> VisitedTags(const GameObject& object, bool includeInactive) {
    std::vector<int> tags;
    object.visitComponentsInChildren<SearchTag>(includeInactive,
                                                [&](const SearchTag& each) { tags.push_back(each.tag()); });
    return tags;
}

void frame(Scene& scene) {
    scene.fixedUpdate();
    scene.update();
    scene.lateUpdate();
    scene.endFrame();
}

// The tags of the recorders the next update pass calls, in their order.
std::vector<std::string> UpdatedInOnePass(Scene& scene, std::vector<std::string>& journal) {
    journal.clear();
    scene.update();
    std::vector<std::string> updated;
    for (const std::string& entry : journal)
        if (entry.ends_with(":update")) updated.push_back(entry.substr(0, entry.find(':')));
    return updated;
}

}  // namespace

TEST(Scene, HooksRunInEngineOrder) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& object = scene.createGameObject("a");
    object.addComponent<Recorder>(&journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
    journal.clear();
    frame(scene);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:update", "a:late"}));
    journal.clear();
    scene.applicationPause(true);
    object.destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:pause"}));
    journal.clear();
    scene.endFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

TEST(Scene, DestroyedObjectReadsNullOnlyAfterTheFrameEnds) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& parent = scene.createGameObject("parent");
    GameObject& child = scene.createGameObject("child", &parent);
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> childComponent(child.addComponent<Recorder>(&journal, "child"));
    Ref<Transform> childTransform(child.transform());

    scene.update();
    parent.destroy();
    parent.destroy();  // a second request changes nothing
    scene.lateUpdate();
    ASSERT_TRUE(parentRef);
    EXPECT_TRUE(childComponent);
    EXPECT_EQ(childComponent->updates, 1);

    scene.endFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_FALSE(childComponent);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(scene.rootCount(), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:destroy"), 1);
}

TEST(Scene, DestroyedComponentLeavesItsObject) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& object = scene.createGameObject("a");
    Ref<Recorder> recorder(object.addComponent<Recorder>(&journal, "a"));
    scene.destroy(*recorder);
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    scene.endFrame();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object.componentCount(), 1u);
    EXPECT_THROW(scene.destroy(object.transform()), std::invalid_argument);
}

TEST(Scene, ComponentsInChildrenComeDepthFirstAndSkipInactiveUnlessAsked) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& root = scene.createGameObject("root");
    GameObject& hidden = root.createChild("hidden");
    GameObject& deep = hidden.createChild("deep");
    GameObject& shown = root.createChild("shown");
    auto& a = root.addComponent<Recorder>(&journal, "a");
    auto& b = deep.addComponent<Recorder>(&journal, "b");
    auto& c = shown.addComponent<Recorder>(&journal, "c");
    hidden.setActive(false);
    EXPECT_EQ(root.getComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&a, &b, &c}));
    EXPECT_EQ(root.getComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&a, &c}));
    EXPECT_TRUE(hidden.getComponentsInChildren<Recorder>().empty());
}

TEST(Scene, SearchesFindAnInterfaceWhereverEachClassHoldsItAndFollowTheTreeAsItChanges) {
    Scene scene;
    GameObject& root = scene.createGameObject("root");
    GameObject& hidden = root.createChild("hidden");
    GameObject& shown = root.createChild("shown");
    root.addComponent<Untagged>();
    hidden.addComponent<TagBehind>(1);
    shown.addComponent<Untagged>();
    auto& second = shown.addComponent<TagFirst>(2);
    shown.addComponent<TagBehind>(3);
    hidden.setActive(false);

    // Asked twice, so the second answers come from the casts kept by the first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(root.getComponent<SearchTag>(), nullptr);
        EXPECT_EQ(TagsOf(shown.getComponents<SearchTag>()), (std::vector<int>{2, 3}));
        EXPECT_EQ(root.getComponentInChildren<SearchTag>(true)->tag(), 1);
        EXPECT_EQ(root.getComponentInChildren<SearchTag>()->tag(), 2);
        EXPECT_EQ(root.getComponentInChildren<SearchTag>(), static_cast<SearchTag*>(&second));
        EXPECT_EQ(TagsOf(root.getComponentsInChildren<SearchTag>(true)), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(TagsOf(root.getComponentsInChildren<SearchTag>()), (std::vector<int>{2, 3}));
        EXPECT_EQ(hidden.getComponentInChildren<SearchTag>(), nullptr);
        EXPECT_EQ(VisitedTags(root, true), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(VisitedTags(root, false), (std::vector<int>{2, 3}));
        EXPECT_EQ(VisitedTags(hidden, false), std::vector<int>{});
        EXPECT_EQ(VisitedTags(hidden, true), std::vector<int>{1});
    }

    // A component marked for destruction is passed over at once; one added is found at once.
    scene.destroy(second);
    EXPECT_EQ(root.getComponentInChildren<SearchTag>()->tag(), 3);
    root.addComponent<TagBehind>(4);
    EXPECT_EQ(root.getComponentInChildren<SearchTag>()->tag(), 4);
    hidden.setActive(true);
    EXPECT_EQ(TagsOf(root.getComponentsInChildren<SearchTag>()), (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(VisitedTags(root, false), (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(root.getComponents<Component>().size(), 3u);
}

TEST(Scene, InactiveOrDisabledComponentsGetNoUpdate) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& parent = scene.createGameObject("parent");
    GameObject& child = scene.createGameObject("child", &parent);
    auto& underParent = child.addComponent<Recorder>(&journal, "c");
    auto& own = parent.addComponent<Recorder>(&journal, "p");

    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    frame(scene);
    EXPECT_EQ(underParent.updates, 0);
    EXPECT_EQ(own.updates, 0);

    parent.setActive(true);
    own.setEnabled(false);
    frame(scene);
    EXPECT_EQ(underParent.updates, 1);
    EXPECT_EQ(own.updates, 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:start"), 0);
}

TEST(Scene, ObjectCreatedInactiveAwakesWhenActivated) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& object = scene.createGameObject("a");
    object.setActive(false);
    object.addComponent<Recorder>(&journal, "a");
    EXPECT_TRUE(journal.empty());
    object.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
}

namespace {

// Runs what it was given, once, when it is enabled or when it is disabled.
class Trigger : public Cloneable<Trigger> {
public:
    std::function<void()> whenEnabled;
    std::function<void()> whenDisabled;

protected:
    void onEnable() override { runOnce(whenEnabled); }
    void onDisable() override { runOnce(whenDisabled); }

private:
    static void runOnce(std::function<void()>& action) {
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

// Every component of the tree but the transforms (which no pass calls) takes part exactly when
// it is enabled on an active object.
void ExpectTakingPartFollowsActivity(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (&object.component(i) == &object.transform()) continue;
        EXPECT_EQ(object.component(i).isActiveAndEnabled(), object.activeInHierarchy() && object.component(i).enabled())
            << object.name() << " component " << i;
    }
    for (size_t i = 0; i < object.childCount(); ++i) ExpectTakingPartFollowsActivity(object.child(i));
}

}  // namespace

// An activity change walks the tree refreshing each component; a hook it runs may itself move or
// (de)activate objects, and the rest of the walk must see the tree as the hook left it.
TEST(Scene, AHookThatChangesActivityDuringAnActivityChangeIsSeenByTheRestOfTheWalk) {
    struct Case {
        const char* name;
        bool startActive;
        // Sets the trigger on `walked` (its first component) and makes the change.
        std::function<void(Trigger&, GameObject& walked, GameObject& asleep)> run;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"activated, then deactivated by its first component",
         false,
         [](Trigger& trigger, GameObject& walked, GameObject&) {
             trigger.whenEnabled = [&walked] { walked.setActive(false); };
             walked.setActive(true);
         },
         {}},
        {"activated, then moved under an inactive object",
         false,
         [](Trigger& trigger, GameObject& walked, GameObject& asleep) {
             trigger.whenEnabled = [&walked, &asleep] { walked.setParent(&asleep, false); };
             walked.setActive(true);
         },
         {}},
        {"deactivated, then activated again by its first component",
         true,
         [](Trigger& trigger, GameObject& walked, GameObject&) {
             trigger.whenDisabled = [&walked] { walked.setActive(true); };
             walked.setActive(false);
         },
         {}},
        {"moved under an inactive object, then back by its first component",
         true,
         [](Trigger& trigger, GameObject& walked, GameObject&) {
             GameObject* home = walked.parent();
             trigger.whenDisabled = [&walked, home] { walked.setParent(home, false); };
             walked.setParent(walked.scene()->find("asleep"), false);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        Scene scene;
        GameObject& root = scene.createGameObject("root");
        GameObject& asleep = scene.createGameObject("asleep");
        asleep.setActive(false);
        GameObject& walked = scene.createGameObject("walked", &root);
        walked.setActive(c.startActive);
        auto& trigger = walked.addComponent<Trigger>();
        walked.addComponent<Recorder>(&journal, "own");
        scene.createGameObject("child", &walked).addComponent<Recorder>(&journal, "child");
        journal.clear();
        c.run(trigger, walked, asleep);
        // The recorders' activity is the same before and after: neither hears a hook.
        EXPECT_EQ(journal, c.expected);
        ExpectTakingPartFollowsActivity(root);
        ExpectTakingPartFollowsActivity(asleep);
    }
}

// A move refreshes the moved tree even between two active parents, where its activity stands: a
// component marked for destruction stops taking part then, and the others hear nothing.
TEST(Scene, AMoveOrActivationRefreshesOnlyTheComponentsItChanges) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& from = scene.createGameObject("from");
    GameObject& to = scene.createGameObject("to");
    GameObject& moved = scene.createGameObject("moved", &from);
    moved.addComponent<Recorder>(&journal, "kept");
    auto& doomed = moved.addComponent<Recorder>(&journal, "doomed");
    GameObject& child = scene.createGameObject("child", &moved);
    child.addComponent<Recorder>(&journal, "child");
    auto& disabled = child.addComponent<Recorder>(&journal, "disabled");
    disabled.setEnabled(false);
    journal.clear();
    scene.destroy(doomed);
    moved.setParent(&to);
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed:disable"}));
    EXPECT_FALSE(disabled.isActiveAndEnabled());
    journal.clear();
    scene.endFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed:destroy"}));

    // A disabled component awakes as its object first becomes active, though it does not take part.
    GameObject& late = scene.createGameObject("late", &to);
    late.setActive(false);
    auto& sleeper = late.addComponent<Recorder>(&journal, "sleeper");
    sleeper.setEnabled(false);
    journal.clear();
    late.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper:awake"}));
    EXPECT_FALSE(sleeper.isActiveAndEnabled());
}

TEST(Scene, CloneCopiesTreeComponentsAndRemapsInnerHandles) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& original = scene.createGameObject("body");
    original.transform().setLocalPosition({1.0f, 2.0f, 0.0f});
    GameObject& eye = scene.createGameObject("eye", &original);
    eye.setActive(false);
    auto& recorder = original.addComponent<Recorder>(&journal, "r");
    recorder.value = 42;
    recorder.target = eye.transform();
    Ref<Transform> outside(scene.createGameObject("outside").transform());
    eye.addComponent<Recorder>(&journal, "e").target = outside;

    GameObject& copy = scene.instantiate(original);
    EXPECT_EQ(copy.name(), "body(Clone)");
    EXPECT_EQ(copy.transform().localPosition(), Vector3(1.0f, 2.0f, 0.0f));
    auto* copied = copy.getComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &recorder);
    EXPECT_EQ(copied->value, 42);
    ASSERT_EQ(copy.childCount(), 1u);
    GameObject& copiedEye = copy.child(0);
    EXPECT_EQ(copiedEye.name(), "eye");
    EXPECT_FALSE(copiedEye.activeSelf());
    // A handle into the cloned tree points at the copy; one outside it stays.
    EXPECT_EQ(copied->target.get(), &copiedEye.transform());
    EXPECT_EQ(copiedEye.getComponent<Recorder>()->target.get(), outside.get());

    frame(scene);
    EXPECT_EQ(copied->updates, 1);
    EXPECT_EQ(copiedEye.getComponent<Recorder>()->updates, 0);
}

TEST(Scene, ReparentingKeepsWorldPlacement) {
    Scene scene;
    GameObject& root = scene.createGameObject("root");
    root.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    root.transform().setLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    root.transform().setLocalScale({2.0f, 2.0f, 2.0f});
    GameObject& item = scene.createGameObject("item");
    item.transform().setLocalPosition({10.0f, 2.0f, 0.0f});

    item.setParent(&root);
    EXPECT_EQ(item.transform().position(), Vector3(10.0f, 2.0f, 0.0f));
    EXPECT_EQ(item.transform().localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(item.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(item.transform().rotation().zAngle(), 0.0f, 1e-3f);
    EXPECT_EQ(root.transform().InverseTransformPoint(root.transform().TransformPoint({3, 4, 5})), Vector3(3, 4, 5));
    EXPECT_THROW(root.setParent(&item), std::invalid_argument);

    item.setParent(nullptr, false);
    EXPECT_EQ(item.transform().position(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST(Scene, HookFailureIsLoggedAndFrameGoesOn) {
    std::vector<std::string> journal;
    Scene scene;
    scene.createGameObject("bad").addComponent<Thrower>();
    auto& good = scene.createGameObject("good").addComponent<Recorder>(&journal, "g");
    LogCapture capture;
    scene.update();
    EXPECT_EQ(good.updates, 1);
    EXPECT_EQ(capture.count(LogLevel::Error, "Update of bad failed: boom"), 1u);
}

TEST(Prefabs, TemplatesRunNoHookAndCloneByName) {
    std::vector<std::string> journal;
    Prefabs prefabs;
    prefabs.define("Chip", [&](GameObject& root) {
        root.addComponent<Recorder>(&journal, "chip");
        root.createChild("shadow");
    });
    EXPECT_TRUE(journal.empty());
    Scene scene;
    GameObject* chip = prefabs.instantiate(scene, "Chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->childCount(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"chip:awake", "chip:enable"}));
    EXPECT_EQ(prefabs.instantiate(scene, "Missing"), nullptr);
}

TEST(Camera, ScreenAndWorldRoundTrip) {
    ScopedScreen screen(ScreenInfo{1920, 1080, 96.0f});
    Scene scene;
    GameObject& rig = scene.createGameObject("rig");
    rig.transform().setLocalPosition({3.0f, 1.0f, -10.0f});
    Camera& camera = rig.addComponent<Camera>();
    camera.setOrthographicSize(5.0f);
    // The centre of the screen is the camera's own position; the top right corner is one
    // orthographic size up and size times aspect to the right.
    EXPECT_EQ(camera.ScreenToWorldPoint({960.0f, 540.0f, 0.0f}), Vector3(3.0f, 1.0f, -10.0f));
    EXPECT_EQ(camera.ScreenToWorldPoint({1920.0f, 1080.0f, 10.0f}),
              Vector3(3.0f + 5.0f * 1920.0f / 1080.0f, 6.0f, 0.0f));
    EXPECT_EQ(camera.WorldToScreenPoint({3.0f, -4.0f, 0.0f}), Vector3(960.0f, 0.0f, 10.0f));
}

TEST(Scene, FrameLoopDrivesItAndEndsFramesAfterLateSteps) {
    std::vector<std::string> journal;
    FrameLoop loop;
    Scene scene;
    scene.attach(loop);
    GameObject& object = scene.createGameObject("a");
    auto& recorder = object.addComponent<Recorder>(&journal, "a");
    Ref<GameObject> handle(object);
    bool aliveInLateStep = false;
    Connection late = loop.insertStep(
        LoopPhase::LateUpdate, [&] { aliveInLateStep = bool(handle); }, 100);
    loop.step(1.0f / 60.0f);
    EXPECT_EQ(recorder.updates, 1);
    object.destroy();
    loop.step(1.0f / 60.0f);
    EXPECT_TRUE(aliveInLateStep);
    EXPECT_FALSE(handle);
}

// A pass whose list is empty is left at once, but not before what came into play has started: a
// copy of a component known to lack every frame hook is listed in no pass but must still start.
TEST(Scene, APassWithNothingToCallStillStartsWhatCameIntoPlay) {
    class StartOnly : public Cloneable<StartOnly> {
    public:
        explicit StartOnly(int* starts) : starts_(starts) {}

    protected:
        void start() override { ++*starts_; }

    private:
        int* starts_;
    };
    int starts = 0;
    Scene scene;
    GameObject& original = scene.createGameObject("original");
    original.addComponent<StartOnly>(&starts);
    frame(scene);
    frame(scene);
    ASSERT_EQ(starts, 1);
    for (const bool late : {true, false}) {
        SCOPED_TRACE(late ? "the late pass starts nothing" : "the fixed pass starts the copy");
        scene.instantiate(original);
        if (late) {
            scene.lateUpdate();
            EXPECT_EQ(starts, 1);
        } else {
            scene.fixedUpdate();
            EXPECT_EQ(starts, 3);
        }
    }
}

// Code that keeps a view of the tree trusts the version to move on every change that view reads,
// and on nothing else.
TEST(SceneHierarchyVersion, MovesOnEveryChangeOfShapeOrderActivityOrComponentsAndNotOnAMove) {
    Scene scene("Ui");
    GameObject& root = scene.createGameObject("Root");
    GameObject& a = scene.createGameObject("A", &root);
    GameObject& b = scene.createGameObject("B", &root);
    std::vector<std::string> journal;
    Recorder* recorder = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a new child", [&] { scene.createGameObject("C", &b); }},
        {"a sibling order", [&] { b.setSiblingIndex(0); }},
        {"a new parent", [&] { a.setParent(&b); }},
        {"an active flag", [&] { a.setActive(false); }},
        {"a new component", [&] { recorder = &root.addComponent<Recorder>(&journal, "r"); }},
        {"a component disabled", [&] { recorder->setEnabled(false); }},
        {"a component destroyed", [&] { scene.destroy(*recorder); }},
        {"the end of its frame", [&] { scene.endFrame(); }},
        {"an object destroyed at once", [&] { scene.destroyImmediate(b); }},
        {"a copy", [&] { scene.instantiate(root); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const uint64_t before = scene.hierarchyVersion();
        change();
        EXPECT_GT(scene.hierarchyVersion(), before);
    }
    const uint64_t settled = scene.hierarchyVersion();
    root.transform().setLocalPosition({3, 4, 0});
    root.setSiblingIndex(5);
    root.setActive(true);
    EXPECT_EQ(scene.hierarchyVersion(), settled) << "a move, a root's index and an unchanged flag change nothing";
}

// An object's count of its tree's changes moves with every change of which components the tree
// holds, or of its objects and their order, wherever in the tree it comes, and stands still for
// changes elsewhere, a move of the tree itself, activity and enabling.
TEST(GameObjectTreeChanges, MoveForEveryChangeOfTheComponentsOrObjectsBelowAndOnlyThere) {
    Scene scene;
    GameObject& root = scene.createGameObject("root");
    GameObject& mid = scene.createGameObject("mid", &root);
    GameObject& leaf = scene.createGameObject("leaf", &mid);
    GameObject& other = scene.createGameObject("other");
    std::vector<std::string> journal;
    Recorder* recorder = nullptr;
    GameObject* made = nullptr;
    struct Change {
        const char* what;
        std::function<void()> change;
        std::vector<const GameObject*> moved;
    };
    const Change changes[] = {
        {"a component on the leaf",
         [&] { recorder = &leaf.addComponent<Recorder>(&journal, "r"); },
         {&root, &mid, &leaf}},
        {"the component disabled", [&] { recorder->setEnabled(false); }, {}},
        {"the leaf inactive", [&] { leaf.setActive(false); }, {}},
        {"the leaf moved in space",
         [&] {
             leaf.transform().setLocalPosition({1, 2, 0});
         },
         {}},
        {"the component marked for destruction", [&] { scene.destroy(*recorder); }, {&root, &mid, &leaf}},
        {"the component removed at the frame's end", [&] { scene.endFrame(); }, {&root, &mid, &leaf}},
        {"a child made under mid", [&] { made = &scene.createGameObject("made", &mid); }, {&root, &mid}},
        {"the children of mid reordered", [&] { made->setSiblingIndex(0); }, {&root, &mid}},
        {"the leaf moved under the other root", [&] { leaf.setParent(&other); }, {&root, &mid, &other}},
        {"a component on the moved leaf", [&] { leaf.addComponent<Recorder>(&journal, "s"); }, {&other, &leaf}},
        {"a copy of the leaf under mid", [&] { scene.instantiate(leaf, &mid); }, {&root, &mid}},
        {"a copy of mid as a root", [&] { scene.instantiate(mid); }, {}},
        {"the leaf torn down at once", [&] { scene.destroyImmediate(leaf); }, {&other}},
        {"mid destroyed, torn down at the frame's end",
         [&] {
             mid.destroy();
             scene.endFrame();
         },
         {&root}},
    };
    const std::vector<Ref<GameObject>> watched{Ref<GameObject>(root), Ref<GameObject>(mid), Ref<GameObject>(leaf),
                                               Ref<GameObject>(other)};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::vector<uint32_t> before;
        for (const Ref<GameObject>& object : watched) before.push_back(object ? object->treeChanges() : 0);
        change.change();
        for (size_t i = 0; i < watched.size(); ++i) {
            if (!watched[i]) continue;
            const bool moved =
                std::find(change.moved.begin(), change.moved.end(), watched[i].get()) != change.moved.end();
            EXPECT_EQ(watched[i]->treeChanges() != before[i], moved) << watched[i]->name();
        }
    }
}

// The passes keep the list of the tree's components from one frame to the next; every change of
// the tree between two passes shows in the next one, in tree order.
TEST(Scene, UpdatePassFollowsEveryChangeOfTheTreeBetweenFrames) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& a = scene.createGameObject("a");
    GameObject& b = scene.createGameObject("b", &a);
    GameObject* c = nullptr;
    a.addComponent<Recorder>(&journal, "a");
    scene.update();
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> updated;
    };
    const Step steps[] = {
        {"nothing", [] {}, {"a"}},
        {"a component on the child", [&] { b.addComponent<Recorder>(&journal, "b"); }, {"a", "b"}},
        {"a second root with a component",
         [&] {
             c = &scene.createGameObject("c");
             c->addComponent<Recorder>(&journal, "c");
         },
         {"a", "b", "c"}},
        {"the child under the second root", [&] { b.setParent(c); }, {"a", "c", "b"}},
        {"the second root inactive", [&] { c->setActive(false); }, {"a"}},
        {"the second root active again", [&] { c->setActive(true); }, {"a", "c", "b"}},
        {"the second root destroyed at once", [&] { scene.destroyImmediate(*c); }, {"a"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(UpdatedInOnePass(scene, journal), step.updated);
    }
}

// Each object keeps what the passes gathered from its tree until something in the tree changes:
// every change two or three levels down, below objects whose parts stay as they were, shows in
// the next pass, in tree order.
TEST(Scene, UpdatePassFollowsEveryChangeDeepInTheTree) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& root = scene.createGameObject("root");
    GameObject& left = scene.createGameObject("left", &root);
    GameObject& l1 = scene.createGameObject("l1", &left);
    GameObject& l2 = scene.createGameObject("l2", &left);
    GameObject& right = scene.createGameObject("right", &root);
    GameObject& r1 = scene.createGameObject("r1", &right);
    for (auto [object, tag] : {std::pair{&left, "l"}, std::pair{&l1, "l1"}, std::pair{&l2, "l2"},
                               std::pair{&right, "r"}, std::pair{&r1, "r1"}})
        object->addComponent<Recorder>(&journal, tag);
    scene.update();
    Recorder* added = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> updated;
    };
    const Step steps[] = {
        {"nothing", [] {}, {"l", "l1", "l2", "r", "r1"}},
        {"a component added two levels down",
         [&] { added = &l2.addComponent<Recorder>(&journal, "l2b"); },
         {"l", "l1", "l2", "l2b", "r", "r1"}},
        {"a component two levels down disabled",
         [&] { l1.getComponent<Recorder>()->setEnabled(false); },
         {"l", "l2", "l2b", "r", "r1"}},
        {"and enabled again",
         [&] { l1.getComponent<Recorder>()->setEnabled(true); },
         {"l", "l1", "l2", "l2b", "r", "r1"}},
        {"two children of a child swapped", [&] { l2.setSiblingIndex(0); }, {"l", "l2", "l2b", "l1", "r", "r1"}},
        {"a leaf moved under a leaf of the other branch",
         [&] { l1.setParent(&r1); },
         {"l", "l2", "l2b", "r", "r1", "l1"}},
        {"a branch inactive", [&] { right.setActive(false); }, {"l", "l2", "l2b"}},
        {"and active again", [&] { right.setActive(true); }, {"l", "l2", "l2b", "r", "r1", "l1"}},
        {"a component two levels down destroyed",
         [&] {
             scene.destroy(*added);
             scene.endFrame();
         },
         {"l", "l2", "r", "r1", "l1"}},
        {"an object with a child destroyed at once", [&] { scene.destroyImmediate(r1); }, {"l", "l2", "r"}},
        {"a child with a component made three levels down",
         [&] { scene.createGameObject("l3", &l2).addComponent<Recorder>(&journal, "l3"); },
         {"l", "l2", "l3", "r"}},
        {"a copy of a branch placed under the other",
         [&] { scene.instantiate(left, &right); },
         {"l", "l2", "l3", "r", "l", "l2", "l3"}},
        {"the branches swapped", [&] { right.setSiblingIndex(0); }, {"r", "l", "l2", "l3", "l", "l2", "l3"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(UpdatedInOnePass(scene, journal), step.updated);
    }
}

// A body changed and moved between two roots in one frame: its part is gathered for its new
// parent while the part of the parent it left still holds it, and the parent it left must take
// out as many places as the body held there, not as many as it holds now; whichever root comes
// first in the scene.
TEST(Scene, ABodyChangedAndMovedToAnotherRootShowsOnceAtItsNewPlace) {
    for (const bool poolFirst : {false, true}) {
        SCOPED_TRACE(poolFirst ? "the pool first" : "the field first");
        std::vector<std::string> journal;
        Scene scene;
        GameObject& first = scene.createGameObject(poolFirst ? "pool" : "field");
        GameObject& second = scene.createGameObject(poolFirst ? "field" : "pool");
        GameObject& pool = poolFirst ? first : second;
        GameObject& field = poolFirst ? second : first;
        field.addComponent<Recorder>(&journal, "f");
        GameObject& body = scene.createGameObject("body", &pool);
        body.addComponent<Recorder>(&journal, "a");
        Recorder& b = body.addComponent<Recorder>(&journal, "b");
        scene.createGameObject("rest", &pool).addComponent<Recorder>(&journal, "r");
        const std::vector<std::string> before =
            poolFirst ? std::vector<std::string>{"a", "b", "r", "f"} : std::vector<std::string>{"f", "a", "b", "r"};
        EXPECT_EQ(UpdatedInOnePass(scene, journal), before);
        b.setEnabled(false);
        body.setParent(&field);
        const std::vector<std::string> after =
            poolFirst ? std::vector<std::string>{"r", "f", "a"} : std::vector<std::string>{"f", "a", "r"};
        EXPECT_EQ(UpdatedInOnePass(scene, journal), after);
        b.setEnabled(true);
        body.setParent(&pool);
        const std::vector<std::string> back =
            poolFirst ? std::vector<std::string>{"r", "a", "b", "f"} : std::vector<std::string>{"f", "r", "a", "b"};
        EXPECT_EQ(UpdatedInOnePass(scene, journal), back);
    }
}

// The start walk takes the components left unstarted when the lists were gathered; one that a
// start brings into play later in the tree still starts in that walk, as in a walk of the whole
// tree, and one brought into play earlier in the tree starts in the next pass's walk.
TEST(Scene, AComponentAStartBringsIntoPlayLaterInTheTreeStartsInThatWalk) {
    // Starting, it brings its target into play.
    class Starter : public Cloneable<Starter> {
    public:
        Starter(std::vector<std::string>* journal, std::function<void()> bring)
            : journal_(journal), bring_(std::move(bring)) {}

    protected:
        void start() override {
            journal_->push_back("x:start");
            bring_();
        }

    private:
        std::vector<std::string>* journal_;
        std::function<void()> bring_;
    };
    class Ticker : public Cloneable<Ticker> {
    public:
        explicit Ticker(std::vector<std::string>* journal) : journal_(journal) {}

    protected:
        void fixedUpdate() override { journal_->push_back("fixed"); }

    private:
        std::vector<std::string>* journal_;
    };
    struct Case {
        const char* what;
        bool targetLater;
        // The target is added disabled, instead of on an inactive object.
        bool addedDisabled;
    };
    const Case cases[] = {
        {"an inactive object after the starter activated", true, false},
        {"an inactive object before it activated", false, false},
        {"a component added disabled after the starter enabled", true, true},
        {"a component added disabled before it enabled", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        Scene scene;
        scene.createGameObject("ticker").addComponent<Ticker>(&journal);
        GameObject& branch = scene.createGameObject("branch");
        GameObject* target = nullptr;
        GameObject* starter = nullptr;
        for (const bool makeTarget : {!c.targetLater, c.targetLater}) {
            GameObject& holder = scene.createGameObject(makeTarget ? "holder" : "starter", &branch);
            if (makeTarget)
                target = &scene.createGameObject("target", &holder);
            else
                starter = &holder;
        }
        if (!c.addedDisabled) target->setActive(false);
        frame(scene);
        // Added after the tree was gathered, so that the pass's lists gather it anew.
        auto* recorder = &target->addComponent<Recorder>(&journal, "t");
        if (c.addedDisabled) recorder->setEnabled(false);
        journal.clear();
        starter->addComponent<Starter>(&journal, [&] {
            if (c.addedDisabled)
                recorder->setEnabled(true);
            else
                target->setActive(true);
        });
        frame(scene);
        std::vector<std::string> expected{"x:start", "t:enable", "fixed", "t:start", "t:update", "t:late"};
        if (c.targetLater) std::swap(expected[2], expected[3]);
        if (!c.addedDisabled) expected.insert(expected.begin() + 1, "t:awake");
        EXPECT_EQ(journal, expected);
    }
}

// Once every taking-part component has started, a pass does not look for unstarted ones again
// until the tree changes: each change that brings a component into play starts it before its
// first update, in the first pass after the change, and only once.
TEST(Scene, EveryChangeThatBringsAComponentIntoPlayStartsItFirst) {
    // Starting, it brings a component into play on another object, while the start walk runs.
    class Spawner : public Cloneable<Spawner> {
    public:
        Spawner(std::vector<std::string>* journal, GameObject* target) : journal_(journal), target_(target) {}

    protected:
        void start() override { target_->addComponent<Recorder>(journal_, "spawned"); }

    private:
        std::vector<std::string>* journal_;
        GameObject* target_;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&, GameObject&, std::vector<std::string>*)> prepare;
        std::function<void(Scene&, GameObject&, std::vector<std::string>*)> change;
        const char* started;
    };
    const auto nothing = [](Scene&, GameObject&, std::vector<std::string>*) {};
    const Case cases[] = {
        {"a component added to a running object", nothing,
         [](Scene&, GameObject& host, std::vector<std::string>* journal) {
             host.addComponent<Recorder>(journal, "new");
         },
         "new"},
        {"a disabled component enabled",
         [](Scene&, GameObject& host, std::vector<std::string>* journal) {
             host.addComponent<Recorder>(journal, "new").setEnabled(false);
         },
         [](Scene&, GameObject& host, std::vector<std::string>*) {
             host.getComponents<Recorder>()[1]->setEnabled(true);
         },
         "new"},
        {"an inactive object activated",
         [](Scene& scene, GameObject&, std::vector<std::string>* journal) {
             GameObject& idle = scene.createGameObject("idle");
             idle.setActive(false);
             idle.addComponent<Recorder>(journal, "new");
         },
         [](Scene& scene, GameObject&, std::vector<std::string>*) { scene.find("idle")->setActive(true); }, "new"},
        {"a new root with a component", nothing,
         [](Scene& scene, GameObject&, std::vector<std::string>* journal) {
             scene.createGameObject("later").addComponent<Recorder>(journal, "new");
         },
         "new"},
        {"a component added two levels down", nothing,
         [](Scene& scene, GameObject& host, std::vector<std::string>* journal) {
             scene.createGameObject("leaf", &scene.createGameObject("mid", &host))
                 .addComponent<Recorder>(journal, "new");
         },
         "new"},
        {"an object two levels up activated",
         [](Scene& scene, GameObject& host, std::vector<std::string>* journal) {
             GameObject& idle = scene.createGameObject("idle", &host);
             idle.setActive(false);
             scene.createGameObject("leaf", &scene.createGameObject("mid", &idle))
                 .addComponent<Recorder>(journal, "new");
         },
         [](Scene& scene, GameObject&, std::vector<std::string>*) { scene.find("idle")->setActive(true); }, "new"},
        {"a component added by another's start", nothing,
         [](Scene& scene, GameObject& host, std::vector<std::string>* journal) {
             scene.createGameObject("spawner").addComponent<Spawner>(journal, &host);
         },
         "spawned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        Scene scene;
        GameObject& host = scene.createGameObject("host");
        host.addComponent<Recorder>(&journal, "host");
        c.prepare(scene, host, &journal);
        frame(scene);
        frame(scene);
        c.change(scene, host, &journal);
        journal.clear();
        frame(scene);
        frame(scene);
        const std::string tag = c.started;
        const auto start = std::find(journal.begin(), journal.end(), tag + ":start");
        const auto update = std::find(journal.begin(), journal.end(), tag + ":update");
        ASSERT_NE(start, journal.end());
        ASSERT_NE(update, journal.end());
        EXPECT_LT(start, update);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), tag + ":start"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), tag + ":update"), 2);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "host:start"), 0);
    }
}

// A pass leaves out what did not take part when it began, yet a started component brought back
// into play before its turn still updates in that pass, as in a walk of the whole tree; one
// brought back after its turn waits for the next pass.
TEST(Scene, AComponentBroughtBackBeforeItsTurnUpdatesInThatPass) {
    // On its update it activates its target once.
    class Waker : public Cloneable<Waker> {
    public:
        explicit Waker(GameObject* target) : target_(target) {}

    protected:
        void update() override {
            if (target_ != nullptr) target_->setActive(true);
            target_ = nullptr;
        }

    private:
        GameObject* target_;
    };
    struct Case {
        const char* what;
        bool wakerFirst;
        int updatesInThePass;
    };
    for (const Case& c : {Case{"the waker before the sleeper", true, 1}, Case{"the waker after it", false, 0}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        Scene scene;
        GameObject& root = scene.createGameObject("root");
        GameObject& first = scene.createGameObject("first", &root);
        GameObject& second = scene.createGameObject("second", &root);
        GameObject& sleeper = c.wakerFirst ? second : first;
        auto& recorder = sleeper.addComponent<Recorder>(&journal, "s");
        frame(scene);
        ASSERT_EQ(recorder.updates, 1);
        sleeper.setActive(false);
        frame(scene);
        ASSERT_EQ(recorder.updates, 1);
        (c.wakerFirst ? first : second).addComponent<Waker>(&sleeper);
        frame(scene);
        EXPECT_EQ(recorder.updates, 1 + c.updatesInThePass);
        frame(scene);
        EXPECT_EQ(recorder.updates, 2 + c.updatesInThePass);
    }
}

// A started component taken out of an inactive branch and brought into play during a pass is
// called at the place it had when the pass began, as in a walk of the whole tree, even when a pass
// inside that one gathered the tree anew in between: the walked lists keep the parts they hold.
TEST(Scene, AComponentTakenOutOfAnInactiveBranchInAPassUpdatesAtItsFormerTurn) {
    // On its first update it moves the body under another object and may run a late pass at once.
    class Taker : public Cloneable<Taker> {
    public:
        Taker(GameObject* body, GameObject* to, bool nestedPass) : body_(body), to_(to), nested_(nestedPass) {}

    protected:
        void update() override {
            if (body_ == nullptr) return;
            body_->setParent(to_);
            body_ = nullptr;
            if (nested_) gameObject().scene()->lateUpdate();
        }

    private:
        GameObject* body_;
        GameObject* to_;
        bool nested_;
    };
    struct Case {
        const char* what;
        bool poolLast;
        bool nestedPass;
        int updatesInThePass;
    };
    const Case cases[] = {
        {"the pool after the taker", true, false, 1},
        {"the pool after the taker, a pass run inside", true, true, 1},
        {"the pool before the taker", false, false, 0},
        {"the pool before the taker, a pass run inside", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        Scene scene;
        GameObject* pool = c.poolLast ? nullptr : &scene.createGameObject("pool");
        GameObject& front = scene.createGameObject("front");
        GameObject& taker = scene.createGameObject("taker");
        if (pool == nullptr) pool = &scene.createGameObject("pool");
        GameObject& shelf = scene.createGameObject("shelf", pool);
        GameObject& body = scene.createGameObject("body", &shelf);
        auto& recorder = body.addComponent<Recorder>(&journal, "b");
        frame(scene);
        pool->setActive(false);
        frame(scene);
        ASSERT_EQ(recorder.updates, 1);
        taker.addComponent<Taker>(&body, &front, c.nestedPass);
        journal.clear();
        frame(scene);
        EXPECT_EQ(recorder.updates, 1 + c.updatesInThePass);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:late"), c.nestedPass ? 2 : 1);
        frame(scene);
        EXPECT_EQ(recorder.updates, 2 + c.updatesInThePass);
    }
}

// A component destroyed where it takes no part leaves the lists too: the notices, which walk the
// whole tree, reach each component once, and never the freed one (nor one made in its place).
TEST(Scene, AComponentDestroyedOnAnInactiveObjectLeavesTheNotices) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& idle = scene.createGameObject("idle");
    Recorder& doomed = idle.addComponent<Recorder>(&journal, "doomed");
    GameObject& other = scene.createGameObject("other");
    other.addComponent<Recorder>(&journal, "a");
    idle.setActive(false);
    frame(scene);
    scene.destroy(doomed);
    scene.endFrame();
    // Likely made where the freed one was.
    other.addComponent<Recorder>(&journal, "new");
    frame(scene);
    journal.clear();
    scene.applicationPause(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:pause", "new:pause"}));
}

// A class's hooks are its own or a base's: a pass that learnt that one class lacks a hook goes on
// calling every hook that the classes beside it, or their bases, have.
TEST(Scene, HooksOfABaseOrOfAClassBesideOneLackingThemKeepRunning) {
    class Counting : public Component {
    public:
        int updates = 0;
        int lates = 0;

    protected:
        void update() override { ++updates; }
    };
    class FromBase final : public Cloneable<FromBase, Counting> {};
    class LateOnly final : public Cloneable<LateOnly, Counting> {
    protected:
        void update() override {}
        void lateUpdate() override { ++lates; }
    };
    class Bare final : public Cloneable<Bare> {};
    Scene scene;
    GameObject& object = scene.createGameObject("object");
    object.addComponent<Bare>();
    auto& fromBase = object.addComponent<FromBase>();
    auto& lateOnly = object.addComponent<LateOnly>();
    for (int i = 0; i < 3; ++i) frame(scene);
    // A copy is of the same class and lacks the same hooks.
    GameObject& copy = scene.instantiate(object);
    copy.getComponent<FromBase>()->updates = 0;
    copy.getComponent<LateOnly>()->lates = 0;
    for (int i = 0; i < 2; ++i) frame(scene);
    EXPECT_EQ(fromBase.updates, 5);
    EXPECT_EQ(lateOnly.lates, 5);
    EXPECT_EQ(copy.getComponent<FromBase>()->updates, 2);
    EXPECT_EQ(copy.getComponent<LateOnly>()->lates, 2);
}

// A pass run from inside another after the tree changed walks the new tree; the outer pass goes
// on over the tree as it stood when it began.
TEST(Scene, PassInsideAPassAfterAChangeLeavesTheOuterPassAsItBegan) {
    // On its first update it moves the other child first and runs a late pass at once.
    class Reorderer : public Cloneable<Reorderer> {
    public:
        Reorderer(std::vector<std::string>* journal, GameObject* moved) : journal_(journal), moved_(moved) {}

    protected:
        void update() override {
            journal_->push_back("x:update");
            if (done_) return;
            done_ = true;
            moved_->setSiblingIndex(0);
            gameObject().scene()->lateUpdate();
        }
        void lateUpdate() override { journal_->push_back("x:late"); }

    private:
        std::vector<std::string>* journal_;
        GameObject* moved_;
        bool done_ = false;
    };
    std::vector<std::string> journal;
    Scene scene;
    GameObject& root = scene.createGameObject("root");
    GameObject& first = scene.createGameObject("first", &root);
    GameObject& second = scene.createGameObject("second", &root);
    first.addComponent<Reorderer>(&journal, &second);
    second.addComponent<Recorder>(&journal, "y");
    scene.update();
    std::vector<std::string> hooks;
    for (const std::string& entry : journal)
        if (entry.ends_with(":update") || entry.ends_with(":late")) hooks.push_back(entry);
    EXPECT_EQ(hooks, (std::vector<std::string>{"x:update", "y:late", "x:late", "y:update"}));
}

// The passes walk each root's lists in the roots' order; a change of one root leaves the others'
// lists as they were and shows in the next passes, whichever root it comes to or leaves.
TEST(Scene, PassesWalkTheRootsInTheirOrderAsRootsComeGoAndChange) {
    std::vector<std::string> journal;
    Scene scene;
    std::vector<GameObject*> roots;
    for (const char* tag : {"r0", "r1", "r2"}) {
        roots.push_back(&scene.createGameObject(tag));
        roots.back()->addComponent<Recorder>(&journal, tag);
    }
    frame(scene);
    const auto passes = [&] {
        journal.clear();
        frame(scene);
        std::vector<std::string> updated;
        std::vector<std::string> late;
        for (const std::string& entry : journal) {
            if (entry.ends_with(":update")) updated.push_back(entry.substr(0, entry.find(':')));
            if (entry.ends_with(":late")) late.push_back(entry.substr(0, entry.find(':')));
        }
        EXPECT_EQ(late, updated) << "the late pass calls the same components";
        return updated;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> updated;
    };
    const Step steps[] = {
        {"nothing", [] {}, {"r0", "r1", "r2"}},
        {"the middle root's component disabled",
         [&] { roots[1]->getComponent<Recorder>()->setEnabled(false); },
         {"r0", "r2"}},
        {"a child with a component under the middle root",
         [&] { scene.createGameObject("c", roots[1]).addComponent<Recorder>(&journal, "c"); },
         {"r0", "c", "r2"}},
        {"the middle root's component enabled again",
         [&] { roots[1]->getComponent<Recorder>()->setEnabled(true); },
         {"r0", "r1", "c", "r2"}},
        {"the child made a root", [&] { roots[1]->child(0).setParent(nullptr); }, {"r0", "r1", "r2", "c"}},
        {"the middle root torn down at once", [&] { scene.destroyImmediate(*roots[1]); }, {"r0", "r2", "c"}},
        {"a new root",
         [&] { scene.createGameObject("r3").addComponent<Recorder>(&journal, "r3"); },
         {"r0", "r2", "c", "r3"}},
        {"the first root's component destroyed",
         [&] {
             scene.destroy(*roots[0]->getComponent<Recorder>());
             scene.endFrame();
         },
         {"r2", "c", "r3"}},
        {"the first root given the last root as a child",
         [&] { scene.root(scene.rootCount() - 1).setParent(roots[0]); },
         {"r3", "r2", "c"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(passes(), step.updated);
    }
}

// A pass run from inside another after a change to a later root walks that root as it is now;
// the outer pass goes on through that root as it was when it began.
TEST(Scene, PassInsideAPassAfterAChangeToALaterRootLeavesTheOuterPassAsItBegan) {
    class Reorderer : public Cloneable<Reorderer> {
    public:
        explicit Reorderer(GameObject* moved) : moved_(moved) {}

    protected:
        void update() override {
            if (done_) return;
            done_ = true;
            moved_->setSiblingIndex(0);
            gameObject().scene()->lateUpdate();
        }

    private:
        GameObject* moved_;
        bool done_ = false;
    };
    std::vector<std::string> journal;
    Scene scene;
    GameObject& first = scene.createGameObject("first");
    GameObject& later = scene.createGameObject("later");
    scene.createGameObject("one", &later).addComponent<Recorder>(&journal, "y1");
    GameObject& two = scene.createGameObject("two", &later);
    two.addComponent<Recorder>(&journal, "y2");
    first.addComponent<Reorderer>(&two);
    scene.update();
    const auto hooks = [&] {
        std::vector<std::string> called;
        for (const std::string& entry : journal)
            if (entry.ends_with(":update") || entry.ends_with(":late")) called.push_back(entry);
        journal.clear();
        return called;
    };
    EXPECT_EQ(hooks(), (std::vector<std::string>{"y2:late", "y1:late", "y1:update", "y2:update"}));
    scene.update();
    EXPECT_EQ(hooks(), (std::vector<std::string>{"y2:update", "y1:update"})) << "the next pass";
}

}  // namespace velmora_test

namespace velmora_test {

// A scene change keeps the roots marked to survive it: the same objects, awake and started,
// move into the new scene and go on updating, while the rest of the old scene is torn down.
TEST(SceneManager, RootsMarkedToSurviveMoveIntoTheNextSceneAsTheyAre) {
    FrameLoop loop;
    // Before the scenes: their teardown still writes to it.
    std::vector<std::string> journal;
    SceneManager scenes(loop);
    scenes.registerScene("Main");
    scenes.registerScene("Map", [](Scene& scene) { scene.createGameObject("MapRoot"); });
    scenes.setActiveScene("Main");
    GameObject& kept = scenes.activeScene()->createGameObject("Kept");
    GameObject& child = kept.createChild("Child");
    auto& keptRecorder = child.addComponent<Recorder>(&journal, "kept");
    GameObject& gone = scenes.activeScene()->createGameObject("Gone");
    gone.addComponent<Recorder>(&journal, "gone");
    kept.dontDestroyOnLoad();
    loop.step(0.1f);
    journal.clear();

    const Ref<GameObject> keptRef(kept), goneRef(gone);
    scenes.loadSceneAsync("Map");
    for (int i = 0; i < 4 && scenes.activeSceneName() != "Map"; ++i) loop.step(0.1f);
    ASSERT_EQ(scenes.activeSceneName(), "Map");
    EXPECT_FALSE(goneRef);
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(kept.scene(), scenes.activeScene());
    EXPECT_EQ(child.scene(), scenes.activeScene());
    EXPECT_EQ(scenes.activeScene()->find("Child"), &child);
    EXPECT_NE(scenes.activeScene()->find("MapRoot"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone:destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept:destroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept:awake"), 0) << "it is moved, not made again";
    const int updates = keptRecorder.updates;
    loop.step(0.1f);
    EXPECT_EQ(keptRecorder.updates, updates + 1) << "it goes on updating in the new scene";
}

TEST(SceneManager, ADestructionAskedInAKeptTreeBeforeTheChangeStillHappens) {
    FrameLoop loop;
    SceneManager scenes(loop);
    scenes.registerScene("Main");
    scenes.registerScene("Map");
    scenes.setActiveScene("Main");
    GameObject& kept = scenes.activeScene()->createGameObject("Kept");
    GameObject& dropped = kept.createChild("Dropped");
    kept.dontDestroyOnLoad();
    const Ref<GameObject> keptRef(kept), droppedRef(dropped);
    dropped.destroy();
    scenes.setActiveScene("Map");
    EXPECT_TRUE(droppedRef) << "a destruction waits for the end of the frame";
    loop.step(0.1f);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(kept.childCount(), 0u);
}

TEST(SceneManager, OnlyARootCanBeKeptAndAParentTakesTheMarkAway) {
    FrameLoop loop;
    SceneManager scenes(loop);
    scenes.registerScene("Main");
    scenes.registerScene("Map");
    scenes.setActiveScene("Main");
    Scene& main = *scenes.activeScene();
    GameObject& root = main.createGameObject("Root");
    GameObject& child = root.createChild("Child");
    LogCapture log;
    child.dontDestroyOnLoad();
    EXPECT_FALSE(child.keptAcrossScenes());
    EXPECT_EQ(log.count(LogLevel::Warning, "DontDestroyOnLoad only works for root GameObjects"), 1u);
    GameObject& moved = main.createGameObject("Moved");
    moved.dontDestroyOnLoad();
    moved.setParent(&root);
    EXPECT_FALSE(moved.keptAcrossScenes());
    const Ref<GameObject> rootRef(root), movedRef(moved);
    scenes.loadSceneAsync("Map");
    for (int i = 0; i < 4; ++i) loop.step(0.1f);
    ASSERT_EQ(scenes.activeSceneName(), "Map");
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(movedRef);
}

}  // namespace velmora_test

namespace velmora_test {

// An object destroyed at once by a hook is freed there and then: the rest of the pass, and the
// pass that ran inside it, must not call it, whether the pass walks the lists gathered when it
// began or a nested pass gathered fresh ones after a change.
TEST(Scene, AnObjectDestroyedAtOnceInAPassIsNotCalledLaterInThatPass) {
    class DestroyingNext : public Cloneable<DestroyingNext> {
    public:
        DestroyingNext(GameObject* doomed, bool nestedPassFirst) : doomed_(doomed), nested_(nestedPassFirst) {}

    protected:
        void update() override {
            if (done_) return;
            done_ = true;
            Scene& scene = *gameObject().scene();
            if (nested_) {
                // A change, so that the nested pass gathers lists of its own.
                scene.createGameObject("added");
                scene.update();
            }
            scene.destroyImmediate(*doomed_);
            // Made where the freed one may have been: it must not take the freed one's turn.
            scene.createGameObject("replacement").addComponent<Recorder>(journal, "r");
        }

    public:
        std::vector<std::string>* journal = nullptr;

    private:
        GameObject* doomed_;
        bool nested_;
        bool done_ = false;
    };
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "destroyed after a nested pass" : "destroyed in the pass");
        std::vector<std::string> journal;
        Scene scene;
        GameObject& first = scene.createGameObject("first");
        GameObject& doomed = scene.createGameObject("doomed");
        doomed.addComponent<Recorder>(&journal, "d");
        first.addComponent<DestroyingNext>(&doomed, nested).journal = &journal;
        scene.update();
        const auto updates = std::count(journal.begin(), journal.end(), "d:update");
        EXPECT_EQ(updates, nested ? 1 : 0) << "only the nested pass, before the destruction, updates it";
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "d:destroy"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:update"), 0) << "made during the pass";
        journal.clear();
        scene.update();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:update"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "d:update"), 0);
    }
}

}  // namespace velmora_test

namespace velmora_test {

namespace {

// The tags of the started recorders that a walk of the whole tree finds taking part, in tree
// order: what each pass must call, whatever the scene kept between passes. `started` is read from
// the journal, so that the walk asks nothing of what the scene keeps.
void TakingPartInTreeOrder(const GameObject& object, const std::vector<std::string>& started,
                           std::vector<std::string>& tags) {
    if (!object.activeSelf()) return;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        const auto* recorder = dynamic_cast<const Recorder*>(&object.component(i));
        if (recorder && recorder->enabled() &&
            std::find(started.begin(), started.end(), recorder->tag()) != started.end())
            tags.push_back(recorder->tag());
    }
    for (size_t i = 0; i < object.childCount(); ++i) TakingPartInTreeOrder(object.child(i), started, tags);
}

}  // namespace

// A pool's root holds many children, most of them resting inactive, and the board's field a few
// dozen; a frame takes some bodies from the pool, puts others back, changes their components,
// makes or ends others, and now and then reorders them. Each object patches only the shares of
// what changed in the lists it keeps, so after any such mix, made between two passes or inside a
// pass before a pass run there, the next pass calls what a walk of the whole tree finds, in its
// order.
TEST(Scene, PassesAfterChangesAmongManyChildrenCallWhatAWalkOfTheTreeFinds) {
    // Runs the round's changes in its update, and a late pass after them.
    class Driver : public Cloneable<Driver> {
    public:
        std::function<void()> changes;

    protected:
        void update() override {
            if (changes) changes();
            changes = nullptr;
        }
    };
    std::vector<std::string> journal;
    Scene scene;
    auto& driver = scene.createGameObject("driver").addComponent<Driver>();
    GameObject& field = scene.createGameObject("field");
    GameObject& pool = scene.createGameObject("pool");
    int made = 0;
    const auto body = [&](GameObject& under, bool active) -> GameObject& {
        GameObject& object = scene.createGameObject("body", &under);
        object.addComponent<Recorder>(&journal, "b" + std::to_string(made++));
        object.setActive(active);
        // Some bodies carry a part of their own below them.
        if (made % 3 == 0)
            scene.createGameObject("part", &object).addComponent<Recorder>(&journal, "p" + std::to_string(made++));
        return object;
    };
    for (int i = 0; i < 60; ++i) body(pool, i % 10 == 0);
    for (int i = 0; i < 12; ++i) body(field, true);
    std::mt19937 random(7);
    const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    const auto change = [&] {
        GameObject& from = pick(2) == 0 ? pool : field;
        if (from.childCount() == 0) return;
        GameObject& one = from.child(pick(from.childCount()));
        switch (pick(9)) {
            case 0:  // taken from the pool onto the field
                one.setActive(true);
                one.setParent(&field, false);
                break;
            case 1:  // put back into the pool
                one.setActive(false);
                one.setParent(&pool, false);
                break;
            case 2: one.getComponent<Recorder>()->setEnabled(!one.getComponent<Recorder>()->enabled()); break;
            case 3: one.addComponent<Recorder>(&journal, "c" + std::to_string(made++)); break;
            case 4: body(from, pick(2) == 0); break;
            case 5:
            case 6: one.destroy(); break;
            case 7: one.setSiblingIndex(pick(from.childCount())); break;
            default:  // moved a level down, under the first of its siblings
                if (&from.child(0) != &one) one.setParent(&from.child(0), false);
        }
    };
    const auto started = [&] {
        std::vector<std::string> tags;
        for (const std::string& entry : journal)
            if (entry.ends_with(":start")) tags.push_back(entry.substr(0, entry.find(':')));
        return tags;
    };
    const auto called = [&](size_t from, const char* hook) {
        std::vector<std::string> tags;
        for (size_t i = from; i < journal.size(); ++i)
            if (journal[i].ends_with(hook)) tags.push_back(journal[i].substr(0, journal[i].find(':')));
        return tags;
    };
    const auto expected = [&] {
        std::vector<std::string> tags;
        const std::vector<std::string> starts = started();
        for (size_t i = 0; i < scene.rootCount(); ++i) TakingPartInTreeOrder(scene.root(i), starts, tags);
        return tags;
    };
    frame(scene);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int changes = 1 + static_cast<int>(pick(4));
        if (round % 2 == 1) {
            // Inside a pass that walks what it gathered before: the pass run there gathers afresh.
            driver.changes = [&] {
                for (int i = 0; i < changes; ++i) change();
                const size_t mark = journal.size();
                scene.lateUpdate();
                EXPECT_EQ(called(mark, ":late"), expected()) << "the late pass run inside the update pass";
            };
        } else {
            for (int i = 0; i < changes; ++i) change();
        }
        scene.fixedUpdate();
        const size_t mark = journal.size();
        scene.update();
        if (round % 2 == 0) {
            EXPECT_EQ(called(mark, ":update"), expected());
        }
        scene.lateUpdate();
        scene.endFrame();
        const size_t next = journal.size();
        scene.update();
        EXPECT_EQ(called(next, ":update"), expected()) << "the next pass";
        scene.lateUpdate();
        scene.endFrame();
    }
}

}  // namespace velmora_test

namespace velmora_test {

namespace {

// Notes its late calls and, unless told otherwise, rests from the late passes at its turn.
class Rester : public Cloneable<Rester> {
public:
    Rester(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    bool restsAtItsTurn = true;
    int updates = 0;
    void wake() { wakeLateUpdate(); }

protected:
    void update() override { ++updates; }
    void lateUpdate() override {
        journal_->push_back(tag_ + ":late");
        if (restsAtItsTurn) restLateUpdate();
    }

private:
    std::vector<std::string>* journal_;
    std::string tag_;
};

// Wakes its target in its late turn, once.
class LateWaker : public Cloneable<LateWaker> {
public:
    Rester* target = nullptr;

protected:
    void lateUpdate() override {
        if (target != nullptr) target->wake();
        target = nullptr;
    }
};

// How many late calls of `tag` the journal holds from `from` on.
long LateCallsOf(const std::vector<std::string>& journal, const std::string& tag, size_t from = 0) {
    return std::count(journal.begin() + static_cast<std::ptrdiff_t>(from), journal.end(), tag + ":late");
}

}  // namespace

// A component resting from the late passes is not called there, whatever happens to its tree, and
// keeps every other hook; woken, it is called again from its place in the tree's order.
TEST(Scene, AComponentRestingFromTheLatePassIsLeftOutUntilWokenAndKeepsItsOtherHooks) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& board = scene.createGameObject("board");
    GameObject& other = scene.createGameObject("other");
    GameObject& body = scene.createGameObject("body", &board);
    scene.createGameObject("before", &board).addComponent<Recorder>(&journal, "a");
    auto& rester = body.addComponent<Rester>(&journal, "r");
    scene.createGameObject("after", &board).addComponent<Recorder>(&journal, "b");
    body.setSiblingIndex(1);
    frame(scene);
    ASSERT_EQ(LateCallsOf(journal, "r"), 1) << "it rests only at its turn";
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"disabled and enabled",
         [&] {
             rester.setEnabled(false);
             frame(scene);
             rester.setEnabled(true);
         }},
        {"its object made inactive and active",
         [&] {
             body.setActive(false);
             frame(scene);
             body.setActive(true);
         }},
        {"moved to another root and back",
         [&] {
             body.setParent(&other, false);
             frame(scene);
             body.setParent(&board, false);
             body.setSiblingIndex(1);
         }},
        {"a sibling component added", [&] { body.addComponent<Recorder>(&journal, "s"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        journal.clear();
        const int updates = rester.updates;
        frame(scene);
        frame(scene);
        EXPECT_EQ(LateCallsOf(journal, "r"), 0);
        EXPECT_EQ(rester.updates, updates + 2) << "the update hook is not rested";
    }
    rester.wake();
    rester.restsAtItsTurn = false;
    journal.clear();
    frame(scene);
    frame(scene);
    std::vector<std::string> late;
    for (const std::string& entry : journal)
        if (entry.ends_with(":late")) late.push_back(entry);
    EXPECT_EQ(late, (std::vector<std::string>{"a:late", "r:late", "s:late", "b:late", "a:late", "r:late", "s:late",
                                              "b:late"}));
}

// Woken in a late pass by a component before it, it is called in that pass; by one after it (its
// turn passed), from the next pass on, as a component that never rested would have been seen.
TEST(Scene, AComponentWokenDuringALatePassIsCalledThereOnlyIfItsTurnIsToCome) {
    struct Case {
        const char* what;
        bool wakerFirst;
        long callsInThePass;
    };
    for (const Case& c : {Case{"the waker before it", true, 1}, Case{"the waker after it", false, 0}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        Scene scene;
        GameObject& root = scene.createGameObject("root");
        GameObject& first = scene.createGameObject("first", &root);
        GameObject& second = scene.createGameObject("second", &root);
        auto& rester = (c.wakerFirst ? second : first).addComponent<Rester>(&journal, "r");
        auto& waker = (c.wakerFirst ? first : second).addComponent<LateWaker>();
        frame(scene);
        frame(scene);
        ASSERT_EQ(LateCallsOf(journal, "r"), 1);
        waker.target = &rester;
        size_t mark = journal.size();
        frame(scene);
        EXPECT_EQ(LateCallsOf(journal, "r", mark), c.callsInThePass);
        mark = journal.size();
        frame(scene);
        EXPECT_EQ(LateCallsOf(journal, "r", mark), 1 - c.callsInThePass) << "it rests again at the turn it had";
        mark = journal.size();
        frame(scene);
        EXPECT_EQ(LateCallsOf(journal, "r", mark), 0);
    }
}

// A copy of a resting component does not rest: its own late hook has not been looked at yet.
TEST(Scene, ACopyOfARestingComponentIsCalled) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& original = scene.createGameObject("original");
    original.addComponent<Rester>(&journal, "r");
    frame(scene);
    frame(scene);
    ASSERT_EQ(LateCallsOf(journal, "r"), 1);
    scene.instantiate(original);
    const size_t mark = journal.size();
    frame(scene);
    EXPECT_EQ(LateCallsOf(journal, "r", mark), 1) << "the copy only";
}

}  // namespace velmora_test
