#pragma once
// A seeded stand-in for the player. Whenever the board waits for the player's turn it picks a
// cell and a straight side at random, and drags a finger from the cell's centre to the
// neighbour's centre through the automated-play provider: a press on the first centre, three
// moves along the way, a release on the second. The same seed on the same board makes the
// same drags.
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

namespace velmora::app {

namespace m3 = ombrix::gameplay::match3;

struct PlayerMove {
    int32_t number = 0;  // from 1
    int64_t frame = 0;   // the frame of the press
    m3::int2 from;
    m3::Side side = m3::Side::Null;
    m3::int2 to;

    // "move 3 (2, 4) Right -> (3, 4)"
    std::string ToString() const;
    bool operator==(const PlayerMove&) const = default;
};

class RandomPlayer {
public:
    // Every seed plays: one on which the generator would stand still is moved onto one that
    // runs, so the player never repeats one drag for ever.
    RandomPlayer(int64_t seed, m3::IMonkeyControlProvider& monkey)
        : random_(brintel::utilities::QRandom::MovingSeed(seed)), monkey_(monkey) {}

    // Called before each frame: feeds the next step of a drag under way, or begins a drag when
    // the board waits for a turn. Gives the move on the frame its drag begins.
    std::optional<PlayerMove> BeforeFrame(const m3::Field& field, const platform::Camera* camera, int64_t frame);

    int32_t movesMade() const { return moves_; }

private:
    struct Feed {
        bool start;
        bool end;
        platform::Vector3 position;
    };

    static bool WaitsForTurn(const m3::Field& field);
    std::optional<PlayerMove> Pick(const m3::Field& field, int64_t frame);

    // Frames the player leaves the board alone after a release before it looks again, so that
    // the board can take up the swap.
    static constexpr int restFrames = 5;
    static constexpr int dragSteps = 4;

    brintel::utilities::QRandom random_;
    m3::IMonkeyControlProvider& monkey_;
    std::deque<Feed> pending_;
    int resting_ = 0;
    int32_t moves_ = 0;
};

}  // namespace velmora::app
