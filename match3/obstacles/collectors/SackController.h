#pragma once
// The sacks of the level in play, for the one moment they matter: when the goal of a kind of
// sack is full, every sack of exactly that kind goes at once, wherever it stands. One controller
// serves the game scene; the level flow empties its list between levels.
//
// It holds the sacks weakly: a sack the board has killed meanwhile is simply skipped.
#include <memory>
#include <vector>

#include "match3/obstacles/collectors/ISack.h"

namespace ombrix::gameplay::match3 {

class SackController {
public:
    std::vector<std::weak_ptr<ISack>> Sacks;
    std::vector<std::weak_ptr<ISack>> destroyedSacks;

    void Register(const std::shared_ptr<ISack>& sack) { Sacks.push_back(sack); }
    // Every registered sack whose class is exactly the class of `sack` (itself included) is
    // told to go, in the order they were registered, and leaves the list.
    void DestroyAll(const ISack& sack);
    // Empties the list of sacks (not the record of those already told to go).
    void ResetList();
};

}  // namespace ombrix::gameplay::match3
