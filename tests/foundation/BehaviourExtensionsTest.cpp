// Delayed calls, single routines, single instances and walks of the object hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/extensions/BehaviourExtensions.h"
#include "foundation/extensions/TextFitExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

using ombrix::utilities::common::extensions::BehaviourExtensions;
using ombrix::utilities::common::extensions::TransformExtensions;

// Two empty component types, so that a lookup by type can find one and miss the other. Marker is
// put on a single object, in the sibling and child lookups.
class Probe : public platform::Cloneable<Probe> {};
class Marker : public platform::Cloneable<Marker> {};

class SceneFixture : public ::testing::Test {
protected:
    // Attaching the scene to the loop is what lets a loop step advance the scene's routines and
    // carry out its pending destructions.
    SceneFixture() { scene.attach(loop); }
    Probe& probe(const std::string& name = "probe") { return scene.createGameObject(name).addComponent<Probe>(); }

    // The scene is declared after the loop it is attached to and so is destroyed before it.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
};

using BehaviourExtensionsTest = SceneFixture;

// Zero and negative delays both run the callback inside the call, without a loop step. The second
// form also passes its extra arguments on, giving "x" + "7".
TEST_F(BehaviourExtensionsTest, RunDelayedWithoutDelayCallsBackAtOnce) {
    int calls = 0;
    BehaviourExtensions::RunDelayed(probe(), 0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    std::string seen;
    BehaviourExtensions::RunDelayed(
        probe(), -1.0f, [&](const std::string& a, int b) { seen = a + std::to_string(b); }, std::string("x"), 7);
    EXPECT_EQ(seen, "x7");
}

TEST_F(BehaviourExtensionsTest, RunDelayedCallsOnceOnTheFrameThatReachesTheEnd) {
    int calls = 0;
    BehaviourExtensions::RunDelayed(probe(), 0.5f, [&] { ++calls; });
    // Quarters are exact in binary floating point, so two steps add up to precisely 0.5. Steps
    // such as 0.1 could miss the end by a rounding error.
    loop.step(0.25f);
    EXPECT_EQ(calls, 0);
    loop.step(0.25f);  // scaled time 0.5 reaches the end exactly
    EXPECT_EQ(calls, 1);
    loop.step(1.0f);
    EXPECT_EQ(calls, 1);
}

// Three ways to lose a pending call: its object is destroyed, its object is switched off, or
// scaled time stands still.
TEST_F(BehaviourExtensionsTest, RunDelayedNeverRunsForADestroyedOrStoppedBehaviour) {
    int calls = 0;
    Probe& destroyed = probe("destroyed");
    BehaviourExtensions::RunDelayed(destroyed, 0.1f, [&] { ++calls; });
    scene.destroy(destroyed.gameObject());
    Probe& inactive = probe("inactive");
    BehaviourExtensions::RunDelayed(inactive, 0.1f, [&] { ++calls; });
    inactive.gameObject().setActive(false);
    // Each step is longer than the 0.1 delay, so a surviving call would have run by now.
    loop.step(0.2f);
    loop.step(0.2f);
    EXPECT_EQ(calls, 0);
    loop.time().setTimeScale(0.0f);
    BehaviourExtensions::RunDelayed(probe(), 0.1f, [&] { ++calls; });
    // One second of frame time multiplied by a scale of 0 adds nothing to scaled time, so the
    // delay does not run down.
    loop.step(1.0f);
    EXPECT_EQ(calls, 0);  // a stopped time scale holds the call back
}

// Counts how often it has been resumed and never ends by itself, so it must be stopped from
// outside. It keeps a reference to the caller's counter, which has to outlive its last resumption.
platform::Routine count(int& steps) {
    while (true) {
        ++steps;
        co_yield nullptr;
    }
}

TEST_F(BehaviourExtensionsTest, StartSingleCoroutineStopsTheStoredOne) {
    Probe& owner = probe();
    int first = 0, second = 0;
    std::shared_ptr<platform::Coroutine> handle;
    BehaviourExtensions::StartSingleCoroutine(owner, handle, count(first));
    // Starting a routine runs it up to its first yield, so each counter is 1 at once. The stored
    // first routine is stopped here and stays at 1, while the second reaches 2 with the next step.
    BehaviourExtensions::StartSingleCoroutine(owner, handle, count(second));
    loop.step(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    platform::Enumerator body;
    int third = 0;
    // This overload stores the routine body and not a coroutine handle. Stopping through that body
    // leaves the counter at 1 after another step.
    BehaviourExtensions::StartSingleCoroutine(owner, body, count(third));
    ASSERT_NE(body, nullptr);
    BehaviourExtensions::SafeStopCoroutine(owner, body);
    loop.step(0.1f);
    EXPECT_EQ(third, 1);
    BehaviourExtensions::SafeStopCoroutine(owner, platform::Enumerator());  // nothing to stop
}

// The first caller claims the slot and may ask again; later ones get false and are destroyed. The
// two functions differ in how much they destroy.
TEST_F(BehaviourExtensionsTest, MakeSingletonKeepsTheFirstLiveInstance) {
    platform::Ref<Probe> instance;
    Probe& first = probe("first");
    EXPECT_TRUE(BehaviourExtensions::MakeSingleton(first, instance));
    EXPECT_TRUE(BehaviourExtensions::MakeSingleton(first, instance));
    Probe& second = probe("second");
    EXPECT_FALSE(BehaviourExtensions::MakeSingleton(second, instance));
    Probe& third = probe("third");
    EXPECT_FALSE(BehaviourExtensions::MakeSingletonDestroyOthers(third, instance));
    // Destruction is checked after a frame, so the lookups below see its final result.
    loop.step(0.1f);
    EXPECT_NE(scene.find("second"), nullptr);  // only the behaviour went
    EXPECT_EQ(scene.find("second")->getComponent<Probe>(), nullptr);
    EXPECT_EQ(scene.find("third"), nullptr);  // the whole object went
    // Destroying the holder empties the stored reference, so the slot counts as free again and the
    // fourth probe can claim it.
    scene.destroy(first.gameObject());
    loop.step(0.1f);
    Probe& fourth = probe("fourth");
    EXPECT_TRUE(BehaviourExtensions::MakeSingleton(fourth, instance));
    EXPECT_EQ(instance.get(), &fourth);
}

// The kept instance lives on through scene changes: made in "Main", it is alive and still the
// instance once "Map" has replaced it, and a copy the new scene brings is the one destroyed.
TEST(MakeSingletonAcrossScenes, TheInstanceMadeInMainIsAliveAndStillTheInstanceInMap) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::SceneManager scenes{loop};
    scenes.registerScene("Main");
    // The builder runs when "Map" is loaded and puts a rival Probe into the new scene.
    scenes.registerScene("Map", [](platform::Scene& scene) { scene.createGameObject("copy").addComponent<Probe>(); });
    scenes.setActiveScene("Main");
    platform::Ref<Probe> instance;
    Probe& first = scenes.activeScene()->createGameObject("first").addComponent<Probe>();
    ASSERT_TRUE(BehaviourExtensions::MakeSingleton(first, instance));
    // A second reference, apart from the stored one, tells whether the object itself survived and
    // not merely whether the slot was refilled.
    const platform::Ref<Probe> firstRef(first);
    scenes.loadSceneAsync("Map");
    // The load is asynchronous, so a few frames are run and the active scene's name is asserted
    // before anything relies on it.
    for (int i = 0; i < 4; ++i) loop.step(0.1f);
    ASSERT_EQ(scenes.activeSceneName(), "Map");
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(instance.get(), &first);
    Probe& copy = *scenes.activeScene()->find("copy")->getComponent<Probe>();
    EXPECT_FALSE(BehaviourExtensions::MakeSingletonDestroyOthers(copy, instance));
    loop.step(0.1f);
    EXPECT_EQ(scenes.activeScene()->find("copy"), nullptr);
    EXPECT_EQ(instance.get(), &first);
    // The twin keeps its first instance across scenes as well.
    platform::Ref<Probe> twinInstance;
    Probe& twin = scenes.activeScene()->createGameObject("twin").addComponent<Probe>();
    EXPECT_TRUE(extentionsassembly::BehaviourExtensions::MakeSingleton(twin, twinInstance));
    EXPECT_TRUE(twin.gameObject().keptAcrossScenes());
}

// In this variant a repeated call by the stored instance is refused and destroys that instance,
// even with the extra argument set, so the slot ends up empty.
TEST_F(BehaviourExtensionsTest, TwinMakeSingletonHasNoSecondChance) {
    platform::Ref<Probe> instance;
    Probe& first = probe("first");
    EXPECT_TRUE(extentionsassembly::BehaviourExtensions::MakeSingleton(first, instance));
    EXPECT_FALSE(extentionsassembly::BehaviourExtensions::MakeSingleton(first, instance, true));
    loop.step(0.1f);
    // On the stored instance's own object only the behaviour is destroyed.
    EXPECT_NE(scene.find("first"), nullptr);
    EXPECT_FALSE(instance);
}

using TransformExtensionsTest = SceneFixture;

// Collects names in visiting order, so the expectations below check order as well as membership.
std::vector<std::string> namesOf(const TransformExtensions::Children& children) {
    std::vector<std::string> names;
    for (platform::Transform* child : children) names.push_back(child->gameObject().name());
    return names;
}

// The walk includes its starting transform and finishes a level before going deeper: C comes after
// B although it is a child of A. A leaf yields just itself.
TEST_F(TransformExtensionsTest, BreadthFirstWalk) {
    platform::GameObject& root = scene.createGameObject("root");
    platform::GameObject& a = root.createChild("A");
    root.createChild("B");
    a.createChild("C");
    EXPECT_EQ(namesOf(TransformExtensions::GetChildrenAllBreadthFirst(root.transform())),
              (std::vector<std::string>{"root", "A", "B", "C"}));
    EXPECT_EQ(namesOf(TransformExtensions::GetChildrenAllBreadthFirst(a.createChild("leaf").transform())),
              std::vector<std::string>{"leaf"});
}

TEST_F(TransformExtensionsTest, MissingTransformFailsOnlyWhenWalked) {
    // Making the sequence from an empty reference succeeds and begin() throws, so the check waits
    // for the walk. DestroyChildren walks at once and throws from the call itself.
    const auto children = TransformExtensions::GetChildren(platform::Ref<platform::Transform>());
    EXPECT_THROW(children.begin(), std::invalid_argument);
    EXPECT_THROW(TransformExtensions::DestroyChildren(platform::Ref<platform::Transform>()), std::invalid_argument);
}

TEST_F(TransformExtensionsTest, ActiveFilters) {
    platform::GameObject& root = scene.createGameObject("root");
    platform::GameObject& parent = root.createChild("parent");
    parent.createChild("on");
    parent.createChild("off").setActive(false);
    // With the parent off, "on" still has its own switch set but is not active in the hierarchy.
    // That is the one case where the two filters disagree.
    parent.setActive(false);
    EXPECT_EQ(namesOf(TransformExtensions::GetActiveSelfChildren(parent.transform())), std::vector<std::string>{"on"});
    EXPECT_TRUE(namesOf(TransformExtensions::GetActiveInHierarchyChildren(parent.transform())).empty());
    EXPECT_EQ(namesOf(TransformExtensions::GetChildren(parent.transform())), (std::vector<std::string>{"on", "off"}));
}

TEST_F(TransformExtensionsTest, ChildrenAddedDuringAWalkAreNotVisited) {
    platform::GameObject& root = scene.createGameObject("root");
    root.createChild("A");
    std::vector<std::string> names;
    for (platform::Transform* child : TransformExtensions::GetChildren(root.transform())) {
        names.push_back(child->gameObject().name());
        // Each visit adds a child. If the walk picked up new children it would keep feeding itself
        // and not end, so the set to visit must be fixed at the start.
        root.createChild("late");
    }
    EXPECT_EQ(names, std::vector<std::string>{"A"});
}

// Builds root with children first and last, and deep below first, then tries the lookups before
// the calls that change the tree.
TEST_F(TransformExtensionsTest, EditsAndLookups) {
    platform::GameObject& root = scene.createGameObject("root");
    platform::GameObject& first = root.createChild("first");
    platform::GameObject& last = root.createChild("last");
    last.addComponent<Marker>();
    platform::GameObject& deep = first.createChild("deep");
    EXPECT_EQ(&TransformExtensions::GetFirstChild(root.transform()), &first.transform());
    EXPECT_EQ(&TransformExtensions::GetLastChild(root.transform()), &last.transform());
    // A transform without children has no last child to return by reference, so the call throws
    // std::out_of_range.
    EXPECT_THROW(TransformExtensions::GetLastChild(deep.transform()), std::out_of_range);
    EXPECT_EQ(&TransformExtensions::GetTopmostParent(deep.transform()), &root.transform());
    EXPECT_EQ(TransformExtensions::GetComponentInSibling<Marker>(first), last.getComponent<Marker>());
    EXPECT_EQ(TransformExtensions::GetComponentInSibling<Marker>(last), nullptr);  // never its own
    // The root has no parent and therefore no siblings, which gives null and not an error.
    EXPECT_EQ(TransformExtensions::GetComponentInSibling<Marker>(root), nullptr);
    Marker* found = nullptr;
    EXPECT_TRUE(TransformExtensions::TryGetComponentInChildren(root, found));
    // The search goes up from deep through first to root, and the Marker sits beside that path on
    // last.
    EXPECT_FALSE(TransformExtensions::TryGetComponentInParent(deep, found));
    TransformExtensions::DisableChildren(root.transform());
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(last.activeSelf());
    TransformExtensions::DestroyChildren(root.transform());
    // The child count is read after a frame, once the destroyed children have left the parent.
    loop.step(0.1f);
    EXPECT_EQ(root.childCount(), 0u);
}

// These variants take a pointer and a callback. A null transform and an empty callback are both
// rejected with std::invalid_argument, even though the second has children to visit.
TEST_F(TransformExtensionsTest, TwinWalksReadTheCountEachTime) {
    platform::GameObject& root = scene.createGameObject("root");
    for (const char* name : {"a", "b", "c"}) root.createChild(name);
    std::vector<std::string> visited;
    extentionsassembly::TransformExtensions::DoForEachChildren(
        &root.transform(), [&](platform::Transform& child) { visited.push_back(child.gameObject().name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(extentionsassembly::TransformExtensions::DoForEachChildren(nullptr, [](platform::Transform&) {}),
                 std::invalid_argument);
    EXPECT_THROW(extentionsassembly::TransformExtensions::DoForEachChildren(&root.transform(), nullptr),
                 std::invalid_argument);
    EXPECT_EQ(extentionsassembly::TransformExtensions::Children(root.transform()).ToVector().size(), 3u);
}

// A label as the text fitting sees one: text, best-fit switch and font size.
struct Label {
    std::string text;
    bool enableAutoSizing = false;
    float fontSize = 36.0f;
    void SetText(const std::string& value) { text = value; }
};

TEST(TextFitExtensionsTest, SetTextTouchesOnlyTheTextAndResizeDoesNothing) {
    Label label;
    // Switched away from its default of false, so that both a reset and an overwrite of the flag
    // would show.
    label.enableAutoSizing = true;
    extentionsassembly::TextFitExtensions::SetTextAndResizeOnce(label, "Level 12");
    EXPECT_EQ(label.text, "Level 12");
    EXPECT_TRUE(label.enableAutoSizing);
    EXPECT_EQ(label.fontSize, 36.0f);
    int calls = 0;
    // Both forms accept a callback and return without calling it, so the label keeps its text, its
    // flag and its size of 36.
    extentionsassembly::TextFitExtensions::ResizeText<Label>(label, [&](Label&) { ++calls; });
    extentionsassembly::TextFitExtensions::ResizeText<Label, int>(
        label, [&](Label&, int) { ++calls; }, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(label.text, "Level 12");
    EXPECT_TRUE(label.enableAutoSizing);
    EXPECT_EQ(label.fontSize, 36.0f);
}

}  // namespace
