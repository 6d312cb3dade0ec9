#pragma once
// The move limit: the moves left of the whole level, shared by all its boards. Every kept turn
// spends one; at 0 the player may not move and the board is lost unless its goals are reached.
// Each change is announced class-wide, once per counter body (once when there is none), to the
// top bar, the difficulty tuning and the obstacles that change every few moves.
#include <cstdint>
#include <memory>

#include "match3/rules/level/LevelLimitation.h"
#include "platform/base/Event.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class GameInputManager;

class LevelMovements : public LevelLimitation {
public:
    // Makes the class known to the container, so the puzzle space can create it for the level.
    static void Register(platform::Instantiator& instantiator);

    void Construct(std::shared_ptr<GameInputManager> gameInputManager);

    int32_t movesLeft = 15;
    bool isFirstInput = false;
    std::shared_ptr<GameInputManager> _gameInputManager;

    static inline platform::Event<int32_t> OnMoveChange;

    // The move limit of the current puzzle space, or none.
    static std::shared_ptr<LevelMovements> GetInstance();

    std::vector<VariableType> GetVariblesTypes() const override;
    // A count below 2 is ignored: such a level plays with the default 15 moves.
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnAddToSpace(Space& space) override;

    bool AllowToMove() override { return movesLeft > 0; }
    int32_t GetUnits(int32_t max) override { return movesLeft < max ? movesLeft : max; }
    void OnMove() override;
    void OnBonusCreated() override { OnMove(); }
    // Any number, 0 and below included (play-on, the win sequence, the developer panel).
    void SetMovesLeft(int32_t moves);

    std::string ClassName() const override { return "LevelMovements"; }

protected:
    void UpdateCounter(LevelLimitationBody& body) override;

private:
    // Through every counter body, or once when the board has none.
    void AnnounceMoves();
};

}  // namespace ombrix::gameplay::match3
