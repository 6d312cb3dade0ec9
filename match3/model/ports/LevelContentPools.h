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

// Without a window no body is made: every item goes without one.
class NoBodyPools final : public LevelContentPools {
public:
    SpaceObject* Get(const std::string&) override { return nullptr; }
};
}  // namespace ombrix::gameplay::match3
