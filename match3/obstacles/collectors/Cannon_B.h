#pragma once
// The cannons: charged throwers that throw with or without a goal for their pieces. A cannon
// sets the shared budget of its id to `BudgetCount` when it enters play (a goal for the id found
// later sets it anew), waits a moment before each flight and starts the flight a quarter unit
// above itself.
//
// `CannonBP` makes each piece in its own slot instead of flying it; a propeller made so is
// fired at once at its own slot. `CannonBR` throws, with equal chance, its own piece or a
// horizontal rocket.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/obstacles/collectors/P_Gen3_Match2.h"

namespace ombrix::gameplay::match3 {

class Cannon_B : public P_Gen3_Match2 {
public:
    // The budget with no goal to set it: more than any level throws.
    static constexpr int32_t BudgetCount = 9999;
    // How far above the cannon flights start and pieces are made, in board units.
    static constexpr float MuzzleOffset = 0.25f;
    // The wait before each flight, in seconds of the board's clock.
    static constexpr float FireDelay = 0.2f;

    void OnAddToSpace(Space& space) override;
    platform::Routine Emit(std::shared_ptr<Slot> target) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    bool CheckObjectInGoal(const ContentCollectionGoal*) const override { return true; }
    platform::Animator* GetAnimator() override;
    std::string ClassName() const override { return "Cannon_B"; }

private:
    static platform::Routine Fire(std::shared_ptr<Cannon_B> self, std::shared_ptr<Slot> target);
};

class CannonBP : public Cannon_B {
public:
    // The target is only counted: the piece is made in the cannon's own slot.
    platform::Routine Emit(std::shared_ptr<Slot> target) override;
    std::string ClassName() const override { return "CannonBP"; }

private:
    static platform::Routine MakeInPlace(std::shared_ptr<CannonBP> self);
};

class CannonBR : public Cannon_B {
public:
    std::string emitContentIDRocket = "Rocket_H";
    std::shared_ptr<ContentInfo> emitContentInfoRocket;

    void OnAddToSpace(Space& space) override;
    // A coin toss of the engine's generator between the rocket and its own piece.
    std::shared_ptr<ContentInfo> GetEmitContentInfo() const override;
    std::string ClassName() const override { return "CannonBR"; }
};

}  // namespace ombrix::gameplay::match3
