#pragma once
// A value in 0..1 driven toward a target at a fixed speed by a routine on the global scheduler,
// reporting every new value. Before its first move a tween has no time (-1); its first move
// starts from the far end of the range.
#include <functional>
#include <memory>

#include "match3/runtime/routines/CoroutineCore.h"

namespace ombrix::gameplay::match3 {

class Tween {
public:
    Tween(std::function<void(float)> update, float speed);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    // Stops its routine: the routine never reports to a dead tween.
    ~Tween();

    void GoToStart() { GoTo(0.0f); }
    void GoToEnd() { GoTo(1.0f); }
    void GoTo(float t);
    void SetTime(float t);
    float GetTime() const { return state_->currentTime; }
    float targetTime() const { return state_->targetTime; }
    void Break();
    bool IsMoving() const { return process && !process->IsComplete(); }

    CoroutineCore::RoutinePtr process;

private:
    // Shared with the routine, which may still be registered for one pass after a Break.
    struct State {
        std::function<void(float)> update;
        float speed = 0.0f;
        float currentTime = -1.0f;
        float targetTime = 0.0f;
        // A Break ends the routine of the run it interrupted, even one not yet unregistered.
        int run = 0;
    };
    void StartMoving();

    std::shared_ptr<State> state_;
};

}  // namespace ombrix::gameplay::match3
