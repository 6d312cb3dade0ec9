#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"

namespace velmora_test {

using namespace platform;

namespace {

struct ValueService {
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
    void Construct(std::shared_ptr<ValueService> s) { service = std::move(s); }

    std::string label = "plain";
    std::shared_ptr<ValueService> service;
};

struct OnlyLabelled {
    explicit OnlyLabelled(std::string l) : label(std::move(l)) {}
    std::string label;
};

struct Palette {
    std::string name = "warm";
};

// A content base whose services every subclass needs; subclasses add their own on top.
struct Piece {
    virtual ~Piece() = default;
    void Construct(std::shared_ptr<ValueService> s) {
        service = std::move(s);
        steps.push_back("piece");
    }
    std::shared_ptr<ValueService> service;
    std::vector<std::string> steps;
};
struct PlainPiece : Piece {};
struct PaintedPiece : Piece {
    void Construct(std::shared_ptr<Palette> p) {
        palette = std::move(p);
        // The base's services are already there when the subclass is injected.
        steps.push_back(service ? "painted after piece" : "painted alone");
    }
    std::shared_ptr<Palette> palette;
};
struct GlossyPiece : PaintedPiece {};

}  // namespace

TEST(Instantiator, InjectsAnInheritedConstruct) {
    DiContainer container;
    Instantiator& instantiator = container.instantiator();
    container.bindInstance(std::make_shared<ValueService>());
    instantiator.registerClass<PlainPiece, Piece>();
    instantiator.registerClass<GlossyPiece>();  // inherits the painted step, lists no base

    const auto plain = instantiator.instantiate<Piece>(std::type_index(typeid(PlainPiece)));
    ASSERT_TRUE(plain->service);
    EXPECT_EQ(plain->steps, std::vector<std::string>{"piece"});

    container.bindInstance(std::make_shared<Palette>());
    const auto glossy = instantiator.instantiate<GlossyPiece>();
    ASSERT_TRUE(glossy->palette);
    EXPECT_EQ(glossy->palette->name, "warm");
    EXPECT_EQ(glossy->steps, std::vector<std::string>{"painted alone"});
}

TEST(Instantiator, InjectsEveryConstructOfTheListedChainBaseFirst) {
    DiContainer container;
    Instantiator& instantiator = container.instantiator();
    container.bindInstance(std::make_shared<ValueService>());
    container.bindInstance(std::make_shared<Palette>());
    // Listed nearest base last or first, the base's step runs first, and once.
    instantiator.registerClass<PaintedPiece, Piece>();
    instantiator.registerClass<GlossyPiece, Piece, PaintedPiece>();

    for (const std::type_index type : {std::type_index(typeid(PaintedPiece)), std::type_index(typeid(GlossyPiece))}) {
        const auto piece = std::dynamic_pointer_cast<PaintedPiece>(instantiator.instantiate<Piece>(type));
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->steps, (std::vector<std::string>{"piece", "painted after piece"}));
        EXPECT_TRUE(piece->service);
        EXPECT_TRUE(piece->palette);
    }

    // Registered again with a base it already had: still one step per Construct.
    instantiator.registerClass<GlossyPiece, PaintedPiece, Piece>();
    EXPECT_EQ(instantiator.instantiate<GlossyPiece>()->steps,
              (std::vector<std::string>{"piece", "painted after piece"}));

    // A service missing for the base's step fails the build as a missing one of the class's own.
    DiContainer bareContainer;
    Instantiator& bare = bareContainer.instantiator();
    bareContainer.bindInstance(std::make_shared<Palette>());
    bare.registerClass<PaintedPiece, Piece>();
    EXPECT_THROW(bare.instantiate<PaintedPiece>(), std::runtime_error);
}

TEST(Instantiator, AMakerIsFoundWhereDerivesFromAgreesAndBuildsTheBasePartInjected) {
    DiContainer container;
    Instantiator& instantiator = container.instantiator();
    container.bindInstance(std::make_shared<ValueService>());
    instantiator.registerClass<Circle, Shape>();
    instantiator.registerClass<PlainPiece, Piece>();

    // Unregistered, registered as another base, registered as this one.
    for (const std::type_index type :
         {std::type_index(typeid(OnlyLabelled)), std::type_index(typeid(PlainPiece)), std::type_index(typeid(Circle))})
        EXPECT_EQ(static_cast<bool>(instantiator.makerOf<Shape>(type)), instantiator.derivesFrom<Shape>(type))
            << type.name();

    const auto maker = instantiator.makerOf<Shape>(std::type_index(typeid(Circle)));
    // Classes registered after the search leave the maker's registration where it was.
    instantiator.registerClass<GlossyPiece, PaintedPiece, Piece>();
    instantiator.registerClass<PaintedPiece, Piece>();
    ASSERT_TRUE(maker);
    const std::shared_ptr<Shape> first = maker.make();
    const std::shared_ptr<Shape> second = maker.make();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The Shape part, not the object's address (Marker comes first), with the service injected.
    auto* circle = dynamic_cast<Circle*>(first.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(static_cast<Shape*>(circle), first.get());
    EXPECT_EQ(first->kind(), "circle plain");
    EXPECT_TRUE(circle->service);
}

TEST(Instantiator, BuildsByTypePicksConstructorAndInjects) {
    DiContainer container;
    Instantiator& instantiator = container.instantiator();
    instantiator.registerClass<Circle, Shape>();
    instantiator.constructor<Circle, std::string>();
    container.bindInstance(std::make_shared<ValueService>());

    auto plain = instantiator.instantiate<Shape>(std::type_index(typeid(Circle)));
    EXPECT_EQ(plain->kind(), "circle plain");
    auto labelled = instantiator.instantiate<Shape>(std::type_index(typeid(Circle)), {std::string("red")});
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
    platform::DiContainer sceneContainer;
    Instantiator& instantiator = sceneContainer.instantiator();
    EXPECT_THROW(instantiator.instantiate<Shape>(std::type_index(typeid(Circle))), std::invalid_argument);
    instantiator.registerClass<Circle, Shape>();
    // Registered, but not as a Marker, and no constructor takes an int.
    EXPECT_THROW(instantiator.instantiate<Marker>(std::type_index(typeid(Circle))), std::invalid_argument);
    EXPECT_THROW(instantiator.instantiate<Shape>(std::type_index(typeid(Circle)), {42}), std::invalid_argument);
    // Construct needs a ValueService that is not bound.
    EXPECT_THROW(instantiator.instantiate<Shape>(std::type_index(typeid(Circle))), std::runtime_error);

    instantiator.registerClass<OnlyLabelled>();
    EXPECT_FALSE(instantiator.hasConstructor(std::type_index(typeid(OnlyLabelled)), {}));
    instantiator.constructor<OnlyLabelled, std::string>();
    EXPECT_EQ(instantiator.instantiate<OnlyLabelled>(std::string("x"))->label, "x");
}

// The builder binds nothing of its own: what `Construct` gets is its container's (and that
// container's ancestors'), and a key bound twice there is an error rather than the first one.
TEST(Instantiator, InjectsFromItsContainerAndItsAncestors) {
    DiContainer app;
    app.bindInstance(std::make_shared<ValueService>());
    const auto scene = app.createSubContainer();
    scene->instantiator().registerClass<Circle, Shape>();
    const auto circle =
        std::dynamic_pointer_cast<Circle>(scene->instantiator().instantiate<Shape>(std::type_index(typeid(Circle))));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->service, app.resolve<ValueService>());

    scene->bindInstance(std::make_shared<ValueService>());
    scene->bindInstance(std::make_shared<ValueService>());
    EXPECT_THROW(scene->instantiator().instantiate<Shape>(std::type_index(typeid(Circle))), std::logic_error);
    EXPECT_FALSE(Instantiator().tryResolve<ValueService>());
}

}  // namespace velmora_test
