/*
 * Drives component members by name, as an animation clip would, and checks what reaches them. Each
 * component publishes a table of its members; a setter finds the component and follows its path
 * through that table, then writes its proxy value into the member at the end. The names must be
 * resolved before a value can be written, and a setter that cannot resolve them switches itself
 * off. The later tests follow a second route, on which a shape's plain animated fields are paired
 * with its properties and copied over when they differ. Counters in the test components show how
 * often a property was really written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopScene.h"
#include "match3/runtime/anim/AnimateProperty.h"
#include "match3/runtime/anim/AnimationValueSetter.h"
#include "match3/runtime/anim/IClipComponent.h"
#include "match3/runtime/mesh/QSquircle2D.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Color;
using platform::Color32;
using platform::Vector2;
using ValueType = AnimationValueSetter::ValueType;

// A component with a vector property, so a path into it must write the whole vector back.
class Slider : public platform::Cloneable<Slider, BaseBehaviour>, public IAnimatableMembers {
public:
    bool visible = false;
    Vector2 Offset() const { return offset_; }
    void Offset(Vector2 value) {
        offset_ = value;
        // Counts calls and not changes, so writing the same value twice would show.
        ++offsetWrites;
    }
    int offsetWrites = 0;

    // The names given here are the ones a setter's path uses. The table is built once and shared
    // by all sliders.
    const AnimatableMembers& Members() const override {
        static const AnimatableMembers table =
            AnimatableMembers("Slider")
                .Field("visible", &Slider::visible)
                .Property<Slider, Vector2>("Offset", &Slider::Offset, &Slider::Offset);
        return table;
    }

private:
    // Private, so outside code has to go through Offset and is counted.
    Vector2 offset_;
};

struct SetterScene : velmora_test::LoopScene {
    // A setter on its own object, switched on as a clip would switch it.
    AnimationValueSetter& Setter(platform::GameObject& object, std::string component, std::vector<std::string> path) {
        // The component is added before its names are filled in, so on an active object it starts
        // without anything to resolve. Tests then call Initialize or switch it on, or keep the
        // object inactive until the names are set.
        auto& setter = object.addComponent<AnimationValueSetter>();
        setter.targetComponent = std::move(component);
        setter.path = std::move(path);
        return setter;
    }
};

TEST_F(SetterScene, AFloatProxyDrivesAByteChannelOnlyWhenItChangesAndOnceMoreWhenSwitchedOff) {
    auto& object = scene.createGameObject("Shape");
    auto& squircle = object.addComponent<QSquircle2D>();
    auto& driver = scene.createGameObject("Driver");
    // Inactive while the setter is being filled in, so that it wakes with its target, component
    // and path complete.
    driver.setActive(false);
    AnimationValueSetter& setter = Setter(driver, "QSquircle2D", {"color", "a"});
    setter.targetGameObject = platform::Ref<platform::GameObject>(object);
    driver.setActive(true);
    int writes = 0;
    auto counted = setter.onSetValue.connect([&] { ++writes; });

    // Made, it resolves its member and waits switched off for the clip.
    EXPECT_FALSE(setter.enabled());
    EXPECT_TRUE(setter.isInitialized);
    // The channel is a byte, but the clip drives it as a float from 0 to 1.
    EXPECT_EQ(setter.valueType, ValueType::Float);

    setter.valueFloat = 0.5f;
    setter.setEnabled(true);
    loop.step(0.02f);
    // 0.5 of 255 is 127.5, which is rounded up to 128; the other channels keep their 255.
    EXPECT_EQ(squircle.color, Color32(255, 255, 255, 128));
    loop.step(0.02f);
    EXPECT_EQ(writes, 1) << "an unchanged proxy is not written again";

    setter.valueFloat = 0.0f;
    // No step runs between the new value and the switching off, so the second write comes from the
    // switching off itself.
    setter.setEnabled(false);
    EXPECT_EQ(squircle.color.a, 0);
    EXPECT_EQ(writes, 2);
}

TEST_F(SetterScene, APathIntoAVectorPropertyWritesTheWholeVectorBackThroughItsSetter) {
    auto& object = scene.createGameObject("Slider");
    auto& slider = object.addComponent<Slider>();
    slider.Offset({1.0f, 2.0f});
    AnimationValueSetter& setter = Setter(object, "Slider", {"Offset", "y"});
    setter.valueFloat = 5.0f;
    setter.setEnabled(true);
    setter.Apply();
    // Only y was named in the path. The x of 1 survives because the whole vector is read, changed
    // in one part and written back.
    EXPECT_EQ(slider.Offset(), Vector2(1.0f, 5.0f));
    // One write is the test's own set-up above, the other comes from Apply.
    EXPECT_EQ(slider.offsetWrites, 2);
}

TEST_F(SetterScene, ThePropertyOfAShapeMarksItDirty) {
    auto& object = scene.createGameObject("Shape");
    auto& squircle = object.addComponent<QSquircle2D>();
    // A step lets the new shape build itself and clears its dirty mark, so a mark seen later comes
    // from the setter.
    loop.step(0.02f);
    ASSERT_FALSE(squircle.isDirty);
    AnimationValueSetter& setter = Setter(object, "QSquircle2D", {"Power"});
    setter.valueFloat = 0.8f;
    setter.setEnabled(true);
    setter.Apply();
    EXPECT_FLOAT_EQ(squircle._Power, 0.8f);
    EXPECT_TRUE(squircle.isDirty);
}

TEST_F(SetterScene, TheMemberKindFollowsTheLastMemberOfThePath) {
    const struct {
        const char* component;
        std::vector<std::string> path;
        ValueType kind;
    } cases[] = {
        {"QSquircle2D", {"color"}, ValueType::Color},   {"QSquircle2D", {"color", "g"}, ValueType::Float},
        {"QSquircle2D", {"_Details"}, ValueType::None}, {"Slider", {"visible"}, ValueType::Bool},
        {"Slider", {"Offset"}, ValueType::None},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, carrying both components, so the component name has to
        // pick the right one.
        auto& object = scene.createGameObject("Target");
        object.addComponent<QSquircle2D>();
        object.addComponent<Slider>();
        AnimationValueSetter& setter = Setter(object, c.component, c.path);
        // A member of a kind that no proxy value covers, such as the vector, still resolves; its
        // kind is then None.
        EXPECT_TRUE(setter.Initialize()) << c.component << " " << c.path.back();
        EXPECT_EQ(setter.valueType, c.kind) << c.component << " " << c.path.back();
    }
}

TEST_F(SetterScene, UnknownNamesResolveNothingAndTheSetterSwitchesItselfOffUntilTheyExist) {
    const struct {
        const char* component;
        std::vector<std::string> path;
    } unknown[] = {
        {"Slider", {"colour"}},        // no such member
        {"Slider", {"visible", "x"}},  // a bool has no members
        {"Sliders", {"visible"}},      // no such component
        {"Slider", {}},                // nothing to drive
    };
    for (const auto& c : unknown) {
        auto& object = scene.createGameObject("Target");
        auto& slider = object.addComponent<Slider>();
        AnimationValueSetter& setter = Setter(object, c.component, c.path);
        // Differs from the slider's false, so a write that slipped through would be seen.
        setter.valueBool = true;
        setter.setEnabled(true);
        loop.step(0.02f);
        EXPECT_FALSE(setter.isInitialized);
        EXPECT_FALSE(setter.enabled());
        EXPECT_FALSE(slider.visible);
    }

    // The component arrives later: the next try resolves it.
    auto& late = scene.createGameObject("Late");
    AnimationValueSetter& setter = Setter(late, "Slider", {"visible"});
    // Nothing named Slider is on the object yet.
    EXPECT_FALSE(setter.isInitialized);
    auto& slider = late.addComponent<Slider>();
    setter.valueBool = true;
    setter.setEnabled(true);
    loop.step(0.02f);
    EXPECT_TRUE(setter.isInitialized);
    EXPECT_TRUE(slider.visible);
}

// A shape whose clips animate plain fields; its properties hold what it draws. One pair is
// marked from the field, one from the property; two marks name partners that cannot pair.
class AnimatedBlob : public platform::Cloneable<AnimatedBlob, QSquircle2D>, public IOnAnimateHandler {
public:
    // The fields start with the same values as their properties, so a first Update finds nothing
    // to copy.
    float animatedPower = 0.5f;
    Color tint = Color::white();
    // Marked for Details, which is not a float, so the two form no pair.
    float animatedCount = 0.0f;
    // Marked for Fixed, which has no setter, so there is nothing to write to.
    float animatedFixed = 0.0f;

    Color Tint() const { return tint_; }
    void Tint(Color value) {
        tint_ = value;
        ++tintWrites;
    }
    float Fixed() const { return 0.0f; }
    int tintWrites = 0;
    // Stays at -1 until a mesh is built, and then holds the power that mesh was built with.
    float builtPower = -1.0f;

    void OnAnimate() override { AnimateProperty::Update(*this); }

    const AnimatableMembers& Members() const override {
        // Builds on the base shape's table, where Power and Details come from. A mark belongs to
        // the member added just before it and names the partner. Fixed is named before it is
        // added, so partners can be looked up only once the table is complete.
        static const AnimatableMembers table =
            AnimatableMembers("AnimatedBlob", &QSquircle2D::Members())
                .Field("animatedPower", &AnimatedBlob::animatedPower)
                .AnimateProperty("Power")
                .Field("tint", &AnimatedBlob::tint)
                .Property<AnimatedBlob, Color>("Tint", &AnimatedBlob::Tint, &AnimatedBlob::Tint)
                .AnimateProperty("tint")
                .Field("animatedCount", &AnimatedBlob::animatedCount)
                .AnimateProperty("Details")
                .Field("animatedFixed", &AnimatedBlob::animatedFixed)
                .AnimateProperty("Fixed")
                .Property<AnimatedBlob, float>("Fixed", &AnimatedBlob::Fixed, nullptr);
        return table;
    }

protected:
    // Notes the power before the base class fills the mesh, so tests can tell a rebuilt mesh from
    // a stale one.
    void FillMesh(MeshBuilder& builder) override {
        builtPower = _Power;
        QSquircle2D::FillMesh(builder);
    }

private:
    Color tint_ = Color::white();
};

TEST_F(SetterScene, AnimatedFieldsReachTheirPropertiesOnlyWhenOneDiffers) {
    auto& blob = scene.createGameObject("Blob").addComponent<AnimatedBlob>();
    // Pairs follow the order of the table, and field and property keep their roles whichever side
    // carries the mark.
    const auto& pairs = AnimateProperty::Map(blob.Members());
    ASSERT_EQ(pairs.size(), 2u) << "a float cannot pair with an int, nor with a property that cannot be written";
    EXPECT_EQ(pairs[0].field->name, "animatedPower");
    EXPECT_EQ(pairs[0].property->name, "Power");
    EXPECT_EQ(pairs[1].field->name, "tint");
    EXPECT_EQ(pairs[1].property->name, "Tint");

    EXPECT_FALSE(AnimateProperty::Update(blob));
    EXPECT_EQ(blob.tintWrites, 0);

    // The power is the first pair and the only one that differs. Tint comes after it and is
    // written too, although it has not changed.
    blob.animatedPower = 2.0f;
    EXPECT_TRUE(AnimateProperty::Update(blob));
    EXPECT_FLOAT_EQ(blob.Power(), 2.0f);
    EXPECT_EQ(blob.tintWrites, 1) << "after the first copy the rest are copied without comparing";
    EXPECT_FALSE(AnimateProperty::Update(blob));
}

TEST_F(SetterScene, ValidatingAnAnimatedShapeCopiesItsFieldsAndRebuildsAtOnceUnlessDisabled) {
    auto& object = scene.createGameObject("Blob");
    object.addComponent<platform::RectTransform>();
    auto& blob = object.addComponent<AnimatedBlob>();
    blob.animatedPower = 1.5f;
    blob.OnValidate();
    // The mesh was built with the new 1.5, so the fields are copied before the rebuild.
    EXPECT_FLOAT_EQ(blob.builtPower, 1.5f);
    // No step of the loop has run: validating did the rebuild itself.
    EXPECT_FALSE(blob.isDirty);

    blob.setEnabled(false);
    blob.animatedPower = 3.0f;
    blob.OnValidate();
    EXPECT_FALSE(blob.meshRendererComponent()->enabled());
    // The field says 3, but the last mesh is still the one built with 1.5.
    EXPECT_FLOAT_EQ(blob.builtPower, 1.5f);
}

}  // namespace
}  // namespace velmora_test
