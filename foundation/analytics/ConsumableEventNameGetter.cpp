/*
 * Translates inventory ids into analytics names through a fixed table searched from the top.
 */
#include "foundation/analytics/ConsumableEventNameGetter.h"

#include <array>
#include <utility>

namespace ombrix::systems::analytics {

std::string ConsumableEventNameGetter::GetConsumableItemEventName(std::string_view name) {
    // An id that keeps its name, such as RemoveAds, still needs an entry, or it would come back
    // empty. The array size has to grow with each added pair.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> Names{{
        {"Energy", "Life"},
        {"UnlimitedEnergy", "UnlimitedLife"},
        {"EnergyBank", "LifeBank"},
        {"VirtualCurrency", "Coin"},
        {"MetaCurrency", "Star"},
        {"GPBooster1", "Hammer"},
        {"GPBooster2", "Rake"},
        {"GPBooster3", "Brick"},
        {"GPBooster4", "Bucket"},
        {"MPPowerUp1", "Rocket"},
        {"MPPowerUp2", "Bomb"},
        {"MPPowerUp3", "RubicCube"},
        {"MPPowerUpUnlimited1", "UnlimitedRocket"},
        {"MPPowerUpUnlimited2", "UnlimitedBomb"},
        {"MPPowerUpUnlimited3", "UnlimitedRubicCube"},
        {"RemoveAds", "RemoveAds"},
    }};
    for (const auto& [id, eventName] : Names)
        if (id == name) return std::string(eventName);
    // Callers have to treat the empty text as no name, since an unlisted id, even "energy" for
    // "Energy", raises no error.
    return {};
}

}  // namespace ombrix::systems::analytics
