#pragma once
// What a level ending without any possible move gives back: the life spent at the first move,
// the pre-level power-ups charged then, and the crown stage the level began with. The costs are
// collected while the level runs and paid back in one step when the no-possible-moves list asks.
//
// Only a life that really left the inventory is recorded (unlimited lives or none left take
// nothing), and it goes back through the life controller's own add, which keeps the lives'
// limit and refill clock; the on-screen copy never lost that life, so it is not given one.
#include <cstdint>
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/ports/LifePort.h"
#include "match3/pieces/ports/ICrown.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "platform/base/Event.h"

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {

class NoPossibleMovesController : public match3::NoPossibleMovesController {
public:
    NoPossibleMovesController(std::shared_ptr<data::PlayerData> playerData,
                              std::shared_ptr<match3::ICrown> crownManager,
                              std::shared_ptr<GameInputManager> gameInputManager,
                              std::shared_ptr<data::PlayerData> uiPlayerData,
                              std::shared_ptr<LifeController> lifeController);
    ~NoPossibleMovesController() override;
    NoPossibleMovesController(const NoPossibleMovesController&) = delete;
    NoPossibleMovesController& operator=(const NoPossibleMovesController&) = delete;

    void Dispose();

    void AddToRefundData(const data::ConsumableData& data);
    void AddToRefundData(const match3::ChargedConsumables& consumables) override;
    void CacheCrownStage(int32_t stage) { _cachedCrownStage = stage; }
    virtual void Refund();

    const data::ConsumableData& refundData() const { return *_refundData; }
    int32_t cachedCrownStage() const { return _cachedCrownStage; }

private:
    void OnLifeSpent();

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<match3::ICrown> _crownManager;
    std::shared_ptr<GameInputManager> _gameInputManager;
    std::shared_ptr<LifeController> _lifeController;
    std::shared_ptr<data::ConsumableData> _refundData = std::make_shared<data::ConsumableData>();
    int32_t _cachedCrownStage = 0;
    bool lifeRecorded_ = false;
    platform::Connection lifeSpent_;
};

}  // namespace ombrix::gameplay::integration
