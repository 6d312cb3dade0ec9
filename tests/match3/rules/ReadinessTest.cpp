// Which pieces have come to rest and may match, and the per-frame dictionary of them.
#include <gtest/gtest.h>

#include "RulesBoard.h"
#include "match3/runtime/space/SpaceTime.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using State = LevelGameplay::State;

struct Readiness : RulesBoard {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r g b\ng b r"}})));
        gameplay->InitializeAsActive();
        // The still board's gravity settles at once and raises its flag only then; the tests
        // start from a board that counts as falling.
        gameplay->SetState(State::GravityStable, false);
        ASSERT_FALSE(HasAnyFlag(gameplay->state(), State::GravityStable | State::LazyMatching));
        chip = ChipAt(1, 0);
        ASSERT_TRUE(chip);
        Frames(3);  // the board clock must have started for a landing to count
    }
    std::shared_ptr<TestChip> chip;
};

TEST_F(Readiness, AChipThatLandedIsNotReadyForFiftyMillisecondsOfBoardTime) {
    chip->FixTime(false);
    ASSERT_GT(chip->lastFixTime(), 0.0f);
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady);
    Frame();
    Frame();
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady) << "0.04 s after landing";
    Frame();
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Ready) << "0.06 s after landing";
    chip->FixTime(true);
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Ready) << "put there ready";
}

TEST_F(Readiness, AMovingChipIsNotReadyUnlessGravityIsStableOrMatchingIsLazy) {
    chip->centred = false;
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady);
    EXPECT_FALSE(gameplay->IsReady(*chip));
    chip->centred = true;
    chip->slow = false;
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady);
    chip->FixTime(false);
    for (const State flag : {State::LazyMatching, State::GravityStable}) {
        gameplay->SetState(flag, true);
        EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Ready) << ToString(flag);
        gameplay->SetState(flag, false);
    }
}

TEST_F(Readiness, ADestroyingOrDeadContentIsBreak) {
    chip->isDestroying = true;
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Break);
    chip->isDestroying = false;
    chip->Kill();
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Break);
}

TEST_F(Readiness, TheDictionaryListsEveryThrowableSlotsLiveContentWithItsReadiness) {
    (*field->slots->all.tryGet(int2(0, 0)))->CanThrowable = false;
    ChipAt(2, 1)->Kill();
    chip->centred = false;
    const auto dictionary = gameplay->GetIsReadyDictionary();
    EXPECT_EQ(dictionary.size(), 4u);
    EXPECT_FALSE(dictionary.contains(int2(0, 0)));
    EXPECT_FALSE(dictionary.contains(int2(2, 1)));
    const auto* entry = dictionary.tryGet(int2(1, 0));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->first, chip);
    EXPECT_FALSE(entry->second);
    ASSERT_TRUE(dictionary.tryGet(int2(2, 0)));
    EXPECT_TRUE(dictionary.tryGet(int2(2, 0))->second);
}

TEST_F(Readiness, TheFastDictionaryIsFilledOncePerFrame) {
    const auto& first = gameplay->GetIsReadyDictionaryFast();
    ASSERT_TRUE(first.tryGet(int2(1, 0)));
    EXPECT_TRUE(first.tryGet(int2(1, 0))->second);
    chip->centred = false;
    const auto& again = gameplay->GetIsReadyDictionaryFast();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.tryGet(int2(1, 0))->second) << "the same frame reads the board once";
    Frame();
    const auto& next = gameplay->GetIsReadyDictionaryFast();
    EXPECT_FALSE(next.tryGet(int2(1, 0))->second) << "the next frame reads it again";
}

}  // namespace
