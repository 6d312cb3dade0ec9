// The win list's reward and record steps: one star and a due level-reach chest reach the
// inventory by transaction, are told to analytics with the level record's numbers and join the
// level's bundle (a refused one does neither), the bundle reaches the application-wide carrier
// by reference, and the level, the fail counts, the results and the daily event are updated.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "platform/base/Log.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace data = ombrix::data;
namespace signals = ombrix::signals;
namespace integration = ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;
namespace gl = ombrix::gameplay::loop;
using Earned = signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;

// Runs the tick up to its first wait and tells whether it got to its end. A false from MoveNext
// means the win list goes on at once; a tick that yields even one frame makes this return false.
// The routine is dropped on return, so a tick that is expected to wait has to be driven by hand.
bool WinRewardEndsAtOnce(gl::ITick& tick) {
    auto routine = tick.Tick();
    return !routine.MoveNext();
}

// A missing item counts as 0, so an empty bundle and an item that was not paid read alike.
int64_t WinRewardAmount(const data::ConsumableData& list, const char* name) {
    const auto item = list[name];
    return item ? item->amount() : 0;
}

// Player, bundle, bus and level record are shared by the ticks of one test, so what one tick pays
// is still there when the next one runs. The inventory starts with 3 of each currency, and the
// record carries three different numbers so that a mix-up of level, revision and sub-level would
// show in the signal.
struct WinRewardSteps : ::testing::Test {
    WinRewardSteps() {
        for (const char* name : {"VirtualCurrency", "MetaCurrency"}) AddItems(*player->consumableData(), {{name, 3}});
        record->Data = std::make_shared<gl::LevelEndData>();
        record->Data->level = 14;
        record->Data->revisionNumber = 2;
        record->Data->subLevel = 1;
        bus->DeclareSignal<Earned>();
        told = bus->Subscribe<Earned>([this](const Earned& signal) { earned.push_back(signal); });
    }

    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<gl::GameWinRewards> rewards = std::make_shared<gl::GameWinRewards>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<m3::DataCarrier<gl::LevelEndData>> record = std::make_shared<m3::DataCarrier<gl::LevelEndData>>();
    std::vector<Earned> earned;
    platform::SignalSubscription told;
};

TEST_F(WinRewardSteps, OneStarIsPaidToldWithTheLevelsNumbersAndBundledAndARefusedOneDoesNothing) {
    platform::LogCapture log;
    gl::TickGiveMetaCurrency star;
    star.Construct(player, rewards, bus, record);
    EXPECT_TRUE(WinRewardEndsAtOnce(star));
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "MetaCurrency"), 4);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Source, "level_win");
    // The signal carries the one star that was paid and not the new balance of 4.
    EXPECT_EQ(WinRewardAmount(*earned[0].ConsumableData, "MetaCurrency"), 1);
    // The record fills the first three numbers; LevelName is expected to stay 0.
    EXPECT_EQ(
        std::vector<int>({earned[0].CurrentLevel, earned[0].RevisionNumber, earned[0].SubLevel, earned[0].LevelName}),
        std::vector<int>({14, 2, 1, 0}));
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "MetaCurrency"), 1);

    // An inventory without the star item refuses it: the transaction's own line only.
    player->consumableData()->ConsumableItems.pop_back();
    // The star item was added last by the fixture, so the pop above removes it and leaves the
    // coins. Clearing the log lets the count below cover the refused tick alone.
    log.clear();
    gl::TickGiveMetaCurrency refused;
    refused.Construct(player, rewards, bus, record);
    EXPECT_TRUE(WinRewardEndsAtOnce(refused));
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "MetaCurrency"), 1);
    // One entry in all means that the tick adds no line of its own to the transaction's refusal.
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.countAny("Transaction refused: the inventory holds no item named MetaCurrency"), 1u);
}

TEST_F(WinRewardSteps, TheLevelReachChestIsPaidOnlyWhenDueAndARefusedOneIsLogged) {
    const auto table = std::make_shared<integration::LevelReachData>();
    // With a start of 10 and a range of 5, level 14 has no chest due and level 15 has one.
    table->Levels = {10};
    integration::LevelReachStepData step;
    step.Range = 5;
    step.Rewards.push_back(std::make_shared<data::ConsumableData>());
    AddItems(*step.Rewards[0], {{"VirtualCurrency", 50}});
    table->LevelReachSteps.push_back(step);
    const auto core = std::make_shared<data::CoreDataModel>();
    const auto reach = std::make_shared<integration::LevelReachController>(table, core);
    // Each run makes a new tick over the same controller, inventory and bundle, so the amounts add
    // up from one run to the next.
    const auto run = [&] {
        gl::TickLevelReachReward tick;
        tick.Construct(reach, player, rewards, bus, record);
        return WinRewardEndsAtOnce(tick);
    };

    platform::LogCapture log;
    core->SetCurrentLevel(14);
    EXPECT_TRUE(run());
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "VirtualCurrency"), 3);
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(log.entries().empty()) << "nothing due, nothing said";

    // The two level numbers differ on purpose: the current level, now 15, decides whether a chest
    // is due, while analytics is told the record's 14.
    core->SetCurrentLevel(15);
    EXPECT_TRUE(run());
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "VirtualCurrency"), 53);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Source, "LevelReach");
    EXPECT_EQ(earned[0].CurrentLevel, 14);
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "VirtualCurrency"), 50);
    // Compares pointers: the UI is handed the chest's own list and not a copy of it.
    EXPECT_EQ(reach->GetLastRewardForUI(), step.Rewards[0]);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "LevelReach Reward Tick | Transaction succesfull"), 1u);

    // A chest that would take the coins below zero is refused.
    step.Rewards[0]->ConsumableItems[0]->SetAmount(-100);
    // The level is still 15, so the chest is due again. With 53 coins held, a change of -100 would
    // leave -47, so the transaction refuses it, and balance, signals and bundle have to stay as
    // the first chest left them.
    table->LevelReachSteps[0] = step;
    EXPECT_TRUE(run());
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "VirtualCurrency"), 53);
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "VirtualCurrency"), 50);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "LevelReach Reward Tick | Transaction failed"), 1u);
}

TEST_F(WinRewardSteps, TheCarrierHoldsTheBundleItselfSoLaterPaymentsShowInIt) {
    const auto carrier = std::make_shared<gl::GameWinRewardsCarrier>();
    gl::TickSetGameWinRewards hand;
    hand.Construct(carrier, rewards);
    EXPECT_TRUE(WinRewardEndsAtOnce(hand));
    // Pointer equality is the point here. A copy made at the hand-over would hold no star after
    // the payment below, so ticks that pay later in the list would be lost to readers of the
    // carrier.
    ASSERT_EQ(carrier->Data, rewards->bundle);
    gl::TickGiveMetaCurrency star;
    star.Construct(player, rewards, bus, record);
    WinRewardEndsAtOnce(star);
    EXPECT_EQ(WinRewardAmount(*carrier->Data, "MetaCurrency"), 1);
}

TEST(WinRecords, TheLevelRisesTheFailCountsClearAndTheWinAndTheDailyProgressAreKept) {
    const auto core = std::make_shared<data::CoreDataModel>();
    core->SetCurrentLevel(7);
    core->SetLevelFailCount(4);
    // Notes result and level together, as the level shows at which moment the tick read it.
    struct Results final : gl::LevelResultDataModel {
        void AddLevelResult(gl::LevelResult result, int32_t level) override { added.emplace_back(result, level); }
        std::vector<std::pair<gl::LevelResult, int32_t>> added;
    };
    const auto results = std::make_shared<Results>();
    // The result is written before the reached level rises. The tick files the win under the
    // current level, 7 here; run after the increase it would file it under 8.
    gl::TickOnGameWinLevelResultSet result;
    result.Construct(results, core);
    EXPECT_TRUE(WinRewardEndsAtOnce(result));
    EXPECT_EQ(results->added, (std::vector<std::pair<gl::LevelResult, int32_t>>{{gl::LevelResult::Win, 7}}));

    gl::TickIncreaseReachedLevel next;
    next.Construct(core);
    EXPECT_TRUE(WinRewardEndsAtOnce(next));
    EXPECT_EQ(core->currentLevel(), 8);
    gl::TickResetLevelFailCount levelFails;
    levelFails.Construct(core);
    EXPECT_TRUE(WinRewardEndsAtOnce(levelFails));
    EXPECT_EQ(core->levelFailCount(), 0);

    // The play-on fail count clears only once the free play-on was used.
    const auto counts = std::make_shared<integration::PlayOnCommonDataModel>();
    // A count of 3 makes both outcomes visible: the first run must leave it and the second must
    // bring it to 0.
    counts->SetGameFailCount(3);
    const auto moves = std::make_shared<integration::Match3PlayOnExtraMoveController>();
    moves->Construct(counts, nullptr);
    gl::TickResetFailCount playOnFails;
    playOnFails.Construct(moves);
    EXPECT_TRUE(WinRewardEndsAtOnce(playOnFails));
    EXPECT_EQ(counts->GameFailCount(), 3);
    // The same tick runs a second time with only this flag changed, so the flag alone decides
    // whether the count clears.
    counts->SetHasPlayerGetFreePlayOn(true);
    EXPECT_TRUE(WinRewardEndsAtOnce(playOnFails));
    EXPECT_EQ(counts->GameFailCount(), 0);

    // One object is both the manager and the controller it hands out, so calls to either land in
    // one journal and their order can be compared.
    struct Event final : gl::DailyEventManager, gl::DailyEventController {
        DailyEventController& GetDailyEventController() override { return *this; }
        bool IsEventAvailable() const override { return true; }
        void ResetTempProgress() override { calls.push_back("reset"); }
        void SaveTempProgress() override { calls.push_back("keep"); }
        void SaveData() override { calls.push_back("save"); }
        std::vector<std::string> calls;
    };
    const auto event = std::make_shared<Event>();
    gl::TickDailyEventSaveData daily;
    daily.Construct(event);
    EXPECT_TRUE(WinRewardEndsAtOnce(daily));
    // The order matters: the temporary progress is kept first and the data saved after it, so that
    // the save comes after this win's progress was taken over. A reset would show up in the
    // journal as well.
    EXPECT_EQ(event->calls, (std::vector<std::string>{"keep", "save"}));
}

// The difficulty comes from the two sets alone, by level number. GetLevelState answers normal
// whatever they hold, so a tick that relied on it would book a hard level as an ordinary one. A
// level may stand in both sets, which lets a test check which of them is asked first.
class WinBookingLevels final : public gl::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return NormalState; }
    bool IsLevelHard(int32_t level) const override { return hard.count(level) != 0; }
    bool IsLevelSuperHard(int32_t level) const override { return superHard.count(level) != 0; }
    std::set<int32_t> hard;
    std::set<int32_t> superHard;
};

// A piggy bank with limited room. The three flags can each close it, and the requests are noted as
// they came in, before the room cuts them.
class WinBookingPiggy final : public gl::PiggyBankController {
public:
    bool IsPiggyBankActive() const override { return active; }
    bool IsPiggyBankCompleted() const override { return completed; }
    bool IsCurrentStepCompleted() const override { return stepCompleted; }
    int32_t GetProgressAsPossible(int32_t count) override {
        // Takes no more than the room left: a request of 120 with 50 left adds 50 and leaves 0,
        // while asked still notes 120.
        const int32_t added = std::min(count, leftToLastCheckpoint);
        leftToLastCheckpoint -= added;
        asked.push_back(count);
        return added;
    }
    void StartPiggyBank() override {}
    bool active = true;
    bool completed = false;
    bool stepCompleted = false;
    int32_t leftToLastCheckpoint = 200;
    std::vector<int32_t> asked;
};

// The won level 7 is the current level 8 once the reached level has been raised.
struct WinBookings : ::testing::Test {
    // The tests put level 7 into the difficulty sets while the current level is 8, so a tick has
    // to look up the level before the current one; asking for 8 would find an ordinary level in
    // every case.
    WinBookings() {
        core->SetCurrentLevel(8);
        record->Data = std::make_shared<gl::LevelEndData>();
        record->Data->coinFromGameWin = 40;
    }
    std::shared_ptr<WinBookingLevels> levels = std::make_shared<WinBookingLevels>();
    std::shared_ptr<data::CoreDataModel> core = std::make_shared<data::CoreDataModel>();
    std::shared_ptr<m3::DataCarrier<gl::LevelEndData>> record = std::make_shared<m3::DataCarrier<gl::LevelEndData>>();
};

TEST_F(WinBookings, ThePiggyBankBooksTheCoinsTimesTheDifficultyUpToItsLastCheckpoint) {
    struct Case {
        const char* name;
        bool hard, superHard;
        int32_t left;
        int32_t booked;
    };
    // The 40 coins of the record are multiplied by 3 on a hard level (120), by 5 on a super-hard
    // one (200) and by 1 otherwise (40). With 50 left, the 120 are cut to 50. In the last case the
    // level is in both sets and the room of 1000 is too large to cut anything, so 120 shows that
    // hard wins over super-hard.
    for (const Case& c : {Case{"hard", true, false, 200, 120}, Case{"hard, 50 left", true, false, 50, 50},
                          Case{"super-hard", false, true, 1000, 200}, Case{"ordinary", false, false, 200, 40},
                          Case{"hard before super-hard", true, true, 1000, 120}}) {
        SCOPED_TRACE(c.name);
        // Both sets are written anew for each case because the levels object belongs to the
        // fixture and would carry the case before into this one.
        levels->hard = c.hard ? std::set<int32_t>{7} : std::set<int32_t>{};
        levels->superHard = c.superHard ? std::set<int32_t>{7} : std::set<int32_t>{};
        const auto piggy = std::make_shared<WinBookingPiggy>();
        piggy->leftToLastCheckpoint = c.left;
        const auto carrier = std::make_shared<gl::GameWinPiggyBankReward>();
        gl::TickPiggyBankReward tick;
        tick.Construct(piggy, carrier, levels, core, record);
        EXPECT_TRUE(WinRewardEndsAtOnce(tick));
        EXPECT_EQ(carrier->Data, c.booked);
    }
    // Each round flips one flag away from its open default: active to false, then completed to
    // true, then stepCompleted to true. Any one of them alone must keep the tick from asking for
    // progress.
    for (const auto closed : {&WinBookingPiggy::active, &WinBookingPiggy::completed, &WinBookingPiggy::stepCompleted}) {
        const auto piggy = std::make_shared<WinBookingPiggy>();
        (*piggy).*closed = !((*piggy).*closed);
        const auto carrier = std::make_shared<gl::GameWinPiggyBankReward>();
        // A leftover value shows that a closed piggy bank leaves the carrier alone; a tick that
        // wrote 0 would fail here.
        carrier->Data = 9;
        gl::TickPiggyBankReward tick;
        tick.Construct(piggy, carrier, levels, core, record);
        EXPECT_TRUE(WinRewardEndsAtOnce(tick));
        EXPECT_TRUE(piggy->asked.empty());
        EXPECT_EQ(carrier->Data, 9) << "the carrier keeps its value";
    }
}

TEST_F(WinBookings, TheBattlePassTakesTheDifficultysKeysOnlyWhileItRunsUncompleted) {
    // Controller and data model are one object, which is why run passes the same pass twice to
    // Construct.
    struct Pass final : gl::BattlePassController, gl::BattlePassDataModel {
        bool IsBattlePassActive() const override { return active; }
        bool IsBattlePassCompleted() const override { return completed; }
        void StartBattlePass() override {}
        void StartEventSequence(const std::string&) override {}
        void SendOpenEvent() override {}
        int32_t TempKeyCount() const override { return keys; }
        void SetTempKeyCount(int32_t value) override { keys = value; }
        bool IsOwned() const override { return false; }
        bool active = true;
        bool completed = false;
        // Starting above 0 tells adding from overwriting: a super-hard win has to end at 2 + 5 = 7
        // and not at 5.
        int32_t keys = 2;
    };
    const auto run = [&](const std::shared_ptr<Pass>& pass,
                         const std::shared_ptr<gl::GameWinBattlePassReward>& carrier) {
        gl::TickBattlePassReward tick;
        tick.Construct(pass, pass, carrier, levels, core);
        return WinRewardEndsAtOnce(tick);
    };
    // An ordinary win is worth 1 key and a super-hard one 5.
    for (const auto& [superHard, keys] : {std::pair{false, 1}, std::pair{true, 5}}) {
        levels->superHard = superHard ? std::set<int32_t>{7} : std::set<int32_t>{};
        const auto pass = std::make_shared<Pass>();
        const auto carrier = std::make_shared<gl::GameWinBattlePassReward>();
        EXPECT_TRUE(run(pass, carrier));
        EXPECT_EQ(pass->keys, 2 + keys);
        // The carrier gets the keys of this win alone, while the pass holds the running total.
        EXPECT_EQ(carrier->Data, keys);
    }
    // The pass stays active here, so completion alone has to stop the keys. Both the count of 2
    // and the carrier's older 4 must survive.
    const auto done = std::make_shared<Pass>();
    done->completed = true;
    const auto carrier = std::make_shared<gl::GameWinBattlePassReward>();
    carrier->Data = 4;
    EXPECT_TRUE(run(done, carrier));
    EXPECT_EQ(done->keys, 2);
    EXPECT_EQ(carrier->Data, 4);
}

TEST_F(WinBookings, TheTournamentRisesWhenJoinedAndJoinsFirstWhenThePlayerAskedAndNothingIsAwaited) {
    struct Tournament final : gl::TournamentEndless2DController {
        bool JoinOnTick() const override { return joinOnTick; }
        void SetJoinOnTick(bool value) override { joinOnTick = value; }
        bool IsJoinedTournament() const override { return joined; }
        bool IsJoinedTournamentFinished() const override { return finished; }
        // Keeps the success callback instead of running it, so the test chooses the moment at
        // which the join succeeds.
        platform::Task<> JoinTournamentAsync(platform::CancellationToken, std::function<void()> onSuccess) override {
            joins.push_back(std::move(onSuccess));
            return pending.task();
        }
        // Notes the request and returns a task that stays open, so a tick that awaited it would
        // fail the ends-at-once check.
        platform::Task<> LevelUpStateAsync(int32_t levelCount) override {
            levelUps.push_back(levelCount);
            return pending.task();
        }
        bool joinOnTick = false;
        bool joined = false;
        bool finished = false;
        std::vector<std::function<void()>> joins;
        std::vector<int32_t> levelUps;
        // The server never answers within the test: the tick must not wait for it.
        platform::TaskCompletionSource<> pending;
    };
    const auto run = [&](const std::shared_ptr<Tournament>& tournament) {
        gl::TickTournamentEndless2DWin tick;
        tick.Construct(tournament, levels, core);
        return WinRewardEndsAtOnce(tick);
    };
    // A hard win raises the tournament by 3 levels, the same factor the piggy bank uses for a hard
    // level.
    levels->hard = {7};
    const auto joined = std::make_shared<Tournament>();
    joined->joined = true;
    // The wish to join is set as well, to show that being joined already takes precedence: the
    // state rises and no second join is sent.
    joined->joinOnTick = true;
    EXPECT_TRUE(run(joined));
    EXPECT_EQ(joined->levelUps, std::vector<int32_t>{3});
    EXPECT_TRUE(joined->joins.empty()) << "a joined player joins no more";

    // Joined but over: the finished flag stops the rise, and the player is not joined anew either.
    const auto finished = std::make_shared<Tournament>();
    finished->joined = true;
    finished->finished = true;
    EXPECT_TRUE(run(finished));
    EXPECT_TRUE(finished->levelUps.empty());
    EXPECT_TRUE(finished->joins.empty());

    const auto asked = std::make_shared<Tournament>();
    asked->joinOnTick = true;
    EXPECT_TRUE(run(asked));
    ASSERT_EQ(asked->joins.size(), 1u);
    EXPECT_TRUE(asked->levelUps.empty()) << "the state rises once the join succeeded";
    // Plays the server's success. The tick that asked was local to run and is gone by now, so the
    // callback must hold what it needs by itself. It clears the wish to join, so that a later win
    // does not join again, and then raises the state by the 3 levels of this win.
    asked->joins[0]();
    EXPECT_FALSE(asked->joinOnTick);
    EXPECT_EQ(asked->levelUps, std::vector<int32_t>{3});
}

// One object plays the offer, its data model and the interstitial counter, so the frequency that
// the tick writes into the record is the one CanShowRemoveAdsTickPopup reads next to the shown
// count.
class WinRemoveAdsOffer final : public gl::RemoveAds, public gl::RemoveAdsDataModel, public gl::InterstitialShownModel {
public:
    gl::RemoveAdsRemoteData& GetRemoveAdsRemoteData() override { return record; }
    // True on each multiple of the frequency: with 3 it is true at 3, 6 and 9. A count of 0 has to
    // be ruled out separately because 0 % 3 is 0 too, and a frequency of 0 is ruled out before the
    // division.
    bool CanShowRemoveAdsTickPopup() override {
        return !owned && shown > 0 && record.showAfterEveryXInterstitialShown > 0 &&
               shown % record.showAfterEveryXInterstitialShown == 0;
    }
    void SetFirstTimePopupShown(bool value) override { firstTimePopupShown = value; }
    int32_t ShownInterstitialCount() const override { return shown; }
    void SetShownInterstitialCount(int32_t value) override {
        // The new count is stored before the event, so a listener that reads the model sees the
        // same number it is told; the old one goes along as the second argument.
        const int32_t old = std::exchange(shown, value);
        OnChanged.raise(shown, old);
    }
    void Show() { SetShownInterstitialCount(shown + 1); }
    // The 7 is neither of the frequencies the ticks set, so reading 3 or 5 afterwards proves that
    // the tick wrote it.
    gl::RemoveAdsRemoteData record{7};
    bool owned = false;
    bool firstTimePopupShown = false;
    int32_t shown = 0;
};

TEST(WinRemoveAds, TheFrequencyFollowsTheLevelAndWithoutANewInterstitialNoPopupOpens) {
    PopupStack popups;
    popups.Add(gl::TickRemoveAds::RemoveAdsPopup);
    // The frequency changes between these two levels: 3 at level 199 and 5 from level 200.
    for (const auto& [level, frequency] : {std::pair{199, 3}, std::pair{200, 5}}) {
        const auto core = std::make_shared<data::CoreDataModel>();
        core->SetCurrentLevel(level);
        const auto offer = std::make_shared<WinRemoveAdsOffer>();
        // 15 is a multiple of both 3 and 5, so the offer itself would agree to open in both
        // rounds. Only the lack of an interstitial since Construct keeps the popup closed.
        offer->shown = 15;
        gl::TickRemoveAds tick;
        tick.Construct(core, popups.manager, offer, offer, offer);
        // Switched on by hand with no popup open, so that the tick's closing of it can be seen.
        popups.background.setActive(true);
        EXPECT_TRUE(WinRewardEndsAtOnce(tick)) << "no interstitial since the tick was made";
        EXPECT_EQ(tick.frequency(), frequency);
        EXPECT_EQ(offer->record.showAfterEveryXInterstitialShown, frequency);
        popups.ui.Step(5);
        EXPECT_EQ(popups.Names(), "");
        EXPECT_FALSE(popups.background.activeSelf()) << "the background is closed";
    }
}

TEST(WinRemoveAds, TheWinScreenUnderTheStepKeepsItsDimmedBackground) {
    PopupStack popups;
    popups.Add(gl::TickRemoveAds::RemoveAdsPopup);
    popups.Add("Popup_GameWin");
    // Here the background belongs to an open popup, unlike in the test before. The tick finds
    // nothing to show and ends at once, but it must leave the background on, or the win screen
    // would lose its dimming.
    popups.manager->OpenPopup("Popup_GameWin", true);
    popups.ui.Step(5);
    const auto core = std::make_shared<data::CoreDataModel>();
    const auto offer = std::make_shared<WinRemoveAdsOffer>();
    gl::TickRemoveAds tick;
    tick.Construct(core, popups.manager, offer, offer, offer);
    EXPECT_TRUE(WinRewardEndsAtOnce(tick));
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), "Popup_GameWin");
    EXPECT_TRUE(popups.background.activeSelf());
}

TEST(WinRemoveAds, AnInterstitialShownWhileTheTickExistsOpensTheCampaignAndHoldsTheListUntilItCloses) {
    PopupStack popups;
    popups.Add(gl::TickRemoveAds::RemoveAdsPopup);
    popups.Add("Popup_Other");
    const auto core = std::make_shared<data::CoreDataModel>();
    core->SetCurrentLevel(12);

    // The player owns the offer's item: it never opens.
    const auto owner = std::make_shared<WinRemoveAdsOffer>();
    owner->owned = true;
    // Level 12 gives a frequency of 3, and the Show below takes the count from 2 to 3. The popup
    // would be due, so owning the item is the only thing that stops it.
    owner->shown = 2;
    gl::TickRemoveAds bought;
    bought.Construct(core, popups.manager, owner, owner, owner);
    owner->Show();
    EXPECT_TRUE(WinRewardEndsAtOnce(bought));
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), "");

    const auto offer = std::make_shared<WinRemoveAdsOffer>();
    offer->shown = 2;
    gl::TickRemoveAds tick;
    tick.Construct(core, popups.manager, offer, offer, offer);
    // Has to come after Construct, because only an interstitial shown while the tick exists
    // counts. It moves the count from 2 to 3, a multiple of the frequency.
    offer->Show();
    // The routine is kept and moved on by hand, since the tick has to wait here across several
    // popup steps.
    auto routine = tick.Tick();
    ASSERT_TRUE(routine.MoveNext()) << "the list waits for the campaign";
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), gl::TickRemoveAds::RemoveAdsPopup);
    EXPECT_TRUE(popups.background.activeSelf());
    EXPECT_TRUE(offer->firstTimePopupShown);

    popups.manager->OpenPopup("Popup_Other", false);
    popups.ui.Step(5);
    // The tick waits for its own popup by name. The 30 steps after this leave time for the close
    // to run through, so a wait that ended on just any closed popup would be caught.
    popups.manager->ClosePopup("Popup_Other");
    popups.ui.Step(30);
    EXPECT_TRUE(routine.MoveNext()) << "another popup's close is no reason to go on";

    popups.manager->ClosePopup(gl::TickRemoveAds::RemoveAdsPopup);
    // Steps the UI until the routine ends, for 60 rounds at most so that a tick that stays stuck
    // fails the test instead of hanging it. The loop may have seen the end already, so the check
    // below relies on a finished routine answering false again.
    for (int i = 0; i < 60 && routine.MoveNext(); ++i) popups.ui.Step();
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(popups.background.activeSelf());
}

}  // namespace
}  // namespace velmora_test
