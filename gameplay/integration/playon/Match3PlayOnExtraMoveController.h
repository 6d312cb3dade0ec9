#pragma once
// The fail counts behind a play-on and what it costs and grants. The persisted fail count
// (GameFailCount) sizes the moves; the scene's own count (_levelFailCount, 0 in each new game
// scene) picks the price and the boosters. Both only count once the free play-on has been used:
// until then a lost level leaves them alone, so the first play-on stays the free one.
//
// The move record is read once, when the service is built; the price record at every request,
// so a remote price that arrives during the level is in force for the next offer.
#include <cstdint>
#include <memory>

#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/playon/PlayOnRecords.h"

namespace ombrix::gameplay::integration {

class Match3PlayOnExtraMoveController {
public:
    Match3PlayOnExtraMoveController() = default;
    Match3PlayOnExtraMoveController(const Match3PlayOnExtraMoveController&) = delete;
    Match3PlayOnExtraMoveController& operator=(const Match3PlayOnExtraMoveController&) = delete;

    // A missing move record counts as one of all zeros, logged.
    void Construct(std::shared_ptr<PlayOnCommonDataModel> playOnCommonDataModel,
                   std::shared_ptr<PlayOnConfigInitializer> playOnConfigInitializer);

    int32_t GetFailCountForExtraMove() const { return _playOnCommonDataModel->GameFailCount(); }
    int32_t GetLevelFailCount() const { return _levelFailCount; }
    void TryIncreaseGameFailCountForExtraMove();
    void TryIncreaseGameFailCountForLevel() { ++_levelFailCount; }
    void ResetFailCountForExtraMove();
    // The booster table's entry a play-on of this scene grants (and the bar shows): the scene's
    // fail count, no higher than the move record's highest looked-up count.
    int32_t GetRewardsFailCount() const;

    // `dataWithCoin` does not change the answer.
    int32_t GetMoveAmountToAdd(bool dataWithCoin, int32_t failCount) const;
    int32_t CalculateAmountToAdd(int32_t failCount) const;

    const PlayOnConfig& playOnConfig() const { return _playOnConfig; }

private:
    std::shared_ptr<PlayOnCommonDataModel> _playOnCommonDataModel;
    PlayOnConfig _playOnConfig;
    int32_t _levelFailCount = 0;
};

class IPlayOnPriceProvider {
public:
    virtual ~IPlayOnPriceProvider() = default;
    // The coin price of the next play-on of this scene.
    virtual int32_t GetPlayOnPrice() = 0;
    // The coin price of the play-on for that fail count.
    virtual int32_t GetPlayOnPriceBasedFailCount(int32_t failCount) = 0;
};

class Match3PlayOnPriceProvider final : public IPlayOnPriceProvider {
public:
    Match3PlayOnPriceProvider(std::shared_ptr<PlayOnInitializer> playOnInitializer,
                              std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController);

    int32_t GetPlayOnPrice() override;
    // 0 and 1 the first price, 2 to 4 their own, 5 or more and negative counts the fifth. A read
    // that fails is logged and answers the first price (0 without any price record).
    int32_t GetPlayOnPriceBasedFailCount(int32_t failCount) override;

private:
    std::shared_ptr<PlayOnInitializer> _playOnInitializer;
    std::shared_ptr<Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
};

}  // namespace ombrix::gameplay::integration
