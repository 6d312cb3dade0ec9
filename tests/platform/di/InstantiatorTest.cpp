#include <gtest/gtest.h>

#include "platform/di/Instantiator.h"

using namespace platform;

namespace {

struct Service {
    int value = 7;
};

struct Shape {
    virtual ~Shape() = default;
    virtual std::string kind() const = 0;
};

struct Marker {
    virtual ~Marker() = default;
    int mark = 3;
};

// A second base first in the list, so the Shape part does not sit at the object's address.
struct Circle : Marker, Shape {
    Circle() = default;
    explicit Circle(std::string label) : label(std::move(label)) {}
    std::string kind() const override { return "circle " + label; }
    void Construct(std::shared_ptr<Service> s) { service = std::move(s); }

    std::string label = "plain";
    std::shared_ptr<Service> service;
};

struct OnlyLabelled {
    explicit OnlyLabelled(std::string l) : label(std::move(l)) {}
    std::string label;
};

}  // namespace

TEST(Instantiator, BuildsByTypePicksConstructorAndInjects) {
    Instantiator instantiator;
    instantiator.registerClass<Circle, Shape>();
    instantiator.constructor<Circle, std::string>();
    instantiator.bindInstance(std::make_shared<Service>());

    auto plain = instantiator.instantiate<Shape>(std::type_index(typeid(Circle)));
    EXPECT_EQ(plain->kind(), "circle plain");
    auto labelled =
        instantiator.instantiate<Shape>(std::type_index(typeid(Circle)), {std::string("red")});
    EXPECT_EQ(labelled->kind(), "circle red");
    auto circle = std::dynamic_pointer_cast<Circle>(labelled);
    ASSERT_TRUE(circle);
    ASSERT_TRUE(circle->service);
    EXPECT_EQ(circle->service->value, 7);
    EXPECT_EQ(circle->mark, 3);

    EXPECT_TRUE(instantiator.derivesFrom<Shape>(std::type_index(typeid(Circle))));
    EXPECT_FALSE(instantiator.derivesFrom<Marker>(std::type_index(typeid(Circle))));
    EXPECT_TRUE(instantiator.hasConstructor(std::type_index(typeid(Circle)), {}));
}

TEST(Instantiator, RefusesWhatIsNotRegistered) {
    Instantiator instantiator;
    EXPECT_THROW(instantiator.instantiate<Shape>(std::type_index(typeid(Circle))),
                 std::invalid_argument);
    instantiator.registerClass<Circle, Shape>();
    // Registered, but not as a Marker, and no constructor takes an int.
    EXPECT_THROW(instantiator.instantiate<Marker>(std::type_index(typeid(Circle))),
                 std::invalid_argument);
    EXPECT_THROW(instantiator.instantiate<Shape>(std::type_index(typeid(Circle)), {42}),
                 std::invalid_argument);
    // Construct needs a Service that is not bound.
    EXPECT_THROW(instantiator.instantiate<Shape>(std::type_index(typeid(Circle))),
                 std::runtime_error);

    instantiator.registerClass<OnlyLabelled>();
    EXPECT_FALSE(instantiator.hasConstructor(std::type_index(typeid(OnlyLabelled)), {}));
    instantiator.constructor<OnlyLabelled, std::string>();
    EXPECT_EQ(instantiator.instantiate<OnlyLabelled>(std::string("x"))->label, "x");
}
