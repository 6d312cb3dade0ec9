/*
 * Exercises type lookup, object creation, attributes and enum values against a small class tree
 * spread over three modules, then a few free-standing helpers. The Modules fixture builds a new
 * registry for each test, registers the classes with bases ahead of the classes that name them,
 * and keeps pointers to the resulting infos. The tests pass those pointers to the static helpers
 * and compare ordered results, so both module order and registration order matter. The last test
 * changes the main thread mark, which is state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "core/utilities/Utils.h"

namespace velmora_test {

namespace {

using brintel::utilities::Assembly;
using brintel::utilities::Attribute;
using brintel::utilities::TypeInfo;
using brintel::utilities::TypeRegistry;
using brintel::utilities::Utils;

// The value tells the instances apart in the attribute tests: 1 sits on Base, 7 comes with Special
// on Leaf.
struct Tag : Attribute {
    explicit Tag(int v = 0) : value(v) {}
    int value;
};
// Being derived from Tag, it has to be found by a search for Tag as well, while a search for
// Special must not accept a plain Tag.
struct Special : Tag {
    Special() : Tag(7) {}
};

struct IThing {
    virtual ~IThing() = default;
    virtual int Id() const = 0;
};
// Far keeps this Id of 1 and Leaf overrides it with 3, so the number shows which class was really
// created.
struct Base : IThing {
    int Id() const override { return 1; }
    int baseField = 10;
};
// The pure Hook keeps this class abstract: it is listed among inheritors but cannot be created.
struct Middle : Base {
    virtual void Hook() = 0;
};
struct Leaf : Middle {
    void Hook() override {}
    int Id() const override { return 3; }
};
struct Far : Base {};
struct Stranger : Base {};
enum class Mode : int { Minus = -1, Zero = 0, Two = 2 };

// core <- runtime <- game: game reaches core only through runtime.
struct Modules : testing::Test {
    // Must be declared before the three references, because members are initialized in declaration
    // order and each reference comes from a call on the registry.
    TypeRegistry registry;
    Assembly& core = registry.AddModule("Test.Core");
    Assembly& runtime = registry.AddModule("Test.Runtime", {"Test.Core"});
    Assembly& game = registry.AddModule("Test.Game", {"Test.Runtime"});
    // SetUp stores addresses of infos here and then registers more types, so infos must stay in
    // place when others are added.
    const TypeInfo* thing = nullptr;
    const TypeInfo* base = nullptr;
    const TypeInfo* middle = nullptr;
    const TypeInfo* leaf = nullptr;
    const TypeInfo* far = nullptr;

    void SetUp() override {
        thing = &core.Add<IThing>("Test.Core.IThing").Interface().Info();
        base = &core.Add<Base>("Test.Core.Base").Implements<IThing>().With(std::make_shared<Tag>(1)).Info();
        middle = &core.Add<Middle>("Test.Core.Middle").Base<Base>().Info();
        // The members are given as 2, -1, 0, so an ordered result must come from sorting and not
        // from this list.
        core.Add<Mode>("Test.Core.Mode").Members({Mode::Two, Mode::Minus, Mode::Zero});
        // The name is split at the last dot, and the plus sign stays part of the short name.
        leaf = &runtime.Add<Leaf>("Test.Runtime.Outer+Leaf").Base<Middle>().With(std::make_shared<Special>()).Info();
        far = &game.Add<Far>("Test.Game.Far").Base<Base>().Info();
    }
};

// Keeps the order of the input, so comparing the result checks the order of a search as well as
// its content.
std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (auto* t : types) names.push_back(t->FullName());
    return names;
}

TEST_F(Modules, InheritorsFollowModulesAndDeclarationOrder) {
    // With true as second argument the searched type itself is left out; with false it comes
    // first.
    EXPECT_EQ(Names(Utils::FindInheritorTypes(*base, true)),
              (std::vector<std::string>{"Test.Core.Middle", "Test.Runtime.Outer+Leaf"}));
    EXPECT_EQ(Names(Utils::FindInheritorTypes(*base, false)),
              (std::vector<std::string>{"Test.Core.Base", "Test.Core.Middle", "Test.Runtime.Outer+Leaf"}));
    // False as third argument limits the search to the type's own module, which drops Leaf from
    // the runtime module.
    EXPECT_EQ(Names(Utils::FindInheritorTypes(*base, true, false)), (std::vector<std::string>{"Test.Core.Middle"}));
    // An interface collects its implementers, abstract ones included.
    EXPECT_EQ(Names(Utils::FindInheritorTypes(*thing, true)),
              (std::vector<std::string>{"Test.Core.Base", "Test.Core.Middle", "Test.Runtime.Outer+Leaf"}));
    // The game module only reaches core through runtime, so it is not scanned for core's types;
    // for runtime's own types it is.
    EXPECT_EQ(Names(Utils::FindInheritorTypes(*leaf, false)), (std::vector<std::string>{"Test.Runtime.Outer+Leaf"}));
    // The two are runtime itself and game, which names runtime as its dependency.
    EXPECT_EQ(Utils::GetAllRelatedAssembies(*leaf, true).size(), 2u);
}

TEST_F(Modules, NamesReadinessAndCreation) {
    EXPECT_EQ(leaf->Name(), "Outer+Leaf");
    EXPECT_EQ(leaf->Namespace(), "Test.Runtime");
    // Null is a valid question with the answer no, as are an interface and an abstract class; only
    // a concrete class passes.
    EXPECT_FALSE(Utils::IsInstanceReadyType(nullptr));
    EXPECT_FALSE(Utils::IsInstanceReadyType(thing));
    EXPECT_FALSE(Utils::IsInstanceReadyType(middle));
    EXPECT_TRUE(Utils::IsInstanceReadyType(leaf));

    // Created through the registry and seen through a registered base (multiple steps up).
    auto asThing = Utils::Emit<IThing>(*leaf);
    ASSERT_TRUE(asThing);
    EXPECT_EQ(asThing->Id(), 3);
    auto asBase = Utils::Emit<Base>(*far);
    ASSERT_TRUE(asBase);
    EXPECT_EQ(asBase->baseField, 10);
    // Leaf and Far are only siblings under Base, so asking for the wrong one gives null, while an
    // abstract class throws.
    EXPECT_EQ(Utils::Emit<Leaf>(*far), nullptr);
    EXPECT_THROW(Utils::Emit<Base>(*middle), std::invalid_argument);
    // Lookup needs the full name; the class name alone finds nothing.
    EXPECT_EQ(registry.FindType("Test.Game.Far"), far);
    EXPECT_EQ(registry.FindType("Far"), nullptr);
}

TEST_F(Modules, AttributesAreInheritedAlongTheBaseChain) {
    auto first = Utils::GetAttribute<Tag>(*leaf);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value, 7);  // own before inherited
    // The two are Special on Leaf itself and the Tag that Base holds two steps up.
    EXPECT_EQ(Utils::GetAttributes<Tag>(*leaf).size(), 2u);
    EXPECT_EQ(Utils::GetAttribute<Special>(*far), nullptr);
    EXPECT_EQ(Utils::GetAttribute<Tag>(*far)->value, 1);
    EXPECT_EQ(Utils::GetAttribute<Tag>(*thing), nullptr);  // nothing from interfaces
}

TEST_F(Modules, EnumValuesAscendUnsigned) {
    auto values = Utils::EnumValues(*registry.FindType("Test.Core.Mode"));
    ASSERT_TRUE(values);
    // Values are ordered as unsigned 64-bit numbers, where -1 is the largest possible, so it comes
    // after 2.
    EXPECT_EQ(*values, (std::vector<int64_t>{0, 2, -1}));
    // A type that is not an enum gives no value at all, which differs from an empty list.
    EXPECT_FALSE(Utils::EnumValues(*base));
}

TEST(Utils, RomanNumerals) {
    EXPECT_EQ(Utils::ToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Utils::ToRoman(3999), "MMMCMXCIX");
    EXPECT_EQ(Utils::ToRoman(4), "IV");
    // Zero has no numeral and gives an empty text; the accepted range is 0 to 3999, and both
    // neighbours throw.
    EXPECT_EQ(Utils::ToRoman(0), "");
    EXPECT_THROW(Utils::ToRoman(4000), std::out_of_range);
    EXPECT_THROW(Utils::ToRoman(-1), std::out_of_range);
}

TEST(Utils, SignAndSequences) {
    // Zero counts as positive unless the second argument asks for a sign of its own.
    EXPECT_EQ(Utils::Sign(0), 1);
    EXPECT_EQ(Utils::Sign(0, true), 0);
    EXPECT_EQ(Utils::Sign(-0.5f), -1);
    EXPECT_EQ(Utils::Sign(3, true), 1);
    EXPECT_EQ(Utils::ForEachValues(1, 2, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Utils::ForEachCollection(std::vector<int>{1}, std::vector<int>{}, std::vector<int>{2, 3}),
              (std::vector<int>{1, 2, 3}));
}

TEST(Utils, MainThreadMark) {
    auto onOtherThread = [] {
        // Starts as true so that a false result can only have been written by the thread; the join
        // makes that write visible before the return.
        bool result = true;
        std::thread t([&] { result = Utils::IsMainThread(); });
        t.join();
        return result;
    };
    // Holds only while nothing earlier in the process has called SetMainThread: until then no
    // thread counts as the main one.
    EXPECT_FALSE(Utils::IsMainThread());
    EXPECT_FALSE(onOtherThread());
    Utils::SetMainThread();
    EXPECT_TRUE(Utils::IsMainThread());
    EXPECT_FALSE(onOtherThread());
}

}  // namespace

}  // namespace velmora_test
