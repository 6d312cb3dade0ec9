#pragma once
// The chip-like obstacle that opens and closes at every accepted move, once the move has
// settled. While closed only the player's own hits (boosters, a tapped power-up) reach it and
// seeking pieces pass it by; open, it is a plain one-hit item. Under a blind or a cage it keeps
// its state, and once the move counter shows one move or none left it opens for good, so the
// last move can always reach it. Its starting state is the level's (open when none is given).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/slot_layers/OpenCloseItemSoundContainer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class BombReactionTracker;

class OpenCloseItem : public Match1 {
public:
    static constexpr float StateChangeDelay = 0.1f;
    // The starting state shows at once; a change plays at the clips' own pace.
    static constexpr float SetupAnimationSpeed = 10.0f;
    static constexpr float ChangeAnimationSpeed = 1.0f;
    // From this many moves left on the item keeps toggling; below it the item stays open.
    static constexpr int32_t MovesLeftToKeepToggling = 2;

    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker);

    bool IsClose = false;
    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
    // Taken from the body once it is on the board; none for a body without one.
    platform::Ref<OpenCloseItemSoundContainer> soundContainer;
    bool waitingStateChange = false;
    // The moves left as last announced.
    int32_t movesCount = 0;
    static constexpr int32_t close = platform::Animator::StringToHash("_Close");
    static constexpr int32_t speed = platform::Animator::StringToHash("_Speed");

    void OnAddToSpace(Space& space) override;
    // Only the player's reach while closed; nothing else is asked.
    bool CanBeHit(const HitContext& hit) const override;
    // Starts the delayed change of this move; one at a time.
    void ChangeState();
    void SetMovesCount(int32_t movesLeft);
    bool CanChangeState() const;
    void PlaySound(bool closing);
    void PlayAnimation(float animationSpeed);
    platform::Enumerator Destroying() override;
    bool CanBeTargeted() const override;
    bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }

    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    std::string ClassName() const override { return "OpenCloseItem"; }

private:
    static platform::Routine SetUp(std::weak_ptr<OpenCloseItem> self);
    static platform::Routine Changing(std::weak_ptr<OpenCloseItem> self);
    // Ready once it stands in a cell and its body, when it has one, takes part in the frame.
    bool ReadyToListen() const;

    platform::Connection moveChange_;
    platform::Connection moveSuccess_;
};

}  // namespace ombrix::gameplay::match3
