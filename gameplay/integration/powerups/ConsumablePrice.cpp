/*
 * Maps the price list's private members to the JSON keys they are stored under; the class has
 * getters but no single-price setters, so this table is what opens the members to JSON code.
 */
#include "gameplay/integration/powerups/ConsumablePrice.h"

namespace ombrix::gameplay::integration {

const platform::JsonFields<ConsumablePrice>& ConsumablePrice::jsonFields() {
    // As a static member function it may take pointers to private members. Each key must stay
    // paired with its own member: all are int32_t, so a swapped pair would still compile.
    static const auto table = platform::JsonFields<ConsumablePrice>()
                                  .field("version", &ConsumablePrice::_versionValue)
                                  .field("_mpPowerUp1Price", &ConsumablePrice::_mpPowerUp1Price)
                                  .field("_mpPowerUp2Price", &ConsumablePrice::_mpPowerUp2Price)
                                  .field("_mpPowerUp3Price", &ConsumablePrice::_mpPowerUp3Price)
                                  .field("_gpBooster1Price", &ConsumablePrice::_gpBooster1Price)
                                  .field("_gpBooster2Price", &ConsumablePrice::_gpBooster2Price)
                                  .field("_gpBooster3Price", &ConsumablePrice::_gpBooster3Price)
                                  .field("_gpBooster4Price", &ConsumablePrice::_gpBooster4Price)
                                  .field("_energyRefillPrice", &ConsumablePrice::_energyRefillPrice);
    return table;
}

}  // namespace ombrix::gameplay::integration
