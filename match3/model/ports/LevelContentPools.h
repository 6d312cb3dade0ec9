#pragma once
// The object pools of level-content bodies, one per body template name, made on first use.
// The level flow implements them; the puzzle space takes a body for every item it receives.
#include <string>

namespace ombrix::gameplay::match3 {

class SpaceObject;

class LevelContentPools {
public:
    virtual ~LevelContentPools() = default;
    // A body made from the template of that name, or none.
    virtual SpaceObject* Get(const std::string& bodyName) = 0;
};

}  // namespace ombrix::gameplay::match3
