// The count of a board's running operations: tickets, their texts, and the board's
// matching-stable state they hold.
#include <gtest/gtest.h>

#include "RulesBoard.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/rules/matching/MatchingPool.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using State = LevelGameplay::State;

// Opens a pool on a small board whose drawing holds no line of three, and does not play it. The
// tickets a test takes are then what moves the stable flag and the count of ended matchings.
struct Pool : RulesBoard {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r g b\ng b r"}})));
        gameplay->InitializeAsActive();
        pool = MatchingPool::Get(field->fieldContext);
        ASSERT_TRUE(pool);
        ends = field->events->onMatchingEnd.Add([this] { ++ended; });
    }
    bool Stable() const { return HasFlag(gameplay->state(), State::MatchingStable); }

    std::shared_ptr<MatchingPool> pool;
    platform::Connection ends;
    int ended = 0;
};

TEST_F(Pool, OneTicketHoldsTheBoardUnstableUntilTheLastClosesWhichEndsTheMatchingOnce) {
    EXPECT_EQ(MatchingPool::Get(field->fieldContext), pool) << "one pool per board";
    EXPECT_EQ(field->fieldContext->GetArgument<IMatchingPool>(), pool) << "the board model finds it";
    ASSERT_TRUE(Stable());
    auto first = pool->UseTicket("A");
    auto second = pool->UseTicket("B");
    EXPECT_FALSE(Stable());
    EXPECT_TRUE(pool->IsDirty());
    // With A closed, B still holds the board: it stays unstable and no end is reported until the
    // open count reaches zero.
    first->Dispose();
    EXPECT_FALSE(Stable());
    EXPECT_EQ(ended, 0);
    second.reset();  // dropping the last handle closes it too
    EXPECT_TRUE(Stable());
    EXPECT_EQ(ended, 1);
    // This handle was disposed above, so neither a second Dispose nor dropping it may count as
    // another close; otherwise the end would be reported twice.
    first->Dispose();
    first.reset();
    EXPECT_EQ(ended, 1) << "a closed ticket closes no second time";
    EXPECT_TRUE(pool->IsEmpty());
}

TEST_F(Pool, ClosedTicketsAreReusedAndAnOldHandleNeverClosesTheirNewUse) {
    auto first = pool->UseTicket("A");
    // The address is kept for comparison and is not read through, because the handle is dropped on
    // the next line.
    const auto* object = first.get();
    first.reset();
    // A closed ticket is stored for reuse instead of being freed. UseTicket takes it from there
    // and must overwrite its source, here "A" with "B".
    ASSERT_EQ(pool->closedtickets.size(), 1u);
    auto again = pool->UseTicket("B");
    EXPECT_EQ(again.get(), object);
    EXPECT_TRUE(pool->closedtickets.empty());
    EXPECT_EQ(again->source, "B");
    EXPECT_FALSE(pool->IsEmpty());
}

TEST_F(Pool, TheTextsNameEveryOpenTicketWithItsNumberAndSource) {
    auto first = pool->UseTicket("MatchThreeGameplay_MatchSolution");
    auto second = pool->UseTicket("Booster");
    EXPECT_EQ(pool->GetDebugLog(),
              "Match.Pool Size: 2\nMatch.Pool[1]: MatchThreeGameplay_MatchSolution\nMatch.Pool[2]: Booster\n");
    EXPECT_EQ(pool->ToString(),
              "Matching Pool Size: 2\nTickets:\nTicket-Match.Pool[1]: _MatchThreeGameplay_MatchSolution\n"
              "Ticket-Match.Pool[2]: _Booster\n");
    EXPECT_NE(gameplay->GetStateLog().find("Match.Pool Size: 2\n"), std::string::npos);
    first.reset();
    // The number is a ticket's place among the open ones, not a lasting id: Booster moves from 2
    // to 1 once the first ticket closes.
    EXPECT_EQ(pool->GetDebugLog(), "Match.Pool Size: 1\nMatch.Pool[1]: Booster\n");
}

TEST_F(Pool, ANullTicketIsReportedAndADisposedPoolForgetsItsTickets) {
    platform::LogCapture log;
    pool->CloseTicket(nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "EXCEPTION! MatchingProcessor_CloseTicket: ticket is null..."),
              1u);

    auto open = pool->UseTicket("A");
    // Dispose empties the pool without reporting an end of matching. A handle still held outside
    // must do nothing when it is dropped later.
    pool->Dispose();
    EXPECT_TRUE(pool->IsEmpty());
    EXPECT_FALSE(pool->IsDirty());
    open.reset();
    EXPECT_EQ(ended, 0) << "a forgotten ticket is not closed";
}

TEST_F(Pool, TheWaitEndsOnceNoTicketIsOpen) {
    auto open = pool->UseTicket("A");
    auto wait = pool->Wait();
    EXPECT_TRUE(wait.MoveNext());
    EXPECT_TRUE(wait.MoveNext());
    open.reset();
    EXPECT_FALSE(wait.MoveNext());
}

TEST_F(Pool, NoTicketOnceTheGameplayIsGone) {
    // The empty weak pointer stands for a gameplay already destroyed. UseTicket then returns null,
    // so a caller has to check the ticket before using it.
    const auto orphan = std::make_shared<MatchingPool>(field->events, std::weak_ptr<LevelGameplay>());
    EXPECT_EQ(orphan->UseTicket("A"), nullptr);
}

}  // namespace
