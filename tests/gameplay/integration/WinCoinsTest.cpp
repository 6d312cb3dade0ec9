// A won level's coins and the plan for its remaining moves, on boards drawn in ASCII: the surplus
// moves, the pieces already on the board, the cells the plan may take, and a total that is made
// once.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/win/WinCoins.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

using ombrix::gameplay::integration::CalculateCoinsToGiveOnWin;
using ombrix::gameplay::integration::GameWinRemainingMovesToPowerUpConvertController;
using ombrix::gameplay::integration::Match3GameplayDataController;

// Lets a test set the moves left directly, also after the planner has been given this object,
// because the count is read through the override on each call.
class MovesLeft final : public Match3GameplayDataController {
public:
    int32_t GetRemainingMoveCount() const override { return moves; }
    int32_t moves = 0;
};

// Capital letters stand for power-ups and are separate from the small letters of the plain chips,
// so 'B' is a bomb while 'b' is a chip.
const AsciiTable pieces{{'D', {Id("Disco")}}, {'B', {Id("Bomb")}}, {'R', {Id("RocketH")}}, {'P', {Id("Propeller")}}};

struct WinCoins : PlayBoard {
    WinCoins() { platform::Random::InitState(7); }
    // Takes back the field that BuildBoard registered in the space's context. The checks matter
    // because a test may fail before the board is built, and the fixture is still destroyed then.
    ~WinCoins() override {
        if (space && space->context() && field) space->context()->RemoveArgument(field);
    }
    // The order counts: the board is built, its field is registered in the context, and then the
    // spawner is resolved and handed to the planner. Nothing is planned here, so a test can still
    // set the moves left before its first request.
    void BuildBoard(const std::string& drawing) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, pieces));
        space->context()->SetArgument<m3::Field>(field);
        spawner = instantiator->tryResolve<m3::PowerUpSpawner>();
        ASSERT_TRUE(spawner);
        planner = std::make_shared<GameWinRemainingMovesToPowerUpConvertController>(moves, spawner);
        coins = std::make_shared<CalculateCoinsToGiveOnWin>(planner);
    }
    // The kinds are drawn at random, so tests take the planned part of a total from the plan
    // itself. On the way each value is checked against the pay table, and each key must be a bomb,
    // rocket or propeller: a disco is not planned.
    int32_t PlannedValues() {
        int32_t sum = 0;
        for (const auto& [key, value] : planner->GetData().PowerUpsToSpawnAndCoinValues) {
            EXPECT_EQ(value, GameWinRemainingMovesToPowerUpConvertController::GetCoinsForPowerUp(key));
            EXPECT_TRUE(key == "Bomb" || key == "Rocket" || key == "Propeller") << key;
            sum += value;
        }
        return sum;
    }

    std::shared_ptr<MovesLeft> moves = std::make_shared<MovesLeft>();
    std::shared_ptr<m3::PowerUpSpawner> spawner;
    std::shared_ptr<GameWinRemainingMovesToPowerUpConvertController> planner;
    std::shared_ptr<CalculateCoinsToGiveOnWin> coins;
};

TEST(WinCoinValues, EachPowerUpKeyPaysItsCoins) {
    // Keys must match exactly: "Rocket" pays 1 while "Rocket_H" is unknown and pays 0.
    const std::pair<const char*, int32_t> table[] = {{"Disco", 5},     {"Bomb", 2},     {"Rocket", 1},
                                                     {"Propeller", 1}, {"Rocket_H", 0}, {"", 0}};
    for (const auto& [key, value] : table)
        EXPECT_EQ(GameWinRemainingMovesToPowerUpConvertController::GetCoinsForPowerUp(key), value) << key;
}

TEST_F(WinCoins, NoMovesAndNoPowerUpsPayTheBaseOverAnEmptyPlan) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r"));
    EXPECT_EQ(coins->GetCoinsToGive(), 20);
    const auto& plan = planner->GetData();
    EXPECT_TRUE(plan.PowerUpsToSpawnAndCoinValues.empty());
    EXPECT_TRUE(plan.TargetSlots.empty());
    EXPECT_EQ(plan.SurplusMovesLeft, 0);
}

TEST_F(WinCoins, ThePowerUpsOnTheBoardPayAtTheirValues) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("D B B\nR P r"));
    // 20 base, 5 for the disco, 2 * 2 for the bombs, 1 for the rocket and 1 for the propeller make
    // 31; the plain chip adds nothing.
    EXPECT_EQ(coins->GetCoinsToGive(), 31);
    const auto& plan = planner->GetData();
    EXPECT_EQ(plan.ExistingDiscoCount, 1);
    EXPECT_EQ(plan.ExistingBombCount, 2);
    EXPECT_EQ(plan.ExistingRocketCount, 1);
    // The propeller is counted under the name missile in the plan.
    EXPECT_EQ(plan.ExistingMissileCount, 1);
}

TEST_F(WinCoins, MovesBeyondThePlainChipsAreSurplusAndEachPlannedPieceHasItsOwnCell) {
    // Three plain chips; the bomb and the empty slots are no targets.
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g B\n_ _ b"));
    // Five moves meet three plain chips: three moves become power-ups and the other two are
    // surplus, each paying one coin.
    moves->moves = 5;
    const int32_t total = coins->GetCoinsToGive();
    const auto& plan = planner->GetData();
    EXPECT_EQ(plan.TotalMovesLeft, 5);
    EXPECT_EQ(plan.MovesLeftToConvertToPowerUp, 3);
    EXPECT_EQ(plan.SurplusMovesLeft, 2);
    ASSERT_EQ(plan.TargetSlots.size(), 3u);
    // A set drops duplicates, so finding all three cells in it also proves that no cell was
    // planned twice.
    std::set<std::pair<int, int>> cells;
    for (const auto& slot : plan.TargetSlots) {
        ASSERT_TRUE(slot);
        cells.insert({slot->coordinate.X(), slot->coordinate.Y()});
    }
    // Rows count up from the bottom of the drawing: the first line is y 1, and the chip in the
    // second line is at (2, 0).
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 0}}));
    EXPECT_EQ(plan.ToSpawnBombCount + plan.ToSpawnRocketCount + plan.ToSpawnMissileCount, 3);
    // 20 base, 2 for the surplus moves, 2 for the existing bomb, and the value of the planned
    // pieces.
    EXPECT_EQ(total, 20 + 2 + 2 + PlannedValues()) << "the bomb on the board pays 2";
    EXPECT_FALSE(spawner->GetTargetSlotsForPowerUpSpawns(3, true, false, true)->size())
        << "the planned cells are promised to the coming pieces";
}

TEST_F(WinCoins, WithoutPlainChipsEveryMoveIsPlannedWithoutATargetAndNoneIsSurplus) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("B _\n_ _"));
    moves->moves = 4;
    const int32_t total = coins->GetCoinsToGive();
    const auto& plan = planner->GetData();
    ASSERT_EQ(plan.TargetSlots.size(), 4u);
    // The target list keeps one entry per planned piece even without a cell to offer, so whoever
    // walks it must expect null entries.
    for (const auto& slot : plan.TargetSlots) EXPECT_FALSE(slot);
    EXPECT_EQ(plan.SurplusMovesLeft, 0);
    EXPECT_EQ(plan.MovesLeftToConvertToPowerUp, 4);
    // There is no surplus term here: with no chip at all, the four moves pay as planned pieces
    // instead of as leftover moves.
    EXPECT_EQ(total, 20 + 2 + PlannedValues());
}

TEST_F(WinCoins, LockedCellsAreNeverTargets) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g\nb y"));
    // The result is held in a variable to the end of the test, so the cell is still locked when
    // the plan is made. Three of the four chips remain free, and four moves leave one surplus.
    const auto lock = field->slots->Lock(SlotAt(0, 0));
    moves->moves = 4;
    const auto& plan = planner->GetData();
    EXPECT_EQ(plan.SurplusMovesLeft, 1);
    for (const auto& slot : plan.TargetSlots) {
        ASSERT_TRUE(slot);
        EXPECT_NE(slot, SlotAt(0, 0));
    }
}

TEST_F(WinCoins, TheTotalIsTheFirstOneAndTheLogListsItsParts) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r"));
    moves->moves = 0;
    platform::LogCapture log;
    EXPECT_EQ(coins->GetCoinsToGive(), 20);
    // Three more moves would raise a freshly made total; the second request must return the stored
    // 20 and log nothing new.
    moves->moves = 3;
    EXPECT_EQ(coins->GetCoinsToGive(), 20) << "a later change of the moves left pays nothing more";
    EXPECT_EQ(log.countAny("CalculateCoinsToGiveOnWin: Calculated coins to give: "), 1u);
    const auto entries = log.entries();
    std::string text;
    for (const auto& entry : entries)
        if (entry.text.find("CalculateCoinsToGiveOnWin") != std::string::npos) text = entry.text;
    // The whole breakdown is one log entry with line breaks inside it, so the order and the
    // spelling of each part are checked together.
    const char* lines[] = {"CalculateCoinsToGiveOnWin: Calculated coins to give: \n",
                           "Base Coins: '20'\n",
                           "Rockets(Existing):'0'\n",
                           "Rockets(To Spawn):'0'\n",
                           "Coin Per Rocket:'1'\n",
                           "Missiles(Existing):'0'\n",
                           "Missiles(To Spawn):'0'\n",
                           "Coin Per Missile:'1'\n",
                           "Bombs(Existing):'0'\n",
                           "Bombs(To Spawn):'0'\n",
                           "Coin Per Bomb:'2'\n",
                           "Discos(Existing):'0'\n",
                           "Coin Per Disco:'5'\n",
                           "Total Moves Left: '0'\n",
                           "Moves Left To Convert To PowerUp: '0'\n",
                           "Surplus Moves Left: '0'\n",
                           "Coin Per Remaining surplus move:'1'\n",
                           "Total coin to according to formula: '20'\n"};
    std::string expected;
    for (const char* line : lines) expected += line;
    EXPECT_EQ(text, expected);
}

TEST_F(WinCoins, TheSameSeedPlansTheSameKindsOnTheSameCells) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y\ng b y r\nb y r g"));
    moves->moves = 6;
    // A planner keeps the plan it made, so each call needs a new one, seeded just before. It is
    // gone when the call ends, and the next one must be able to pick the same cells again.
    const auto planOf = [&](uint32_t seed) {
        platform::Random::InitState(seed);
        GameWinRemainingMovesToPowerUpConvertController made(moves, spawner);
        const auto data = made.GetData();
        std::vector<std::pair<std::string, std::pair<int, int>>> plan;
        // The two lists run in step: entry i of the targets is the cell for entry i of the kinds.
        for (size_t i = 0; i < data.TargetSlots.size(); ++i)
            plan.push_back({data.PowerUpsToSpawnAndCoinValues[i].first,
                            {data.TargetSlots[i]->coordinate.X(), data.TargetSlots[i]->coordinate.Y()}});
        return plan;
    };
    const auto first = planOf(31);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(planOf(31), first);
    bool differs = false;
    // Two seeds might happen to give the same plan, so up to five are tried and the first one that
    // differs is enough.
    for (uint32_t seed = 1; seed < 6 && !differs; ++seed) differs = planOf(seed) != first;
    EXPECT_TRUE(differs) << "the kinds and cells follow the seed";
}

}  // namespace

TEST(WinCoinsWithoutABoard, TheBaseIsPaidTheExceptionLoggedAndTheNextRequestPlansAgain) {
    // The base controller and a null spawner leave the planner without a field to plan on.
    auto moves = std::make_shared<Match3GameplayDataController>();
    auto planner = std::make_shared<GameWinRemainingMovesToPowerUpConvertController>(moves, nullptr);
    CalculateCoinsToGiveOnWin coins(planner);
    platform::LogCapture log;
    // The failed plan adds nothing, but the base of 20 is still paid and no exception reaches the
    // caller.
    EXPECT_EQ(coins.GetCoinsToGive(), 20);
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "EXCEPTION!!! GameWinRemainingMovesToPowerUpConvertController.PopulateData: Field is null. "
                        "Returning..."),
              1u);
    // A failed attempt is not marked as done, so the direct request below tries again and logs the
    // same message a second time.
    EXPECT_FALSE(planner->HasPopulatedData());
    planner->GetData();
    EXPECT_EQ(log.countAny("Field is null"), 2u) << "the next request plans again";
}

}  // namespace velmora_test
