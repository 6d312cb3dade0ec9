#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// The kind of power-up combination a hit comes from; Null for a hit that is no combination.
enum class MixHitType : int32_t { BombHit = 0, LineHit = 1, MissileHit = 2, DiscoHit = 3, Null = 4 };

}  // namespace ombrix::gameplay::match3
