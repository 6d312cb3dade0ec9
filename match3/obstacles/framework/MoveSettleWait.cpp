/*
 * Counts down a delay, then waits out a swap and after it any bomb reaction, yielding frame by
 * frame. The board and the tracker are reached through weak pointers, so a waiting routine keeps
 * neither of them alive.
 */
#include "match3/obstacles/framework/MoveSettleWait.h"

#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

namespace {

bool Gone(const std::weak_ptr<Field>& board) {
    const auto field = board.lock();
    return !field || field->isKilled();
}

bool Swapping(const std::weak_ptr<Field>& board) {
    const auto field = board.lock();
    return field && field->gameplay && HasFlag(field->gameplay->state(), LevelGameplay::State::Swapping);
}

bool AnyBombReacting(const std::weak_ptr<BombReactionTracker>& tracker) {
    const auto reactions = tracker.lock();
    return reactions && reactions->IsAnyBombReacting();
}

}  // namespace

platform::Routine MoveSettleWait::Wait(std::weak_ptr<Field> board, std::weak_ptr<BombReactionTracker> tracker,
                                       float delay) {
    // Held by shared pointer, so the time can still be read if the board goes away during a yield.
    std::shared_ptr<SpaceTime> clock;
    if (const auto field = board.lock(); field && field->space) clock = field->space->time;
    if (clock) {
        const float end = clock->AbsoluteTime + delay;
        // With the clock at 12.0 and a delay of 0.1, this ends at the first resume that reads 12.1
        // or more; a delay of 0 yields no frame here.
        while (end > clock->AbsoluteTime) {
            if (Gone(board)) co_return;
            co_yield nullptr;
        }
    } else {
        auto waiting = std::make_shared<match3::Wait>(delay);
        co_yield waiting;
    }
    while (!Gone(board) && Swapping(board)) co_yield nullptr;
    while (!Gone(board) && AnyBombReacting(tracker)) co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
