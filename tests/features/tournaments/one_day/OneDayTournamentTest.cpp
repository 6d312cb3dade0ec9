// The one-day tournament's record, model, reward steps and streak, its installer, and the level
// flow's win and lose steps and the quit, against the loopback game server.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DData.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DInstaller.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/files/DataFolder.h"
#include "platform/scene/Resources.h"
#include "tests/features/tournaments/TournamentRig.h"
#include "tests/support/FakeRemoteConfig.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;
namespace gl = ombrix::gameplay::loop;
using platform::LogLevel;

// Multipliers 1 to 5 (unless told) and steps of the given targets, each paying 10 coins per step.
std::string OneDayRecordText(int version = 1, const std::string& multipliers = "1, 2, 3, 4, 5",
                             const std::vector<int>& targets = {10, 20, 30}) {
    std::string steps;
    for (size_t i = 0; i < targets.size(); ++i) {
        // The separator goes before each step but the first, which keeps the JSON valid for one
        // step and for an empty list as well.
        if (i) steps += ", ";
        steps += R"({"Target": )" + std::to_string(targets[i]) +
                 R"(, "ConsumableData": {"ConsumableItems": [{"_name": "VirtualCurrency", "_amount": )" +
                 std::to_string(10 * (i + 1)) + "}]}}";
    }
    // The multipliers are pasted in as written, so a test can pass a list that is too short and
    // still get well-formed JSON.
    return R"({"version": )" + std::to_string(version) + R"(, "Multipliers": [)" + multipliers +
           R"(], "ProgressBarRewards": [)" + steps + "]}";
}

// Parses the text into a record and expects no read issues. The check is not fatal: on bad text
// the test is marked failed, yet a record is still returned, so callers need no null check.
std::shared_ptr<oneday::TE1DData> OneDayRecord(const std::string& text = OneDayRecordText()) {
    auto record = std::make_shared<oneday::TE1DData>();
    platform::JsonReadIssues issues;
    const auto json = platform::parseJson(text);
    EXPECT_TRUE(json && platform::readJsonValue(*json, *record, &issues) && issues.empty()) << text;
    return record;
}

// Worked out on each call and not kept in a constant, so it follows the data folder in force at
// that moment.
std::filesystem::path OneDayModelFile() { return platform::files::persistentDataPath() / "PD" / "te1ddm.json"; }

// Follows one model from its first reading through single changes to a reset, using the file on
// disk and the change event as witnesses.
TEST(OneDayModelTest, AFreshModelIsZeroAndWritesOnEveryChangeAndResetChangesEachField) {
    TempDataFolder folder;
    oneday::TE1DDataProvider provider;
    auto& model = *provider.Model;
    EXPECT_FALSE(model.FirstAnimation());
    EXPECT_EQ(model.MultiplierIndex() + model.MultiplierIndexUI() + model.MultiplierIndexButton() +
                  model.CurrentProgressIndex() + model.CurrentCollectableCount() + model.PlayerRank() +
                  model.ClaimableRewardAmount() + model.RewardIndex(),
              0);
    EXPECT_FALSE(std::filesystem::exists(OneDayModelFile())) << "nothing is written before the first change";

    int events = 0;
    auto heard = model.OnChanged().connect([&](oneday::TE1DDataModel&, const oneday::TE1DDataModel&) { ++events; });
    // The field is already 0, so this shows that a setter raises the event and writes the file
    // without comparing old and new values.
    model.SetRewardIndex(0);
    EXPECT_EQ(events, 1) << "an unchanged value still counts as a change";
    EXPECT_TRUE(std::filesystem::exists(OneDayModelFile()));

    model.SetCurrentCollectableCount(42);
    model.SetMultiplierIndex(3);
    model.SetFirstAnimation(true);
    {
        // A second provider over the same folder finds the three values although the test never
        // asked for a save, so the setters wrote them.
        oneday::TE1DDataProvider reread;
        EXPECT_EQ(reread.Model->CurrentCollectableCount(), 42);
        EXPECT_EQ(reread.Model->MultiplierIndex(), 3);
        EXPECT_TRUE(reread.Model->FirstAnimation());
    }
    // The setters above also raised events, so the counter starts again to count those of the
    // reset alone. The 15 that follow outnumber the three fields the test moved, so unchanged
    // fields are reported too.
    events = 0;
    model.Reset();
    EXPECT_EQ(events, 15);
    EXPECT_EQ(model.CurrentCollectableCount(), 0);
    EXPECT_FALSE(model.FirstAnimation());
    oneday::TE1DDataProvider afterReset;
    EXPECT_EQ(afterReset.Model->MultiplierIndex(), 0);
}

// Covers both halves of the step arithmetic: points to progress index, then progress and reward
// index to the number of claimable steps.
TEST(OneDayStepsTest, TheProgressIndexAndTheClaimableStepsFollowTheCumulativeTargets) {
    TempDataFolder folder;
    const auto model = std::make_shared<oneday::TE1DDataModel>();
    oneday::TE1DDataController steps(OneDayRecord(), model);
    // Each target is added to those before it: 10, then 10 + 20 = 30, then 30 + 30 = 60. Points
    // are compared with these sums and not with the single targets.
    EXPECT_EQ(steps.CumulativeTargets(), (std::vector<int32_t>{10, 30, 60}));
    struct Case {
        int32_t points;
        int32_t progress;
    };
    // The index counts the sums reached but stops at the last step's index. 59 points pass 10 and
    // 30 and give 2; 60 passes the third sum as well and still gives 2, as does 500.
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{59, 2}, Case{60, 2}, Case{500, 2}}) {
        SCOPED_TRACE(c.points);
        model->SetCurrentCollectableCount(c.points);
        steps.SetCurrentProgressBarIndex();
        EXPECT_EQ(model->CurrentProgressIndex(), c.progress);
        EXPECT_EQ(model->ClaimableRewardAmount(), c.progress) << "reward index 0: every reached step waits";
    }
    struct Claim {
        int32_t reward;
        int32_t progress;
        int32_t claimable;
    };
    // The claimable count is progress minus reward index, not below zero: 3 - 1 = 2, while 2 - 3
    // gives 0 and not -1. The fields are set directly, so progress can be 3 here.
    for (const Claim c : {Claim{1, 3, 2}, Claim{3, 2, 0}, Claim{2, 2, 0}}) {
        model->SetRewardIndex(c.reward);
        model->SetCurrentProgressIndex(c.progress);
        steps.CalculateClaimableRewardAmount();
        EXPECT_EQ(model->ClaimableRewardAmount(), c.claimable) << c.reward << " / " << c.progress;
    }
    // The step index counts from zero, so 1 is the second step with its 20 coins. Index 3 is past
    // the three steps and gives an empty reward, not an error.
    EXPECT_EQ(steps.GetConsumableReward(1)["VirtualCurrency"]->amount(), 20);
    EXPECT_TRUE(steps.GetConsumableReward(3).ConsumableItems.empty());
}

// Uses multipliers that differ from index + 1 at the top, so a mix-up of index and multiplier
// would show: index 3 pays 5 and index 4 pays 8.
TEST(OneDayStreakTest, ConsecutiveWinsClimbToTheCapAndTheResetsLeaveTheirCopies) {
    const auto model = std::make_shared<oneday::TE1DDataModel>();
    const oneday::TE1DDataController steps(OneDayRecord(OneDayRecordText(1, "1, 2, 3, 5, 8")), model);
    oneday::TE1DMultiplierController streak(model, steps);
    std::vector<int32_t> indices, multipliers;
    // Each round records the state before its win, so the first entry is the streak with no win at
    // all. The fifth win finds index 4, the last of five multipliers, and leaves it there.
    for (int win = 0; win < 6; ++win) {
        indices.push_back(model->MultiplierIndex());
        multipliers.push_back(streak.GetCurrentMultiplier());
        streak.TryIncreaseStreak();
    }
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 3, 4, 4}));
    EXPECT_EQ(multipliers, (std::vector<int32_t>{1, 2, 3, 5, 8, 8}));
    // Nothing here set the button's copy directly, so climbing the streak carried it along.
    EXPECT_EQ(model->MultiplierIndexButton(), 4);

    model->SetMultiplierIndexUI(4);
    // ResetStreak clears the index and the button's copy but leaves the UI copy at 4. That gap
    // between old and new step is what an animation can later play.
    streak.ResetStreak();
    EXPECT_EQ(model->MultiplierIndex(), 0);
    EXPECT_EQ(model->MultiplierIndexButton(), 0);
    EXPECT_EQ(model->MultiplierIndexUI(), 4) << "the map button sees the fall";

    model->SetMultiplierIndexButton(1);
    // SetStreak moves the index alone. With index 3 and button 1 the two now differ, and the
    // button's multiplier is 2, not 5, so it is read through its own copy.
    streak.SetStreak(3);
    EXPECT_EQ(model->MultiplierIndex(), 3);
    EXPECT_EQ(model->MultiplierIndexButton(), 1);
    EXPECT_EQ(streak.GetCurrentMultiplierButton(), 2);
}

// The installer over a shipped record of the test's and a remote configuration it finishes.
struct OneDayInstallRig {
    // Members are destroyed in reverse order. The container is declared last and so goes first,
    // while the bus, the timers, the loop and the data folder its services may use still exist.
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    std::string shipped = OneDayRecordText();
    // The lookup reads the shipped text when it is called, so a test can change that text after
    // building the rig as long as it does so before Start. Any other path yields null.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        if (path == "TE1DData") return std::make_shared<platform::TextAsset>(shipped);
        return std::shared_ptr<platform::TextAsset>();
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<platform::SignalBus> bus = [] {
        auto made = std::make_shared<platform::SignalBus>();
        // The signal is declared while the bus is made, so it is known before the installer runs
        // and before a test fires it.
        made->DeclareSignal<ombrix::signals::SignalLevelQuit>();
        return made;
    }();
    std::unique_ptr<platform::DiContainer> container;

    void Start() {
        // A second Start replaces the old container but keeps the data folder, which imitates a
        // relaunch with the files of the previous run.
        container = std::make_unique<platform::DiContainer>();
        container->bindInstance<ombrix::config::IRemoteConfig>(remote);
        // This shared pointer has an empty owner and merely points at the rig's member, so the
        // container cannot delete it. The rig must outlive the container.
        container->bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
        container->bindInstance(bus);
        oneday::TE1DInstaller installer;
        container->install(installer);
        container->start();
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return container->resolve<T>();
    }
};

// Resolves the services one by one and checks that they share a single model, then drives that
// model through the bus alone.
TEST(OneDayInstallerTest, BindsTheServicesOverOneModelAndTheQuitBreaksTheStreak) {
    OneDayInstallRig rig;
    rig.Start();
    const auto model = rig.Get<oneday::TE1DDataModel>();
    EXPECT_EQ(model, rig.Get<oneday::TE1DDataProvider>()->Model);
    EXPECT_EQ(rig.Get<oneday::TE1DDataController>()->Model(), model);
    // The cast puts both sides in the same interface type, since the interface part of an object
    // may have another address than the object itself.
    EXPECT_EQ(
        rig.Get<ombrix::playon::IPlayOnTournamentMultiplier>().get(),
        static_cast<ombrix::playon::IPlayOnTournamentMultiplier*>(rig.Get<oneday::TE1DMultiplierController>().get()));
    EXPECT_EQ(rig.Get<oneday::TE1DDataInitializer>()->pathData().PersistentFileName, "te1ddj");
    EXPECT_EQ(rig.Get<oneday::TE1DDataController>()->CumulativeTargets(), (std::vector<int32_t>{10, 30, 60}));

    // Quitting: a won level keeps the streak, any other resets it, before the first move too.
    model->SetMultiplierIndex(3);
    // Both indices start at 3, so the quit after a won level can be seen to keep the streak and
    // the other quit to clear both.
    model->SetMultiplierIndexButton(3);
    rig.bus->Fire(ombrix::signals::SignalLevelQuit{true, true});
    EXPECT_EQ(model->MultiplierIndex(), 3);
    rig.bus->Fire(ombrix::signals::SignalLevelQuit{false, false});
    EXPECT_EQ(model->MultiplierIndex(), 0);
    EXPECT_EQ(model->MultiplierIndexButton(), 0);
}

// Starts the feature with a remote record pending, lets the fetch finish and reads which steps are
// in force, then covers a cached record and an unusable shipped one.
TEST(OneDayInstallerTest, ARemoteRecordReplacesOnlyWithAHigherVersionAndAnUnusableOneIsRefused) {
    struct Case {
        const char* what;
        std::string remote;
        std::vector<int32_t> cumulative;
        const char* refusal;
    };
    // The three refused records carry version 3 against the shipped 1, so their version alone
    // would let them in and their content must be what stops them. The accepted one turns targets
    // 5 and 5 into 5 and 10.
    const std::vector<Case> cases{
        {"higher version", OneDayRecordText(2, "1, 2, 3, 4, 5", {5, 5}), {5, 10}, nullptr},
        {"four multipliers", OneDayRecordText(3, "1, 2, 3, 4", {5}), {10, 30, 60}, "4 multipliers, fewer than 5"},
        {"no step", OneDayRecordText(3, "1, 2, 3, 4, 5", {}), {10, 30, 60}, "no reward step"},
        {"zero target", OneDayRecordText(3, "1, 2, 3, 4, 5", {5, 0}), {10, 30, 60}, "has the target 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneDayInstallRig rig;
        rig.remote->strings["TE1DData"] = c.remote;
        // The capture has to exist before Start to hear messages logged during start-up as well as
        // those from the finished fetch.
        platform::LogCapture log;
        rig.Start();
        rig.remote->finish(true);
        EXPECT_EQ(rig.Get<oneday::TE1DDataController>()->CumulativeTargets(), c.cumulative);
        if (c.refusal) {
            // Exactly one message is expected, so a refusal that is reported twice fails as well.
            EXPECT_EQ(log.count(LogLevel::Error, c.refusal), 1u);
        }
    }
    // Once a remote record is cached, one of the same version does not replace it.
    {
        OneDayInstallRig rig;
        rig.remote->strings["TE1DData"] = OneDayRecordText(2, "1, 2, 3, 4, 5", {5, 5});
        rig.Start();
        rig.remote->finish(true);
        // Start binds whatever remote the rig holds, so the new one must be in place first. Had
        // its record won, the sums would be 7 and 14 and not the cached 5 and 10.
        rig.remote = std::make_shared<FakeRemoteConfig>();
        rig.remote->strings["TE1DData"] = OneDayRecordText(2, "1, 2, 3, 4, 5", {7, 7});
        rig.Start();
        rig.remote->finish(true);
        EXPECT_EQ(rig.Get<oneday::TE1DDataController>()->CumulativeTargets(), (std::vector<int32_t>{5, 10}));
    }
    // A shipped record the feature cannot run gives no steps: nothing moves the progress index.
    OneDayInstallRig rig;
    rig.shipped = OneDayRecordText(1, "1, 2, 3");
    platform::LogCapture log;
    rig.Start();
    // The fetch is finished as failed, which leaves the shipped record as the single candidate.
    rig.remote->finish(false);
    const auto steps = rig.Get<oneday::TE1DDataController>();
    EXPECT_TRUE(steps->CumulativeTargets().empty());
    EXPECT_EQ(log.count(LogLevel::Error, "3 multipliers, fewer than 5"), 1u);
    // 100 points would pass each of the usual sums 10, 30 and 60. With no steps the index stays 0,
    // and the multiplier falls back to 1.
    rig.Get<oneday::TE1DDataModel>()->SetCurrentCollectableCount(100);
    steps->SetCurrentProgressBarIndex();
    EXPECT_EQ(rig.Get<oneday::TE1DDataModel>()->CurrentProgressIndex(), 0);
    EXPECT_EQ(rig.Get<oneday::TE1DMultiplierController>()->GetCurrentMultiplier(), 1);
}

// Answers for the level number asked about from two sets the test fills, so a test can give the
// won level and the current level different difficulties.
class OneDayHardLevels final : public gl::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return NormalState; }
    bool IsLevelHard(int32_t level) const override { return hard.count(level) != 0; }
    bool IsLevelSuperHard(int32_t level) const override { return superHard.count(level) != 0; }
    std::set<int32_t> hard, superHard;
};

// The rig's one-day controller over a model and a record of the test's, with the level flow's
// port the game binds.
struct OneDayFlowRig {
    // Each initialiser uses members declared above it: the steps need the model, the streak needs
    // the steps, and the flow needs the controller, steps and streak. Reordering them would read
    // unbuilt members.
    TournamentRig rig;
    std::shared_ptr<oneday::TE1DDataModel> model = std::make_shared<oneday::TE1DDataModel>();
    std::shared_ptr<oneday::TE1DDataController> steps =
        std::make_shared<oneday::TE1DDataController>(OneDayRecord(OneDayRecordText(1, "1, 2, 3, 4, 5")), model);
    std::shared_ptr<oneday::TE1DMultiplierController> streak =
        std::make_shared<oneday::TE1DMultiplierController>(model, *steps);
    std::shared_ptr<oneday::TE1DController> controller = std::make_shared<oneday::TE1DController>(
        rig.services(), oneday::TE1DController::Id, ombrix::features::tournaments::TournamentClientConfig{}, rig.timers,
        model);
    std::shared_ptr<oneday::TE1DLevelFlow> flow = std::make_shared<oneday::TE1DLevelFlow>(controller, steps, streak);
    std::shared_ptr<OneDayHardLevels> levels = std::make_shared<OneDayHardLevels>();

    ~OneDayFlowRig() {
        // The flow was built on the controller and goes first, then the controller, while the
        // rig's services and timers are still alive.
        flow.reset();
        controller.reset();
    }
    // The checks run left to right and stop at the first failure, so initialisation is not begun
    // without a signed-in player.
    bool Start() { return rig.signedIn && rig.finish(controller->InitializeAsync()) && controller->IsInitialized(); }
    bool Join() {
        auto joining = controller->JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
        // The result is read only once the task has finished; a join that does not finish counts
        // as a failed one.
        return rig.finish(joining) && joining.result().has_value();
    }
    // The win step as the win list runs it; true when it ended in its first frame.
    bool Win() {
        gl::TE1DWinActions tick;
        tick.Construct(flow, levels, rig.core);
        auto routine = tick.Tick();
        // A single MoveNext runs the routine to its first yield or its end. False from it means
        // the end, so the step did not hold up the level flow.
        return !routine.MoveNext();
    }
    bool Lose() {
        gl::TE1DLoseActions tick;
        tick.Construct(flow);
        auto routine = tick.Tick();
        return !routine.MoveNext();
    }
};

// Plays two wins, a loss, the end of the tournament, and then a loss and a win after it, all on
// one model.
TEST(OneDayLevelFlowTest, AWonHardLevelScoresItsPointsTimesTheStreakAndTheServerHearsThem) {
    OneDayFlowRig one;
    ASSERT_TRUE(one.Start());
    ASSERT_TRUE(one.Join());
    // The win list has already raised the current level (7): the won level is 6.
    one.levels->hard = {6};
    one.levels->superHard = {7};
    one.model->SetMultiplierIndex(2);
    one.model->SetMultiplierIndexButton(2);
    EXPECT_TRUE(one.Win());
    // Index 2 means multiplier 3, and a hard level is worth 3 points: 3 * 3 = 9. The index rises
    // to 3 after scoring; had it risen first, the result would be 12.
    EXPECT_EQ(one.model->CurrentCollectableCount(), 9);
    EXPECT_EQ(one.model->CurrentProgressIndex(), 0);
    EXPECT_EQ(one.model->MultiplierIndex(), 3);
    // The win step ends before the server has answered, so the loop is run until the request has
    // arrived.
    ASSERT_TRUE(one.rig.until([&] { return one.rig.rpcCount("tournament:level_up") == 1; }));
    const auto bodies = one.rig.rpcBodies("tournament:level_up");
    // The payload is JSON inside a JSON string, which is why the quotes searched for are preceded
    // by backslashes.
    EXPECT_NE(bodies.front().find(R"(\"levelCount\":9)"), std::string::npos) << bodies.front();
    EXPECT_TRUE(one.controller->CanInOutPlay);

    // A normal level at multiplier 4: 4 more, 13 in all, the first step reached.
    one.levels->hard.clear();
    EXPECT_TRUE(one.Win());
    EXPECT_EQ(one.model->CurrentCollectableCount(), 13);
    EXPECT_EQ(one.model->CurrentProgressIndex(), 1);
    EXPECT_EQ(one.model->ClaimableRewardAmount(), 1);

    // A loss of the running tournament breaks the streak; after its end a loss leaves it.
    EXPECT_TRUE(one.Lose());
    EXPECT_EQ(one.model->MultiplierIndex(), 0);
    one.model->SetMultiplierIndex(2);
    // Ten past the stored end time makes the joined tournament count as finished, which the
    // assertion confirms before the loss is tried.
    one.rig.moveTo(one.rig.tournaments->Model->GetEndActiveTimeStamp(oneday::TE1DController::Id) + 10);
    ASSERT_TRUE(one.controller->IsJoinedTournamentFinished());
    EXPECT_TRUE(one.Lose());
    EXPECT_EQ(one.model->MultiplierIndex(), 2);
    EXPECT_TRUE(one.Win());
    EXPECT_EQ(one.model->CurrentCollectableCount(), 13) << "a finished tournament scores nothing";
}

// Goes through three wins without a membership: one with no wish to join, one whose join the
// server refuses and one whose join succeeds.
TEST(OneDayLevelFlowTest, NotJoinedAWinJoinsOnlyWhenAskedAndScoresOnceTheJoinSucceeds) {
    OneDayFlowRig one;
    ASSERT_TRUE(one.Start());
    EXPECT_TRUE(one.Win());
    // One more frame gives a wrongly started join the chance to show up before the request count
    // is checked.
    one.rig.loop.step(0.0f);
    EXPECT_EQ(one.rig.rpcCount("tournament:join"), 0u);
    EXPECT_EQ(one.model->CurrentCollectableCount(), 0);
    EXPECT_EQ(one.model->MultiplierIndex(), 0);

    // A refused join keeps the wish for the next win.
    one.controller->JoinOnTick = true;
    one.rig.server->setReply("POST /v2/rpc/tournament:join", velmora::tools::GameServerReply::Body, 500, "{}");
    {
        // The capture starts before the win, so the failure message cannot slip past it. Waiting
        // for that message is how the test knows the refused join is over.
        platform::LogCapture log;
        EXPECT_TRUE(one.Win());
        ASSERT_TRUE(one.rig.until([&] { return log.countAny("RPC call failed") == 1; }));
    }
    EXPECT_TRUE(one.controller->JoinOnTick);
    EXPECT_EQ(one.model->CurrentCollectableCount(), 0);

    one.rig.server->clearReplies();
    EXPECT_TRUE(one.Win());
    // The win step has already ended while the join is under way, and the points follow once it
    // succeeds: a normal level's 1 point times multiplier 1.
    ASSERT_TRUE(one.rig.until([&] { return one.model->CurrentCollectableCount() == 1; }));
    // The count includes the refused attempt, so two requests mean one retry and no further ones.
    EXPECT_EQ(one.rig.rpcCount("tournament:join"), 2u);
    EXPECT_FALSE(one.controller->JoinOnTick);
    EXPECT_TRUE(one.controller->IsJoinedTournament());
    EXPECT_EQ(one.model->MultiplierIndex(), 1);
    ASSERT_TRUE(one.rig.until([&] { return one.rig.rpcCount("tournament:level_up") == 1; }));
}

}  // namespace
}  // namespace velmora_test
