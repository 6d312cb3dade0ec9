#pragma once
// The crown feature as the board's crown pieces see it: the crown's stage, the gifts its stage
// brings, the manager told when they have landed, the end of the crown's arrival animation, and
// the base of the scene component that flies the gifts onto the board. The challenges feature
// implements the models and the manager; the board's container hands them over.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class CrownDataModel {
public:
    virtual ~CrownDataModel() = default;
    // 0 to 3: the stage brings stage + 1 gifts.
    virtual int32_t Stage() const = 0;
};

class CrownManager {
public:
    virtual ~CrownManager() = default;
    // The power-up keys of the first stage + 1 gifts of the crown's list.
    virtual std::vector<std::string> GetBallsToBeSpawned() = 0;
    // Every gift has landed: the manager keeps the stage it was and starts the crown again.
    virtual void OnCrownSpawnFinished() = 0;
    // The level from which the crown brings gifts: the crown record's, 15 while none is loaded.
    virtual int32_t MinOpeningLevel() const { return DefaultMinOpeningLevel; }

    static constexpr int32_t DefaultMinOpeningLevel = 15;
};

// Sits on the crown's animation; the animation's end event raises the arrival.
class CrownAnimationEventReceiver final : public platform::Cloneable<CrownAnimationEventReceiver> {
public:
    CrownAnimationEventReceiver() = default;
    // A copy has no listeners of its own yet.
    CrownAnimationEventReceiver(const CrownAnimationEventReceiver& other)
        : platform::Cloneable<CrownAnimationEventReceiver>(other) {}

    platform::Event<> OnArrivalAnimationFinished;
};

// The component of the crown's animation body that places the gifts.
class CrownSpawn : public platform::RoutineBehaviour {
public:
    void Construct(std::shared_ptr<CrownManager> crownManager, std::shared_ptr<platform::Instantiator> instantiator) {
        _crownManager = std::move(crownManager);
        _instantiator = std::move(instantiator);
    }

protected:
    // The arrival animation has ended.
    virtual void OnAnimationFinished() = 0;

    std::shared_ptr<CrownManager> _crownManager;
    std::shared_ptr<platform::Instantiator> _instantiator;
};

// A game without the crown feature: the crown never grew past its first stage.
class NoCrownProgress final : public CrownDataModel {
public:
    int32_t Stage() const override { return 0; }
};

}  // namespace ombrix::gameplay::match3
