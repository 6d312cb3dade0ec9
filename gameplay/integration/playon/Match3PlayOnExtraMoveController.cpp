/*
 * Works out how many moves a play-on grants and what it costs. The extra-move controller holds a
 * copy of the move record and a fail count for the scene, and reads the persisted count through
 * the data model; the price provider asks it for the scene's count and maps that to one of five
 * prices. Construct has to run before the methods that use the persisted count, since they
 * dereference the data model unchecked.
 */
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

void Match3PlayOnExtraMoveController::Construct(std::shared_ptr<PlayOnCommonDataModel> playOnCommonDataModel,
                                                std::shared_ptr<PlayOnConfigInitializer> playOnConfigInitializer) {
    _playOnCommonDataModel = std::move(playOnCommonDataModel);
    const auto* current = playOnConfigInitializer ? playOnConfigInitializer->CurrentData().get() : nullptr;
    if (current) {
        _playOnConfig = *current;
        return;
    }
    platform::Log::error("Match3PlayOnExtraMoveController | No PlayOnConfig record: a play-on grants no moves.");
}

void Match3PlayOnExtraMoveController::TryIncreaseGameFailCountForExtraMove() {
    // Until the free play-on has been used the persisted count stays as it is, so those failures
    // add nothing to later move grants.
    if (!_playOnCommonDataModel->HasPlayerGetFreePlayOn()) return;
    _playOnCommonDataModel->SetGameFailCount(_playOnCommonDataModel->GameFailCount() + 1);
}

void Match3PlayOnExtraMoveController::ResetFailCountForExtraMove() {
    if (!_playOnCommonDataModel->HasPlayerGetFreePlayOn()) return;
    _playOnCommonDataModel->SetGameFailCount(0);
}

// Example: with a highest count of 5, a scene fail count of 3 gives 3 and one of 7 gives 5, so
// long losing runs keep using the last entry.
int32_t Match3PlayOnExtraMoveController::GetRewardsFailCount() const {
    return std::min(_levelFailCount, _playOnConfig.MaxFailPlayOnSequenceCount);
}

int32_t Match3PlayOnExtraMoveController::GetMoveAmountToAdd(bool dataWithCoin, int32_t failCount) const {
    (void)dataWithCoin;
    // The start count itself already earns extra moves, because the test is strict. With 5 base
    // moves and a start of 3, fail count 2 grants 5, and fail count 3 grants 5 plus
    // CalculateAmountToAdd(3).
    if (failCount < _playOnConfig.ExtraMoveStartFailCount) return _playOnConfig.MoveAmountWithCoin;
    return _playOnConfig.MoveAmountWithCoin + CalculateAmountToAdd(failCount);
}

// The distance is measured from the play-on's own moves, not from the fail count extra moves
// start at.
int32_t Match3PlayOnExtraMoveController::CalculateAmountToAdd(int32_t failCount) const {
    // The added 1 keeps the distance at 1 or more, so a positive multiplier yields something even
    // when both values are equal. With 5 base moves and a fail count of 7 the distance is 2 + 1 =
    // 3.
    const int32_t distance = std::abs(failCount - _playOnConfig.MoveAmountWithCoin) + 1;
    int32_t cap = _playOnConfig.MaxExtraMoveCount;
    if (cap < 0) {
        // A cap below the floor would make the clamp meaningless; remote data is not trusted here.
        platform::Log::error("Match3PlayOnExtraMoveController | MaxExtraMoveCount " + std::to_string(cap) +
                             " is below 0 and counts as 0.");
        cap = 0;
    }
    // std::clamp requires the lower bound not to exceed the upper, which the check above ensures.
    // A multiplier of 2 and a distance of 3 give 6 extra moves, or 4 under a cap of 4; a negative
    // product becomes 0.
    return std::clamp(_playOnConfig.ExtraMoveMultiplier * distance, 0, cap);
}

Match3PlayOnPriceProvider::Match3PlayOnPriceProvider(
    std::shared_ptr<PlayOnInitializer> playOnInitializer,
    std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController)
    : _playOnInitializer(std::move(playOnInitializer)),
      _match3PlayOnExtraMoveController(std::move(match3PlayOnExtraMoveController)) {}

int32_t Match3PlayOnPriceProvider::GetPlayOnPrice() {
    // The price follows the scene's own count, so it starts again at the first price in a new
    // scene even when the persisted count is high.
    return GetPlayOnPriceBasedFailCount(_match3PlayOnExtraMoveController->GetLevelFailCount());
}

int32_t Match3PlayOnPriceProvider::GetPlayOnPriceBasedFailCount(int32_t failCount) {
    const auto record = _playOnInitializer ? _playOnInitializer->CurrentData() : nullptr;
    try {
        // Throwing here sends a missing record down the same logged path as a failed price read.
        // The final return then tells them apart: 0 without a record, otherwise the first price.
        if (!record) throw std::runtime_error("no PlayOnPrice record");
        switch (failCount) {
            case 0:
            case 1: return record->PlayOn1Price();
            case 2: return record->PlayOn2Price();
            case 3: return record->PlayOn3Price();
            case 4: return record->PlayOn4Price();
            default: return record->PlayOn5Price();
        }
    } catch (const std::exception&) {
        platform::Log::exception("Localization (" + std::to_string(failCount) + ") not found PlayOn1Price returned ");
    }
    return record ? record->PlayOn1Price() : 0;
}

}  // namespace ombrix::gameplay::integration
