// The board tutorial the game ships for level 1, played in the running game: the level starts
// its hard tutorial, which opens only the taught cells to touches, masks the others, points the
// hand and dims the level's controls until the swipe; then the board is open again, the tutorial
// is recorded and the level plays on to its end. A level without a tutorial starts as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "economy/boosters/BoosterBar.h"
#include "economy/topbar/GameTopBar.h"
#include "map/tutorials/TutorialDataModel.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Transform.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using velmora::app::GameOptions;
using velmora::app::HeadlessGame;
namespace m3 = ombrix::gameplay::match3;

constexpr int64_t tutorialFrames = 3000;
const std::set<m3::int2> taughtCells{{3, 3}, {3, 2}};

GameOptions ShippedLevel(int32_t level) {
    GameOptions options;
    options.level = level;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

// The cells of the board in play that take a touch now.
std::set<m3::int2> TouchableCells(const m3::Field& board) {
    std::set<m3::int2> open;
    for (const auto& [cell, slot] : board.slots->all)
        if (slot && board.IsInteractable(*slot)) open.insert(cell);
    return open;
}

platform::Button* CoinButton(const HeadlessGame& game) {
    auto* counter = FindNamedObject(*game.topBar()->root(), ombrix::economy::topbar::GameTopBar::coinCounterName);
    return counter ? counter->getComponent<platform::Button>() : nullptr;
}

TEST(BoardTutorial, LevelOneTeachesTheSwipeOnItsCellsAloneAndThenPlaysOn) {
    TempDataFolder newPlayer;
    platform::LogCapture log;
    HeadlessGame game(ShippedLevel(1));
    ASSERT_TRUE(game.Load()) << game.error();
    ASSERT_TRUE(game.boosterBar() && game.topBar());
    const auto& tutorials = *game.composition().root->Project().resolve<ombrix::map::tutorials::TutorialDataModel>();

    // Until the swipe: only the taught cells take touches, the rest of the board is masked, the
    // hand points and the store's way in is locked and dimmed; every drag the player begins
    // starts on a taught cell.
    bool sawTaughtLayer = false;
    bool sawHand = false;
    std::vector<velmora::devtools::PlayerMove> beforeSwipe;
    for (int64_t frame = 0; frame < tutorialFrames && !tutorials.HasShownGivenTutorial("Level1"); ++frame) {
        if (const auto move = game.Step()) beforeSwipe.push_back(*move);
        if (tutorials.HasShownGivenTutorial("Level1") || !game.board() || !game.board()->interactionLayer) continue;
        if (TouchableCells(*game.board()) != taughtCells) continue;
        sawHand = sawHand || FindActiveNamedObject(*game.composition().scene, "TutorialHand");
        if (!sawTaughtLayer) {
            EXPECT_NE(FindActiveNamedObject(*game.composition().scene, "TutorialBlackMask"), nullptr);
            ASSERT_NE(CoinButton(game), nullptr);
            EXPECT_FALSE(CoinButton(game)->interactable) << "the focus locks the controls it does not teach";
        }
        sawTaughtLayer = true;
    }
    ASSERT_TRUE(tutorials.HasShownGivenTutorial("Level1")) << "the tutorial is recorded once the swipe is made";
    EXPECT_TRUE(sawTaughtLayer);
    EXPECT_TRUE(sawHand) << "the hand points at the swipe while the board waits for it";
    EXPECT_EQ(log.countAny("Tutorial Controller | Current Tutorial Started: Level1"), 1u);
    EXPECT_EQ(log.countAny("Tutorial Controller | Current Tutorial Finished: Level1"), 1u);
    ASSERT_FALSE(beforeSwipe.empty());
    for (const auto& move : beforeSwipe) EXPECT_EQ(taughtCells.count(move.from), 1u) << move.ToString();
    EXPECT_EQ(log.countAny("Fired signal ombrix::signals::IFocusOnTutorialBalls::"), 0u)
        << "the focus modifiers hear the tutorial's focus and its clearing";

    // After it: the whole board is open, the mask and the hand are gone, the controls are back,
    // and the level plays on to its end.
    ASSERT_NE(game.board(), nullptr);
    EXPECT_EQ(TouchableCells(*game.board()).size(), game.board()->slots->all.size());
    EXPECT_EQ(FindActiveNamedObject(*game.composition().scene, "TutorialBlackMask"), nullptr);
    EXPECT_EQ(FindActiveNamedObject(*game.composition().scene, "TutorialHand"), nullptr);
    EXPECT_TRUE(CoinButton(game)->interactable);
    auto* band = FindNamedObject(*game.boosterBar()->root(), "Band");
    ASSERT_NE(band, nullptr);
    const float bandY = band->transform().localPosition().y;
    const auto result = game.Play();
    EXPECT_EQ(result.outcome, velmora::app::GameOutcome::Won);
    // The win's steps close the level's interface once its rewards are shown; the slide takes
    // a fifth of a second.
    for (int64_t frame = 0; frame < tutorialFrames && band->transform().localPosition().y == bandY; ++frame)
        game.Step();
    for (int frame = 0; frame < 30; ++frame) game.Step();
    EXPECT_FLOAT_EQ(band->transform().localPosition().y, bandY - 400.0f)
        << "the win closes the level's interface: the booster band slides away";
    EXPECT_EQ(log.countAny("Fired signal ombrix::signals::ICloseGameplayObjects::CloseUI with no subscriber"), 0u);
}

TEST(BoardTutorial, ALevelWithoutATutorialStartsWithTheWholeBoardOpen) {
    TempDataFolder newPlayer;
    platform::LogCapture log;
    HeadlessGame game(ShippedLevel(2));
    ASSERT_TRUE(game.Load()) << game.error();
    std::optional<velmora::devtools::PlayerMove> first;
    for (int64_t frame = 0; frame < tutorialFrames && !first; ++frame) first = game.Step();
    ASSERT_TRUE(first.has_value()) << "the player's first turn comes";
    ASSERT_NE(game.board(), nullptr);
    EXPECT_EQ(game.board()->interactionLayer, nullptr);
    EXPECT_EQ(log.countAny("): TickShowHardTutorial"), 1u) << "the hard tutorial's tick runs and finds nothing due";
    EXPECT_EQ(log.countAny("Current Tutorial Started"), 0u);
    EXPECT_EQ(FindActiveNamedObject(*game.composition().scene, "TutorialBlackMask"), nullptr);
}

}  // namespace
}  // namespace velmora_test
