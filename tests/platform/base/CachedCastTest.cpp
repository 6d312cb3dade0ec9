#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/CachedCast.h"

namespace velmora_test {

using namespace platform;

namespace {

// Class trees that give a cast-to pointer a different distance from the cast-from one depending
// on the class, on the part cast from, and on the stage of building: virtual bases, a base held
// twice, cross-casts and an ambiguous target.
struct Root {
    virtual ~Root() = default;
    int root = 0;
};
struct Face {
    virtual ~Face() = default;
    int face = 1;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 2;
};
struct Other {
    virtual ~Other() = default;
    int other = 3;
};

struct Plain : Root {};
struct Faced : Root, Face {};
struct Padded : Other, Root, Face {
    double padding[3] = {};
};
struct LeftHalf : virtual Shared, Root {
    int left = 4;
};
struct RightHalf : virtual Shared, Face {
    int right = 5;
};
struct Diamond : Other, LeftHalf, RightHalf {};

// A base held twice: each of its two places casts to the one Face.
struct FirstRoot : Root {};
struct SecondRoot : Root {};
struct TwoRoots : FirstRoot, SecondRoot, Face {};

// Face is held twice: the cast from Root is ambiguous and fails.
struct FaceA : Face {};
struct FaceB : Face {};
struct TwoFaces : Root, FaceA, FaceB {};

// While a LeftHalf is built inside a Builder, its Root casts through the table of that stage.
struct Builder;
struct Witness {
    Shared* whileBuilding = nullptr;
    Shared* expected = nullptr;
};
struct BuiltLeft : virtual Shared, Root {
    explicit BuiltLeft(Witness* witness) {
        if (!witness) return;
        witness->whileBuilding = CachedCast<Shared>(static_cast<Root*>(this));
        witness->expected = dynamic_cast<Shared*>(static_cast<Root*>(this));
    }
};
struct Builder : Other, BuiltLeft {
    explicit Builder(Witness* witness) : BuiltLeft(witness) {}
};

// Many classes, more than the quick table has places, so that some of them share a place and
// take turns in it: odd ones hold Face behind padding of their own size, even ones hold none.
template <int N>
struct Numbered : Root {
    int padding[N + 1] = {};
};
template <int N>
struct NumberedFace : Numbered<N>, Face {};

template <int... N>
void MakeNumbered(std::vector<std::unique_ptr<Root>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(N % 2 == 0 ? std::unique_ptr<Root>(std::make_unique<Numbered<N>>())
                              : std::unique_ptr<Root>(std::make_unique<NumberedFace<N>>())),
     ...);
}

template <class T>
void ExpectSameAsLanguage(Root* from) {
    EXPECT_EQ(CachedCast<T>(from), dynamic_cast<T*>(from));
    const Root* constant = from;
    EXPECT_EQ(CachedCast<const T>(constant), dynamic_cast<const T*>(constant));
}

}  // namespace

TEST(CachedCastTest, AnswersAsTheLanguageForEveryObjectOfEveryClass) {
    // Several objects of each class, so that all but the first are answered from what was kept.
    constexpr int objectsPerClass = 3;
    std::vector<std::unique_ptr<Root>> owned;
    // A TwoRoots holds Root twice, so it is owned apart and cast from each of its two Roots.
    std::vector<std::unique_ptr<TwoRoots>> twoRoots;
    std::vector<Root*> roots;
    for (int i = 0; i < objectsPerClass; ++i) {
        owned.push_back(std::make_unique<Plain>());
        owned.push_back(std::make_unique<Faced>());
        owned.push_back(std::make_unique<Padded>());
        owned.push_back(std::make_unique<LeftHalf>());
        owned.push_back(std::make_unique<Diamond>());
        owned.push_back(std::make_unique<TwoFaces>());
        auto twice = std::make_unique<TwoRoots>();
        roots.push_back(static_cast<FirstRoot*>(twice.get()));
        roots.push_back(static_cast<SecondRoot*>(twice.get()));
        twoRoots.push_back(std::move(twice));
    }
    for (const auto& object : owned) roots.push_back(object.get());
    for (Root* root : roots) {
        ExpectSameAsLanguage<Face>(root);
        ExpectSameAsLanguage<Shared>(root);
        ExpectSameAsLanguage<Other>(root);
        ExpectSameAsLanguage<Diamond>(root);
        ExpectSameAsLanguage<Padded>(root);
    }
}

TEST(CachedCastTest, ClassesThatShareAQuickPlaceKeepTheirOwnAnswers) {
    constexpr int classes = 64;
    std::vector<std::unique_ptr<Root>> objects;
    MakeNumbered(objects, std::make_integer_sequence<int, classes>{});
    // Round after round in one order and then the other, so each class comes back to a place
    // another has taken since, and its answer must be its own again.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < classes; ++i) {
            const int index = round % 2 == 0 ? i : classes - 1 - i;
            Root* object = objects[static_cast<size_t>(index)].get();
            Face* expected = dynamic_cast<Face*>(object);
            ASSERT_EQ(CachedCast<Face>(object), expected) << "round " << round << ", class " << index;
            if (expected) {
                EXPECT_EQ(CachedCast<Face>(object)->face, 1);
            }
        }
    }
}

TEST(CachedCastTest, KeepsTheAnswerOfEachPlaceApart) {
    TwoRoots first, second;
    for (TwoRoots* object : {&first, &second}) {
        Face* expected = object;
        EXPECT_EQ(CachedCast<Face>(static_cast<Root*>(static_cast<FirstRoot*>(object))), expected);
        EXPECT_EQ(CachedCast<Face>(static_cast<Root*>(static_cast<SecondRoot*>(object))), expected);
    }
    TwoFaces ambiguous;
    EXPECT_EQ(CachedCast<Face>(static_cast<Root*>(&ambiguous)), nullptr);
}

TEST(CachedCastTest, AnObjectBeingBuiltAndAFinishedOneOfItsBaseAreAnsweredApart) {
    // The virtual base sits at another distance in a finished BuiltLeft than in a BuiltLeft
    // being built inside a Builder; the order of the two is tried both ways.
    for (const bool builtFirst : {true, false}) {
        Witness witness;
        std::unique_ptr<BuiltLeft> alone;
        std::unique_ptr<Builder> builder;
        if (!builtFirst) alone = std::make_unique<BuiltLeft>(nullptr);
        builder = std::make_unique<Builder>(&witness);
        if (builtFirst) alone = std::make_unique<BuiltLeft>(nullptr);
        ASSERT_NE(witness.expected, nullptr);
        EXPECT_EQ(witness.whileBuilding, witness.expected);
        EXPECT_EQ(CachedCast<Shared>(static_cast<Root*>(alone.get())), static_cast<Shared*>(alone.get()));
        EXPECT_EQ(CachedCast<Shared>(static_cast<Root*>(builder.get())), static_cast<Shared*>(builder.get()));
    }
}

TEST(CachedCastTest, SharedPointerSharesOwnershipOrIsEmpty) {
    std::shared_ptr<Root> faced = std::make_shared<Faced>();
    const auto face = CachedPointerCast<Face>(faced);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face.get(), dynamic_cast<Face*>(faced.get()));
    EXPECT_EQ(faced.use_count(), 2);
    EXPECT_EQ(CachedPointerCast<Face>(std::shared_ptr<Root>(std::make_shared<Plain>())), nullptr);
    EXPECT_EQ(CachedCast<Face>(static_cast<Root*>(nullptr)), nullptr);
}

}  // namespace velmora_test
