/*
 * Maps pre-level item names to spawner keys by exact match, "MPPowerUp2" giving "Bomb"; the
 * returned views point at string literals, so they stay valid.
 */
#include "match3/pieces/spawning/MPPowerUpsToSpawnProviderMatch3.h"

#include <array>
#include <utility>

namespace ombrix::gameplay::match3 {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> PreLevelKeys{{
    {"MPPowerUp1", "LinedBomb"},
    {"MPPowerUp2", "Bomb"},
    {"MPPowerUp3", "NodeBomb"},
}};

}  // namespace

std::string_view PreLevelPowerUpKey(std::string_view item) {
    for (const auto& [name, key] : PreLevelKeys)
        if (name == item) return key;
    return {};
}

}  // namespace ombrix::gameplay::match3
