// The play-on: the counters saved as "ponc", the moves and the price ladder of the records, and
// the controller that grants the moves, closes the popups over the scene's real stack, drops the
// booster table's entry and resumes the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/IRemoteConfig.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/playon/Match3PlayOnController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/Match3PlayOnRewardsDataHolderSO.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;

namespace {

// Feeds shipped and remote JSON records to the play-on classes and checks the counters, moves,
// prices and booster drops that come out. The base fixture serves the records from a map by path,
// so a test edits an entry before the code that reads it runs. The control fixture adds a signal
// bus, a popup stack and recording versions of the spawner and the sounds: a test fires a success
// signal, steps the popup frames, then reads what was granted, dropped and resumed. Two counters
// run side by side: the saved game fail count sets the moves, the scene's own level fail count
// sets the price and the boosters.
constexpr const char* shippedConfig =
    R"({"_version":1,"ExtraMoveStartFailCount":3,"ExtraMoveMultiplier":1,"MaxFailPlayOnSequenceCount":3,)"
    R"("MoveAmountWithCoin":5,"MaxExtraMoveCount":5})";
// Five different prices, so an expected value in a test names exactly one rung of the ladder.
constexpr const char* shippedPrice =
    R"({"version":1,"_playOn1Price":900,"_playOn2Price":1200,"_playOn3Price":1500,"_playOn4Price":1800,)"
    R"("_playOn5Price":2100})";
// The two arrays pair up by index: the key at a position belongs to the value at the same
// position. Keys stop at 3, so the controller has to cap a higher level fail count, and the entry
// for 0 exists but lists no booster.
constexpr const char* shippedBoosters = R"({"match3PlayOnRewardDataDictionary":{"keyData":[0,1,2,3],"valueData":[
    {"FailCount":0,"BoosterNameList":[]},{"FailCount":1,"BoosterNameList":["Rocket"]},
    {"FailCount":2,"BoosterNameList":["Rocket","Bomb"]},{"FailCount":3,"BoosterNameList":["Bomb","Propeller","Disco"]}]}})";

struct PlayOnRecordsFixture : ::testing::Test {
    // Declared first, so the temporary folder is there before any other member is built and is
    // destroyed after them.
    TempDataFolder folder;
    std::map<std::string, std::string> shipped{{"PlayOnConfig", shippedConfig},
                                               {"PlayOnPrice", shippedPrice},
                                               {"Match3PlayOnRewardsDataHolderSO", shippedBoosters}};
    // The lambda looks into the map at each load instead of copying it, so a test may replace or
    // erase an entry up to the moment it is read. A path that is not in the map answers null, as a
    // missing asset would.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    // One fake serves every initializer the fixture starts, so a finish() call answers for all of
    // them; only the key a test puts into its strings carries a new record.
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();

    // Builds an initializer on its own default path and starts it at once. The tests never step
    // the loop, so they rely on the shipped record being readable as soon as this returns.
    template <class Initializer>
    std::shared_ptr<Initializer> Start() {
        auto made = std::make_shared<Initializer>(timers, Initializer::DefaultPath(), remote);
        started.push_back(made->InitializeAsync());
        return made;
    }
    // Writes the config into the map before the initializer starts, since that is when the record
    // gets loaded. The model is shared with the caller, which lets a test change the counters
    // behind the controller's back.
    std::shared_ptr<Match3PlayOnExtraMoveController> Moves(std::shared_ptr<PlayOnCommonDataModel> model,
                                                           const std::string& config = shippedConfig) {
        shipped["PlayOnConfig"] = config;
        auto moves = std::make_shared<Match3PlayOnExtraMoveController>();
        moves->Construct(std::move(model), Start<PlayOnConfigInitializer>());
        return moves;
    }
    // Keeps the started tasks for the life of the fixture instead of dropping them at the end of
    // Start.
    std::vector<platform::Task<>> started;
};

using PlayOnCounters = PlayOnRecordsFixture;

TEST_F(PlayOnCounters, ANewPlayerHasTheFreePlayOnAndFailCountOneAndNoFileUntilTheFirstChange) {
    const auto file = folder.path() / "PD" / "ponc.json";
    {
        // The inner scope ends the first provider before a second one reads the file, so the
        // values checked below come from the disk and not from a shared model.
        PlayOnCommonDataProvider provider;
        EXPECT_FALSE(provider.Model->HasPlayerGetFreePlayOn());
        EXPECT_EQ(provider.Model->GameFailCount(), 1);
        EXPECT_FALSE(std::filesystem::exists(file));
        // The setter itself writes the file: there is no separate save call between this line and
        // the check that the file exists.
        provider.Model->SetHasPlayerGetFreePlayOn(true);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(std::filesystem::file_size(file) > 0, true);
    }
    PlayOnCommonDataProvider reloaded;
    EXPECT_TRUE(reloaded.Model->HasPlayerGetFreePlayOn());
    EXPECT_EQ(reloaded.Model->GameFailCount(), 1);
}

TEST_F(PlayOnCounters, FailCountsMoveOnlyOnceTheFreePlayOnIsUsed) {
    const auto model = std::make_shared<PlayOnCommonDataModel>();
    const auto moves = Moves(model);
    // Both calls have to be without effect here. A working reset would leave 0, as it does further
    // down, so the 1 that stays shows that the reset was held back too.
    moves->TryIncreaseGameFailCountForExtraMove();
    moves->ResetFailCountForExtraMove();
    EXPECT_EQ(model->GameFailCount(), 1) << "before the free play-on neither changes the count";
    model->SetHasPlayerGetFreePlayOn(true);
    moves->TryIncreaseGameFailCountForExtraMove();
    moves->TryIncreaseGameFailCountForExtraMove();
    // From 1, two increases give 3; the reset below then goes to 0 and not back to the 1 a new
    // player starts with.
    EXPECT_EQ(moves->GetFailCountForExtraMove(), 3);
    moves->ResetFailCountForExtraMove();
    EXPECT_EQ(model->GameFailCount(), 0);
    // The level count is separate from the saved one: it is still 0 after the increases above and
    // moves only through its own call.
    EXPECT_EQ(moves->GetLevelFailCount(), 0) << "a new scene starts its own count at 0";
    moves->TryIncreaseGameFailCountForLevel();
    EXPECT_EQ(moves->GetLevelFailCount(), 1);
}

TEST_F(PlayOnCounters, TheMovesOfAPlayOnGrowWithTheDistanceFromTheBaseMovesUpToTheCap) {
    const auto moves = Moves(std::make_shared<PlayOnCommonDataModel>());
    // Below the start count of 3 the answer is the plain 5 moves. From 3 on the numbers fit 5 +
    // min(|failCount - 5| + 1, 5): 3 gives 5 + 3, 5 gives 5 + 1, 8 gives 5 + 4, and 20 would add
    // 16 but is capped at 5, which makes 10. The extra therefore dips at 5 before it grows again.
    const std::vector<std::pair<int, int>> cases{{2, 5}, {3, 8}, {5, 6}, {8, 9}, {20, 10}};
    for (const auto& [failCount, expected] : cases) {
        EXPECT_EQ(moves->GetMoveAmountToAdd(false, failCount), expected) << "fail count " << failCount;
        EXPECT_EQ(moves->GetMoveAmountToAdd(true, failCount), expected) << "the coin flag changes nothing";
    }
}

TEST_F(PlayOnCounters, ACapBelowZeroCountsAsZeroAndIsLogged) {
    const auto moves = Moves(std::make_shared<PlayOnCommonDataModel>(),
                             R"({"ExtraMoveStartFailCount":3,"ExtraMoveMultiplier":1,"MoveAmountWithCoin":5,)"
                             R"("MaxExtraMoveCount":-2})");
    platform::LogCapture log;
    // Fail count 8 would add 4 moves under the shipped cap; with the cap taken as 0 only the base
    // 5 remain. Adding the raw -2 would have given 3.
    EXPECT_EQ(moves->GetMoveAmountToAdd(false, 8), 5);
    EXPECT_EQ(log.countAny("MaxExtraMoveCount -2 is below 0 and counts as 0."), 1);
}

TEST_F(PlayOnCounters, ThePriceFollowsTheLadderAndTheRecordInForceAtEachRequest) {
    const auto moves = Moves(std::make_shared<PlayOnCommonDataModel>());
    const auto prices = Start<PlayOnInitializer>();
    Match3PlayOnPriceProvider provider(prices, moves);
    // Counts 0 and 1 share the first price, 2 to 5 take one rung each, and anything outside that
    // range, above or below, gets the last price.
    const std::vector<std::pair<int, int>> ladder{{0, 900},  {1, 900},  {2, 1200}, {3, 1500},
                                                  {4, 1800}, {5, 2100}, {9, 2100}, {-1, 2100}};
    for (const auto& [failCount, price] : ladder)
        EXPECT_EQ(provider.GetPlayOnPriceBasedFailCount(failCount), price) << "fail count " << failCount;

    EXPECT_EQ(provider.GetPlayOnPrice(), 900) << "a new scene's own fail count is 0";
    // Only the level's own count is raised, and GetPlayOnPrice follows it to the fourth rung; the
    // saved game fail count plays no part in the price.
    for (int i = 0; i < 4; ++i) moves->TryIncreaseGameFailCountForLevel();
    EXPECT_EQ(provider.GetPlayOnPrice(), 1800);
    remote->strings["PlayOnPrice"] = R"({"version":2,"_playOn4Price":40})";
    // The provider was built before this answer arrived, so it has to ask the initializer for the
    // current record at each request. A record copied at construction would still say 1800.
    remote->finish(true);
    EXPECT_EQ(provider.GetPlayOnPrice(), 40) << "the remote record replaced the shipped one mid-scene";
}

TEST_F(PlayOnCounters, ARemotePriceBelowZeroIsRefusedAndTheRecordInUseStays) {
    const auto prices = Start<PlayOnInitializer>();
    Match3PlayOnPriceProvider provider(prices, Moves(std::make_shared<PlayOnCommonDataModel>()));
    platform::LogCapture log;
    // Only the third price is bad, while the first is valid and differs from the shipped 900.
    // Reading 900 afterwards shows that the record is refused as a whole and not merged price by
    // price.
    remote->strings["PlayOnPrice"] = R"({"version":2,"_playOn1Price":100,"_playOn3Price":-50})";
    remote->finish(true);
    EXPECT_EQ(provider.GetPlayOnPriceBasedFailCount(1), 900) << "a record with one price below zero pays out";
    EXPECT_EQ(provider.GetPlayOnPriceBasedFailCount(3), 1500);
    EXPECT_EQ(log.countAny("Failed to validate remote data"), 1);
}

TEST_F(PlayOnCounters, APriceThatCannotBeReadIsLoggedAndAnswersTheFirstPrice) {
    // Has to come before Start, which would otherwise load the shipped record.
    shipped.erase("PlayOnPrice");
    Match3PlayOnPriceProvider provider(Start<PlayOnInitializer>(), Moves(std::make_shared<PlayOnCommonDataModel>()));
    // Capturing starts after the provider is built, so the count covers the price request alone
    // and not the lines of the failed load.
    platform::LogCapture log;
    EXPECT_EQ(provider.GetPlayOnPriceBasedFailCount(3), 0) << "without any record the first price is 0";
    EXPECT_EQ(log.countAny("Localization (3) not found PlayOn1Price returned "), 1);
}

// The dictionary stays unset until a list exists. After a sync, a fail count with no entry, such
// as 1 here, answers nothing instead of the nearest entry, and a fail count listed twice throws
// instead of letting one entry win.
TEST(PlayOnBoosterTable, SyncBuildsTheDictionaryFromTheListAndRefusesAFailCountTwice) {
    Match3PlayOnRewardsDataHolderSO table;
    table.SyncDataSets();
    EXPECT_FALSE(table.match3PlayOnRewardDataDictionary) << "no list, nothing to build";
    table.defaultMatch3PlayOnRewardsDataSoList.emplace(2);
    (*table.defaultMatch3PlayOnRewardsDataSoList)[0].model = {0, {"Rocket"}, nullptr};
    (*table.defaultMatch3PlayOnRewardsDataSoList)[1].model = {4, {"Disco"}, nullptr};
    table.SyncDataSets();
    ASSERT_TRUE(table.GetPlayOnRewardsDataBasedFailCount(4));
    EXPECT_EQ(table.GetPlayOnRewardsDataBasedFailCount(4)->BoosterNameList, std::vector<std::string>{"Disco"});
    EXPECT_FALSE(table.GetPlayOnRewardsDataBasedFailCount(1));
    (*table.defaultMatch3PlayOnRewardsDataSoList)[1].model.FailCount = 0;
    EXPECT_THROW(table.SyncDataSets(), std::invalid_argument);
}

// Records each drop in call order. A drop that ignores the possible moves is marked with a suffix,
// so the plain names expected by the control tests also prove that the flag was passed as true.
class RecordingSpawner final : public ombrix::gameplay::match3::PowerUpSpawner {
public:
    RecordingSpawner() : PowerUpSpawner(nullptr) {}
    void SpawnPowerUp(const std::string& key, bool considerPossibleMoves) override {
        spawned.push_back(key + (considerPossibleMoves ? "" : " (anywhere)"));
    }
    std::vector<std::string> spawned;
};

// Counts only the restarts of the game scene's sounds; the other overrides are empty because the
// base takes a null here and must not be asked to play anything.
class RestartedSounds final : public ombrix::audio::AudioController {
public:
    RestartedSounds() : AudioController(nullptr) {}
    void PlayOneShot(const std::string&, const std::string&) override {}
    void MuteStatus(bool) override {}
    void PlayLoopedSound(const std::string&, const std::string&) override {}
    void StopLoopedSound(const std::string&, const std::string&) override {}
    void StartGameSceneSounds() override { ++restarts; }
    void StopGameSceneSounds() override {}
    void PlayMainSceneMusic() override {}
    void PlayGameSceneMusic() override {}
    void SetMainSceneMusic() override {}
    void SetGameSceneMusic() override {}
    int restarts = 0;
};

// Members are built in the order of their declaration and before the constructor body runs, so the
// controller already exists when the state and the gameplay data are wired up there. Keep the
// controller below everything its initializer names.
struct PlayOnControl : PlayOnRecordsFixture {
    // The signals are declared while the bus member is being initialized and not in the
    // constructor body, because the controller receives this bus before that body starts.
    static std::shared_ptr<platform::SignalBus> DeclaredBus() {
        auto bus = std::make_shared<platform::SignalBus>();
        bus->DeclareSignal<SignalPlayOnSuccess>();
        bus->DeclareSignal<SignalPlayOnSuccessWithRewarded>();
        bus->DeclareSignal<SignalPlayOnBannerPurchaseSuccess>();
        bus->DeclareSignal<ombrix::signals::SignalPauseGameplay>();
        bus->DeclareSignal<ombrix::signals::SignalContinueGameplay>({true});
        bus->DeclareSignal<ombrix::signals::OmbSignalTapToSkipActivated>();
        return bus;
    }
    PlayOnControl() {
        state->Construct(bus, nullptr);
        state->SetGameState(GameState::Lose);
        gameplay->Construct(nullptr, state, bus);
        movesHeard = gameplay->OnMoveAmountChanged.connect([this](int32_t moves) { granted.push_back(moves); });
        // Sets the saved count that gives 5 + 3 = 8 moves, a number that cannot be mistaken for
        // the base 5.
        model->SetGameFailCount(3);
        popups.Add("Bar_PlayOn");
        popups.Add("Popup_Settings");
    }
    // The bar open over another popup, as after a lost level.
    void OpenBar() {
        popups.manager->OpenPopup("Popup_Settings");
        popups.manager->OpenPopup("Bar_PlayOn");
        popups.ui.Step(5);
        ASSERT_EQ(popups.Names(), "Popup_Settings Bar_PlayOn");
    }
    // Closing takes frames, and the booster drop and the resume wait for it, so a test calls this
    // before it checks either.
    void Settle() { popups.ui.Step(30); }

    PopupStack popups;
    std::shared_ptr<platform::SignalBus> bus = DeclaredBus();
    std::shared_ptr<GameStateManager> state = std::make_shared<GameStateManager>();
    std::shared_ptr<Match3GameplayDataController> gameplay = std::make_shared<Match3GameplayDataController>();
    std::shared_ptr<PlayOnCommonDataModel> model = std::make_shared<PlayOnCommonDataModel>();
    std::shared_ptr<Match3PlayOnExtraMoveController> moves = Moves(model);
    std::shared_ptr<RecordingSpawner> spawner = std::make_shared<RecordingSpawner>();
    std::shared_ptr<RestartedSounds> sounds = std::make_shared<RestartedSounds>();
    Match3PlayOnController controller{gameplay, moves,         state, bus, spawner, Start<PlayOnConfigInitializer>(),
                                      sounds,   popups.manager};
    std::vector<int32_t> granted;
    // Declared after the vector its callback writes to, so it is destroyed first.
    platform::Connection movesHeard;
};

TEST_F(PlayOnControl, ACoinPlayOnGrantsTheMovesClosesEveryPopupThenDropsTheCappedEntryOnceAndResumes) {
    // Raises the level count to 7 while the saved count stays 3. The boosters follow the first and
    // the moves the second, so a mix-up of the two would show in the results.
    for (int i = 0; i < 7; ++i) moves->TryIncreaseGameFailCountForLevel();
    OpenBar();
    bus->Fire(SignalPlayOnSuccess{true});
    // A second signal arrives while the popups are still closing. Moves and sounds are handled per
    // signal, hence 8 twice and 2 restarts, but the drop must not be doubled.
    bus->Fire(SignalPlayOnSuccess{false});
    EXPECT_EQ(granted, (std::vector<int32_t>{8, 8})) << "fail count 3 gives 5 + 3 moves";
    EXPECT_EQ(sounds->restarts, 2);
    EXPECT_TRUE(spawner->spawned.empty()) << "nothing drops before the popups have closed";
    // The level may resume only after the closing, so the state is checked on both sides of
    // Settle.
    EXPECT_EQ(state->GetGameState(), GameState::Lose);
    Settle();
    EXPECT_EQ(popups.Names(), "");
    EXPECT_EQ(spawner->spawned, (std::vector<std::string>{"Bomb", "Propeller", "Disco"}))
        << "fail count 7 capped at 3, dropped once for the two signals";
    EXPECT_EQ(state->GetGameState(), GameState::Resume);
}

TEST_F(PlayOnControl, ARewardedPlayOnGrantsItsOwnMovesWithoutSoundsOrBoosters) {
    OpenBar();
    // The amount travels in the signal: 3 moves are granted although the fail count would give 8.
    bus->Fire(SignalPlayOnSuccessWithRewarded{3});
    Settle();
    EXPECT_EQ(granted, std::vector<int32_t>{3});
    EXPECT_EQ(sounds->restarts, 0);
    EXPECT_TRUE(spawner->spawned.empty());
    EXPECT_EQ(state->GetGameState(), GameState::Resume);
}

// Sits between the other two paths: the moves come from the fail count and the sounds restart as
// for a coin play-on, but no booster drops, as for a rewarded one.
TEST_F(PlayOnControl, ABannerPurchaseGrantsTheFailCountMovesAndSoundsButNoBoosters) {
    OpenBar();
    bus->Fire(SignalPlayOnBannerPurchaseSuccess{true});
    Settle();
    EXPECT_EQ(granted, std::vector<int32_t>{8});
    EXPECT_EQ(sounds->restarts, 1);
    EXPECT_TRUE(spawner->spawned.empty());
    EXPECT_EQ(state->GetGameState(), GameState::Resume);
}

TEST_F(PlayOnControl, ATableWithoutTheFailCountDropsNothingAndSaysSo) {
    // The controller is already built at this point, yet the empty table takes effect, so the
    // table is read from the resources later than construction.
    shipped["Match3PlayOnRewardsDataHolderSO"] =
        R"({"match3PlayOnRewardDataDictionary":{"keyData":[],"valueData":[]}})";
    platform::LogCapture log;
    bus->Fire(SignalPlayOnSuccess{true});
    Settle();
    EXPECT_TRUE(spawner->spawned.empty());
    // The shipped table would drop nothing for fail count 0 either, since its list there is empty.
    // The log line is what tells a missing entry from an empty one.
    EXPECT_EQ(log.countAny("The booster table has no entry for the fail count 0"), 1);
    // No popup was opened in this test, so it also covers resuming with nothing to close.
    EXPECT_EQ(state->GetGameState(), GameState::Resume) << "the level resumes all the same";
}

TEST_F(PlayOnControl, ADisposedControllerHearsNoSignal) {
    controller.Dispose();
    bus->Fire(SignalPlayOnSuccess{true});
    Settle();
    EXPECT_TRUE(granted.empty());
    // The state staying at Lose shows that neither the grant nor the later resume ran.
    EXPECT_EQ(state->GetGameState(), GameState::Lose);
}

}  // namespace
}  // namespace velmora_test
