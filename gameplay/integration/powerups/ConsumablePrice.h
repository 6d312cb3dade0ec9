#pragma once
// The price list of the boosters, the pre-level power-ups and the life refill: a remote-
// configurable record (cached as "conp") stored with its field names as JSON keys. The game sets
// none of the prices itself; they come from the shipped default and remote configuration.
#include <cstdint>
#include <memory>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

class ConsumablePrice final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Gameplay.PowerUps.ConsumablePrice";

    ConsumablePrice() = default;
    ConsumablePrice(const ConsumablePrice& data) = default;
    ConsumablePrice& operator=(const ConsumablePrice&) = default;

    int version() const override { return _versionValue; }
    int32_t Version() const { return _versionValue; }
    int32_t MpPowerUp1Price() const { return _mpPowerUp1Price; }
    int32_t MpPowerUp2Price() const { return _mpPowerUp2Price; }
    int32_t MpPowerUp3Price() const { return _mpPowerUp3Price; }
    int32_t GpBooster1Price() const { return _gpBooster1Price; }
    int32_t GpBooster2Price() const { return _gpBooster2Price; }
    int32_t GpBooster3Price() const { return _gpBooster3Price; }
    int32_t GpBooster4Price() const { return _gpBooster4Price; }
    int32_t EnergyRefillPrice() const { return _energyRefillPrice; }

    static const platform::JsonFields<ConsumablePrice>& jsonFields();

private:
    // Stored under the key "version"; the member cannot share the name of version().
    int32_t _versionValue = 0;
    int32_t _mpPowerUp1Price = 0;
    int32_t _mpPowerUp2Price = 0;
    int32_t _mpPowerUp3Price = 0;
    int32_t _gpBooster1Price = 0;
    int32_t _gpBooster2Price = 0;
    int32_t _gpBooster3Price = 0;
    int32_t _gpBooster4Price = 0;
    int32_t _energyRefillPrice = 0;
};

class ConsumablePriceInitializer final : public config::RemoteServiceDataInitializer<ConsumablePrice> {
public:
    static config::PathData DefaultPath() { return {"conp", "ConsumablePrice", "ConsumablePrice"}; }
    ConsumablePriceInitializer(platform::FrameTasks& timers, config::PathData pathData,
                               std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

}  // namespace ombrix::gameplay::integration
