// The installers' container shortcuts: prefab clones injected before they wake, objects built
// with extra arguments, and bindings made only when none is visible yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "foundation/extensions/ContainerExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
namespace {

using extentionsassembly::ContainerExtensions;

// Checks how a dependency container fills objects it did not build by hand. The fixture binds one
// shared service, and the test classes receive it through their Construct methods, so comparing
// pointers shows whether injection took place. Classes are registered with the instantiator before
// use, because it needs to know how to inject or construct them. The prefab test also watches the
// order of injection and waking, and the binding test uses a child container to show that lookups
// reach the parent but new bindings stay local.
struct Service {
    std::string name;
};

// Notes whether its service had arrived when it woke.
class Greeter final : public platform::Component {
public:
    void Construct(std::shared_ptr<Service> service) { this->service = std::move(service); }
    // The clone is a new object and does not copy the service, so a service found on it can only
    // have come from injection.
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<Greeter>(); }
    // Recorded while waking, because a check after the call could not tell an injection before it
    // from one after it.
    void awake() override { serviceAtAwake = service != nullptr; }

    std::shared_ptr<Service> service;
    bool serviceAtAwake = false;
};

// A component of a class the instantiator was never told about.
class Plain final : public platform::Component {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<Plain>(); }
};

// The number can come only from the caller's extra argument and the service only from the
// container, so the two sources can be checked apart.
struct Counter {
    explicit Counter(int start) : value(start) {}
    void Construct(std::shared_ptr<Service> service) { this->service = std::move(service); }
    int value;
    std::shared_ptr<Service> service;
};

struct Containers : ::testing::Test {
    platform::DiContainer project;
    std::shared_ptr<Service> service = std::make_shared<Service>(Service{"audio"});
    // Members are initialised before this body runs, so the container and the service both exist
    // when they are bound.
    Containers() { project.bindInstance(service); }
};

TEST_F(Containers, APrefabCloneIsInjectedThroughoutBeforeItWakes) {
    project.instantiator().registerClass<Greeter>();
    platform::Prefabs prefabs;
    Greeter* templateGreeter = nullptr;
    prefabs.define("Popup", [&](platform::GameObject& root) {
        // Plain is deliberately not registered: one unknown component must not stop the injection
        // of the others.
        root.addComponent<Plain>();
        // The pointer is set while the prefab is being defined and refers to the prefab's own
        // component, which is then passed in as the template.
        templateGreeter = &root.addComponent<Greeter>();
        root.createChild("Icon").addComponent<Greeter>();
    });
    platform::Scene scene;
    platform::GameObject& canvas = scene.createGameObject("Canvas");

    // The result is the copy's counterpart of the template component, on a cloned object placed
    // under the canvas.
    Greeter& made = ContainerExtensions::InstantiatePrefab(project, *templateGreeter, scene, &canvas);
    EXPECT_NE(&made, templateGreeter);
    EXPECT_EQ(made.service, service);
    EXPECT_TRUE(made.serviceAtAwake);
    EXPECT_EQ(made.gameObject().parent(), &canvas);
    auto* icon = made.gameObject().child(0).getComponent<Greeter>();
    ASSERT_NE(icon, nullptr);
    // The nested child must be injected before waking too, not just the root.
    EXPECT_TRUE(icon->serviceAtAwake);
    // Injection touches the copy only; a service stored on the template would mean that the prefab
    // itself had been changed.
    EXPECT_EQ(templateGreeter->service, nullptr);
    EXPECT_EQ(scene.rootCount(), 1u);  // no holder left behind

    Greeter& root = ContainerExtensions::InstantiatePrefab(project, *templateGreeter, scene);
    EXPECT_EQ(root.gameObject().parent(), nullptr);
    EXPECT_TRUE(root.serviceAtAwake);
    // Without a parent the clone becomes a root of its own: the canvas plus this popup make two.
    EXPECT_EQ(scene.rootCount(), 2u);
}

TEST_F(Containers, InstantiateBuildsWithTheExtraArgumentsAndInjectsTheRest) {
    project.instantiator().registerClass<Counter>();
    // Names the constructor's parameter types, so that the extra argument can be matched to the
    // int.
    project.instantiator().constructor<Counter, int>();
    auto made = ContainerExtensions::Instantiate<Counter>(project, 7);
    EXPECT_EQ(made->value, 7);
    EXPECT_EQ(made->service, service);
    // Arguments are matched by type and not converted: the text "7" does not become the number 7.
    EXPECT_THROW(ContainerExtensions::Instantiate<Counter>(project, std::string("7")), std::invalid_argument);
}

TEST_F(Containers, BindIfNotBoundKeepsABindingVisibleHereOrAbove) {
    auto first = ContainerExtensions::BindIfNotBound<Counter>(project);
    ASSERT_TRUE(first.has_value());
    // The returned binder still has to be told where the object comes from. The next attempt finds
    // the type bound and returns nothing, so the value stays 1.
    first->FromFactory([](platform::DiContainer&) { return std::make_shared<Counter>(1); });
    EXPECT_FALSE(ContainerExtensions::BindIfNotBound<Counter>(project).has_value());
    EXPECT_EQ(project.resolve<Counter>()->value, 1);

    auto scene = project.createSubContainer();
    // The child has no binding of its own, but the parent's is visible from it and counts as
    // bound.
    EXPECT_FALSE(ContainerExtensions::BindIfNotBound<Service>(*scene).has_value());
    EXPECT_EQ(scene->resolve<Service>(), service);
    auto own = ContainerExtensions::BindIfNotBound<std::string>(*scene);
    ASSERT_TRUE(own.has_value());
    own->FromInstance(std::make_shared<std::string>("scene"));
    EXPECT_EQ(*scene->resolve<std::string>(), "scene");
    // The text was bound in the child, and bindings do not travel upwards to the parent.
    EXPECT_FALSE(project.hasBinding<std::string>());
}

}  // namespace
}  // namespace velmora_test
