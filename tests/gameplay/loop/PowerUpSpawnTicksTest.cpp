// The level start's power-up spawns on a played board: nothing to place ends at once, the wait
// for three stable frames, the pause and the buttons around a spawn, the turns of the sources,
// and the pre-level power-ups that find fewer cells than were chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ticks/PowerUpSpawnTicks.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/RectTransform.h"
#include "tests/gameplay/loop/LoopBoard.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace gl = ombrix::gameplay::loop;
namespace integration = ombrix::gameplay::integration;
namespace signals = ombrix::signals;
using SpawnState = m3::LevelGameplay::State;

// Reports each tutorial as already shown and forgets what is added, so no tutorial can change what
// the provider gives.
class SpawnTestTutorials final : public integration::TutorialDataModel {
public:
    bool HasShownGivenTutorial(const std::string&) const override { return true; }
    void ShownTutorialsAdd(const std::string&) override {}
};

// The rewarded source. With chips unset it has nothing to place; a test sets the list to make it
// pending.
class SpawnTestAd final : public gl::RewardedAdPrePlay {
public:
    int32_t OpeningLevel() const override { return DefaultOpeningLevel; }
    std::optional<std::vector<std::string>> ToBeSpawnedChips() const override { return chips; }
    std::optional<std::vector<std::string>> chips;
};

// The crown source, at stage 0, which places nothing, until a test raises the stage.
class SpawnTestCrown final : public m3::NoCrown {
public:
    int32_t Stage() const override { return stage; }
    int32_t stage = 0;
};

// A played board with the three power-up sources and the services their ticks ask for. Start has
// to come first, as it builds the board and then binds everything; a test then fills a source,
// calls Run and steps frames, and reads the results from the board, the coordinator, events and
// the log.
struct PowerUpSpawns : LoopBoard {
    ~PowerUpSpawns() override {
        // Takes back the field that Start put into the context. Each pointer is checked because
        // Start may have stopped before it was set.
        if (space && space->context() && field) space->context()->RemoveArgument(field);
    }
    // A played board with a goal on its reds (the spawns need a board with collection goals).
    void Start(const std::string& drawing, int32_t levelNumber = 20, bool withGoal = true) {
        AsciiField board{drawing};
        if (withGoal) board.extensions = {ColourGoal(0, 50)};
        AsciiLevelOptions options;
        options.levelNumber = levelNumber;
        options.extensions = {Moves(20)};
        // A fatal assertion only leaves the function it stands in, so each helper is wrapped to
        // make Start stop as well, and the tests wrap Start for the same reason.
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, options)));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        UseBuiltBoard();
        // The settled field is published in both places, the shared data and the context, before
        // Bind makes the objects that work with it.
        fieldData->Data->CurrentField = field;
        space->context()->SetArgument<m3::Field>(field);
        Bind();
    }
    void Bind() {
        // Each instance of DeclareOf has the same signature whatever its signal type, so their
        // addresses fit in one list and a single loop declares them all.
        for (auto* declare : {&DeclareOf<signals::SignalPauseGameplay>, &DeclareOf<signals::SignalContinueGameplay>,
                              &DeclareOf<signals::SignalEnableBoosterButton<m3::GPBooster>>,
                              &DeclareOf<signals::SignalEnableSettingsButton>,
                              &DeclareOf<signals::OmbSignalMPPowerUpsSpawned>, &DeclareOf<signals::SignalLevelQuit>})
            (*declare)(*bus);
        auto& runner =
            scene->createGameObject("PopupRunner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        auto& layer = scene->createGameObject("Popups");
        layer.addComponent<platform::RectTransform>();
        auto& background = scene->createGameObject("Background", &layer);
        background.addComponent<platform::RectTransform>();
        background.addComponent<platform::Image>();
        auto popup = std::make_shared<ombrix::ui::popups::Popup>("Popup_Settings");
        // Made outside the scene, since it serves only as the template for the popup's content and
        // must not count as an open popup.
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content");
        content->addComponent<platform::RectTransform>();
        popup->SetContentTemplate(content);
        catalog->Add(popup);
        popups = std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), &background.transform(), runner,
                                                                    project, catalog);
        input = std::make_shared<integration::GameInputManager>();
        // Shares chosen and spawnedFlag with the fixture, so a test sees the marks set on its own
        // list and flag.
        provider = std::make_shared<integration::MPPowerUpsToSpawnProviderBase>(
            chosen, nullptr, nullptr, std::make_shared<SpawnTestTutorials>(),
            std::make_shared<ombrix::data::CoreDataModel>(), bus, -1, input, spawnedFlag);
        sceneContainer.rebindInstance(popups);
        sceneContainer.rebindInstance(interactions);
        sceneContainer.rebindInstance(provider);
        sceneContainer.rebindInstance(chosen);
        sceneContainer.rebindInstance(spawnedFlag);
        sceneContainer.rebindInstance<gl::RewardedAdPrePlay>(ad);
        sceneContainer.rebindInstance(std::make_shared<gl::CrownSpawnScene>());
        sceneContainer.rebindInstance<m3::ICrown>(crown);
        // A pointer without ownership: the empty first argument means that the container never
        // deletes the instantiator, which the fixture's base already holds.
        sceneContainer.rebindInstance<platform::Instantiator>(
            std::shared_ptr<platform::Instantiator>(std::shared_ptr<void>(), instantiator.get()));
        sceneContainer.rebindInstance<ombrix::audio::AudioController>(
            std::make_shared<ombrix::audio::NullAudioController>(nullptr));
        // The same coordinator that the ticks use, so a test can read which sources are pending
        // and whether a spawn is running.
        coordinator = instantiator->tryResolve<m3::Match3CanSpawnPowerUps>();

        // The signals go into one list in the order they arrive, so a test can compare the whole
        // sequence. The settings button signal is declared but not noted, and so is missing from
        // the expected sequences.
        watches.push_back(bus->Subscribe<signals::SignalPauseGameplay>([this] { events.push_back("pause"); }));
        watches.push_back(bus->Subscribe<signals::SignalContinueGameplay>([this] { events.push_back("continue"); }));
        watches.push_back(bus->Subscribe<signals::SignalEnableBoosterButton<m3::GPBooster>>(
            [this](const signals::SignalEnableBoosterButton<m3::GPBooster>& signal) {
                events.push_back(signal.enable ? "boosters on" : "boosters off");
            }));
        watches.push_back(bus->Subscribe<signals::OmbSignalMPPowerUpsSpawned>([this] { events.push_back("spawned"); }));
    }
    template <class S>
    static void DeclareOf(platform::SignalBus& signals) {
        signals.DeclareSignal<S>();
    }
    // Puts a new list in place of the old one, with an entry for each kind in the given order.
    // Call it before Run, since the tick with an empty source ends at once.
    void Choose(std::vector<std::string> kinds) {
        chosen->Data = std::make_shared<std::vector<integration::MPPowerUpData>>();
        for (auto& kind : kinds) chosen->Data->push_back(integration::MPPowerUpData({kind, "Normal"}, false));
    }
    // Makes a new tick by its registered name and starts it on the main scheduler. The first step
    // runs within this call, so a tick with nothing to do is already done on return. An unknown
    // name fails the test and gives null.
    std::shared_ptr<platform::Coroutine> Run(const char* name) {
        const auto made = gl::TickRegistry::Game().Make(platform::Json{{"tick", name}}, *instantiator);
        EXPECT_TRUE(made) << name;
        if (!made) return nullptr;
        // The routine runs inside the tick object and is resumed over many frames, so the tick has
        // to be kept alive here.
        ticks.push_back(made);
        return platform::RoutineScheduler::Main()->Start(made->Tick().share());
    }
    // Counts by the common base class, so bombs, lined bombs, node bombs and propellers all add to
    // the same number.
    int PowerUps() const { return static_cast<int>(Contents<m3::pieces::BombChipBase>().size()); }
    int Seen(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    platform::DiContainer project;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<integration::InteractionManager> interactions = std::make_shared<integration::InteractionManager>();
    std::shared_ptr<integration::GameInputManager> input;
    std::shared_ptr<integration::MenuPlayPowerUpsCarrier> chosen =
        std::make_shared<integration::MenuPlayPowerUpsCarrier>();
    std::shared_ptr<integration::IsMPPowerUpsSpawnedCarrier> spawnedFlag =
        std::make_shared<integration::IsMPPowerUpsSpawnedCarrier>();
    std::shared_ptr<integration::MPPowerUpsToSpawnProviderBase> provider;
    std::shared_ptr<SpawnTestAd> ad = std::make_shared<SpawnTestAd>();
    std::shared_ptr<SpawnTestCrown> crown = std::make_shared<SpawnTestCrown>();
    std::shared_ptr<m3::Match3CanSpawnPowerUps> coordinator;
    std::vector<std::shared_ptr<gl::TickBase>> ticks;
    std::vector<std::string> events;
    std::vector<platform::SignalSubscription> watches;
    platform::LogCapture log;
};

// Twelve plain chips with no two alike side by side, so the board settles without a match and
// offers more cells than any test here asks for.
constexpr const char* roomy = R"(
    r g b y
    g b y r
    b y r g
)";

TEST_F(PowerUpSpawns, WithNothingToPlaceEachStepEndsAtOnceAndChangesNothing) {
    struct Case {
        int32_t stage;
        int32_t level;
    };
    // Crown stage 0, or a stage below the crown's opening level (15 without a record).
    for (const Case c : {Case{0, 20}, Case{2, 14}}) {
        SCOPED_TRACE(::testing::Message() << "crown stage " << c.stage << " on level " << c.level);
        // The second case reuses the first case's board, so its level is not set by Start but
        // written into the carrier just below.
        if (!field) {
            ASSERT_NO_FATAL_FAILURE(Start(roomy, c.level));
        }
        carrier->Data->LevelNumber = c.level;
        crown->stage = c.stage;
        for (const char* name :
             {"TickSpawnMenuPlayPowerUps", "TickSpawnRewardedVideoPowerUps", "TickSpawnCrownBoosters"}) {
            const auto running = Run(name);
            ASSERT_TRUE(running);
            // No frame has passed since Run, so the tick must have found its source empty in its
            // first step.
            EXPECT_TRUE(running->done()) << name;
        }
        EXPECT_FALSE(coordinator->willSpawnMenuPlay || coordinator->willSpawnRewarded || coordinator->willSpawnCrown);
        // The log and the events run on through both cases, so a start in either one would show
        // here.
        EXPECT_EQ(log.countAny("FTA   |   Started tick"), 0u);
        EXPECT_TRUE(events.empty());
    }
}

// Two pre-level power-ups: the game pauses and the buttons go off for the spawn, both pieces are
// placed and marked, and the buttons and the game come back when it ends.
TEST_F(PowerUpSpawns, ChosenPowerUpsArePlacedWithTheGamePausedAndTheButtonsOff) {
    ASSERT_NO_FATAL_FAILURE(Start(roomy));
    Choose({"LinedBomb", "NodeBomb"});
    // Set beforehand so that the clearing can be seen; the step sets it again once the pieces are
    // placed.
    spawnedFlag->Data = true;
    const auto running = Run("TickSpawnMenuPlayPowerUps");
    EXPECT_FALSE(spawnedFlag->Data) << "cleared when the step is made";
    EXPECT_TRUE(coordinator->willSpawnMenuPlay);
    ASSERT_TRUE(RunUntil([&] { return running->done(); }));

    EXPECT_EQ(PowerUps(), 2);
    EXPECT_TRUE((*chosen->Data)[0].isSpawned);
    EXPECT_TRUE((*chosen->Data)[1].isSpawned);
    EXPECT_TRUE(spawnedFlag->Data);
    // The exact order matters: the game is paused before the buttons go off, and the buttons are
    // back before it continues.
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "boosters off", "spawned", "boosters on", "continue"}));
    EXPECT_FALSE(coordinator->willSpawnMenuPlay);
    // These checks show that the spawn let go of all it held: the coordinator's turn, the board's
    // spawning state and the interaction group. One left behind could block whatever waits for it.
    EXPECT_FALSE(coordinator->IsSpawningPowerUps());
    EXPECT_FALSE(HasFlag(field->gameplay->state(), SpawnState::PowerUpSpawning));
    EXPECT_FALSE(interactions->IsAnyInteractionRunning(std::string(gl::TickSpawnPowerUpsBase::InteractionGroup)));
    EXPECT_EQ(log.countAny("FTA   |   Started tick ("), 1u);
    EXPECT_EQ(log.countAny("Spawned menuplay powerups on slots: "), 1u);
    EXPECT_EQ(log.countAny("Menuplay powerups spawn finished.("), 1u);
}

// Three chosen, one plain chip: one is placed, the others stay unplaced; each slot of the log
// line ends in ", " as none stands at the chosen list's last index.
TEST_F(PowerUpSpawns, FewerCellsThanChosenPowerUpsPlaceOnlyAsManyAsThereAreCells) {
    ASSERT_NO_FATAL_FAILURE(Start("r"));
    Choose({"LinedBomb", "Bomb", "NodeBomb"});
    const auto running = Run("TickSpawnMenuPlayPowerUps");
    ASSERT_TRUE(RunUntil([&] { return running->done(); }));
    EXPECT_EQ(PowerUps(), 1);
    // The single cell goes to the first in the chosen order, and only the entry that was placed is
    // marked.
    EXPECT_EQ(
        std::vector<bool>({(*chosen->Data)[0].isSpawned, (*chosen->Data)[1].isSpawned, (*chosen->Data)[2].isSpawned}),
        (std::vector<bool>{true, false, false}));
    // The separator is left out only after the chosen list's last index. Here the placed entry has
    // index 0 and the last index is 2, so the line ends in ", " even though one slot is listed.
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "Spawned menuplay powerups on slots: " + SlotAt(0, 0)->coordinate.ToString() + ", "),
              1u);
}

// A quiet board is three stable frames in a row; one unstable frame starts the count again.
TEST_F(PowerUpSpawns, ThreeStableFramesInARowAreNeededBeforeTheSpawn) {
    ASSERT_NO_FATAL_FAILURE(Start(roomy));
    Choose({"Bomb"});
    const auto running = Run("TickSpawnMenuPlayPowerUps");
    // The count goes 1, 2, back to 0 on the unstable frame, then 1, 2, and reaches 3 on the single
    // frame after the first check, when the pause comes.
    Frames(2);
    field->gameplay->SetState(SpawnState::GravityStable, false);
    Frame();
    field->gameplay->SetState(SpawnState::GravityStable, true);
    Frames(2);
    EXPECT_EQ(Seen("pause"), 0) << "two stable frames since the unstable one";
    Frame();
    EXPECT_EQ(Seen("pause"), 1);
    // Lets the spawn finish, so the test does not end with a tick halfway through.
    ASSERT_TRUE(RunUntil([&] { return running->done(); }));
}

// The rewarded power-up and the pre-level ones together: one spawn at a time, each placed; with a
// popup open at the end the buttons come back but the game is not resumed.
TEST_F(PowerUpSpawns, TwoSourcesTakeTurnsAndAnOpenPopupKeepsTheGamePaused) {
    ASSERT_NO_FATAL_FAILURE(Start(roomy));
    ad->chips = std::vector<std::string>{"Propeller"};
    Choose({"Bomb", "LinedBomb"});
    const auto rewarded = Run("TickSpawnRewardedVideoPowerUps");
    const auto menu = Run("TickSpawnMenuPlayPowerUps");
    // Opened after both ticks have started but before either has had its three stable frames, so
    // it is open when each of them ends.
    popups->OpenPopup("Popup_Settings");
    ASSERT_TRUE(RunUntil([&] { return rewarded->done() && menu->done(); }));
    // One from the ad and two from the chosen list. Each source pauses the game and gives the
    // buttons back for itself, hence the two of each below.
    EXPECT_EQ(PowerUps(), 3);
    EXPECT_EQ(Seen("pause"), 2);
    EXPECT_EQ(Seen("continue"), 0) << "a popup is open";
    EXPECT_EQ(Seen("boosters on"), 2);
    EXPECT_EQ(log.countAny("Spawned rewarded video powerups on slots: "), 1u);
    const auto lines = log.entries();
    // Gives the index of the first log line that contains the text, or -1 if there is none. Lines
    // are kept in the order they were written, so a smaller index means earlier.
    const auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("Rewarded preplay powerup spawn finished."), at("Spawned menuplay powerups on slots: "))
        << "the pre-level power-ups wait for the rewarded one";
    EXPECT_EQ(ad->chips->size(), 1u) << "the ad's list is left as it was";
}

// A source that can never get its cells ends early, and no longer holds cells back from the
// others: with one free chip and the rewarded power-up pending, the pre-level ones give up.
TEST_F(PowerUpSpawns, AnEarlyEndForLackOfRoomClearsTheSourcesPendingMark) {
    ASSERT_NO_FATAL_FAILURE(Start("r"));
    ad->chips = std::vector<std::string>{"Bomb"};
    Choose({"LinedBomb"});
    // Both are pending; the pre-level step judges the room first.
    const auto menu = Run("TickSpawnMenuPlayPowerUps");
    const auto rewarded = Run("TickSpawnRewardedVideoPowerUps");
    // Both want the one free chip. The pre-level step has to leave a cell for the pending rewarded
    // one, so 1 free less 1 held back gives 0 and it ends early; the rewarded step then finds its
    // cell.
    ASSERT_TRUE(RunUntil([&] { return rewarded->done() && menu->done(); }));
    EXPECT_EQ(log.countAny("FTA   |   Early finished tick because not enough space to spawn ("), 1u);
    // The source that gave up must clear its mark as well as the one that spawned, or it would go
    // on holding a cell back.
    EXPECT_FALSE(coordinator->willSpawnMenuPlay);
    EXPECT_FALSE(coordinator->willSpawnRewarded);
    EXPECT_EQ(PowerUps(), 1);
    EXPECT_FALSE((*chosen->Data)[0].isSpawned);
}

// A crown stage without an animation template: the crown step ends before it pauses anything,
// its source left pending.
TEST_F(PowerUpSpawns, ACrownStageWithoutATemplateEndsBeforePausing) {
    ASSERT_NO_FATAL_FAILURE(Start(roomy, 20));
    // Stage 1 on level 20 is past the opening level, so the step does start; it stops later,
    // because the crown scene bound in Bind was given no template.
    crown->stage = 1;
    const auto running = Run("TickSpawnCrownBoosters");
    ASSERT_TRUE(RunUntil([&] { return running->done(); }));
    // Unlike the early end for lack of room, this one leaves the mark set, so the other sources
    // still see the crown as pending.
    EXPECT_TRUE(coordinator->willSpawnCrown);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(coordinator->IsSpawningPowerUps());
    EXPECT_EQ(PowerUps(), 0);
    // The start was logged, which tells this end apart from that of a step with nothing to place.
    EXPECT_EQ(log.countAny("FTA   |   Started tick ("), 1u);
}

// Without collection goals the board never counts as having room: the step keeps waiting.
TEST_F(PowerUpSpawns, ABoardWithoutCollectionGoalsNeverPassesTheWait) {
    ASSERT_NO_FATAL_FAILURE(Start(roomy, 20, false));
    Choose({"Bomb"});
    const auto running = Run("TickSpawnMenuPlayPowerUps");
    // Far more than the three stable frames a spawn needs, so only the missing goal can be holding
    // the step back.
    Frames(200);
    EXPECT_FALSE(running->done());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(PowerUps(), 0);
    // The source stays pending for as long as the step waits, since it has neither spawned nor
    // given up.
    EXPECT_TRUE(coordinator->willSpawnMenuPlay);
}

}  // namespace
}  // namespace velmora_test
