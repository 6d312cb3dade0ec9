#pragma once
// What a board may do at this moment. Everything that plays a sound, an animation or an effect,
// waits for time to pass or shows a body asks the board's simulation first: a board played
// normally allows all of it, a fast-forwarded board none of it, so it resolves without frames
// spent on show.
#include <memory>

namespace ombrix::gameplay::match3 {

class PuzzleSimulation {
public:
    virtual ~PuzzleSimulation() = default;
    virtual bool AllowSounds() const = 0;
    virtual bool AllowAnimations() const = 0;
    virtual bool AllowEffects() const = 0;
    virtual bool AllowToWait() const = 0;
    virtual bool AllowBodies() const = 0;
};

class GeneralPuzzleSimulation final : public PuzzleSimulation {
public:
    bool AllowSounds() const override { return true; }
    bool AllowAnimations() const override { return true; }
    bool AllowEffects() const override { return true; }
    bool AllowToWait() const override { return true; }
    bool AllowBodies() const override { return true; }
};

class FastForwardSimulation final : public PuzzleSimulation {
public:
    bool AllowSounds() const override { return false; }
    bool AllowAnimations() const override { return false; }
    bool AllowEffects() const override { return false; }
    bool AllowToWait() const override { return false; }
    bool AllowBodies() const override { return false; }
};

// Parts that must follow a change of the board's simulation.
class IPuzzleSimulationSensitive {
public:
    virtual ~IPuzzleSimulationSensitive() = default;
    virtual void OnChangeSimulation(const std::shared_ptr<PuzzleSimulation>& simulation) = 0;
};

}  // namespace ombrix::gameplay::match3
