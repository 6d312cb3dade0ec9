#pragma once
// What a won level pays in coins, and where its remaining moves go. Each move left becomes a
// bomb, a rocket or a propeller dropped on a plain chip of the board; moves that find no chip
// pay one coin each instead. The total is 20, plus the surplus moves, plus the power-up pieces
// already on the board and the planned ones at their coin values (disco 5, bomb 2, rocket and
// propeller 1): the same numbers of coins the win presentation flies from each piece.
//
// The plan is made once per scene, after the win and before anything converts a move: the
// target cells are promised to the coming pieces at once, and the total is computed once, so a
// later change of the moves left does not change what is paid. Without a board there is no
// plan yet; the total asked then is the base, and the next request plans again.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::gameplay::match3 {
class PowerUpSpawner;
class Slot;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::integration {

class Match3GameplayDataController;

struct LevelWinRemainingMovesToPowerUpConvertData {
    // One per planned power-up, in plan order; an entry is empty when the board had no plain
    // chip for it (the win presentation then finds a cell itself).
    std::vector<std::shared_ptr<match3::Slot>> TargetSlots;
    // (power-up key, coin value), in the order of TargetSlots.
    std::vector<std::pair<std::string, int32_t>> PowerUpsToSpawnAndCoinValues;
    int32_t TotalMovesLeft = 0;
    int32_t MovesLeftToConvertToPowerUp = 0;
    int32_t SurplusMovesLeft = 0;
    int32_t ExistingDiscoCount = 0;
    int32_t ExistingBombCount = 0;
    int32_t ExistingRocketCount = 0;
    // Propellers.
    int32_t ExistingMissileCount = 0;
    int32_t ToSpawnBombCount = 0;
    int32_t ToSpawnRocketCount = 0;
    int32_t ToSpawnMissileCount = 0;
};

class GameWinRemainingMovesToPowerUpConvertController {
public:
    GameWinRemainingMovesToPowerUpConvertController(
        std::shared_ptr<Match3GameplayDataController> gameplayDataController,
        std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner);

    // The plan, made on the first call that finds a board.
    const LevelWinRemainingMovesToPowerUpConvertData& GetData();
    void PopulateData();
    static int32_t GetCoinsForPowerUp(const std::string& powerUp);
    bool HasPopulatedData() const { return _hasPopulatedData; }

private:
    LevelWinRemainingMovesToPowerUpConvertData _data;
    std::vector<std::string> _powerUpTypesToSpawnForRemainingMoves{"Bomb", "Rocket", "Propeller"};
    bool _hasPopulatedData = false;
    std::shared_ptr<Match3GameplayDataController> _gameplayDataController;
    std::shared_ptr<match3::PowerUpSpawner> _powerUpSpawner;
};

class ICalculateCoinsToGiveOnWin {
public:
    virtual ~ICalculateCoinsToGiveOnWin() = default;
    virtual int32_t GetCoinsToGive() = 0;
};

class CalculateCoinsToGiveOnWin final : public ICalculateCoinsToGiveOnWin {
public:
    static constexpr int32_t BaseCoins = 20;
    static constexpr int32_t CoinPerSurplusMove = 1;

    explicit CalculateCoinsToGiveOnWin(
        std::shared_ptr<GameWinRemainingMovesToPowerUpConvertController> powerUpConvertController);

    // The total of the first call.
    int32_t GetCoinsToGive() override;

private:
    void CalculateCoinsToGive();

    int32_t _predeterminedCoinsToGive = 0;
    bool _hasCalculated = false;
    std::shared_ptr<GameWinRemainingMovesToPowerUpConvertController> _powerUpConvertController;
};

}  // namespace ombrix::gameplay::integration
