#pragma once
// The crown's pieces on the board: the end of the crown's arrival animation, the base of the
// scene component that flies the gifts onto the board, and the crown of a game without the
// feature. The crown itself is the port ICrown.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/pieces/ports/ICrown.h"
#include "platform/base/Event.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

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
    void Construct(std::shared_ptr<ICrown> crownManager, std::shared_ptr<platform::Instantiator> instantiator) {
        _crownManager = std::move(crownManager);
        _instantiator = std::move(instantiator);
    }

protected:
    // The arrival animation has ended.
    virtual void OnAnimationFinished() = 0;

    std::shared_ptr<ICrown> _crownManager;
    std::shared_ptr<platform::Instantiator> _instantiator;
};

// A game without the crown feature: the crown never grew past its first stage, cached none,
// brings no gifts, has no tutorial to show and no step changes it. A stand-in for one part of the crown overrides that
// part.
class NoCrown : public ICrown {
public:
    int32_t Stage() const override { return 0; }
    std::optional<int32_t> CachedCrownStage() const override { return std::nullopt; }
    int32_t MinOpeningLevel() const override { return DefaultMinOpeningLevel; }
    // No crown tutorial to show: the opening level opens the normal level-play popup.
    bool IsCrownTutorialShown() const override { return true; }
    std::vector<std::string> GetBallsToBeSpawned() override { return {}; }
    void OnCrownSpawnFinished() override {}
    void TrySetCrownStage(int32_t) override {}
    void TryIncreaseCrownStage() override {}
    void ResetCrownStage() override {}
};

}  // namespace ombrix::gameplay::match3
