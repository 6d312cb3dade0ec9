// The lose steps and the level-end events: the retry popup by hard state (the light mode's too),
// the fail and life counts, the level result and the daily event over their ports, the "GameLose"
// interstitial whatever the ad does, and the signals, states and log lines of a level's end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/qa/CorvaneLogger.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ticks/LevelEventTicks.h"
#include "gameplay/loop/ticks/LoseTicks.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace data = ombrix::data;
namespace signals = ombrix::signals;

namespace {

// Scripts the hard state through its public field. Both per-level queries answer false, so a hard
// popup in these tests can come from GetLevelState alone.
class LevelState final : public HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return state; }
    bool IsLevelHard(int32_t) const override { return false; }
    bool IsLevelSuperHard(int32_t) const override { return false; }
    int32_t state = NormalState;
};

// Runs the tick's routine as its list would; answers whether it ended in its first step.
bool EndsAtOnce(ITick& tick, platform::Routine& routine) {
    // The routine goes into the caller's variable so that a tick still waiting can be stepped
    // further after this returns. MoveNext answers false once the routine has finished, hence the
    // negation.
    routine = tick.Tick();
    return !routine.MoveNext();
}

// For ticks expected to end in one step: the routine is local, so one that still waits is dropped
// on return and cannot be resumed.
bool EndsAtOnce(ITick& tick) {
    platform::Routine routine;
    return EndsAtOnce(tick, routine);
}

// Keeps the texts in logging order and drops the rest of each entry, so a test can compare a whole
// log with one list.
std::vector<std::string> CapturedLines(const platform::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.entries()) lines.push_back(entry.text);
    return lines;
}

// Runs the retry tick and the light mode's tick on the same three states, then the light one on a
// state outside them.
TEST(LoseRetryPopup, TheRetryPopupFollowsTheHardStateAndTheLightModesEndsAtOnceToo) {
    PopupStack popups;
    for (const char* name : {"Popup_RetryLevel", "Popup_RetryLevel_Hard", "Popup_RetryLevel_SuperHard"})
        popups.Add(name);
    const auto hardLevels = std::make_shared<LevelState>();
    const auto variant = std::make_shared<HardLevelRetryVariant>(hardLevels);
    // Pairs each state with the popup it must open. The variant is built once and the state
    // changes afterwards, so it has to be read when a tick runs, not when the variant is made.
    const std::vector<std::pair<int32_t, std::string>> cases{
        {HardLevelsBaseSO::HardState, "Popup_RetryLevel_Hard"},
        {HardLevelsBaseSO::SuperHardState, "Popup_RetryLevel_SuperHard"},
        {HardLevelsBaseSO::NormalState, "Popup_RetryLevel"}};
    for (const auto& [state, popup] : cases) {
        SCOPED_TRACE(popup);
        hardLevels->state = state;
        TickShowRetryLevelPopup retry;
        // The two nulls stand where the next test passes the remove-ads service and the shown
        // count, so this run also covers the tick working without either.
        retry.Construct(popups.manager, variant, nullptr, nullptr);
        EXPECT_TRUE(EndsAtOnce(retry));
        // The tick has already ended here. The popup reaches the stack through the UI's own steps,
        // so the name is read after five of them.
        popups.ui.Step(5);
        EXPECT_EQ(popups.Names(), popup);
        // Closing also takes UI steps. Without this wait the popup of one run could still be on
        // the stack when the next comparison reads the names.
        popups.manager->CloseAllPopups();
        popups.ui.Step(30);

        GameLiteTickReturnToMap lite;
        lite.Construct(popups.manager, variant);
        EXPECT_TRUE(EndsAtOnce(lite)) << "it ends in its first frame, the popup still open";
        EXPECT_EQ(lite.popupName(), popup);
        popups.ui.Step(5);
        EXPECT_EQ(popups.Names(), popup);
        popups.manager->CloseAllPopups();
        popups.ui.Step(30);
    }
    // Zero plays the state that matches none of the three cases. A new tick is needed because
    // those in the loop already took a name from a known state.
    hardLevels->state = 0;
    GameLiteTickReturnToMap lite;
    lite.Construct(popups.manager, variant);
    EndsAtOnce(lite);
    EXPECT_EQ(lite.popupName(), "Popup_GameLiteRetryLevel") << "another state keeps the name it had";
}

// The remove-ads service and the shown count as the lose road reads them.
class LoseRemoveAdsOffer final : public RemoveAds, public InterstitialShownModel {
public:
    RemoveAdsRemoteData& GetRemoveAdsRemoteData() override { return record; }
    // Answers false so that an offer seen in these tests can be owed to CanShowRemoveAdsPopup, the
    // one the due field drives.
    bool CanShowRemoveAdsTickPopup() override { return false; }
    bool CanShowRemoveAdsPopup() override { return due; }
    int32_t ShownInterstitialCount() const override { return shown; }
    // Stores the value before raising, so a listener that reads the count back sees the new one.
    // Going from 4 to 5 raises the pair 5, 4: new value first, old value second.
    void SetShownInterstitialCount(int32_t value) override {
        const int32_t old = std::exchange(shown, value);
        OnChanged.raise(shown, old);
    }
    RemoveAdsRemoteData record;
    bool due = true;
    int32_t shown = 0;
};

// The offer needs three things together: a normal level, an interstitial shown since the tick was
// constructed, and a prompt that is due. Each later row takes one of them away and expects the
// plain or hard retry popup.
TEST(LoseRetryPopup, ANormalLevelLostAfterAShownInterstitialOffersRemoveAdsWhenItsPromptIsDue) {
    PopupStack popups;
    for (const char* name : {"Popup_RetryLevel", "Popup_RetryLevel_Hard", TickShowRetryLevelPopup::RemoveAdsPopup})
        popups.Add(name);
    const auto hardLevels = std::make_shared<LevelState>();
    const auto variant = std::make_shared<HardLevelRetryVariant>(hardLevels);
    struct Case {
        const char* what;
        int32_t state;
        bool shownInLevel, due;
        const char* opens;
    };
    for (const Case& c :
         {Case{"due after an interstitial", HardLevelsBaseSO::NormalState, true, true,
               TickShowRetryLevelPopup::RemoveAdsPopup},
          Case{"no interstitial this level", HardLevelsBaseSO::NormalState, false, true, "Popup_RetryLevel"},
          Case{"not due", HardLevelsBaseSO::NormalState, true, false, "Popup_RetryLevel"},
          Case{"a hard level", HardLevelsBaseSO::HardState, true, true, "Popup_RetryLevel_Hard"}}) {
        SCOPED_TRACE(c.what);
        hardLevels->state = c.state;
        // A new offer for each row, so neither its count nor its listeners carry over into the
        // next one.
        const auto offer = std::make_shared<LoseRemoveAdsOffer>();
        // Starts above zero on purpose: the second row leaves the count at 4 and expects no offer,
        // so a count from earlier levels must not be taken for an ad of this level.
        offer->shown = 4;
        offer->due = c.due;
        TickShowRetryLevelPopup retry;
        // One object fills both ports, so the due answer and the count change come from the same
        // place.
        retry.Construct(popups.manager, variant, offer, offer);
        // The rise from 4 to 5 must come after Construct and before the tick runs, since it stands
        // for an ad shown while the level was played.
        if (c.shownInLevel) offer->SetShownInterstitialCount(5);
        EXPECT_TRUE(EndsAtOnce(retry));
        popups.ui.Step(5);
        EXPECT_EQ(popups.Names(), c.opens);
        popups.manager->CloseAllPopups();
        popups.ui.Step(30);
    }
}

TEST(LoseLitePlayPopup, TheLightLevelPlayPopupOpensWithTheBackgroundAndTheTickEndsAtOnce) {
    PopupStack popups;
    popups.Add("Popup_GameLiteLevelPlay");
    TickOpenGameLiteOpenGamePopup tick;
    tick.Construct(popups.manager);
    // Opening is only requested here. The tick does not wait for the popup, which is why the stack
    // is read after further UI steps.
    EXPECT_TRUE(EndsAtOnce(tick));
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), "Popup_GameLiteLevelPlay");
    EXPECT_TRUE(popups.background.activeSelf());
}

TEST(LoseCounts, TheLevelFailCountRisesByOne) {
    const auto core = std::make_shared<data::CoreDataModel>();
    // Starts at 2 so that a result of 3 proves an increment and not a count set to one.
    core->SetLevelFailCount(2);
    TickInreaseLevelFailCount tick;
    tick.Construct(core);
    EXPECT_TRUE(EndsAtOnce(tick));
    EXPECT_EQ(core->levelFailCount(), 3);
}

// Lives as the life controller keeps them: a limit, unlimited time, two copies.
class RecordedLives final : public LifeController {
public:
    // The limit is not part of these tests.
    void SetMaxLife(int32_t, bool) override {}
    // Answers whether a life could be spent. The empty check comes before the unlimited one, so
    // zero lives refuse even in unlimited time, while unlimited time with lives left succeeds and
    // takes nothing. The shown copy falls only when updateUI is set.
    bool TrySpendLife(bool updateUI) override {
        if (lives < 1) return false;
        if (unlimited) return true;
        --lives;
        if (updateUI) --shown;
        return true;
    }
    // A zero or negative amount throws before anything is recorded or changed. The kept count is
    // capped at the limit: with 4 of 5 lives, adding 3 raises it by 1.
    void AddLife(int32_t amount, bool updateUI, const std::string& source, bool triggerEarnEvent) override {
        if (amount <= 0) throw std::out_of_range("Adding life amount can't be zero!");
        // Recorded before the limit check, so a call made at full lives leaves a trace although it
        // adds nothing.
        calls.push_back(source + (triggerEarnEvent ? " earn" : " silent"));
        if (lives >= limit) return;
        lives += std::min(amount, limit - lives);
        if (updateUI) shown += amount;
    }
    int32_t lives = 5;
    int32_t shown = 5;
    int32_t limit = 5;
    bool unlimited = false;
    std::vector<std::string> calls;
};

// Takes one pair of ticks through unlimited time, no lives and full lives in turn. The copies are
// reset by hand between the steps, so the order of the blocks matters.
TEST(LoseLives, SpendingTakesOneFromBothCopiesUnlessUnlimitedOrNoneAndGivingBackOnlyThePersistentOne) {
    const auto lives = std::make_shared<RecordedLives>();
    TickSpendLife spend;
    spend.Construct(lives);
    TickIncreaseLife give;
    give.Construct(lives);

    // With unlimited time the spend succeeds but the count stays at 5.
    lives->unlimited = true;
    EXPECT_TRUE(EndsAtOnce(spend));
    EXPECT_EQ(lives->lives, 5);
    lives->unlimited = false;
    // Both copies at zero make the spend refuse. The tick must still end in its first step and
    // must not push the count to -1.
    lives->lives = lives->shown = 0;
    EXPECT_TRUE(EndsAtOnce(spend));
    EXPECT_EQ(lives->lives, 0);
    // From 5 and 5 one spend brings both copies to 4, which is the starting point the give-back
    // checks below rely on.
    lives->lives = lives->shown = 5;
    EndsAtOnce(spend);
    EXPECT_EQ(lives->lives, 4);
    EXPECT_EQ(lives->shown, 4);

    // The kept count returns to 5 while the shown one stays at 4, so the tick must ask for the
    // life without a UI update.
    EXPECT_TRUE(EndsAtOnce(give));
    EXPECT_EQ(lives->lives, 5);
    EXPECT_EQ(lives->shown, 4) << "the on-screen counter keeps its value";
    // At the limit the second gift changes nothing, yet it is the second entry in the recorded
    // calls. Both are marked silent because the tick raises no earn event.
    EndsAtOnce(give);
    EXPECT_EQ(lives->lives, 5) << "nothing past the limit";
    EXPECT_EQ(lives->calls, (std::vector<std::string>{" silent", " silent"}));
}

TEST(LoseRecords, TheLossIsAppendedForTheCurrentLevelAndOnlyAnOpenEventLosesItsProgress) {
    struct Results final : LevelResultDataModel {
        void AddLevelResult(LevelResult result, int32_t level) override { added.emplace_back(result, level); }
        std::vector<std::pair<LevelResult, int32_t>> added;
    };
    // Plays the manager and its controller at once: the getter returns the object itself, so the
    // resets the tick causes land in the counter the test reads.
    struct Event final : DailyEventManager, DailyEventController {
        DailyEventController& GetDailyEventController() override { return *this; }
        bool IsEventAvailable() const override { return available; }
        void ResetTempProgress() override { ++resets; }
        // Saving progress belongs to no loss, so a call here fails the test directly instead of
        // being counted.
        void SaveTempProgress() override { ADD_FAILURE() << "a loss keeps no progress"; }
        void SaveData() override {}
        bool available = false;
        int resets = 0;
    };
    const auto results = std::make_shared<Results>();
    const auto core = std::make_shared<data::CoreDataModel>();
    // A number unlike a default, so the recorded 14 must have come from the core data's current
    // level.
    core->SetCurrentLevel(14);
    TickOnGameLoseLevelResultSet record;
    record.Construct(results, core);
    EXPECT_TRUE(EndsAtOnce(record));
    ASSERT_EQ(results->added.size(), 1u);
    EXPECT_EQ(results->added[0], std::make_pair(LevelResult::Lose, 14));

    const auto event = std::make_shared<Event>();
    TickDailyEventResetTempProgress reset;
    reset.Construct(event);
    // The event is still closed, so the tick ends without touching the progress.
    EXPECT_TRUE(EndsAtOnce(reset));
    EXPECT_EQ(event->resets, 0);
    // Opened after Construct and run with the same tick: availability has to be asked on each run,
    // not remembered from the start.
    event->available = true;
    EndsAtOnce(reset);
    EXPECT_EQ(event->resets, 1);
}

// Interstitials as a test scripts them: refused, thrown, or kept until the test settles them.
class ScriptedAds final : public AdsController {
public:
    // Refuse calls the failure callback inside the request, Throw leaves without calling either
    // callback, and Later keeps the success callback for the test to call.
    enum class Mode { Refuse, Throw, Later };
    void ShowInterstitialAds(std::function<void()> onSuccess, std::function<void()> onFailed,
                             const std::string& adUnitId, const std::string& tag) override {
        // Recorded before the mode takes effect, so a request that throws is counted too. The ad
        // unit id stands before the bar and the tag after it.
        requests.push_back(adUnitId + "|" + tag);
        if (mode == Mode::Throw) throw std::runtime_error("no ad SDK");
        if (mode == Mode::Refuse) {
            onFailed();
            return;
        }
        // Only the success callback is kept, so in this mode the wait can be ended by the test
        // alone.
        success = std::move(onSuccess);
    }
    Mode mode = Mode::Refuse;
    std::vector<std::string> requests;
    std::function<void()> success;
};

// The failure callback arrives before the request returns, so the tick finds the ad already
// settled when it would begin to wait.
TEST(LoseInterstitial, ARefusedAdEndsTheTickInItsFirstStepWithBothLines) {
    const auto ads = std::make_shared<ScriptedAds>();
    TickShowFailInterstitial tick;
    tick.Construct(ads);
    platform::LogCapture log;
    EXPECT_TRUE(EndsAtOnce(tick));
    EXPECT_EQ(ads->requests, std::vector<std::string>{"|GameLose"});
    EXPECT_EQ(CapturedLines(log), (std::vector<std::string>{"Trying to show fail interstitial ad.",
                                                            "Showing fail interstitial ad is done!"}));
}

// Neither callback is called when the request throws. The tick must catch the exception and count
// the ad as settled, or it would hold the lose list for good; the failure line stands between the
// usual two.
TEST(LoseInterstitial, AThrowingRequestIsLoggedAndTheTickGoesOn) {
    const auto ads = std::make_shared<ScriptedAds>();
    ads->mode = ScriptedAds::Mode::Throw;
    TickShowFailInterstitial tick;
    tick.Construct(ads);
    platform::LogCapture log;
    EXPECT_TRUE(EndsAtOnce(tick));
    EXPECT_EQ(CapturedLines(log),
              (std::vector<std::string>{"Trying to show fail interstitial ad.", "Showing  interstitial ad is failed!",
                                        "Showing fail interstitial ad is done!"}));
}

TEST(LoseInterstitial, AShownAdHoldsTheListUntilDismissedAndASecondRunNoLongerWaits) {
    const auto ads = std::make_shared<ScriptedAds>();
    ads->mode = ScriptedAds::Mode::Later;
    TickShowFailInterstitial tick;
    tick.Construct(ads);
    platform::Routine routine;
    // The routine is kept in a variable here because the same run has to be stepped again, before
    // and after the ad is dismissed.
    EXPECT_FALSE(EndsAtOnce(tick, routine));
    EXPECT_TRUE(routine.MoveNext()) << "still waiting for the ad";
    // Stands for the player dismissing the ad. The waiting routine notices it on its next step and
    // ends.
    ads->success();
    EXPECT_FALSE(routine.MoveNext());
    // The mode is still Later, so nobody settles this second ad, yet the tick ends at once because
    // the first run already marked it settled. The request itself is still made, which gives two
    // in all.
    EXPECT_TRUE(EndsAtOnce(tick)) << "the flag is never cleared";
    EXPECT_EQ(ads->requests.size(), 2u);
}

// Shares one bus, state manager, core data and log among the level-end tests. The signals are
// declared in the constructor, before the state manager gets the bus and before a test subscribes
// or runs a tick.
struct LevelEvents : ::testing::Test {
    LevelEvents() {
        bus->DeclareSignal<signals::IGameplayEvents::OnGameWin>();
        bus->DeclareSignal<signals::IGameplayEvents::OnGameLose>();
        bus->DeclareSignal<signals::IGameWinEvent::GameWinEvent>();
        bus->DeclareSignal<signals::ISendLevelDesignEvents::SendLevelDesignWinEvents>({true});
        bus->DeclareSignal<signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents>();
        bus->DeclareSignal<signals::IUpdateNakamaUserData::UpdataNakamaUserData>();
        bus->DeclareSignal<signals::SignalPauseGameplay>();
        bus->DeclareSignal<signals::SignalContinueGameplay>({true});
        state->Construct(bus, nullptr);
    }
    // The handler holds a reference to the caller's counter while the subscription lives as long
    // as the fixture, so the signal must not be fired once the test body and its counter are gone.
    template <class S>
    void Count(int& count) {
        subscriptions.push_back(bus->Subscribe<S>([&count] { ++count; }));
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& event : attribution->sent()) names.push_back(event.eventName);
        return names;
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::gameplay::integration::GameStateManager> state =
        std::make_shared<ombrix::gameplay::integration::GameStateManager>();
    std::shared_ptr<data::CoreDataModel> core = std::make_shared<data::CoreDataModel>();
    std::shared_ptr<velmora_test::RecordingAnalyticsEvent> attribution =
        std::make_shared<velmora_test::RecordingAnalyticsEvent>();
    // Declared after the bus, so the subscriptions are destroyed before the fixture lets go of it.
    std::vector<platform::SignalSubscription> subscriptions;
    platform::LogCapture log;
};

TEST_F(LevelEvents, MilestoneLevelsSendTheirEventWhenTheWonCountMatchesOrForTestUsers) {
    TickSendGameWinEvent tick;
    tick.Construct(bus, std::make_shared<AppsFlyerAnalyticsEvent>(AppsFlyerAnalyticsEvent{attribution}), core);
    int designWins = 0;
    Count<signals::ISendLevelDesignEvents::SendLevelDesignWinEvents>(designWins);
    // Seven milestones followed by four levels that are not, among them 99 and 101 on either side
    // of 100. All eleven raise the design signal, but only the seven send an attribution event.
    for (int level : {1, 10, 20, 30, 50, 100, 150, 40, 60, 99, 101}) {
        core->SetCurrentLevel(level);
        // The stored count is set equal to the level, so in this loop the level number alone
        // decides whether an event goes out.
        platform::PlayerPrefs::SetInt("Quillet_Int", level);
        EXPECT_TRUE(EndsAtOnce(tick));
    }
    EXPECT_EQ(designWins, 11);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"VM_Level_1_Completed", "VM_Level_10_Completed", "VM_Level_20_Completed",
                                        "VM_Level_30_Completed", "VM_Level_50_Completed", "VM_Level_100_Completed",
                                        "VM_Level_150_Completed"}));
    const auto& first = attribution->sent()[0];
    EXPECT_EQ(first.parameters,
              (velmora_test::RecordingAnalyticsEvent::EventListsData::TextList{{"DefaultValue", "1"}}));
    EXPECT_FALSE(first.longParameters);
    EXPECT_FALSE(first.doubleParameters);

    // Level 20 is a milestone but the stored count says 19, so the number of sent events stays at
    // seven.
    core->SetCurrentLevel(20);
    platform::PlayerPrefs::SetInt("Quillet_Int", 19);
    EndsAtOnce(tick);
    EXPECT_EQ(attribution->sent().size(), 7u) << "a count that differs from the level sends nothing";
    // The count still differs from the level. The test-user flag by itself lets the event through.
    core->SetIsTestUser(true);
    EndsAtOnce(tick);
    EXPECT_EQ(Sent().back(), "VM_Level_20_Completed") << "a test user sends regardless";
}

TEST_F(LevelEvents, TheWinEventCarriesLevelDotRevisionTheMovesLeftAndTheLevel) {
    // Level 12, revision 3 and 4 moves are all different, so a value put into the wrong field of
    // the signal shows up. Level and revision are joined as text into 12.3.
    const auto carrier = std::make_shared<LevelEndDataCarrier>();
    carrier->Data = std::make_shared<LevelEndData>();
    carrier->Data->level = 12;
    carrier->Data->revisionNumber = 3;
    carrier->Data->remainingMove = 4;
    signals::IGameWinEvent::GameWinEvent heard;
    subscriptions.push_back(bus->Subscribe<signals::IGameWinEvent::GameWinEvent>(
        [&heard](const signals::IGameWinEvent::GameWinEvent& event) { heard = event; }));
    TickTriggerGameWinEvent tick;
    tick.Construct(bus, carrier);
    EXPECT_TRUE(EndsAtOnce(tick));
    EXPECT_EQ(heard.LevelCode, "12.3");
    EXPECT_EQ(heard.remainigMove, 4);
    EXPECT_EQ(heard.currentLevel, 12);
}

TEST_F(LevelEvents, TheLoseTriggerFiresTheSignalAndAWonLevelKeepsItsState) {
    int loses = 0;
    Count<signals::IGameplayEvents::OnGameLose>(loses);
    TickOnGameLoseTrigger tick;
    tick.Construct(bus, state);
    // The level counts as won before the trigger runs. The signal must still go out once, but the
    // state may not fall back from Win to Lose.
    state->SetGameState(ombrix::gameplay::integration::GameState::Win);
    EXPECT_TRUE(EndsAtOnce(tick));
    EXPECT_EQ(loses, 1);
    EXPECT_EQ(state->GetGameState(), ombrix::gameplay::integration::GameState::Win);
}

TEST_F(LevelEvents, TheLoseTriggerSetsTheLoseState) {
    TickOnGameLoseTrigger tick;
    tick.Construct(bus, state);
    // The counterpart of the test above: from Play the same trigger does move the state to Lose.
    state->SetGameState(ombrix::gameplay::integration::GameState::Play);
    int loses = 0;
    Count<signals::IGameplayEvents::OnGameLose>(loses);
    EndsAtOnce(tick);
    EXPECT_EQ(state->GetGameState(), ombrix::gameplay::integration::GameState::Lose);
}

TEST_F(LevelEvents, TheWinLogFollowsTheSignalAndTheSynchronizeSignalStandsBetweenItsTwoLines) {
    std::vector<std::string> order;
    // Notes how many lines were logged when the signal arrived. Zero means the win line is written
    // after the signal, so listeners run before it.
    subscriptions.push_back(bus->Subscribe<signals::IGameplayEvents::OnGameWin>(
        [&] { order.push_back("win signal, " + std::to_string(CapturedLines(log).size()) + " lines before"); }));
    // Notes the last line logged when the signal arrived. Seeing the Begin line there, and the End
    // line last afterwards, proves that the signal is fired between them.
    subscriptions.push_back(bus->Subscribe<signals::IUpdateNakamaUserData::UpdataNakamaUserData>(
        [&] { order.push_back("upload, after " + CapturedLines(log).back()); }));
    TickLogGameWin win;
    win.Construct(bus);
    EXPECT_TRUE(EndsAtOnce(win));
    EXPECT_EQ(CapturedLines(log).back(), "Game Win!");
    TickTriggerDataSynchronizeEvent sync;
    sync.Construct(bus);
    EXPECT_TRUE(EndsAtOnce(sync));
    EXPECT_EQ(order, (std::vector<std::string>{"win signal, 0 lines before",
                                               "upload, after TickTriggerDataSynchronizeEvent Begin"}));
    EXPECT_EQ(CapturedLines(log).back(), "TickTriggerDataSynchronizeEvent End");

    int designLoses = 0;
    Count<signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents>(designLoses);
    TickTriggerLevelLoseEvent lose;
    lose.Construct(bus);
    EndsAtOnce(lose);
    EXPECT_EQ(designLoses, 1);
}

// Fills three of the logger's ports with fixed answers, so one object can be passed three times in
// the QA log test.
struct NoProgress final : ombrix::qa::IConceptProgressReader, ombrix::gameplay::match3::NoCrown {
    int CurrentConcept() const override { return 2; }
    bool RewardClaimed() const override { return false; }
    std::vector<int> CurrentCompletedQuests() const override { return {}; }
};

TEST_F(LevelEvents, TheQALogWritesItsHeaderTagCallerAndDumpInOrder) {
    const auto player = std::make_shared<data::PlayerData>();
    const auto none = std::make_shared<NoProgress>();
    const auto logger = std::make_shared<ombrix::qa::CorvaneLogger>(
        nullptr, player, core, std::make_shared<data::SettingsDataModel>(), player, none, none, none);
    TickQALogs tick;
    tick.ReadSettings({{"tick", "TickQALogs"}, {"tag", "Lose list"}});
    tick.Construct(logger);
    EXPECT_TRUE(EndsAtOnce(tick));
    // The header and the whole dump form a single log entry. The assertion stops the test here if
    // there is none, since the next line reads the first.
    ASSERT_EQ(CapturedLines(log).size(), 1u);
    const std::string entry = CapturedLines(log)[0];
    const std::string head = "---------QA Log QA ---------\nLose list\nThis method called from: TickQALogs\n";
    ASSERT_EQ(entry.substr(0, head.size()), head);
    EXPECT_GT(entry.size(), head.size()) << "the player data dump follows";
    // The rest must equal what the logger returns when asked directly over the same data, so the
    // test follows the dump's format without holding a copy of it.
    EXPECT_EQ(entry.substr(head.size()), logger->GetPlayerDataLog(""));
}

}  // namespace
}  // namespace velmora_test
