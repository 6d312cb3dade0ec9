#pragma once
// A board in play for the benchmarks, built the way the headless game builds its boards (its
// composition root, the launched puzzle space, the automated touch reader) but from a drawn
// square record instead of a shipped level: chips of five colours the board chooses, generators
// along the top row, a move limit and a goal far out of reach so that the board plays on for as
// long as a benchmark needs it. Swaps are played as the headless player plays them: a drag fed
// through the touch reader, one step a frame.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/composition/GameComposition.h"
#include "bench/ReferenceKernel.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {
class Field;
class MonkeyControlProvider;
class PuzzleSpace;
}  // namespace ombrix::gameplay::match3

namespace velmora_bench {

class BenchBoard {
public:
    static constexpr int colours = 5;

    BenchBoard(int size, int64_t seed);
    ~BenchBoard();
    BenchBoard(const BenchBoard&) = delete;
    BenchBoard& operator=(const BenchBoard&) = delete;

    // Launches the space and builds and starts the board; false, with the reason in error().
    bool Load();
    const std::string& error() const { return error_; }

    // One game frame, after the next step of a drag under way.
    void Frame();
    // Plays frames until the board has settled; false at the bound.
    bool RunUntilSettled(int maxFrames);

    // The board waits for the player and the last swap has played out: it was counted as a turn
    // and gravity has been at work since. The gameplay alone cannot say so: it waits for the
    // next turn again while the matched chips are still being cleared, before they fall.
    bool Settled() const;
    // Gravity is at work: chips are falling or about to.
    bool Falling() const;
    int32_t turns() const;
    // The gameplay's flags by name, for the reason of a failed benchmark.
    std::string StateText() const;
    int cells() const { return size_ * size_; }

    // The chips' colours, the top row first (ColourGrid::empty where a cell holds no chip).
    ColourGrid Colours() const;
    // Begins a drag for the first swap that lines up three of a colour; false when the board
    // offers none. The drag plays out over the next frames.
    bool DragValidSwap();
    bool Dragging() const { return !feeds_.empty(); }

private:
    struct Feed {
        bool start;
        bool end;
        platform::Vector3 position;
    };

    bool Fail(std::string reason);
    // The gameplay waits for the player, with nothing swapping or matching.
    bool WaitsForTurn() const;
    bool Launch();
    bool Build();
    platform::Vector3 ScreenPoint(int x, int y) const;

    int size_;
    int64_t seed_;
    std::unique_ptr<velmora::app::GameComposition> game_;
    std::shared_ptr<ombrix::gameplay::match3::MonkeyControlProvider> monkey_;
    std::shared_ptr<ombrix::gameplay::match3::PuzzleSpace> space_;
    std::shared_ptr<ombrix::gameplay::match3::Field> field_;
    std::deque<Feed> feeds_;
    // The last swap dragged: the turns counted before it, and whether chips fell since.
    std::optional<int32_t> turnsBeforeSwap_;
    bool fellSinceSwap_ = false;
    std::string error_;
};

}  // namespace velmora_bench
