#pragma once
// The post-level steps of the list "Map": they carry a won level's rewards, which the persistent
// inventory already holds, into the map's counters as reward flights: the stars, then the coins
// (level-reach coins were merged into the win's own item), then whatever else the level-reach
// reward gave. The bundle is the game scene's, handed over in the carrier "GameWinRewards"; a
// step's flight shares the carrier's item objects, so removing it from the carrier zeroes what
// it flew and the level-reach step flies only what is left. After a loss the carrier is empty
// and nothing flies.
//
// A step completes when its flight ends or when it is killed; a kill ends the flight at once and
// the flight itself credits the shares that had not landed, so every counter ends at its whole
// reward whatever the moment of the kill. No step locks the map's buttons.
#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "map/sequence/NewSequenceElement.h"

namespace ombrix::map::sequence {

using GameWinRewardsCarrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

class GameWinRewardFlightStep : public NewSequenceElement {
public:
    GameWinRewardFlightStep(std::shared_ptr<economy::flights::InOutController> gameWinDefaultInOutController,
                            std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
                            std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier)
        : _gameWinDefaultInOutController(std::move(gameWinDefaultInOutController)),
          _inOutControllerReferences(std::move(inOutControllerReferences)),
          _gameWinRewardsCarrier(std::move(gameWinRewardsCarrier)) {}

    bool HasAction() override { return false; }
    void KillElement() override;

    static constexpr int kLayerOrder = -1;

protected:
    // Flies the bundle from the map's currency start point; `onFlown` runs when the flight ends.
    platform::Task<> Fly(std::shared_ptr<data::ConsumableData> bundle, std::function<void()> onFlown);
    platform::Vector3 StartPosition() const;

    std::shared_ptr<economy::flights::InOutController> _gameWinDefaultInOutController;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
    std::shared_ptr<GameWinRewardsCarrier> _gameWinRewardsCarrier;
    std::shared_ptr<data::ConsumableData> _bundleInFlight;
};

// The star step and the coin step: one item of the carrier's bundle, whatever its amount.
class GameWinRewardItemSequenceController : public GameWinRewardFlightStep {
public:
    GameWinRewardItemSequenceController(
        std::string name, std::string itemName,
        std::shared_ptr<economy::flights::InOutController> gameWinDefaultInOutController,
        std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
        std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier)
        : GameWinRewardFlightStep(std::move(gameWinDefaultInOutController), std::move(inOutControllerReferences),
                                  std::move(gameWinRewardsCarrier)),
          name_(std::move(name)),
          itemName_(std::move(itemName)) {}
    std::string Name() const override { return name_; }
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    std::string name_;
    std::string itemName_;
};

class GameWinRewardMetaCurrencySequenceController final : public GameWinRewardItemSequenceController {
public:
    static constexpr const char* kName = "GameWinRewardsMetaCurrency";
    GameWinRewardMetaCurrencySequenceController(
        std::shared_ptr<economy::flights::InOutController> gameWinDefaultInOutController,
        std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
        std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier)
        : GameWinRewardItemSequenceController(kName, "MetaCurrency", std::move(gameWinDefaultInOutController),
                                              std::move(inOutControllerReferences), std::move(gameWinRewardsCarrier)) {}
};

class GameWinRewardVirtualCurrencySequenceController final : public GameWinRewardItemSequenceController {
public:
    static constexpr const char* kName = "GameWinRewardsVirtualCurrency";
    GameWinRewardVirtualCurrencySequenceController(
        std::shared_ptr<economy::flights::InOutController> gameWinDefaultInOutController,
        std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
        std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier)
        : GameWinRewardItemSequenceController(kName, "VirtualCurrency", std::move(gameWinDefaultInOutController),
                                              std::move(inOutControllerReferences), std::move(gameWinRewardsCarrier)) {}
};

// Every item left above 0; when its flight ends the carrier is emptied.
class LevelReachRewardSequenceController final : public GameWinRewardFlightStep {
public:
    static constexpr const char* kName = "LevelReachRewards";
    using GameWinRewardFlightStep::GameWinRewardFlightStep;
    std::string Name() const override { return kName; }
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
};

}  // namespace ombrix::map::sequence
