// The play-on bar ticks in a real lose list over the scene's real popup stack: the bar by the
// level's hard state, a decline that closes it and lets the list go on, a success that hands the
// level to the play-on-to-game list, and the popup of a level without moves.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/PlayOnTicks.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace m3 = ombrix::gameplay::match3;
namespace signals = ombrix::signals;

namespace {

// Hard-level source driven by its two public fields, so that a test picks the bar by setting state
// before the lose list starts. With broken set, GetLevelState throws, which is how a test gets a
// bar that cannot be chosen.
class PlayOnLevelState final : public HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override {
        if (broken) throw std::runtime_error("the hard levels are not loaded");
        return state;
    }
    // Both per-level questions answer false whatever state holds, so a hard bar in these tests can
    // only come from GetLevelState.
    bool IsLevelHard(int32_t) const override { return false; }
    bool IsLevelSuperHard(int32_t) const override { return false; }
    int32_t state = NormalState;
    bool broken = false;
};

// Notes that its list reached it.
class Reached final : public TickBase {
public:
    void Construct(std::shared_ptr<std::vector<std::string>> reached) { reached_ = std::move(reached); }
    platform::Routine Tick() override {
        // The note is the entry's "name" from the template, such as "after the bar", which lets
        // one tick class mark the end of several lists.
        reached_->push_back(ToString());
        co_return;
    }

private:
    std::shared_ptr<std::vector<std::string>> reached_;
};

// Built once, on first use, and kept for the whole run, because each fixture hands the manager a
// plain pointer to it. It holds the play-on ticks and Reached, the names that Template may use.
const TickRegistry& Ticks() {
    static const TickRegistry registry = [] {
        TickRegistry made;
        RegisterPlayOnTicks(made);
        made.Register<Reached>("Reached");
        return made;
    }();
    return registry;
}

// A lose list of the bar, or of the loss's notice and then the bar, and a note of what follows.
platform::Json Template(const std::string& bar, const std::string& notice = {}) {
    // Each action list starts as an empty array and the ones under test are then filled in. The
    // no-moves list is among the empty ones too and gets its two entries further down.
    platform::Json builder = platform::Json::object();
    for (const char* parent : {"internalLoopsParent", "internalFTAsParent", "internalFieldCreationActionsParent",
                               "internalWinActionsParent", "internalNoPossibleMovesActionsParent"})
        builder[parent] = platform::Json::array();
    builder["internalLoseActionsParent"] = {{{"tick", bar}}, {{"tick", "Reached"}, {"name", "after the bar"}}};
    if (!notice.empty()) {
        auto& lose = builder["internalLoseActionsParent"];
        // The notice goes in front, so the list reads notice, bar, "after the bar"; without a
        // notice it is just the last two.
        lose.insert(lose.begin(), platform::Json{{"tick", notice}});
    }
    builder["internalPlayOnToGameActionsParent"] = {{{"tick", "Reached"}, {"name", "back to the game"}}};
    builder["internalNoPossibleMovesActionsParent"] = {{{"tick", "TickShowNoPossibleMovesPopup"}},
                                                       {{"tick", "Reached"}, {"name", "after no moves"}}};
    return {{"name", "T"}, {"GameLoopBuilder", builder}};
}

// A real looper manager, signal bus and popup stack, with only the hard-level source and the
// level's state supplied by the test. A test calls Use to build its lists, starts one, then steps
// frames and compares the open popups with the names in reached.
struct PlayOnBars : ::testing::Test {
    PlayOnBars() {
        // Declared first, since the subscription at the end of this constructor and the signals
        // fired by the tests rely on it.
        bus->DeclareSignal<m3::SignalPlayOnSuccess>();
        bus->DeclareSignal<m3::SignalPlayOnSuccessWithRewarded>();
        bus->DeclareSignal<m3::SignalPlayOnBannerPurchaseSuccess>();
        bus->DeclareSignal<signals::SignalPlayOnFail>();
        bus->DeclareSignal<signals::OmbSignalLoadScene>();
        for (const char* name : {"Bar_PlayOn", "Bar_PlayOn_Hard", "Bar_PlayOn_SuperHard", "Bar_GameLitePlayOn",
                                 "Popup_NoPossibleMoves", "Popup_Settings", "Screen_OutOfMoves"})
            popups.Add(name);
        // The ticks get what they need from this container when Use builds the lists, so
        // everything has to be bound before that. Reached finds its shared vector the same way.
        sceneContainer.rebindInstance<ombrix::ui::popups::PopupManager>(popups.manager);
        sceneContainer.rebindInstance<platform::SignalBus>(bus);
        sceneContainer.rebindInstance<GameLooperManager>(manager);
        sceneContainer.rebindInstance<HardLevelPlayOnVariant>(std::make_shared<HardLevelPlayOnVariant>(hardLevels));
        sceneContainer.rebindInstance<std::vector<std::string>>(reached);
        manager->Construct(instantiator, gameState);
        // A scene load is only noted by name, which lets a test check the request without any
        // scene changing.
        loadScene = bus->Subscribe<signals::OmbSignalLoadScene>(
            [this](const signals::OmbSignalLoadScene& signal) { loaded.push_back(signal.sceneName); });
    }
    // Stores the parsed template in the default slot, selects that slot and builds from it, in
    // that order, as each step works on the result of the one before. It can be called again in
    // one test to replace the lists.
    void Use(const std::string& bar, const std::string& notice = {}) {
        manager->gameLoopPrefabs[GameLoopType::Default] = *GameLoopTemplate::Parse(Template(bar, notice));
        manager->SetGameLoop(GameLoopType::Default);
        manager->BuildGameLoop();
    }
    void Frames(int count) { popups.ui.Step(count); }
    // A loss: the lose list starts and the bar has had time to open.
    void Lose() {
        // Five frames let a popup open. A test that must see what happens before any frame passes
        // calls StartLoseActions itself.
        manager->StartLoseActions();
        Frames(5);
    }

    // Stays ahead of scheduler and manager, which both take its loop when they are built; members
    // are made in this order and destroyed in reverse.
    PopupStack popups;
    platform::RoutineScheduler scheduler{popups.ui.loop};
    platform::LogCapture log;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<PlayOnLevelState> hardLevels = std::make_shared<PlayOnLevelState>();
    std::shared_ptr<std::vector<std::string>> reached = std::make_shared<std::vector<std::string>>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // Shares ownership of the whole container while pointing at the instantiator inside it, so
    // whoever keeps this pointer keeps the container alive.
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<m3::PlainGameState> gameState = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<GameLooperManager> manager =
        std::make_shared<GameLooperManager>(popups.ui.loop, scheduler, &Ticks());
    platform::SignalSubscription loadScene;
    std::vector<std::string> loaded;
};

using Reach = std::vector<std::string>;

TEST_F(PlayOnBars, TheBarFollowsTheHardStateAndADeclineClosesItBeforeTheListGoesOn) {
    const std::vector<std::pair<int32_t, std::string>> cases{{HardLevelsBaseSO::HardState, "Bar_PlayOn_Hard"},
                                                             {HardLevelsBaseSO::SuperHardState, "Bar_PlayOn_SuperHard"},
                                                             {HardLevelsBaseSO::NormalState, "Bar_PlayOn"}};
    for (const auto& [state, bar] : cases) {
        SCOPED_TRACE(bar);
        // The three cases share one fixture, so the note left by the previous case has to go
        // first.
        reached->clear();
        hardLevels->state = state;
        Use("TickShowPlayOnBar");
        Lose();
        EXPECT_EQ(popups.Names(), bar);
        EXPECT_TRUE(reached->empty()) << "the bar holds the lose list";
        // The decline only starts the close. The list is still held right after the signal, and
        // the thirty frames give the bar time to go.
        bus->Fire(signals::SignalPlayOnFail{});
        EXPECT_TRUE(reached->empty()) << "the list goes on only once the bar has closed";
        Frames(30);
        EXPECT_EQ(popups.Names(), "");
        EXPECT_EQ(*reached, Reach{"after the bar"});
        // Takes the manager back to play, so the next case starts its loss from the same state as
        // this one.
        manager->HandleGameStateChange(m3::GameState::Play);
    }
}

TEST_F(PlayOnBars, ASuccessHandsTheLevelBackAndALaterLossOpensTheBarAgain) {
    Use("TickShowPlayOnBar");
    Lose();
    // A success drops the rest of the lose list and starts the play-on-to-game list, so the only
    // note is "back to the game".
    bus->Fire(m3::SignalPlayOnBannerPurchaseSuccess{true});
    Frames(30);
    EXPECT_EQ(*reached, Reach{"back to the game"}) << "nothing after the bar ran";
    EXPECT_EQ(popups.Names(), "Bar_PlayOn") << "the play-on controller closes the bar, not the tick";
    // The bar is still open here and would make the next check pass by itself. Closing it first
    // means the bar seen after the second loss was opened by that loss, from the same lists
    // without another Use.
    popups.manager->CloseAllPopups();
    Frames(30);
    Lose();
    EXPECT_EQ(popups.Names(), "Bar_PlayOn");
    bus->Fire(signals::SignalPlayOnFail{});
    Frames(30);
    EXPECT_EQ(*reached, (Reach{"back to the game", "after the bar"}));
}

TEST_F(PlayOnBars, ABarThatCannotBeChosenIsLoggedAndTheListGoesOnAtOnce) {
    hardLevels->broken = true;
    Use("TickShowPlayOnBar");
    // Started without stepping a frame: the failed tick has to end, and the next one run, within
    // this call.
    manager->StartLoseActions();
    EXPECT_EQ(*reached, Reach{"after the bar"});
    EXPECT_EQ(log.countAny("Match3GameplayTicks | the hard levels are not loaded"), 1u);
    // A tick that still listened would start the play-on-to-game list and add "back to the game"
    // to the notes.
    bus->Fire(m3::SignalPlayOnSuccess{true});
    Frames(2);
    EXPECT_EQ(*reached, Reach{"after the bar"}) << "the failed tick stopped listening";
}

TEST_F(PlayOnBars, TheLightModesVariantBarIgnoresTheBannerAndFollowsTheHardState) {
    hardLevels->state = HardLevelsBaseSO::HardState;
    Use("TickShowGameLitePlayOn");
    Lose();
    EXPECT_EQ(popups.Names(), "Bar_PlayOn_Hard");
    // The banner purchase that ends the normal bar's tick must do nothing here: neither list moves
    // on until the rewarded success arrives.
    bus->Fire(m3::SignalPlayOnBannerPurchaseSuccess{true});
    Frames(2);
    EXPECT_TRUE(reached->empty());
    bus->Fire(m3::SignalPlayOnSuccessWithRewarded{3});
    Frames(2);
    EXPECT_EQ(*reached, Reach{"back to the game"});
}

TEST_F(PlayOnBars, TheLightModesOwnBarReloadsTheLightSceneOnADecline) {
    Use("GameLiteTickShowPlayOnBar");
    Lose();
    EXPECT_EQ(popups.Names(), "Bar_GameLitePlayOn");
    bus->Fire(signals::SignalPlayOnFail{});
    // Checked with no frame in between, so the load has to be requested while the decline is being
    // handled, and just once.
    EXPECT_EQ(loaded, std::vector<std::string>{"GameLite"});
}

TEST_F(PlayOnBars, TheOutOfMovesNoticeHoldsTheLossUntilItHasClosedAndThenTheBarOpens) {
    Use("TickShowPlayOnBar", "TickShowOutOfMovesScreen");
    Lose();
    EXPECT_EQ(popups.Names(), "Screen_OutOfMoves");
    // A second popup is opened and closed over the notice. A tick that took any close for its own
    // would let the bar open within the thirty frames that follow.
    popups.manager->OpenPopupAdditively("Popup_Settings");
    Frames(5);
    popups.manager->ClosePopup("Popup_Settings");
    Frames(30);
    EXPECT_EQ(popups.Names(), "Screen_OutOfMoves") << "the bar waits for the notice, not another popup's close";
    popups.manager->ClosePopup("Screen_OutOfMoves");
    Frames(30);
    EXPECT_EQ(popups.Names(), "Bar_PlayOn");
    bus->Fire(signals::SignalPlayOnFail{});
    Frames(30);
    EXPECT_EQ(*reached, Reach{"after the bar"});
}

TEST_F(PlayOnBars, TheNoMovesPopupHoldsItsListUntilItselfCloses) {
    Use("TickShowPlayOnBar");
    // A popup is already open, and the no-moves popup has to join it rather than replace it, as
    // the two names below show.
    popups.manager->OpenPopup("Popup_Settings");
    Frames(5);
    manager->StartNoPossibleMovesActions();
    Frames(5);
    EXPECT_EQ(popups.Names(), "Popup_Settings Popup_NoPossibleMoves");
    // Here the bar is just some other popup opened by hand; the lose list that Use built is never
    // started in this test.
    popups.manager->OpenPopupAdditively("Bar_PlayOn");
    Frames(5);
    popups.manager->ClosePopup("Bar_PlayOn");
    Frames(30);
    EXPECT_TRUE(reached->empty()) << "another popup's close does not end the tick";
    popups.manager->ClosePopup("Popup_NoPossibleMoves");
    Frames(30);
    EXPECT_EQ(*reached, Reach{"after no moves"});
}

}  // namespace
}  // namespace velmora_test
