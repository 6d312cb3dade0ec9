#pragma once
// The board's own tasks: the verdicts (level complete, level failed, no possible moves) and the
// run of the field's reactions. The machine reuses them, so one object may run more than once;
// each verdict guards itself against a repeat.
#include <string>

#include "match3/model/gameplay/LevelGameplay.h"

namespace ombrix::gameplay::match3 {

// Acts once, and still after a fail: a win that settles after the last move was judged lost
// takes over.
class LevelCompleteTask : public LevelGameplay::InternalTask {
public:
    std::string ToString() const override { return "LevelCompleteTask"; }
    platform::Routine Logic() override;
};

// Does nothing once the level is complete or failed.
class LevelFailedTask : public LevelGameplay::InternalTask {
public:
    std::string ToString() const override { return "LevelFailedTask"; }
    platform::Routine Logic() override;
};

// Ends the level through the failed flag; announced as having no possible moves.
class NoPossibleMovesTask : public LevelGameplay::InternalTask {
public:
    std::string ToString() const override { return "NoPossibleMovesTask"; }
    platform::Routine Logic() override;
};

// Runs the field's reactors in list order until one hands the board back to gravity.
class ReactionTask : public LevelGameplay::InternalTask {
public:
    std::string ToString() const override { return "ReactionTask"; }
    platform::Routine Logic() override;
};

}  // namespace ombrix::gameplay::match3
