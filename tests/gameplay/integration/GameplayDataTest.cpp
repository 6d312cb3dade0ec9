/*
 * Checks the per-level data controller, first beside a level initializer raised by hand and then
 * beside a played board, and after that a few plain records and the input manager. In the first
 * group a test can announce a level, which gives the controller a model, and drive it through the
 * frame loop, the signal bus or direct calls. The second group needs a real board because the
 * booster's answer and the moves left depend on it. Win cannot be left once it is set, so a test
 * that needs other states puts its won case last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/loop/FrameLoop.h"
#include "tests/support/AsciiLevel.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;
namespace signals = ombrix::signals;

namespace {

// A quarter second is exact in binary, so play time sums without rounding.
constexpr float kDataFrame = 0.25f;

// Stands in for the level loader: a test raises the event itself, so the moment a level is
// announced is under its control.
class Initializer final : public ILevelInitializer<m3::ScriptableLevel> {
public:
    platform::Connection AddOnLevelDataLoaded(std::function<void(const m3::ScriptableLevel&)> handler) override {
        return loaded.connect(std::move(handler));
    }
    void RemoveOnLevelDataLoaded(platform::Connection& connection) override { connection.disconnect(); }
    platform::Event<const m3::ScriptableLevel&> loaded;
};

class GameplayData : public ::testing::Test {
protected:
    GameplayData() {
        bus->DeclareSignal<signals::OmbSignalTapToSkipActivated>();
        controller->Construct(initializer, gameState, bus);
    }
    // Wraps a two by two board whose one extension carries the move limit, which is the part of
    // the record these tests read back.
    void Announce(int32_t moves) {
        AsciiLevelOptions options;
        options.extensions = {Moves(moves)};
        initializer->loaded.raise(AsciiLevel({AsciiField{"r g\nb y"}}, {}, options));
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    std::shared_ptr<Initializer> initializer = std::make_shared<Initializer>();
    std::shared_ptr<GameStateManager> gameState = std::make_shared<GameStateManager>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<Match3GameplayDataController> controller = std::make_shared<Match3GameplayDataController>();
};

}  // namespace

TEST_F(GameplayData, TheAnnouncedRecordGivesTheModelItsMoveLimit) {
    EXPECT_FALSE(controller->gameplayDataModel());
    Announce(25);
    ASSERT_TRUE(controller->gameplayDataModel());
    EXPECT_EQ(controller->GetTotalMoveCount(), 25);
    EXPECT_EQ(controller->gameplayDataModel()->MaxGameFailCount, 3);
    EXPECT_EQ(controller->gameplayDataModel()->RemainingMoveCount, 0);
}

TEST_F(GameplayData, PlayTimeGrowsEveryFrameAlsoWhileTheLevelIsPaused) {
    Announce(20);
    gameState->SetGameState(GameState::Pause);
    // Eight frames of 0.25 s make 2 s, although the state is Pause throughout.
    for (int frame = 0; frame < 8; ++frame) loop.step(kDataFrame);
    EXPECT_FLOAT_EQ(controller->gameplayDataModel()->GameplayTime(), 8 * kDataFrame);
    controller->OnDestroy();
    loop.step(kDataFrame);
    EXPECT_FLOAT_EQ(controller->gameplayDataModel()->GameplayTime(), 8 * kDataFrame);
}

TEST_F(GameplayData, PlayTimeIsTheGameClocksTimeAndAReplacedModelStopsWhereItWasReplaced) {
    // These 3 s pass before a model exists and must not show up in its play time. The first model
    // then gets four frames, 1 s, and the second gets one frame of 0.25 s, since the frame at time
    // scale 0 adds nothing.
    loop.step(3.0f);
    Announce(20);
    for (int frame = 0; frame < 4; ++frame) loop.step(kDataFrame);
    const auto first = controller->gameplayDataModel();
    Announce(20);
    loop.time().setTimeScale(0.0f);
    loop.step(kDataFrame);
    loop.time().setTimeScale(1.0f);
    loop.step(kDataFrame);
    EXPECT_FLOAT_EQ(first->GameplayTime(), 4 * kDataFrame);
    EXPECT_FLOAT_EQ(controller->gameplayDataModel()->GameplayTime(), kDataFrame);
}

TEST_F(GameplayData, TheTapToSkipSignalSetsTheFlagAndTheTicksClearIt) {
    Announce(20);
    EXPECT_FALSE(controller->GetTapToSkipActivated());
    bus->Fire(signals::OmbSignalTapToSkipActivated{});
    EXPECT_TRUE(controller->GetTapToSkipActivated());
    controller->SetTapToSkipActivated(false);
    EXPECT_FALSE(controller->GetTapToSkipActivated());
}

TEST_F(GameplayData, TheFailCountStartsAtZeroAndCountsEachLoss) {
    EXPECT_EQ(controller->GetLevelFailCount(), 0);
    // No level has been announced, so the count must work without a model.
    controller->TryIncreaseGameFailCountForLevel();
    controller->TryIncreaseGameFailCountForLevel();
    EXPECT_EQ(controller->GetLevelFailCount(), 2);
}

TEST_F(GameplayData, ANewMoveCountIsAnnouncedAlsoWhenTheLevelIsWon) {
    int heard = -1;
    auto listening = controller->OnMoveAmountChanged.connect([&](int32_t amount) { heard = amount; });
    gameState->SetGameState(GameState::Win);
    controller->SetRemainingMoveCount(9);
    EXPECT_EQ(heard, 9);
}

TEST_F(GameplayData, NoBoosterWithoutABoard) {
    // In Play the state gives no reason to refuse, which leaves the missing board as the cause.
    gameState->SetGameState(GameState::Play);
    EXPECT_FALSE(controller->CanUseBooster());
}

// The controller beside a played board: the booster's answer and the move limit it sets are the
// board's.
class GameplayDataOnABoard : public PlayBoard {
protected:
    GameplayDataOnABoard() {
        // No initializer and no bus: these tests announce no level and fire no signal at the
        // controller.
        controller->Construct(nullptr, gameState, nullptr);
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        Build(AsciiLevel({AsciiField{"r g b y\ng b y r\nb y r g"}}, {}, options));
        // The board on show is the one the level asks.
        space->context()->SetArgument<m3::Field>(field);
        Play();
    }

    std::shared_ptr<GameStateManager> gameState = std::make_shared<GameStateManager>();
    std::shared_ptr<Match3GameplayDataController> controller = std::make_shared<Match3GameplayDataController>();
};

TEST_F(GameplayDataOnABoard, ABoosterIsUsableOnlyOnAStableBoardOfALevelNeitherWonNorLost) {
    ASSERT_TRUE(FallAndSettle());
    ASSERT_EQ(m3::PuzzleSpace::CurrentField(), field);
    struct Case {
        const char* what;
        GameState state;
        bool matching;
        bool usable;
    };
    // The won row is last because the state manager would keep Win for a row after it.
    for (const Case& c : {Case{"a stable board in play", GameState::Play, false, true},
                          Case{"a matching board in play", GameState::Play, true, false},
                          Case{"a stable board of a lost level", GameState::Lose, false, false},
                          Case{"a stable board of a won level", GameState::Win, false, false}}) {
        gameState->SetGameState(c.state);
        // Written on each row, also when false, so the matching flag set for the second row does
        // not carry over into the lost and won ones.
        field->gameplay->SetState(m3::LevelGameplay::State::Matching, c.matching);
        EXPECT_EQ(controller->CanUseBooster(), c.usable) << c.what;
    }
}

TEST_F(GameplayDataOnABoard, ANewMoveCountReachesTheBoardUnlessTheLevelIsWon) {
    const auto movements = m3::LevelMovements::GetInstance();
    ASSERT_TRUE(movements);
    const int32_t before = movements->movesLeft;
    // If the board already had 9 moves left, the check after the call would pass without it.
    ASSERT_NE(before, 9);
    gameState->SetGameState(GameState::Play);
    controller->SetRemainingMoveCount(9);
    EXPECT_EQ(movements->movesLeft, 9);
    // Puts the board's own count back, so a 9 seen after the won call could come from that call
    // alone.
    movements->SetMovesLeft(before);
    gameState->SetGameState(GameState::Win);
    controller->SetRemainingMoveCount(9);
    EXPECT_EQ(movements->movesLeft, before);
}

TEST(GameplayRecords, AColourNotSeenYetCountsOneAndDefiniteColoursStayApart) {
    ItemBreakData breaks;
    breaks.TryIncreaseBreakCount(m3::ItemColorInfo::ByID(2));
    EXPECT_EQ(breaks.BreakDataDictionary[m3::ItemColorInfo::ByID(2)], 1);
    breaks.TryIncreaseBreakCount(m3::ItemColorInfo::ByID(2));
    breaks.TryIncreaseBreakCount(m3::ItemColorInfo::ByID(3));
    EXPECT_EQ(breaks.BreakDataDictionary[m3::ItemColorInfo::ByID(2)], 2);
    EXPECT_EQ(breaks.BreakDataDictionary.size(), 2u);

    LevelInfoBase from;
    from.LevelNumber = 12;
    from.RevisionNumber = 3;
    from.MoveLimit = 30;
    LevelInfoBase to;
    to.CopyFrom(from);
    EXPECT_EQ(to.LevelNumber, 12);
    EXPECT_EQ(to.RevisionNumber, 3);
    EXPECT_EQ(to.MoveLimit, 30);
}

TEST(GameInput, TheFirstMoveIsToldOnceAndTheDeveloperClickOnlyToTestUsers) {
    GameInputManager input;
    int firsts = 0;
    int clicks = 0;
    auto first = input.OnFirstInput.connect([&] { ++firsts; });
    auto click = input.OnDebugClick.connect([&] { ++clicks; });
    input.OnFirstInputReceived();
    EXPECT_TRUE(input.IsFirstInputReceived());
    EXPECT_EQ(firsts, 1);

    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    // The test user flag changes on the model after this call and the next Update must follow it,
    // so the input manager has to read it live.
    input.Construct(core);
    input.OnToggleRightClicker(true);
    // A click needs three things at once: the clicker toggled on, a test user, and true passed to
    // Update. The steps below leave out one at a time, and the count rises in the single call
    // where all three hold.
    input.Update(true);
    EXPECT_EQ(clicks, 0);
    core->SetIsTestUser(true);
    input.Update(false);
    EXPECT_EQ(clicks, 0);
    input.Update(true);
    EXPECT_EQ(clicks, 1);
    input.OnToggleRightClicker(false);
    input.Update(true);
    EXPECT_EQ(clicks, 1);
}

}  // namespace velmora_test
