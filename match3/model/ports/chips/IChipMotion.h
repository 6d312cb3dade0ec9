#pragma once
// The fall of one chip as gravity and the turn loop see it; the chips of the pieces implement
// it beside Chip. A chip without it never falls: it counts as stable, centred and idle.
namespace ombrix::gameplay::match3 {

class IChipMotion {
public:
    virtual ~IChipMotion() = default;
    // Starts the fall simulation unless movement is suspended or one already runs.
    virtual void StartSimulation(float initialSpeed) = 0;
    // Stops it, forbids further simulation and stills the chip.
    virtual void StopSimulation() = 0;
    // No next slot to fall into. A still board is asked again only once the board version has
    // moved, and while only places have moved, only of the chips whose place or cell moved: the
    // answer may depend on the board and the chip's place on it, nothing else.
    virtual bool IsStable() = 0;
    // Velocity at most 1.1 times the physics' initial speed.
    virtual bool IsStableByVelocity() = 0;
    // Less than 0.175 from its slot's centre.
    virtual bool IsCentered() = 0;
    // Once true, stays true until the chip dies or its simulation stops or runs out, which tells
    // the chip's board version (BoardVersion::FallEnded): the refill loop asks again only then.
    virtual bool IsSimulating() = 0;
    // Stable and come to rest on its slot's centre: stopping its fall now leaves it in place.
    // Centred alone is not enough, a chip that close may still be gliding in. A chip that
    // never glides rests whenever it is stable.
    virtual bool IsAtRest() { return IsStable(); }
    // Ready: the last fix time becomes 0; otherwise the space's absolute time.
    virtual void FixTime(bool ready) = 0;
};

}  // namespace ombrix::gameplay::match3
