#pragma once
// Puts the power-up pieces, the combinations of swapped pieces and the booster set where the
// board looks for them: their classes under the names their records give, and in the container,
// which hands the pieces the scene's register of reacting power-ups and their hits the jelly
// rules.
namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

struct PowerUpPieces {
    static void Install();
    static void Register(platform::Instantiator& instantiator);
};

}  // namespace ombrix::gameplay::match3
