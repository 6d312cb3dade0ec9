#pragma once
// What a played level did on its boards, counted for the level-design event: the power-up pieces
// made, the ordinary chips destroyed per colour and the disco hits. The holder listens to the
// hub of each board as the board is shown and lets go of it when the board is won, so the counts
// of a level's boards add up; they live in three carriers the application shares, where the
// level-design counter reads them.
//
// The holder lives as long as the application, so it starts the counts afresh when a level shows
// its first board: counts that ran on from level to level would report every earlier level's
// pieces again. Types are compared exactly: a subclass of a counted piece does not count.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "gameplay/integration/GameplayData.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::match3 {
class Chip;
class LevelEvents;
class Slot;
class SlotContent;
}  // namespace ombrix::gameplay::match3

namespace ombanalytics {

using ItemCreateData = ombrix::gameplay::integration::ItemCreateData;
using ItemBreakData = ombrix::gameplay::integration::ItemBreakData;
using PowerUpCreateMap = ombrix::gameplay::integration::PowerUpCreateData;
using SlotContentDestroyMap = ombrix::gameplay::integration::SlotContentDestroyData;
// Carriers "PowerUpCreate", "SlotContentDestroy" and "DiscoHit".
using PowerUpCreateCarrier = ombrix::gameplay::match3::DataCarrier<PowerUpCreateMap>;
using SlotContentDestroyCarrier = ombrix::gameplay::match3::DataCarrier<SlotContentDestroyMap>;
using DiscoHitCarrier = ombrix::gameplay::match3::DataCarrier<ItemBreakData>;

class LevelDataHolderBase : public platform::IDisposable {
public:
    // Gives the carriers new empty counts and listens for shown and won boards.
    LevelDataHolderBase(std::shared_ptr<PowerUpCreateCarrier> powerUpCreateData,
                        std::shared_ptr<SlotContentDestroyCarrier> slotContentDestroyData,
                        std::shared_ptr<DiscoHitCarrier> discoHitData, std::shared_ptr<platform::SignalBus> signalBus);
    ~LevelDataHolderBase() override = default;
    LevelDataHolderBase(const LevelDataHolderBase&) = delete;
    LevelDataHolderBase& operator=(const LevelDataHolderBase&) = delete;

    // Stops listening for boards; a board's own hub lets go with the board.
    void Dispose() override;

    // The hub of the board in play; null before the first board and after a missing one.
    std::shared_ptr<ombrix::gameplay::match3::LevelEvents> Events;

protected:
    virtual void SubscribedToEvents() = 0;
    virtual void UnSubscribedToEvents() = 0;
    // The counts at zero, with the keys the holder counts under.
    virtual void PrepareCounts() = 0;

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<PowerUpCreateCarrier> _powerUpCreateData;
    std::shared_ptr<SlotContentDestroyCarrier> _slotContentDestroyData;
    std::shared_ptr<DiscoHitCarrier> _discoHitData;

    void ResetCounts();

private:
    void GetLevelEvents(int32_t newFieldIndex);

    platform::SignalSubscription fieldChanged_;
    platform::SignalSubscription fieldWin_;
};

class NormalLevelDataHolder final : public LevelDataHolderBase {
public:
    NormalLevelDataHolder(std::shared_ptr<PowerUpCreateCarrier> powerUpCreateData,
                          std::shared_ptr<SlotContentDestroyCarrier> slotContentDestroyData,
                          std::shared_ptr<DiscoHitCarrier> discoHitData,
                          std::shared_ptr<platform::SignalBus> signalBus);

    void TrySetPowerUpCreateData(ombrix::gameplay::match3::Chip& chip, ombrix::gameplay::match3::Slot& slot);
    void SetSlotContentDestroyedData(ombrix::gameplay::match3::SlotContent& content);
    void SetDiscoHitData(int32_t amount);

protected:
    void SubscribedToEvents() override;
    void UnSubscribedToEvents() override;
    void PrepareCounts() override;

private:
    // The signal names the piece by its class name.
    void OnPowerUpSpawn(const std::string& type);
    void CountCreated(const std::type_index& type);

    platform::Connection emitBomb_;
    platform::Connection contentDestroyed_;
    platform::Connection discoHit_;
    platform::SignalSubscription powerUpSpawn_;
};

// The four counts the level-design event carries, read from the carriers when asked; 0 where a
// count is missing.
class DailyEventLevelDesignEvent {
public:
    DailyEventLevelDesignEvent(std::shared_ptr<const PowerUpCreateCarrier> powerUpCreateData,
                               std::shared_ptr<const SlotContentDestroyCarrier> slotContentDestroyData)
        : powerUpCreateData_(std::move(powerUpCreateData)),
          slotContentDestroyData_(std::move(slotContentDestroyData)) {}

    // Ordinary chips of the colour with id 0 destroyed.
    int32_t RedChipCollected() const;
    int32_t BombCreated() const;
    // Both orientations are one type.
    int32_t RocketCreated() const;
    int32_t PropellerCreated() const;

private:
    int32_t CreatedOf(const std::type_index& type) const;

    std::shared_ptr<const PowerUpCreateCarrier> powerUpCreateData_;
    std::shared_ptr<const SlotContentDestroyCarrier> slotContentDestroyData_;
};

}  // namespace ombanalytics
