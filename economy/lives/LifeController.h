#pragma once
// The one service through which lives are spent, added, refilled over time, made unlimited for a
// while and kept in a bank. It keeps nothing itself: it works on the persistent inventory's
// "Energy" (lives, their limit in MaxCount and the refill clock in LastConsumeTime),
// "UnlimitedEnergy" (the Unix second unlimited lives end) and "EnergyBank", every amount change
// a transaction, and mirrors a change onto the on-screen copy when the caller asks.
//
// Refill processing (ProcessSpendTime) gives one life per whole 900 s since the refill clock,
// moving the clock by 900 per life so the rest of a period carries over; at the limit the clock
// holds the full marker. It runs only when asked: at construction, on each pause and resume,
// and inside the operations that say so. A refill clock in the future waits until now passes it.
// The refills of one processing run in one loop, not nested, so a long absence with a large
// limit (a damaged save) cannot exhaust the stack.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/notifications/NotificationPorts.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/LifePort.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "ui/timers/TimerPorts.h"

namespace ombrix::economy::lives {

// A refused argument, naming the parameter.
class ArgumentOutOfRangeError final : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

// Where the controller finds the two copies of the inventory.
template <class T>
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual std::shared_ptr<T> Fetch() = 0;
    virtual std::shared_ptr<T> FetchUI() = 0;
};

// The container's two inventories: the persistent one and the copy bound as "UIPlayerData".
class LifePlayerDataProvider final : public IDataProvider<data::PlayerData> {
public:
    LifePlayerDataProvider(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData)
        : _playerData(std::move(playerData)), _uiPlayerData(std::move(uiPlayerData)) {}
    std::shared_ptr<data::PlayerData> Fetch() override { return _playerData; }
    std::shared_ptr<data::PlayerData> FetchUI() override { return _uiPlayerData; }
    static platform::DateTime UnixTimeStampToDateTime(int64_t unixSeconds);

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
};

// Two given inventories, for a controller made without the container.
class FakeLifeDataProvider final : public IDataProvider<data::PlayerData> {
public:
    FakeLifeDataProvider(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData)
        : playerData_(std::move(playerData)), uiPlayerData_(std::move(uiPlayerData)) {}
    std::shared_ptr<data::PlayerData> Fetch() override { return playerData_; }
    std::shared_ptr<data::PlayerData> FetchUI() override { return uiPlayerData_; }
    void Save(const data::PlayerData&) {}

private:
    std::shared_ptr<data::PlayerData> playerData_;
    std::shared_ptr<data::PlayerData> uiPlayerData_;
};

class LifeController final : public gameplay::integration::LifeController,
                             public ui::timers::ILifeCooldownSource,
                             public notifications::ILifeNotificationSource {
public:
    // The refill clock while lives are at their limit: 9999-12-31 23:59:59 UTC.
    static constexpr int64_t FullMarker = 253402300799;
    // What the durations answer when nothing counts down: 0001-01-01 00:00:00 UTC.
    static constexpr int64_t NoCooldown = -62135596800;

    // Without a bus the controller does not hear the application's pause and resume.
    LifeController(std::shared_ptr<IDataProvider<data::PlayerData>> provider,
                   std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeProvider,
                   std::shared_ptr<platform::SignalBus> signalBus);
    LifeController(std::shared_ptr<FakeLifeDataProvider> provider,
                   std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeProvider);
    LifeController(const LifeController&) = delete;
    LifeController& operator=(const LifeController&) = delete;

    static constexpr int64_t LifeCooldown() { return 900; }

    int64_t LifeLimit() const;
    int64_t LifeCooldownDuration() { return GetLifeCooldownDuration(); }
    // The model is ignored: the persistent inventory is always read.
    int64_t GetLifeCooldownDuration(const data::PlayerData& model);
    int64_t GetLifeCooldownDuration() override;
    int64_t UnlimitedLifeDuration();
    int64_t LifeBank() const;
    bool HasUnlimitedLife() const;
    bool HasLife();

    bool TrySpendLife(bool updateUI = false) override;
    void AddLife(int64_t amount, bool updateUI = false, const std::string& source = {}, bool triggerEarnEvent = true);
    void AddLife(int32_t amount, bool updateUI = false, const std::string& source = {},
                 bool triggerEarnEvent = true) override {
        AddLife(static_cast<int64_t>(amount), updateUI, source, triggerEarnEvent);
    }
    void SetMaxLife(int32_t maxLife, bool updateUI = false) override;
    void AddUnlimitedLife(int64_t seconds, bool updateUI = false);
    void ResetUnlimitedLife(bool updateUI = false);
    void AddLifeToBank(int32_t amount);
    void TransferLivesFromBank();

    // The lives as the notifications read them.
    int Amount() const override;
    int MaxCount() const override { return static_cast<int>(LifeLimit()); }
    bool HasUnlimited() const override { return HasUnlimitedLife(); }

    virtual platform::DateTime UtcNow() const { return _dateTimeProvider->utcNow(); }
    virtual int64_t UtcNowLong() const { return _dateTimeProvider->utcNowTimestamp(); }

    void ProcessSpendTime();

private:
    void start();
    std::shared_ptr<data::ConsumableItem> energy() const;
    std::shared_ptr<data::ConsumableItem> uiEnergy() const;
    void AddLifeThenProcess(int64_t amount, bool updateUI, const std::string& source, bool triggerEarnEvent,
                            bool process);
    void UpdateSpendTime();
    void CheckUnlimitedAdded(const data::ConsumableItem& item, const data::ConsumableItem& old);

    std::shared_ptr<IDataProvider<data::PlayerData>> _dataProvider;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _dateTimeProvider;
    std::shared_ptr<data::PlayerData> _model;
    std::shared_ptr<data::PlayerData> _uiModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription pauseSubscription_;
    platform::Connection unlimitedChanged_;
};

}  // namespace ombrix::economy::lives
