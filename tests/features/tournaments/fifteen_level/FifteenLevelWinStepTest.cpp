// The win list's level-up step and the testers' level-up field of the fifteen-level tournament, over the real
// controller and the loopback game server: one level per run of the list while the joined tournament runs without a
// winner, never awaited.
#include <gtest/gtest.h>

#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedTestFunctions.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"
#include "tests/features/tournaments/TournamentRig.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

namespace tnmt = ombrix::features::tournaments;
namespace gl = ombrix::gameplay::loop;

// Runs the step once; true when its routine ended in its first frame.
bool LevelUpStepEndsAtOnce(const std::shared_ptr<gl::Tournament15LevelUnlimitedLevelUp>& tournament) {
    // A new tick for every call, so nothing carries over from one run of the list to the next.
    gl::TickTournamentLevelUpRequest tick;
    tick.Construct(tournament);
    auto routine = tick.Tick();
    // MoveNext returns false when the routine has run to its end. A step that waited for the
    // server would yield first and make this return true.
    return !routine.MoveNext();
}

TEST(FifteenLevelWinStepTest, CountsOneLevelPerWinOnlyWhileTheJoinedTournamentRunsWithoutAWinner) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeFifteen();
    ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
    ASSERT_TRUE(controller.IsInitialized());
    // Wraps the rig's controller in the interface the tick takes. The same object serves the whole
    // test, so its answers have to follow the controller's state as it changes.
    const auto step = std::make_shared<tnmt::Tournament15LevelUnlimitedWinStep>(rig.fifteen);
    // Counts what reached the server, not what the controller was asked to do, so a request still
    // on its way is not included yet.
    const auto sent = [&] { return rig.rpcCount("tournament:level_up"); };

    // Not joined: nothing is sent.
    EXPECT_TRUE(LevelUpStepEndsAtOnce(step));
    // A state request made after the step and run to its end gives a level-up sent by mistake time
    // to arrive before the count is read. Without it, a count of zero could simply be too early.
    auto settled = controller.GetTournamentStateAsync();
    ASSERT_TRUE(rig.finish(settled));
    EXPECT_EQ(sent(), 0u);

    auto joining = controller.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(joining));
    ASSERT_TRUE(controller.IsJoinedTournament());

    // Two runs of the list: two level-ups of one level each, the list never waiting for the server.
    EXPECT_TRUE(LevelUpStepEndsAtOnce(step));
    EXPECT_TRUE(LevelUpStepEndsAtOnce(step));
    // The step ends before its request arrives, so the loop has to run until both are counted.
    ASSERT_TRUE(rig.until([&] { return sent() == 2u; }));
    // The payload is a JSON string inside the body, so its quotes arrive with a backslash before
    // them, and the raw literal spells that out.
    for (const auto& body : rig.rpcBodies("tournament:level_up"))
        EXPECT_NE(body.find(R"(\"levelCount\":1)"), std::string::npos) << body;
    EXPECT_TRUE(controller.CanInOutPlay) << "the map button flies the new count in on the next map visit";

    // Fifteen levels: the group has its winner, and a further win counts nothing.
    auto levelling = controller.LevelUpStateAsync(13);
    ASSERT_TRUE(rig.finish(levelling));
    ASSERT_TRUE(controller.IsTournamentFinishedWithWinner());
    // Taken after the winning call, which is itself a level-up request. The check below compares
    // with this count, so it depends on no fixed total.
    const size_t atWinner = sent();
    EXPECT_TRUE(LevelUpStepEndsAtOnce(step));
    // Again a full state request, to give a stray level-up time to show before the comparison.
    EXPECT_TRUE(rig.finish(controller.GetTournamentStateAsync()));
    EXPECT_EQ(sent(), atWinner);
}

TEST(FifteenLevelWinStepTest, AnEndedTournamentCountsNothing) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeFifteen();
    ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
    auto joining = controller.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(joining));
    ASSERT_TRUE(controller.IsJoinedTournament());
    // The cycle ends nine days after its start.
    rig.moveTo(TournamentRigStart + 9 * TournamentRigDay + 10);
    ASSERT_TRUE(controller.IsJoinedTournamentFinished());
    EXPECT_TRUE(LevelUpStepEndsAtOnce(std::make_shared<tnmt::Tournament15LevelUnlimitedWinStep>(rig.fifteen)));
    EXPECT_TRUE(rig.finish(controller.GetTournamentStateAsync()));
    // No win was counted before the clock moved, so a single request would show here.
    EXPECT_EQ(rig.rpcCount("tournament:level_up"), 0u);
}

TEST(FifteenLevelWinStepTest, WithoutTheControllerTheStepWarnsAndEnds) {
    // Answers as a joined, running tournament without a winner, which is the state that lets a
    // level-up through. HasController is thus the one answer that can stop the step, and the
    // counter shows whether it did.
    struct Missing final : gl::Tournament15LevelUnlimitedLevelUp {
        bool HasController() const override { return false; }
        bool IsJoinedTournament() const override { return true; }
        bool IsJoinedTournamentFinished() const override { return false; }
        bool IsTournamentFinishedWithWinner() const override { return false; }
        platform::Task<> LevelUpStateAsync(int32_t) override {
            ++levelUps;
            return platform::completedTask();
        }
        int levelUps = 0;
    };
    platform::LogCapture log;
    const auto missing = std::make_shared<Missing>();
    EXPECT_TRUE(LevelUpStepEndsAtOnce(missing));
    EXPECT_EQ(missing->levelUps, 0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Tournament15LevelUnlimitedController is null!"), 1u);
}

TEST(FifteenLevelWinStepTest, TheTestersFieldSendsItsNumberOrOneAndThenReadsDone) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeFifteen();
    ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
    auto joining = controller.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(joining));
    UiScene ui;
    auto& panelObject = ui.Rect("TestFunctions");
    auto& field = panelObject.addComponent<platform::InputField>();
    auto& panel = panelObject.addComponent<tnmt::Tournament15LevelUnlimitedTestFunctions>();
    panel.tournament15LevelInputField = &field;

    {
        // This block runs before Construct, so the panel has no controller yet. The field keeping
        // its 3 shows that "Done" is not written when nothing is sent.
        platform::LogCapture log;
        field.setText("3");
        panel.Tournament15LevelUnlimitedLevelUp();
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "Tournament15LevelUnlimitedController is null!"), 1u);
        EXPECT_EQ(field.text(), "3") << "nothing is sent without the controller";
    }
    panel.Construct(rig.fifteen);
    // Text that is not a number and an empty field both fall back to one level. The cases add 1, 3
    // and 1, five levels in all, so the group stays short of its fifteen-level winner.
    const struct {
        const char* text;
        const char* sent;
    } cases[] = {{"abc", R"(\"levelCount\":1)"}, {"3", R"(\"levelCount\":3)"}, {"", R"(\"levelCount\":1)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Requests add up over the cases, so each one waits for the count to grow by one from
        // here.
        const size_t before = rig.rpcCount("tournament:level_up");
        field.setText(c.text);
        panel.Tournament15LevelUnlimitedLevelUp();
        // Checked before the loop runs on: the field reads "Done" without waiting for the request
        // to arrive.
        EXPECT_EQ(field.text(), "Done");
        ASSERT_TRUE(rig.until([&] { return rig.rpcCount("tournament:level_up") == before + 1; }));
        // The count has just grown by one, so the last recorded body belongs to this case.
        EXPECT_NE(rig.rpcBodies("tournament:level_up").back().find(c.sent), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora_test
