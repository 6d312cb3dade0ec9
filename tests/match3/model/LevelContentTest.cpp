/*
 * Exercises the life of a board content: joining a field, showing and hiding, blinking, being
 * killed, loading its record and taking its placement variables. The tests put contents on the
 * board through the fixture, then advance it with Frame or Frames and read the result from the
 * content, the field and the count of routines on the field's scheduler. That count is the
 * evidence for blinking, so tests note the idle figure first and compare against it. The blink
 * tests also seed the shared random generator, follow its draws with a private twin and reset it
 * at the end. Record and variable tests run on contents that never join a board and check captured
 * log text or the objects handed over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentBoard.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentAnimator.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/Reaction.h"
#include "match3/model/level/LevelEvents.h"
#include "platform/base/Log.h"

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using ombrix::gameplay::match3::dataholders::ChipData;
using ombrix::gameplay::match3::dataholders::LevelContentData;
using ombrix::gameplay::match3::dataholders::SimpleChipData;

namespace {

// Test double with the two extension points of a content that has its own record type: it reads
// extra data after the base load and declares variable kinds beyond the base ones. It keeps what
// it was given so tests can look at it afterwards.
class ChipLikeContent : public TestContent {
public:
    // The base load runs first, so the common fields such as the ID are taken even when the record
    // turns out not to be a SimpleChipData. In that case chip is not usable and icons keeps its
    // earlier value.
    void LoadData(const std::shared_ptr<const LevelContentData>& record) override {
        LevelContent::LoadData(record);
        std::shared_ptr<const SimpleChipData> chip;
        if (ValidateData<LevelContentData, SimpleChipData>(record, chip)) icons = chip->Icons.size();
    }
    // Appends to the base list instead of replacing it. The order here is the order in which
    // EmitVariables returns the instances.
    std::vector<VariableType> GetVariblesTypes() const override {
        auto types = LevelContent::GetVariblesTypes();
        types.push_back(VariableType::Of<CountVariable>());
        types.push_back(VariableType::Of<LayeredVariable>());
        return types;
    }
    // Stores null pointers as well, which lets a test see that an unknown variable kind still
    // occupies its place.
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override { given.push_back(variable); }

    size_t icons = 0;
    std::vector<std::shared_ptr<ContentInfoVariable>> given;
};

// GoogleTest builds a new fixture object for each test, so the board state held by ContentBoard
// starts over and nothing has to be removed from the field at the end of a test.
struct LevelContentTest : ::testing::Test, ContentBoard {
    // The body is attached before the content joins the field, so a content made with true already
    // has both things a blink needs at the moment of joining. The returned pointer is one more
    // owner beside the board, which keeps the content readable after a kill.
    std::shared_ptr<TestContent> Added(bool withBody) {
        auto content = std::make_shared<TestContent>();
        if (withBody) Body(*content);
        field->AddContent(content);
        return content;
    }
};

}  // namespace

TEST_F(LevelContentTest, JoiningABoardLinksTheHubTheBoardAndItsSimulation) {
    auto content = Added(false);
    // The content holds its field weakly, hence the lock; it does not keep the board alive.
    EXPECT_EQ(content->field.lock(), field);
    EXPECT_EQ(content->events, field->events);
    ASSERT_TRUE(content->simulation);
    EXPECT_TRUE(content->simulation->AllowToWait());
    ASSERT_TRUE(content->lcAnimator);
    // The animator must share the very same simulation object, otherwise the content and its
    // animations could disagree about whether to wait.
    EXPECT_EQ(content->lcAnimator->simulation, content->simulation);
    EXPECT_TRUE(content->visible());
    EXPECT_TRUE(field->fieldContext->Contains(content.get()));
}

// One content joins before the simulation is replaced and one after. The first shows that
// SetSimulation passes the new object on to present contents, the second that joining picks up the
// current one.
TEST_F(LevelContentTest, TheBoardsSimulationReachesItsContentsAndThoseAddedLater) {
    auto before = Added(false);
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    auto after = Added(false);
    for (const auto& content : {before, after}) {
        EXPECT_FALSE(content->simulation->AllowSounds());
        EXPECT_FALSE(content->simulation->AllowToWait());
        EXPECT_FALSE(content->lcAnimator->simulation->AllowAnimations());
    }
}

TEST_F(LevelContentTest, HideAndKillTakesOneFrameAndLeavesTheBoard) {
    // The fast simulation does not allow waiting, which is why a single frame is enough for the
    // hide and the kill together.
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    auto content = Added(true);
    bool killed = false;
    auto onKill = content->onKill.connect([&] { killed = true; });
    content->HideAndKill();
    Frame();
    EXPECT_TRUE(killed);
    EXPECT_FALSE(content->IsAlive());
    EXPECT_FALSE(content->visible());
    EXPECT_FALSE(field->fieldContext->Contains(content.get()));
    // Leaving clears the back link as well: the field itself is still alive in the fixture, so an
    // expired pointer here can only mean that the content let go of it.
    EXPECT_TRUE(content->field.expired());
    EXPECT_EQ(content->body(), nullptr);
    // Hiding a killed content again is harmless.
    content->Hide();
    content->HideAndKill();
    Frame();
}

TEST_F(LevelContentTest, HideClearsVisibilityAndShowRestoresIt) {
    auto content = Added(false);
    content->Hide();
    EXPECT_FALSE(content->visible());
    content->Show();
    EXPECT_TRUE(content->visible());
    EXPECT_TRUE(content->IsAlive());
}

TEST_F(LevelContentTest, OnlyAContentWithABodyOnABoardBlinksAndItStopsWhenHiddenOrKilled) {
    // The idle count is taken before anything is added, so later figures measure blinks alone and
    // do not depend on what else the board runs.
    const size_t idle = field->core().Count();
    auto bodiless = Added(false);
    EXPECT_EQ(field->core().Count(), idle);

    // Has a body but no board. Enabling it must start no routine anywhere, so the global scheduler
    // is checked beside the board's own.
    auto loose = std::make_shared<TestContent>();
    Body(*loose);
    const size_t global = GlobalCoroutine::GetCore().Count();
    loose->SetEnabled(true);
    EXPECT_EQ(GlobalCoroutine::GetCore().Count(), global);
    EXPECT_EQ(field->core().Count(), idle);

    auto hidden = Added(true);
    auto killed = Added(true);
    Frame();
    // Two blinking contents give exactly two routines; the bodiless one added earlier adds none.
    EXPECT_EQ(field->core().Count(), idle + 2);
    hidden->Hide();
    killed->Kill();
    Frames(2);
    EXPECT_EQ(field->core().Count(), idle);
}

// A blink draws its wait from the shared generator when it starts and again in the very frame
// the board's clock reaches the end of that wait, and never once its content is hidden, killed,
// out of its space or let go by everyone else. Between draws the scheduler leaves it paused: a
// hide, a kill or a leave must still end it in the first frame after, and a content let go
// without one goes at once, its blink ending without a draw by the end of its wait.
TEST_F(LevelContentTest, ABlinkDrawsItsNextWaitInTheFrameItEndsAndNoneAfterItsContentWent) {
    using brintel::utilities::QRandom;
    enum class Then { Waits, Hidden, Killed, OutOfSpace, LastShare };
    for (const Then then : {Then::Waits, Then::Hidden, Then::Killed, Then::OutOfSpace, Then::LastShare}) {
        SCOPED_TRACE(static_cast<int>(then));
        // Reseeding in every round makes each case start from the same generator state, whatever
        // the previous case drew.
        QRandom::SeedMain(4242);
        // A twin in the same state as the shared generator. Making the same Range call on both
        // leaves their last values equal, so any draw the blink makes too many or too few shows up
        // as a difference.
        QRandom expected(QRandom::main().seed(), QRandom::main().last());
        const auto& clock = *space->time;
        const size_t idle = field->core().Count();
        std::shared_ptr<TestContent> content = Added(true);
        // Replays the blink's first draw to learn its wait. With the clock at 10 and a draw of
        // 3.5, the wait ends at 13.5.
        const float end = clock.AbsoluteTime + expected.Range(2.0f, 6.0f);
        EXPECT_EQ(QRandom::main().last(), expected.last());
        // Halfway through the wait the content goes, or stays.
        Frames(50);
        EXPECT_EQ(QRandom::main().last(), expected.last());
        // Watches without owning. A shared copy would keep the content alive and spoil the
        // LastShare case.
        std::weak_ptr<TestContent> kept = content;
        switch (then) {
            case Then::Waits: break;
            case Then::Hidden: content->Hide(); break;
            case Then::Killed: content->Kill(); break;
            case Then::OutOfSpace: space->RemoveItem(content); break;
            case Then::LastShare:
                // Off the board's and the space's lists, yet alive, shown and in the space.
                field->fieldContext->Remove(content.get());
                // Both lists must let go before the reset below, because either one would still
                // own the content and the test's pointer would not be the last.
                space->Unsubscribe(content);
                content.reset();
                break;
        }
        Frame();
        // The blink ended in the first frame that could see the change; a content nobody else
        // holds is gone already, its blink still paused.
        EXPECT_EQ(field->core().Count(), then == Then::Waits || then == Then::LastShare ? idle + 1 : idle);
        EXPECT_EQ(kept.expired(), then == Then::LastShare);
        EXPECT_EQ(QRandom::main().last(), expected.last());
        float before = clock.AbsoluteTime;
        int frames = 0;
        // Runs until a draw happens or the clock is a second past the end of the wait. The cases
        // that must not draw use that extra second to show that no late draw comes; the frame
        // limit stops the loop should the clock stand still.
        while (QRandom::main().last() == expected.last() && clock.AbsoluteTime < end + 1.0f && ++frames < 1000) {
            before = clock.AbsoluteTime;
            Frame();
        }
        if (then == Then::Waits) {
            // The last frame started before the end of the wait and finished at or after it, so
            // the draw came in the exact frame that crossed it, neither earlier nor later.
            EXPECT_LT(before, end);
            EXPECT_GE(clock.AbsoluteTime, end);
            // Moves the twin past the second draw, so the shared check below expects one more draw
            // for Waits and none for the other cases.
            expected.Range(2.0f, 6.0f);
        }
        EXPECT_EQ(QRandom::main().last(), expected.last());
        if (then == Then::LastShare) {
            EXPECT_EQ(field->core().Count(), idle);
        }
        if (content) {
            // The OutOfSpace case took the content out of its space, so the link is set again
            // before the kill. The kill and the frame after it end a blink that is still running,
            // which lets the next round read a true idle count.
            content->space = space.get();
            content->Kill();
        }
        Frame();
    }
    QRandom::ResetMain();
}

// A content that joins another board while shown waits on that board's clock from the first
// frame after: its blink draws a new wait in that frame, as it would at the end of its wait.
TEST_F(LevelContentTest, ABlinkWhoseContentJoinsAnotherBoardDrawsItsNextWaitInTheNextFrame) {
    using brintel::utilities::QRandom;
    QRandom::SeedMain(77);
    QRandom expected(QRandom::main().seed(), QRandom::main().last());
    auto content = Added(true);
    // Steps over the draw made on joining the first board, so the twin now stands where the shared
    // generator should.
    expected.Range(2.0f, 6.0f);
    auto otherSpace = Space::Create<BoardSpace>(instantiator);
    otherSpace->SetEnabled(true);
    auto otherField = Field::Create(otherSpace, 1, 17);
    Frames(10);
    EXPECT_EQ(QRandom::main().last(), expected.last());
    otherField->AddContent(content);
    // Joining the second field must also move the content into that field's space, since the space
    // is where its clock comes from.
    ASSERT_EQ(content->space, otherSpace.get());
    Frame();
    expected.Range(2.0f, 6.0f);
    EXPECT_EQ(QRandom::main().last(), expected.last());
    // More frames on the new board without a draw show that the move cost exactly one draw and did
    // not leave the old blink running beside the new one.
    Frames(10);
    EXPECT_EQ(QRandom::main().last(), expected.last());
    content->Kill();
    otherField->Kill();
    Frame();
    QRandom::ResetMain();
}

TEST_F(LevelContentTest, AMissingRecordIsReportedAndAMistypedOneNamesTheDeclaredType) {
    platform::LogCapture log;
    ChipLikeContent content;
    content.SetID("Kept");
    // A null record leaves the ID set above in place, and the message quotes that ID.
    content.LoadData(nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "EXCEPTION! LevelContent.LoadData: Scriptable data is null for given id: 'Kept'"),
              1u);

    // A valid record of the wrong kind. The common fields are still loaded from it; the failure
    // concerns only the cast to SimpleChipData.
    auto other = std::make_shared<ombrix::gameplay::match3::dataholders::BigSimpleBlockData>();
    other->ID = "Box";
    other->BodyPrefabName = "BoxBody";
    content.LoadData(other);
    EXPECT_EQ(content.ID(), "Box");
    EXPECT_EQ(content.bodyName, "BoxBody");
    // The message names the type given as template argument, LevelContentData, and not the
    // record's real type. The count covers everything logged since the capture began, so the null
    // load before added no cast error.
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "EXCEPTION! LevelContent.ValidateData: Could not cast given type "
                        "'Ombrix.Gameplay.Match3.DataHolders.LevelContentData' to "
                        "'Ombrix.Gameplay.Match3.DataHolders.SimpleChipData' !!"),
              1u);

    auto chip = std::make_shared<SimpleChipData>();
    chip->ID = "Chip";
    chip->Icons = {"a", "b"};
    content.LoadData(chip);
    EXPECT_EQ(content.icons, 2u);
}

TEST_F(LevelContentTest, DefaultVariablesAreFreshInstancesOfTheDeclaredKinds) {
    ChipLikeContent content;
    const auto first = content.EmitVariables();
    const auto second = content.EmitVariables();
    // Stops the test here on a wrong size, since the lines below index into the list.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CountVariable>(first[0]));
    EXPECT_EQ(std::dynamic_pointer_cast<CountVariable>(first[0])->value, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<LayeredVariable>(first[1]));
    // Compares pointers, not values: two contents sharing one variable object would change each
    // other's settings.
    EXPECT_NE(first[0], second[0]);
}

TEST_F(LevelContentTest, ApplyDesignHandsEveryPlaceOfThePlacementOverInOrder) {
    platform::LogCapture log;
    ContentInfo info;
    info.Construct(nullptr, std::make_shared<GameplayPrefabsContainer>());
    ContentInfoData record;
    record.referenceID = "Chip";
    // Three places, the middle one of a kind that does not exist. It must arrive as null instead
    // of being dropped, so the third place keeps index 2.
    record.variablesData = {
        {R"({"count":4})", "CountVariable"}, {"{}", "NoSuchKind"}, {R"({"count":3})", "LayeredVariable"}};
    info.LoadData(record);
    ChipLikeContent content;
    content.ApplyDesign(info);
    ASSERT_EQ(content.given.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<CountVariable>(content.given[0])->value, 4);
    EXPECT_EQ(content.given[1], nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<LayeredVariable>(content.given[2]));

    // An info without variables leads to no SetupVariable call at all.
    ChipLikeContent untouched;
    untouched.ApplyDesign(ContentInfo());
    EXPECT_TRUE(untouched.given.empty());
}

namespace {

// The smallest concrete Reaction: it ends at once when run and carries two type flags, so a flag
// test can tell a set flag from an unset one.
class CountingReaction : public Reaction {
public:
    int32_t GetPriority() const override { return 1; }
    platform::Routine React() override { co_return; }
    Type GetReactionType() const override { return Type::Move | Type::Gravity; }
};

}  // namespace

TEST_F(LevelContentTest, AReactionIsFiledAsAReactionAndTakesNoBody) {
    auto reaction = std::make_shared<CountingReaction>();
    // The base type is Reaction and not the derived class, so different reactions are filed under
    // one key.
    EXPECT_EQ(reaction->GetContentBaseType(), std::type_index(typeid(Reaction)));
    Body(*reaction);
    EXPECT_EQ(reaction->body(), nullptr);
    EXPECT_TRUE(HasFlag(reaction->GetReactionType(), Reaction::Type::Gravity));
    EXPECT_FALSE(HasFlag(reaction->GetReactionType(), Reaction::Type::Match));
}
