#pragma once
// The board's shuffle, as the turn loop asks for it when no move is left. It is found in the
// field's context, as an item or as the IBoardShuffle argument.
#include <functional>
#include <string>

namespace ombrix::gameplay::match3 {

class LevelGameplay;

class IBoardShuffle {
public:
    virtual ~IBoardShuffle() = default;
    // Moves the shufflable chips of the gameplay's board; false with the reason when it cannot.
    // The completion runs once the moved chips have settled into place.
    virtual bool TryShuffle(LevelGameplay& gameplay, std::function<void()> onComplete, std::string& failReason,
                            bool immediate) = 0;
};

}  // namespace ombrix::gameplay::match3
