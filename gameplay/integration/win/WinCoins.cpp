/*
 * Plans what a won level's remaining moves become and turns that plan into one coin total. The
 * controller reads the moves left and the board, reserves target cells, draws a power-up for each
 * move it converts and keeps the result. The calculator asks it for the plan through GetData,
 * which builds it when there is none, and adds up the coin values. Both results are cached, so the
 * first successful request settles the random choices and the first request for the total settles
 * the pay.
 */
#include "gameplay/integration/win/WinCoins.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <typeindex>

#include "gameplay/integration/Match3GameplayDataController.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace ombrix::gameplay::integration {

namespace {

int32_t WinCoinsCountOfType(const std::map<std::type_index, std::vector<std::shared_ptr<match3::Slot>>>& found,
                            std::type_index type) {
    const auto entry = found.find(type);
    // A type with no entry in the map counts as zero pieces.
    return entry == found.end() ? 0 : static_cast<int32_t>(entry->second.size());
}

}  // namespace

GameWinRemainingMovesToPowerUpConvertController::GameWinRemainingMovesToPowerUpConvertController(
    std::shared_ptr<Match3GameplayDataController> gameplayDataController,
    std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner)
    : _gameplayDataController(std::move(gameplayDataController)), _powerUpSpawner(std::move(powerUpSpawner)) {}

const LevelWinRemainingMovesToPowerUpConvertData& GameWinRemainingMovesToPowerUpConvertController::GetData() {
    // The flag stays unset while no board is found, so each later call tries again. The returned
    // reference is to the stored plan, which a direct call to PopulateData overwrites in place.
    if (!_hasPopulatedData) PopulateData();
    return _data;
}

// Keys must match exactly, and an unknown one is worth nothing. Disco is priced only for pieces
// already on the board, since it is not among the kinds drawn for moves.
int32_t GameWinRemainingMovesToPowerUpConvertController::GetCoinsForPowerUp(const std::string& powerUp) {
    if (powerUp == "Disco") return 5;
    if (powerUp == "Bomb") return 2;
    if (powerUp == "Rocket" || powerUp == "Propeller") return 1;
    return 0;
}

void GameWinRemainingMovesToPowerUpConvertController::PopulateData() {
    const auto field = match3::PowerUpSpawner::CurrentField();
    // Cleared before the board is looked for, so a failed attempt leaves zero counts and no
    // leftovers.
    _data = LevelWinRemainingMovesToPowerUpConvertData{};
    if (!field) {
        platform::Log::exception(
            "EXCEPTION!!! GameWinRemainingMovesToPowerUpConvertController.PopulateData: Field is null. Returning...");
        return;
    }
    _data.TotalMovesLeft = _gameplayDataController ? _gameplayDataController->GetRemainingMoveCount() : 0;
    _data.MovesLeftToConvertToPowerUp = _data.TotalMovesLeft;

    if (field->gameplay) {
        const std::type_index rocket(typeid(match3::Rocket));
        const std::type_index propeller(typeid(match3::Propeller));
        const std::type_index bomb(typeid(match3::Bomb));
        const std::type_index disco(typeid(match3::Disco));
        // One query covers the four types; if it yields nothing, the existing counts stay at zero.
        // Propellers are counted under the missile name throughout.
        if (const auto found = field->gameplay->GetGivenChipTypeSlots({rocket, propeller, bomb, disco})) {
            _data.ExistingRocketCount = WinCoinsCountOfType(*found, rocket);
            _data.ExistingMissileCount = WinCoinsCountOfType(*found, propeller);
            _data.ExistingBombCount = WinCoinsCountOfType(*found, bomb);
            _data.ExistingDiscoCount = WinCoinsCountOfType(*found, disco);
        }
    }

    std::vector<std::shared_ptr<match3::Slot>> candidates;
    if (_powerUpSpawner && _data.TotalMovesLeft > 0) {
        const auto targets = _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(_data.TotalMovesLeft, false, false, true);
        // The cells are marked while planning, ahead of the pieces that will land on them, so
        // planning is not a read-only step and repeating it asks for cells again.
        _powerUpSpawner->MarkTargetSlotsForPowerUpSpawns(targets);
        if (targets) candidates = *targets;
    }
    const auto found = static_cast<int32_t>(candidates.size());
    // Ten moves with seven cells give seven conversions and three surplus moves. With no cells at
    // all the ten moves still convert, their target slots stay empty and the surplus is zero.
    if (found > 0) {
        _data.SurplusMovesLeft = 0;
        if (found < _data.TotalMovesLeft) {
            _data.MovesLeftToConvertToPowerUp = found;
            _data.SurplusMovesLeft = _data.TotalMovesLeft - found;
        }
    }

    _data.PowerUpsToSpawnAndCoinValues.clear();
    _data.TargetSlots.clear();
    for (int32_t move = 0; move < _data.MovesLeftToConvertToPowerUp; ++move) {
        // The kind is drawn before the cell. Both draws come from the shared random stream, so
        // swapping or adding draws changes the plan that a given seed produces.
        const auto kind = static_cast<size_t>(
            platform::Random::Range(0, static_cast<int32_t>(_powerUpTypesToSpawnForRemainingMoves.size())));
        const auto& key = _powerUpTypesToSpawnForRemainingMoves[kind];
        _data.PowerUpsToSpawnAndCoinValues.emplace_back(key, GetCoinsForPowerUp(key));
        // Moves to convert never exceed the cells when there are any, so this branch runs for the
        // whole plan or not at all. An empty entry keeps both lists the same length, index by
        // index.
        if (candidates.empty()) {
            _data.TargetSlots.push_back(nullptr);
        } else {
            const auto pick = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(candidates.size())));
            _data.TargetSlots.push_back(candidates[pick]);
            // A picked cell leaves the list, so the next move draws from those that remain.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // Whatever is neither bomb nor rocket counts as a missile, so a kind added to the list
        // needs its own branch. The coin total does not use these counts.
        if (key == "Bomb")
            ++_data.ToSpawnBombCount;
        else if (key == "Rocket")
            ++_data.ToSpawnRocketCount;
        else
            ++_data.ToSpawnMissileCount;
    }
    // Set last, once the plan is complete, so an exception on the way leaves the plan unmade.
    _hasPopulatedData = true;
}

CalculateCoinsToGiveOnWin::CalculateCoinsToGiveOnWin(
    std::shared_ptr<GameWinRemainingMovesToPowerUpConvertController> powerUpConvertController)
    : _powerUpConvertController(std::move(powerUpConvertController)) {}

int32_t CalculateCoinsToGiveOnWin::GetCoinsToGive() {
    // The first call fixes the amount for this object's life, so it should come only once the won
    // board is in place.
    if (!_hasCalculated) CalculateCoinsToGive();
    return _predeterminedCoinsToGive;
}

void CalculateCoinsToGiveOnWin::CalculateCoinsToGive() {
    using Convert = GameWinRemainingMovesToPowerUpConvertController;
    // An empty plan stands in when there is no controller, and the total is then the base of 20.
    // Being static, it can be bound by reference like the real one.
    static const LevelWinRemainingMovesToPowerUpConvertData none;
    const auto& data = _powerUpConvertController ? _powerUpConvertController->GetData() : none;
    const int32_t perRocket = Convert::GetCoinsForPowerUp("Rocket");
    const int32_t perMissile = Convert::GetCoinsForPowerUp("Propeller");
    const int32_t perBomb = Convert::GetCoinsForPowerUp("Bomb");
    const int32_t perDisco = Convert::GetCoinsForPowerUp("Disco");
    // With three surplus moves, one disco and two rockets on the board this gives 20 + 3 + 5 + 2 =
    // 30. Two bombs, three rockets and two propellers planned add 4 + 3 + 2 in the loop, for 39.
    int32_t total = BaseCoins + data.SurplusMovesLeft * CoinPerSurplusMove + data.ExistingDiscoCount * perDisco +
                    data.ExistingBombCount * perBomb + data.ExistingRocketCount * perRocket +
                    data.ExistingMissileCount * perMissile;
    for (const auto& [key, coins] : data.PowerUpsToSpawnAndCoinValues) total += coins;
    _predeterminedCoinsToGive = total;
    _hasCalculated = true;

    std::ostringstream log;
    log << "CalculateCoinsToGiveOnWin: Calculated coins to give: \n"
        << "Base Coins: '" << BaseCoins << "'\n"
        << "Rockets(Existing):'" << data.ExistingRocketCount << "'\n"
        << "Rockets(To Spawn):'" << data.ToSpawnRocketCount << "'\n"
        << "Coin Per Rocket:'" << perRocket << "'\n"
        << "Missiles(Existing):'" << data.ExistingMissileCount << "'\n"
        << "Missiles(To Spawn):'" << data.ToSpawnMissileCount << "'\n"
        << "Coin Per Missile:'" << perMissile << "'\n"
        << "Bombs(Existing):'" << data.ExistingBombCount << "'\n"
        << "Bombs(To Spawn):'" << data.ToSpawnBombCount << "'\n"
        << "Coin Per Bomb:'" << perBomb << "'\n"
        << "Discos(Existing):'" << data.ExistingDiscoCount << "'\n"
        << "Coin Per Disco:'" << perDisco << "'\n"
        << "Total Moves Left: '" << data.TotalMovesLeft << "'\n"
        << "Moves Left To Convert To PowerUp: '" << data.MovesLeftToConvertToPowerUp << "'\n"
        << "Surplus Moves Left: '" << data.SurplusMovesLeft << "'\n"
        << "Coin Per Remaining surplus move:'" << CoinPerSurplusMove << "'\n"
        << "Total coin to according to formula: '" << total << "'\n";
    // The logged counts and rates are enough to work the total out again by hand; it is written
    // once, when the total is computed.
    platform::Log::info(log.str());
}

}  // namespace ombrix::gameplay::integration
