#pragma once
// A seeded stand-in for the player. Whenever the board waits for the player's turn it picks a
// move and plays it through the automated-play provider: a drag from a cell's centre to a
// neighbour's centre (a press on the first centre, three moves along the way, a release on the
// second), or a tap (press and release on one centre), from a cell the board lets it touch. The drag-anything player
// picks any cell and straight side; the moves player picks only among the moves the board's move finding offers, so
// every drag it makes stands. The same seed on the same board makes the same moves.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "core/random/QRandom.h"
#include "match3/runtime/touch/IMonkeyControlProvider.h"
#include "platform/base/Vector.h"

namespace platform {
class Camera;
}

namespace ombrix::gameplay::match3 {
class Field;
}

namespace velmora::devtools {

namespace m3 = ombrix::gameplay::match3;

// Which stand-in plays: any drag at all, or only the moves the board offers.
enum class PlayerKind { Drag, Moves };
// "drag" or "moves"; the name given on the command line.
const char* ToString(PlayerKind kind);

struct PlayerMove {
    int32_t number = 0;  // from 1
    int64_t frame = 0;   // the frame of the press
    m3::int2 from;
    // Null for a tap, which begins and ends on `from`.
    m3::Side side = m3::Side::Null;
    m3::int2 to;

    // "move 3 (2, 4) Right -> (3, 4)", or "move 4 (1, 1) Tap" for a tap.
    std::string ToString() const;
    bool operator==(const PlayerMove&) const = default;
};

class RandomPlayer {
public:
    // Every seed plays: one on which the generator would stand still is moved onto one that
    // runs, so the player never repeats one drag for ever.
    RandomPlayer(int64_t seed, m3::IMonkeyControlProvider& monkey, PlayerKind kind = PlayerKind::Drag)
        : random_(brintel::utilities::QRandom::MovingSeed(seed)), monkey_(monkey), kind_(kind) {}

    // Called before each frame: feeds the next step of a drag under way, or begins a drag when
    // the board waits for a turn. Gives the move on the frame its drag begins.
    std::optional<PlayerMove> BeforeFrame(const m3::Field& field, const platform::Camera* camera, int64_t frame);

    int32_t movesMade() const { return moves_; }
    PlayerKind kind() const { return kind_; }

private:
    struct Feed {
        bool start;
        bool end;
        platform::Vector3 position;
    };

    static bool WaitsForTurn(const m3::Field& field);
    static bool TakesTouch(const m3::Field& field, m3::int2 cell);
    std::optional<PlayerMove> Pick(const m3::Field& field, int64_t frame);
    std::optional<PlayerMove> PickAnyDrag(const m3::Field& field, int64_t frame);
    // None while the board offers no move (it is about to shuffle) or has no move finding.
    std::optional<PlayerMove> PickOfferedMove(const m3::Field& field, int64_t frame);

    // Frames the player leaves the board alone after a release before it looks again, so that
    // the board can take up the swap.
    static constexpr int restFrames = 5;
    static constexpr int dragSteps = 4;

    brintel::utilities::QRandom random_;
    m3::IMonkeyControlProvider& monkey_;
    PlayerKind kind_;
    std::deque<Feed> pending_;
    int resting_ = 0;
    int32_t moves_ = 0;
};

}  // namespace velmora::devtools
